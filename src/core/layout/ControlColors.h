// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LayoutTypes.h"

namespace tarvex::layout {

// The background a label, edit field or memo is filled with: its own colour
// from the table, or else its parent's (the window's silver).
constexpr Color BackgroundOf(const Control& row, Color parentBackground) {
    return row.Background != ParentColor ? row.Background : parentBackground;
}

// The colour of a control's text: its own font's (the counters' white), or
// else the window font's (black).
constexpr Color TextColorOf(const Control& row, const Font& windowFont) {
    return row.OwnFont != nullptr ? row.OwnFont->TextColor : windowFont.TextColor;
}

} // namespace tarvex::layout
