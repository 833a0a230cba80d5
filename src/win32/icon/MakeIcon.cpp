// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon as a Windows .ico file: one 32 x 32 image, 32 bits
// per pixel with its alpha, and the 1-bit mask that marks the transparent
// pixels for programs that ignore alpha.
//
// usage: tarvex-make-icon OUTPUT.ico

#include "pictures/Pictures.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

using tarvex::pictures::Picture;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

std::vector<std::uint8_t> IcoBytes(const Picture& picture) {
    const auto width = static_cast<std::uint32_t>(picture.Width);
    const auto height = static_cast<std::uint32_t>(picture.Height);
    const std::uint32_t maskStride = (width + 31) / 32 * 4;
    const std::uint32_t imageBytes = 40 + width * height * 4 + maskStride * height;

    std::vector<std::uint8_t> out;
    // The file header and the one directory entry.
    Put16(out, 0);
    Put16(out, 1); // an icon
    Put16(out, 1); // one image
    out.push_back(static_cast<std::uint8_t>(width));
    out.push_back(static_cast<std::uint8_t>(height));
    out.push_back(0); // no palette
    out.push_back(0);
    Put16(out, 1);  // planes
    Put16(out, 32); // bits per pixel
    Put32(out, imageBytes);
    Put32(out, 6 + 16); // the image follows the directory
    // The image: a bitmap header whose height counts the colour rows and the
    // mask rows, then both, bottom row first.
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
        std::vector<std::uint8_t> row(maskStride, 0);
        for (std::int32_t x = 0; x < picture.Width; ++x)
            if (picture.At(x, y).A == 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvex-make-icon OUTPUT.ico\n");
        return 2;
    }
    const auto bytes = IcoBytes(tarvex::pictures::IconPicture());
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::fprintf(stderr, "tarvex-make-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
