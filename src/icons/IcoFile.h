// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PngFile.h"

namespace tarvex::icons {

// The program icon as a Windows .ico file, with an image for each size
// Windows draws it at, so that it never stretches one: the small icon of title
// bars and lists at 100, 125, 150 and 200 % (16, 20, 24, 32), the large one of
// the desktop and the task switcher (32, 40, 48, 64) and Explorer's largest
// views (256). Each is the icon picture redrawn without blending
// (pictures::Resized), so it stays crisp. Up to 64 pixels an image is a
// 32-bit bitmap with its alpha and the 1-bit mask that marks the transparent
// pixels for programs that ignore alpha; the 256-pixel image is a PNG, as
// Windows keeps its large icons. Empty when the PNG cannot be written.
Bytes IcoBytes(const pictures::Picture& icon);

} // namespace tarvex::icons
