// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Graphics.h"
#include "layout/Anchoring.h"
#include "layout/LayoutTypes.h"

#include <windows.h>

#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace tarvex::win32 {

// The child windows of a form, made from a layout table in table order: the
// buttons, labels, edit fields and the memo, each with its font set, named
// as in the table and numbered by its row (ControlId). Images and the timer
// are not windows: the form draws the images and runs the timer. Places the
// controls where their captions, in the player's language and their fonts,
// fit (layout::FitCaptions), sizes them and their fonts for the form's dots
// per inch, keeps them at their anchored places when the form is resized,
// and colours their text and background.
class ControlSet {
  public:
    ControlSet(HWND parent, std::span<const layout::Control> controls,
               const layout::Font& windowFont, Color windowBackground, std::int32_t dpi);
    ControlSet(const ControlSet&) = delete;
    ControlSet& operator=(const ControlSet&) = delete;

    // The control identifier of a row of the table.
    static constexpr int FirstControlId = 100;
    int ControlId(const layout::Control& row) const;
    // The row of a control identifier, or null.
    const layout::Control* RowOf(int controlId) const;

    HWND Find(std::string_view name) const;
    // The first control in the keyboard order, or null.
    HWND FirstTabStop() const;

    // The brush and colours of a label, edit field or memo (WM_CTLCOLOR*);
    // null for controls that keep the system's colours.
    HBRUSH Colour(HDC dc, HWND control);

    // The client area now has this size: controls move by their anchors,
    // counted from their places in the area as it was laid out.
    void Resize(std::int32_t width, std::int32_t height);

    // The form is now laid out for `dpi`: the controls take their fonts for
    // it. Their places follow with FitCaptions and LaidOutIn.
    void SetDpi(std::int32_t dpi);
    // Each caption measured as the control shows it, in its font at the
    // form's dots per inch, and the controls' places made those where every
    // caption fits in a client area laid out `laidOutWidth` layout pixels
    // wide. Returns the client width, in layout pixels, that they need.
    std::int32_t FitCaptions(std::int32_t laidOutWidth);
    // The client area as laid out has this size in device pixels: the
    // controls stand at their places in it, and anchoring counts from it.
    void LaidOutIn(std::int32_t width, std::int32_t height);

  private:
    struct Entry {
        const layout::Control* Row;
        HWND Window;
    };
    HWND Create(HWND parent, const layout::Control& row);
    FontHandle FontOf(const layout::Control& row) const;
    // The width of the control's caption in layout pixels, in its font.
    std::int32_t CaptionWidth(const Entry& entry) const;
    HBRUSH BrushOf(Color color);
    void SetTabOrder();

    HWND Parent;
    std::span<const layout::Control> Rows;
    std::vector<layout::Rect> Places; // each row's, in layout pixels, in table order
    std::vector<Entry> Entries;
    std::vector<FontHandle> Fonts;
    std::map<Color, BrushHandle> Brushes;
    layout::Font WindowFont;
    Color WindowBackground;
    std::int32_t Dpi;
    std::int32_t LaidOutWidth = 0;
    std::int32_t LaidOutHeight = 0;
};

} // namespace tarvex::win32
