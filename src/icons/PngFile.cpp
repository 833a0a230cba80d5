// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngFile.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstddef>
#include <iterator>

namespace tarvex::icons {

namespace {

static_assert(sizeof(pictures::Rgba) == 4, "a picture's pixels are packed RGBA bytes");

void Append(png_structp png, png_bytep data, std::size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

// A palette of at most PaletteSize colours, and its entries.
constexpr std::size_t PaletteSize = 16;
constexpr int PaletteBits = 4;
struct Palette {
    std::array<png_color, PaletteSize> Colours{};
    int Count = 0;
};

// How the file holds its pixels: RGBA bytes, or 4-bit indexes into a palette.
struct Format {
    int BitDepth = 8;
    int ColourType = PNG_COLOR_TYPE_RGB_ALPHA;
    const Palette* Colours = nullptr;
};

// The header, the palette if there is one, the rows and the end, and no
// other chunk: no time, no gamma or colour space (the viewer takes the
// colours as sRGB without one). libpng reports an error by a long jump back
// here, past nothing with a destructor.
bool Encode(png_structp png, png_infop info, const pictures::Picture& picture, const Format& format,
            png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width),
                 static_cast<png_uint_32>(picture.Height), format.BitDepth, format.ColourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (format.Colours != nullptr)
        png_set_PLTE(png, info, format.Colours->Colours.data(), format.Colours->Count);
    png_set_compression_level(png, 9);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

Bytes Write(const pictures::Picture& picture, const Format& format, std::vector<png_bytep>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return {};
    png_infop info = png_create_info_struct(png);
    Bytes out;
    bool written = false;
    if (info != nullptr) {
        png_set_write_fn(png, &out, Append, Flush);
        written = Encode(png, info, picture, format, rows.data());
    }
    png_destroy_write_struct(&png, &info);
    return written ? out : Bytes{};
}

} // namespace

Bytes PngBytes(const pictures::Picture& picture) {
    std::vector<png_bytep> rows;
    for (std::int32_t y = 0; y < picture.Height; ++y)
        rows.push_back(const_cast<png_bytep>(reinterpret_cast<const png_byte*>(
            picture.Pixels.data() +
            static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width))));
    return Write(picture, Format{}, rows);
}

Bytes PalettePngBytes(const pictures::Picture& picture) {
    Palette palette;
    std::vector<std::uint8_t> indexes;
    indexes.reserve(picture.Pixels.size());
    for (const pictures::Rgba pixel : picture.Pixels) {
        const png_color colour{pixel.R, pixel.G, pixel.B};
        const auto known = palette.Colours.begin() + palette.Count;
        const auto at = std::find_if(palette.Colours.begin(), known, [&](const png_color& c) {
            return c.red == colour.red && c.green == colour.green && c.blue == colour.blue;
        });
        if (pixel.A != 255 || (at == known && palette.Count == static_cast<int>(PaletteSize)))
            return PngBytes(picture);
        if (at == known)
            palette.Colours[static_cast<std::size_t>(palette.Count++)] = colour;
        indexes.push_back(static_cast<std::uint8_t>(std::distance(palette.Colours.begin(), at)));
    }
    // Two pixels a byte, the left one in the high bits; a row's last byte is
    // padded with zero bits.
    const std::size_t rowBytes = (static_cast<std::size_t>(picture.Width) + 1) / 2;
    std::vector<png_byte> packed(rowBytes * static_cast<std::size_t>(picture.Height), 0);
    std::vector<png_bytep> rows;
    for (std::int32_t y = 0; y < picture.Height; ++y) {
        png_bytep row = packed.data() + static_cast<std::size_t>(y) * rowBytes;
        rows.push_back(row);
        for (std::int32_t x = 0; x < picture.Width; ++x) {
            const std::uint8_t index = indexes[static_cast<std::size_t>(y * picture.Width + x)];
            row[x / 2] |= static_cast<png_byte>(x % 2 == 0 ? index << PaletteBits : index);
        }
    }
    return Write(
        picture,
        Format{.BitDepth = PaletteBits, .ColourType = PNG_COLOR_TYPE_PALETTE, .Colours = &palette},
        rows);
}

} // namespace tarvex::icons
