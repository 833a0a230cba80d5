// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/Pictures.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// Pictures are kept as pixel art: one string per pixel row, one character per
// pixel, and a palette that says which colour each character stands for.
namespace tarvex::pictures {

struct PaletteEntry {
    char Symbol;
    Rgba Colour;
};

template <std::size_t Rows> using Art = std::array<std::string_view, Rows>;

// True when the art has `height` rows of exactly `width` characters each.
template <std::size_t Rows>
constexpr bool HasSize(const Art<Rows>& art, std::size_t width, std::size_t height) {
    if (Rows != height) {
        return false;
    }
    for (std::string_view row : art) {
        if (row.size() != width) {
            return false;
        }
    }
    return true;
}

// True when every character of the art has an entry in the palette.
template <std::size_t Rows, std::size_t Colours>
constexpr bool UsesOnly(const Art<Rows>& art, const std::array<PaletteEntry, Colours>& palette) {
    for (std::string_view row : art) {
        for (char symbol : row) {
            bool known = false;
            for (const PaletteEntry& entry : palette) {
                known = known || entry.Symbol == symbol;
            }
            if (!known) {
                return false;
            }
        }
    }
    return true;
}

// Turns checked art into pixels.
Picture Decode(std::span<const std::string_view> art, std::span<const PaletteEntry> palette);

} // namespace tarvex::pictures
