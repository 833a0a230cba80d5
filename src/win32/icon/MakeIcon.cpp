// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon as a Windows .ico file with an image for each size
// Windows draws it at, so that it never stretches one: the small icon of
// title bars and lists at 100, 125, 150 and 200 % (16, 20, 24, 32), the large
// one of the desktop and the task switcher (32, 40, 48, 64) and Explorer's
// largest views (256). Each is redrawn from the 32-pixel art without
// blending, so it stays crisp: 64 and 256 are the art scaled up two and eight
// times, the others let the colour that covers most of each new pixel fill
// it (pictures::Resized). Up to 64 pixels an image is a 32-bit bitmap with
// its alpha and the 1-bit mask that marks the transparent pixels for programs
// that ignore alpha; the 256-pixel image is a PNG, as Windows keeps its large
// icons, which makes it a few hundred bytes instead of a quarter of a
// megabyte.
//
// usage: tarvex-make-icon OUTPUT.ico

#include "pictures/Pictures.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

using tarvex::pictures::Picture;

constexpr std::array<std::int32_t, 8> IconSizes{16, 20, 24, 32, 40, 48, 64, 256};
constexpr std::int32_t LargestBitmapSize = 64;

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutBigEndian32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

// A bitmap image of an icon: a bitmap header whose height counts the colour
// rows and the mask rows, then both, bottom row first.
Bytes BitmapImage(const Picture& picture) {
    const auto width = static_cast<std::uint32_t>(picture.Width);
    const auto height = static_cast<std::uint32_t>(picture.Height);
    const std::uint32_t maskStride = (width + 31) / 32 * 4;
    Bytes out;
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
        Bytes row(maskStride, 0);
        for (std::int32_t x = 0; x < picture.Width; ++x)
            if (picture.At(x, y).A == 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
    PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian32(
        out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A PNG image: 8-bit RGBA, each row without a filter, compressed by zlib.
Bytes PngImage(const Picture& picture) {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian32(header, static_cast<std::uint32_t>(picture.Width));
    PutBigEndian32(header, static_cast<std::uint32_t>(picture.Height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(out, "IHDR", header);
    Bytes raw;
    for (std::int32_t y = 0; y < picture.Height; ++y) {
        raw.push_back(0);
        for (std::int32_t x = 0; x < picture.Width; ++x) {
            const auto p = picture.At(x, y);
            raw.insert(raw.end(), {p.R, p.G, p.B, p.A});
        }
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(size);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

Bytes IcoBytes(const Picture& art) {
    std::vector<Bytes> images;
    for (const std::int32_t size : IconSizes) {
        const Picture picture = tarvex::pictures::Resized(art, size, size);
        images.push_back(size <= LargestBitmapSize ? BitmapImage(picture) : PngImage(picture));
        if (images.back().empty())
            return {};
    }
    Bytes out;
    Put16(out, 0);
    Put16(out, 1); // an icon
    Put16(out, static_cast<std::uint32_t>(images.size()));
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto size = static_cast<std::uint8_t>(IconSizes[i] & 0xFF); // 256 is written 0
        out.insert(out.end(), {size, size, 0, 0});                        // no palette
        Put16(out, 1);                                                    // planes
        Put16(out, 32);                                                   // bits per pixel
        Put32(out, static_cast<std::uint32_t>(images[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const Bytes& image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvex-make-icon OUTPUT.ico\n");
        return 2;
    }
    const Bytes bytes = IcoBytes(tarvex::pictures::IconPicture());
    if (bytes.empty()) {
        std::fprintf(stderr, "tarvex-make-icon: cannot compress the large image\n");
        return 1;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::fprintf(stderr, "tarvex-make-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
