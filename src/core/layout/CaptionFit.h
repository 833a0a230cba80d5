// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Anchoring.h"
#include "LayoutTypes.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tarvex::layout {

// A button keeps this many pixels clear of its text on each side, inside
// its bevel: a caption that comes closer to the edge looks cut off.
inline constexpr std::int32_t ButtonCaptionMargin = 4;

// Whether the control shows a caption of its own (a button's or a label's
// text); edits, the memo and pictures have none.
constexpr bool ShowsCaption(const Control& row) {
    return (row.Kind == ControlKind::Button || row.Kind == ControlKind::Label) &&
           !row.Caption.empty();
}

// The width the control needs to show a caption `textWidth` pixels wide:
// a label is as wide as its text, a button has its margins besides.
constexpr std::int32_t WidthFor(const Control& row, std::int32_t textWidth) {
    return row.Kind == ControlKind::Button ? textWidth + 2 * ButtonCaptionMargin : textWidth;
}

// A window's controls where the player's language puts them.
struct FittedWindow {
    std::int32_t ClientWidth = 0; // the laid-out width, or wider where a caption needs it
    std::vector<Rect> Places;     // each control's place, in the table's order

    // Whether every control stands where the table puts it, in a window of
    // the laid-out width (so in English).
    bool AsLaidOut = true;
};

// The caption's width in the window's pixels, in the font the control
// shows it in, as the front end measures it (already translated).
using CaptionWidth = std::function<std::int32_t(const Control& row)>;

// Every caption made to fit its control in the player's language: a control
// whose caption is wider than it grows to the right, over room where no
// other control stands, and where the window's right margin would shrink
// the window widens to keep it. Controls keep their height and every other
// control its place, so a caption that fits (every one in English) changes
// nothing.
FittedWindow FitCaptions(std::span<const Control> controls, std::int32_t clientWidth,
                         const CaptionWidth& captionWidth);

} // namespace tarvex::layout
