// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcoFile.h"

#include <array>
#include <cstddef>

namespace tarvex::icons {

namespace {

using pictures::Picture;

// The images and their directory entries both follow this order, which lets IcoBytes pair
// IcoSizes[i] with images[i]. A side can be at most 256, as its entry holds it in one byte.
constexpr std::array<std::int32_t, 8> IcoSizes{16, 20, 24, 32, 40, 48, 64, 256};
constexpr std::int32_t LargestBitmapSize = 64;

// Low byte first: 0x1234 is written as 34 12. Put32 builds on this, low half first.
void Put16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A bitmap image of an icon: a bitmap header whose height counts the colour
// rows and the mask rows, then both, bottom row first.
Bytes BitmapImage(const Picture& picture) {
    const auto width = static_cast<std::uint32_t>(picture.Width);
    const auto height = static_cast<std::uint32_t>(picture.Height);
    // Mask rows are padded to whole 32-bit words: a width of 20 takes 4 bytes, 40 takes 8. Colour
    // rows need no padding at 4 bytes a pixel.
    const std::uint32_t maskStride = (width + 31) / 32 * 4;
    Bytes out;
    // The header's own length: the fields from here to the four zeros below add up to 40 bytes.
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height * 2);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0); // uncompressed
    Put32(out, width * height * 4 + maskStride * height);
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    for (std::int32_t y = picture.Height - 1; y >= 0; --y)
        for (std::int32_t x = 0; x < picture.Width; ++x) {
            const auto p = picture.At(x, y);
            out.insert(out.end(), {p.B, p.G, p.R, p.A});
        }
    for (std::int32_t y = picture.Height - 1; y >= 0; --y) {
        // A set bit marks a fully transparent pixel, the leftmost in the high bit: x = 10 sets
        // 0x20 in byte 1. Partly transparent pixels stay clear.
        Bytes row(maskStride, 0);
        for (std::int32_t x = 0; x < picture.Width; ++x)
            if (picture.At(x, y).A == 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

Bytes IcoBytes(const Picture& icon) {
    std::vector<Bytes> images;
    for (const std::int32_t size : IcoSizes) {
        const Picture picture = pictures::Resized(icon, size, size);
        images.push_back(size <= LargestBitmapSize ? BitmapImage(picture) : PngBytes(picture));
        // One image that fails gives up the whole icon, so no entry ever points at an empty image.
        if (images.back().empty())
            return {};
    }
    Bytes out;
    Put16(out, 0);
    Put16(out, 1); // an icon
    Put16(out, static_cast<std::uint32_t>(images.size()));
    // The first image follows the 6-byte header and a 16-byte entry for each image: with 8 sizes,
    // at byte 134.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto size = static_cast<std::uint8_t>(IcoSizes[i] & 0xFF); // 256 is written 0
        out.insert(out.end(), {size, size, 0, 0});                       // no palette
        Put16(out, 1);                                                   // planes
        Put16(out, 32);                                                  // bits per pixel
        Put32(out, static_cast<std::uint32_t>(images[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    // Must keep the order of the entries, whose offsets were summed that way.
    for (const Bytes& image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

} // namespace tarvex::icons
