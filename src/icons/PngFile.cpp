// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstddef>

namespace tarvex::icons {

namespace {

static_assert(sizeof(pictures::Rgba) == 4, "a picture's pixels are packed RGBA bytes");

void Append(png_structp png, png_bytep data, std::size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

// The header, the rows and the end, and no other chunk: no time, no gamma or
// colour space (the viewer takes the colours as sRGB without one). libpng
// reports an error by a long jump back here, past nothing with a destructor.
bool Encode(png_structp png, png_infop info, const pictures::Picture& picture, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width),
                 static_cast<png_uint_32>(picture.Height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

} // namespace

Bytes PngBytes(const pictures::Picture& picture) {
    std::vector<png_bytep> rows;
    for (std::int32_t y = 0; y < picture.Height; ++y)
        rows.push_back(const_cast<png_bytep>(reinterpret_cast<const png_byte*>(
            picture.Pixels.data() +
            static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width))));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return {};
    png_infop info = png_create_info_struct(png);
    Bytes out;
    bool written = false;
    if (info != nullptr) {
        png_set_write_fn(png, &out, Append, Flush);
        written = Encode(png, info, picture, rows.data());
    }
    png_destroy_write_struct(&png, &info);
    return written ? out : Bytes{};
}

} // namespace tarvex::icons
