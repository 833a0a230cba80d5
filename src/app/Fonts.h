// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/LayoutTypes.h"

#include <QFont>
#include <QString>

namespace tarvex::app {

// "MS Sans Serif" is not found on Linux: the first of the layout's stand-ins
// takes its place. Without it, the labels grow to the wider captions of the
// fallback font.
inline constexpr const char* StandInFamily = layout::StandInFamilies.front().data();

// The font at the pixel height it has at 96 dots per inch, so that texts keep
// their size in the pixel layout on any screen. `bold` adds bold weight.
QFont ToFont(const layout::Font& font, bool bold = false);

QString ToQString(std::string_view text);

} // namespace tarvex::app
