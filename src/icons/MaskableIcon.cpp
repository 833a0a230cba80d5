// SPDX-License-Identifier: GPL-3.0-or-later
#include "MaskableIcon.h"

#include <cstddef>

namespace tarvex::icons {

namespace {

// The largest whole factor, at least 1, by which the picture fits in the safe
// circle of a size x size icon: its diagonal, the square root of
// width² + height² times the factor, at most 0.8 * size; squared and times 25
// to stay in whole numbers.
std::int32_t SafeScale(const pictures::Picture& icon, std::int32_t size) {
    const std::int64_t diagonalSquared =
        std::int64_t{icon.Width} * icon.Width + std::int64_t{icon.Height} * icon.Height;
    std::int32_t scale = 1;
    while (25 * diagonalSquared * (scale + 1) * (scale + 1) <= std::int64_t{16} * size * size)
        ++scale;
    return scale;
}

// A pixel of the picture over the opaque background, by its opacity.
pictures::Rgba Over(pictures::Rgba pixel, pictures::Rgba background) {
    const auto mix = [&](std::uint8_t c, std::uint8_t b) {
        return static_cast<std::uint8_t>((c * pixel.A + b * (255 - pixel.A)) / 255);
    };
    return {mix(pixel.R, background.R), mix(pixel.G, background.G), mix(pixel.B, background.B),
            255};
}

} // namespace

pictures::Picture MaskableIcon(const pictures::Picture& icon, std::int32_t size) {
    const std::int32_t scale = SafeScale(icon, size);
    const pictures::Picture art = pictures::Resized(icon, icon.Width * scale, icon.Height * scale);
    pictures::Picture result{
        size, size,
        std::vector<pictures::Rgba>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size),
                                    pictures::Teal)};
    const std::int32_t left = (size - art.Width) / 2;
    const std::int32_t top = (size - art.Height) / 2;
    for (std::int32_t y = 0; y < art.Height; ++y)
        for (std::int32_t x = 0; x < art.Width; ++x)
            result.Pixels[static_cast<std::size_t>((top + y) * size + left + x)] =
                Over(art.At(x, y), pictures::Teal);
    return result;
}

} // namespace tarvex::icons
