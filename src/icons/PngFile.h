// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/Pictures.h"

#include <cstdint>
#include <vector>

namespace tarvex::icons {

using Bytes = std::vector<std::uint8_t>;

// The picture as the bytes of a PNG file, 8-bit RGBA, written by libpng: the
// same picture gives the same bytes, with no time or other chunk that a
// second build would write differently. Empty when libpng fails.
Bytes PngBytes(const pictures::Picture& picture);

// An opaque picture of at most 16 colours as the bytes of a PNG with a
// palette of them, in the order the rows first show them, 4 bits a pixel: a
// fraction of the size of the RGBA file. Otherwise as PngBytes, and so for a
// picture with more colours or any transparency.
Bytes PalettePngBytes(const pictures::Picture& picture);

} // namespace tarvex::icons
