// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

#include "Pixmaps.h"
#include "layout/ControlColors.h"

namespace tarvex::app {

namespace {
// Builds the colours of windows, menus and controls from one fixed set, independent of the
// desktop's theme. DesktopPalette fills the roles from these constants, and WindowPalette and
// MenuPalette each start from its result and replace a few of them. ControlPalette instead adjusts
// the palette it is handed, taking a control's colours from its layout row.
constexpr Color Face = clSilver;
constexpr Color FaceText = clBlack;
constexpr Color FaceLight = clWhite;
constexpr Color FaceMid = RgbColor(160, 160, 160);
constexpr Color FaceShadow = RgbColor(128, 128, 128);
constexpr Color FaceDarkShadow = clBlack;
constexpr Color TextArea = clWhite;
constexpr Color TextAreaText = clBlack;
constexpr Color Selection = RgbColor(0, 0, 128);
constexpr Color SelectionText = clWhite;
constexpr Color DisabledText = RgbColor(128, 128, 128);
constexpr Color TooltipBackground = RgbColor(255, 255, 225);
constexpr Color TooltipText = clBlack;
constexpr Color Link = RgbColor(0, 0, 255);
constexpr Color VisitedLink = RgbColor(128, 0, 128);
} // namespace

QPalette DesktopPalette() {
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, Color color) {
        palette.setColor(role, ToColor(color)); // in every colour group
    };
    set(QPalette::Window, Face);
    set(QPalette::WindowText, FaceText);
    set(QPalette::Button, Face);
    set(QPalette::ButtonText, FaceText);
    set(QPalette::Light, FaceLight);
    set(QPalette::Midlight, Face);
    set(QPalette::Mid, FaceMid);
    set(QPalette::Dark, FaceShadow);
    set(QPalette::Shadow, FaceDarkShadow);
    set(QPalette::BrightText, clWhite);
    set(QPalette::Base, TextArea);
    set(QPalette::AlternateBase, TextArea);
    set(QPalette::Text, TextAreaText);
    set(QPalette::PlaceholderText, DisabledText);
    set(QPalette::Highlight, Selection);
    set(QPalette::HighlightedText, SelectionText);
    set(QPalette::ToolTipBase, TooltipBackground);
    set(QPalette::ToolTipText, TooltipText);
    set(QPalette::Link, Link);
    set(QPalette::LinkVisited, VisitedLink);
    // Must follow the calls above, which write every colour group and would turn the disabled grey
    // back into black.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, ToColor(DisabledText));
    return palette;
}

QPalette WindowPalette(const layout::Window& window) {
    QPalette palette = DesktopPalette();
    palette.setColor(QPalette::Window, ToColor(window.Background));
    // The window's text colour is set for the active and inactive groups only, so disabled text
    // keeps its grey from DesktopPalette.
    palette.setColor(QPalette::Active, QPalette::WindowText, ToColor(window.WindowFont.TextColor));
    palette.setColor(QPalette::Inactive, QPalette::WindowText,
                     ToColor(window.WindowFont.TextColor));
    return palette;
}

QPalette MenuPalette() {
    QPalette palette = DesktopPalette();
    // Base is white in the desktop palette; here it takes the face colour, so that a menu drawn
    // with that role matches the windows.
    palette.setColor(QPalette::Base, ToColor(Face));
    return palette;
}

// The caller names the two roles to set, since widgets differ in which roles they paint with. The
// palette comes by value, so the caller's own stays as it was.
QPalette ControlPalette(const layout::Control& row, const layout::Font& windowFont, QPalette parent,
                        QPalette::ColorRole background, QPalette::ColorRole text) {
    // Read before the next statement, which may overwrite this very role when background is
    // QPalette::Window. The colour is rebuilt from its red, green and blue parts because the
    // layout code works with Color, not QColor.
    const QColor window = parent.color(QPalette::Window);
    parent.setColor(background, ToColor(layout::BackgroundOf(
                                    row, RgbColor(window.red(), window.green(), window.blue()))));
    const QColor textColor = ToColor(layout::TextColorOf(row, windowFont));
    // The disabled group is left alone, so a disabled control keeps the text colour of the palette
    // passed in.
    parent.setColor(QPalette::Active, text, textColor);
    parent.setColor(QPalette::Inactive, text, textColor);
    return parent;
}

} // namespace tarvex::app
