// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PixelArt.h"

namespace tarvex::pictures {

namespace {

Rgba ColourOf(char symbol, std::span<const PaletteEntry> palette) {
    for (const PaletteEntry& entry : palette) {
        // The first match wins, so a symbol listed twice takes its earlier colour.
        if (entry.Symbol == symbol) {
            return entry.Colour;
        }
    }
    return Transparent; // unreachable for art that passed UsesOnly
}

} // namespace

Picture Decode(std::span<const std::string_view> art, std::span<const PaletteEntry> palette) {
    Picture picture;
    picture.Height = static_cast<std::int32_t>(art.size());
    // Calling front() on an empty span is undefined, hence the test; empty art gives a picture of
    // 0 by 0.
    picture.Width = art.empty() ? 0 : static_cast<std::int32_t>(art.front().size());
    picture.Pixels.reserve(art.size() * static_cast<std::size_t>(picture.Width));
    for (std::string_view row : art) {
        for (char symbol : row) {
            // Appending row by row gives the order Picture::At relies on, y * Width + x.
            picture.Pixels.push_back(ColourOf(symbol, palette));
        }
    }
    return picture;
}

} // namespace tarvex::pictures
