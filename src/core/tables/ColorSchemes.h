// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Colors.h"

#include <array>
#include <cstdint>

namespace tarvex::tables {

// The three colour schemes of the board: the colour of its background squares.
struct ColorScheme {
    std::int32_t BoardColor;
    Color BackColor;
};

// clang-format off
inline constexpr std::array<ColorScheme, 3> ColorSchemes{{
    {.BoardColor = 1, .BackColor = 11525951}, // Green: RGB 63, 223, 175
    {.BoardColor = 2, .BackColor = 11513727}, // Gray:  RGB 127, 175, 175
    {.BoardColor = 3, .BackColor = 15708031}, // Blue:  RGB 127, 175, 239
}};
// clang-format on

static_assert(ColorSchemes[0].BackColor == RgbColor(63, 223, 175));
static_assert(ColorSchemes[1].BackColor == RgbColor(127, 175, 175));
static_assert(ColorSchemes[2].BackColor == RgbColor(127, 175, 239));

} // namespace tarvex::tables
