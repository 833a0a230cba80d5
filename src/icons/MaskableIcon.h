// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/Pictures.h"

#include <cstdint>

namespace tarvex::icons {

// The page's maskable icon, size x size pixels, which a phone may crop to a
// circle or a rounded square: the icon picture scaled up by the largest whole
// factor whose square still fits in the circle of 80 % of the side that every
// crop keeps, in the middle of an opaque teal square, so every pixel of the
// picture stays a sharp square.
pictures::Picture MaskableIcon(const pictures::Picture& icon, std::int32_t size);

} // namespace tarvex::icons
