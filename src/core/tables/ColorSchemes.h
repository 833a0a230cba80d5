// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Colors.h"
#include "../words/Words.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tarvex::tables {

// The colour schemes of the board: the colour of its background squares, and
// the Color menu's item that chooses the scheme. A scheme's number is its
// place in the table, from 1; the menu lists the schemes in this order.
struct ColorScheme {
    std::int32_t BoardColor;
    Color BackColor;
    std::string_view MenuName; // the menu item
    std::string_view Caption;  // its caption, and the scheme's name
};

// clang-format off
inline constexpr auto ColorSchemes = std::to_array<ColorScheme>({
    {.BoardColor = 1, .BackColor = 11525951, .MenuName = "Li1",    .Caption = N_("Green")}, // RGB 63, 223, 175
    {.BoardColor = 2, .BackColor = 11513727, .MenuName = "Light1", .Caption = N_("Gray")},  // RGB 127, 175, 175
    {.BoardColor = 3, .BackColor = 15708031, .MenuName = "Dark1",  .Caption = N_("Blue")},  // RGB 127, 175, 239
});
// clang-format on

static_assert(ColorSchemes[0].BackColor == RgbColor(63, 223, 175));
static_assert(ColorSchemes[1].BackColor == RgbColor(127, 175, 175));
static_assert(ColorSchemes[2].BackColor == RgbColor(127, 175, 239));

// How many schemes there are: the Color menu's items and the driver's
// `color N` run from 1 to this.
inline constexpr auto SchemeCount = static_cast<std::int32_t>(ColorSchemes.size());

constexpr bool SchemesNumberedInOrder() {
    for (std::int32_t i = 0; i < SchemeCount; ++i)
        if (ColorSchemes[static_cast<std::size_t>(i)].BoardColor != i + 1)
            return false;
    return true;
}
static_assert(SchemesNumberedInOrder());

// The scheme numbered `scheme`, or nullptr for a number no scheme has.
constexpr const ColorScheme* SchemeNumbered(std::int32_t scheme) {
    return scheme >= 1 && scheme <= SchemeCount
               ? &ColorSchemes[static_cast<std::size_t>(scheme - 1)]
               : nullptr;
}

} // namespace tarvex::tables
