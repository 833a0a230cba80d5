// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tarvex {

// Colour values as the window library keeps them: red in the low byte, then
// green, then blue, top byte 0.
using Color = std::int32_t;

constexpr Color RgbColor(std::int32_t red, std::int32_t green, std::int32_t blue) {
    return red | (green << 8) | (blue << 16);
}
constexpr std::int32_t RedOf(Color c) {
    return c & 0xFF;
}
constexpr std::int32_t GreenOf(Color c) {
    return (c >> 8) & 0xFF;
}
constexpr std::int32_t BlueOf(Color c) {
    return (c >> 16) & 0xFF;
}

inline constexpr Color clBlack = RgbColor(0, 0, 0);
inline constexpr Color clMaroon = RgbColor(128, 0, 0);
inline constexpr Color clAqua = RgbColor(0, 255, 255);
inline constexpr Color clTeal = RgbColor(0, 128, 128);
inline constexpr Color clSilver = RgbColor(192, 192, 192);
inline constexpr Color clWhite = RgbColor(255, 255, 255);
inline constexpr Color clLime = RgbColor(0, 255, 0);
inline constexpr Color clFuchsia = RgbColor(255, 0, 255);

static_assert(clAqua == 16776960 && clMaroon == 128);

} // namespace tarvex
