// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/LayoutTypes.h"

#include <QPalette>

namespace tarvex::app {

// The colours the windows were laid out with, in every colour role and every
// colour group, so that a dark or high-contrast desktop theme changes none of
// them. Where the layout tables name no colour, the colours of the desktop
// they were laid out on: silver buttons, menus and message boxes with black
// text, white text areas with black text, a navy selection with white text,
// light yellow tooltips, grey text where something is disabled.
QPalette DesktopPalette();

// A laid-out window's palette: the desktop palette with the window's
// background and its font's text colour.
QPalette WindowPalette(const layout::Window& window);

// A menu's palette: the desktop palette, with the face colour also where a
// style fills menus with the text-area colour.
QPalette MenuPalette();

// A control's palette inside `parent`, the palette of the window it lies in:
// `background` (Window for a label, Base for an edit field or the memo) in
// the control's own colour, or else the window's, and `text` (WindowText for
// a label, Text for an edit field or the memo) in the colour of the
// control's own font, or else the window font's.
QPalette ControlPalette(const layout::Control& row, const layout::Font& windowFont, QPalette parent,
                        QPalette::ColorRole background, QPalette::ColorRole text);

} // namespace tarvex::app
