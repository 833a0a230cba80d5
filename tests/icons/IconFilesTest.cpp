// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcoFile.h"
#include "MaskableIcon.h"
#include "PngFile.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace tarvex::icons {
namespace {

using pictures::Picture;
using pictures::Rgba;

// The PNG's pixels as libpng reads them back, RGBA; an empty picture when it
// cannot.
Picture Decoded(const Bytes& png) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return {};
    image.format = PNG_FORMAT_RGBA;
    Picture picture{static_cast<std::int32_t>(image.width), static_cast<std::int32_t>(image.height),
                    std::vector<Rgba>(static_cast<std::size_t>(image.width) * image.height)};
    if (!png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr))
        return {};
    return picture;
}

// The types of the PNG's chunks in their order.
std::vector<std::string> ChunkTypes(const Bytes& png) {
    std::vector<std::string> types;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::size_t length = std::size_t{png[at]} << 24 | std::size_t{png[at + 1]} << 16 |
                                   std::size_t{png[at + 2]} << 8 | png[at + 3];
        types.emplace_back(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        at += 12 + length;
    }
    return types;
}

std::uint32_t Little32(const Bytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

// Each PNG holds exactly the picture's pixels, transparent ones with their
// colour, and nothing that would differ between two builds: only the header,
// the pixels and the end, the same bytes each time.
TEST(IconFilesTest, PngHoldsThePicturesPixelsAndNothingElse) {
    const Picture icon = pictures::IconPicture();
    for (const Picture& picture :
         {icon, pictures::Resized(icon, 96, 96), MaskableIcon(icon, 192)}) {
        SCOPED_TRACE(picture.Width);
        const Bytes png = PngBytes(picture);
        const Picture read = Decoded(png);
        EXPECT_EQ(read.Width, picture.Width);
        EXPECT_EQ(read.Height, picture.Height);
        EXPECT_TRUE(read.Pixels == picture.Pixels);
        EXPECT_EQ(ChunkTypes(png), (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
        EXPECT_EQ(PngBytes(picture), png);
    }
}

// The maskable icon is opaque teal with the picture scaled by the largest
// whole factor whose square fits in the circle of 80 % of the side, in the
// middle; the picture's transparent pixels show the teal.
TEST(IconFilesTest, MaskableIconCentresThePictureInTheSafeCircle) {
    struct Case {
        std::int32_t Size;
        std::int32_t Scale;
    };
    const Picture icon = pictures::IconPicture();
    for (const Case c : {Case{512, 9}, Case{192, 3}, Case{64, 1}}) {
        SCOPED_TRACE(c.Size);
        const Picture maskable = MaskableIcon(icon, c.Size);
        ASSERT_EQ(maskable.Width, c.Size);
        ASSERT_EQ(maskable.Height, c.Size);
        const std::int32_t at = (c.Size - icon.Width * c.Scale) / 2;
        int wrong = 0;
        for (std::int32_t y = 0; y < c.Size; ++y)
            for (std::int32_t x = 0; x < c.Size; ++x) {
                const std::int32_t ax = (x - at) / c.Scale;
                const std::int32_t ay = (y - at) / c.Scale;
                const bool inside = x >= at && y >= at && ax < icon.Width && ay < icon.Height;
                const Rgba art = inside ? icon.At(ax, ay) : pictures::Transparent;
                const Rgba expected = art.A == 0 ? pictures::Teal : art;
                wrong += maskable.At(x, y) != expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The .ico lists an image for each size Windows draws an icon at, a bitmap
// with its mask up to 64 pixels and a PNG at 256, each the picture redrawn at
// its size.
TEST(IconFilesTest, IcoHoldsThePictureAtEachSize) {
    const Picture icon = pictures::IconPicture();
    const Bytes ico = IcoBytes(icon);
    ASSERT_GE(ico.size(), 6u);
    const std::size_t count = ico[4];
    ASSERT_EQ(count, 8u);
    std::vector<std::int32_t> sizes;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const std::int32_t size = ico[entry] == 0 ? 256 : ico[entry];
        sizes.push_back(size);
        SCOPED_TRACE(size);
        const std::uint32_t length = Little32(ico, entry + 8);
        const std::uint32_t offset = Little32(ico, entry + 12);
        ASSERT_LE(std::size_t{offset} + length, ico.size());
        const Bytes image(ico.begin() + offset, ico.begin() + offset + length);
        const Picture expected = pictures::Resized(icon, size, size);
        if (size == 256) {
            EXPECT_TRUE(Decoded(image).Pixels == expected.Pixels);
            continue;
        }
        // 32-bit BGRA rows from the bottom after a 40-byte header, then the
        // mask, one bit a pixel, set where the picture is transparent.
        ASSERT_EQ(Little32(image, 4), static_cast<std::uint32_t>(size));
        ASSERT_EQ(Little32(image, 8), static_cast<std::uint32_t>(2 * size));
        const auto side = static_cast<std::size_t>(size);
        const std::size_t maskStride = (side + 31) / 32 * 4;
        ASSERT_EQ(image.size(), 40 + side * side * 4 + maskStride * side);
        int wrong = 0;
        for (std::int32_t y = 0; y < size; ++y)
            for (std::int32_t x = 0; x < size; ++x) {
                const auto row = static_cast<std::size_t>(size - 1 - y);
                const auto column = static_cast<std::size_t>(x);
                const std::size_t pixel = 40 + (row * side + column) * 4;
                const Rgba p = expected.At(x, y);
                const Rgba stored{image[pixel + 2], image[pixel + 1], image[pixel],
                                  image[pixel + 3]};
                const std::size_t mask = 40 + side * side * 4 + row * maskStride + column / 8;
                const bool masked = (image[mask] & (0x80 >> (x % 8))) != 0;
                wrong += stored != p || masked != (p.A == 0);
            }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_EQ(sizes, (std::vector<std::int32_t>{16, 20, 24, 32, 40, 48, 64, 256}));
}

} // namespace
} // namespace tarvex::icons
