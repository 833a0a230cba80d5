// SPDX-License-Identifier: GPL-3.0-or-later
#include "Graphics.h"

#include "WinText.h"
#include "layout/Scaling.h"

#include <algorithm>
#include <stdexcept>

namespace tarvex::win32 {

namespace {
// Turns canvases and pictures measured in layout pixels into 32-bit images at a given density,
// draws them with GDI, and makes fonts for that density. ScaledDib and MakeBitmap each hand a
// colour function to Scaled, which picks source pixels, without blending, through the index tables
// of SourceOf. DrawDib sends such an image straight from memory to a device context, while
// DrawPicture copies from the bitmap that MakeBitmap prepared.
BITMAPINFO TopDownInfo(std::int32_t width, std::int32_t height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height declares the first row in memory to be the top one, the order in which
    // Scaled appends rows.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// For each device pixel of an area of `length` layout pixels that starts at
// the layout position `origin`: the layout pixel it shows, counted from the
// area's start.
std::vector<std::int32_t> SourceOf(std::int32_t origin, std::int32_t length, std::int32_t dpi) {
    // Both edges are scaled as positions, rather than the length alone, so areas that touch in the
    // layout also touch on the device. Where a layout pixel covers two device pixels, origin 10
    // and length 3 give 20 to 26 and the table 0 0 1 1 2 2.
    const std::int32_t start = layout::ToDevice(origin, dpi);
    const std::int32_t end = layout::ToDevice(origin + length, dpi);
    std::vector<std::int32_t> source;
    source.reserve(static_cast<std::size_t>(end - start));
    // The clamp keeps rounding at an edge from yielding an index outside the source.
    for (std::int32_t device = start; device < end; ++device)
        source.push_back(std::clamp(layout::ToLayout(device, dpi) - origin, 0, length - 1));
    return source;
}

// Fills a device-sized image from `pixel(x, y)` of the layout pixels.
template <class PixelOf>
DibImage Scaled(std::int32_t width, std::int32_t height, std::int32_t originX, std::int32_t originY,
                std::int32_t dpi, PixelOf pixel) {
    const auto columns = SourceOf(originX, width, dpi);
    const auto rows = SourceOf(originY, height, dpi);
    DibImage image{
        static_cast<std::int32_t>(columns.size()), static_cast<std::int32_t>(rows.size()), {}};
    image.Pixels.reserve(columns.size() * rows.size());
    // Rows follow each other without gaps: 32-bit pixels need no padding at a row's end.
    for (const std::int32_t y : rows)
        for (const std::int32_t x : columns)
            image.Pixels.push_back(pixel(x, y));
    return image;
}
} // namespace

std::int32_t FontPixelHeight(const layout::Font& font, std::int32_t dpi) {
    return font.PixelHeight > 0 ? layout::ToDevice(font.PixelHeight, dpi)
                                : layout::PixelHeightOf(font, dpi);
}

FontHandle MakeFont(const layout::Font& font, bool bold, std::int32_t dpi) {
    const std::wstring family = Widen(font.Family);
    // The negative height asks for the height of the characters; a positive one would include the
    // internal leading and give smaller letters.
    return FontHandle(CreateFontW(-FontPixelHeight(font, dpi), 0, 0, 0,
                                  font.Bold || bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, family.c_str()));
}

DibImage ScaledDib(const Canvas& canvas, std::int32_t originX, std::int32_t originY,
                   std::int32_t dpi) {
    return Scaled(canvas.Width(), canvas.Height(), originX, originY, dpi,
                  [&](std::int32_t x, std::int32_t y) {
                      const Color c = canvas.Pixel(x, y);
                      // Blue lies in the lowest byte, the reverse of a COLORREF: red 0x11, green
                      // 0x22, blue 0x33 give 0x112233.
                      return static_cast<std::uint32_t>(BlueOf(c) | (GreenOf(c) << 8) |
                                                        (RedOf(c) << 16));
                  });
}

void DrawDib(HDC dc, std::int32_t left, std::int32_t top, const DibImage& image) {
    if (image.Pixels.empty())
        return;
    const BITMAPINFO info = TopDownInfo(image.Width, image.Height);
    SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(image.Width),
                      static_cast<DWORD>(image.Height), 0, 0, 0, static_cast<UINT>(image.Height),
                      image.Pixels.data(), &info, DIB_RGB_COLORS);
}

PictureBitmap MakeBitmap(const pictures::Picture& picture, std::int32_t originX,
                         std::int32_t originY, std::int32_t dpi) {
    // The result then holds no bitmap, which DrawPicture skips.
    if (picture.Width <= 0)
        return {};
    const DibImage image = Scaled(
        picture.Width, picture.Height, originX, originY, dpi, [&](std::int32_t x, std::int32_t y) {
            const auto p = picture.At(x, y);
            // Alpha 0 becomes white, the key colour DrawPicture leaves out, so the two must change
            // together. Any other alpha keeps the full colour.
            return p.A == 0 ? 0xFFFFFFu
                            : static_cast<std::uint32_t>(p.B | (p.G << 8) | (p.R << 16));
        });
    const BITMAPINFO info = TopDownInfo(image.Width, image.Height);
    void* bits = nullptr;
    PictureBitmap result{
        BitmapHandle(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)),
        image.Width, image.Height};
    if (!result.Bitmap || bits == nullptr)
        throw std::runtime_error("cannot make a bitmap for a picture");
    // The section has the image's size and row order, so one flat copy fills it.
    std::copy(image.Pixels.begin(), image.Pixels.end(), static_cast<std::uint32_t*>(bits));
    GdiFlush();
    return result;
}

void DrawPicture(HDC dc, const PictureBitmap& picture, std::int32_t left, std::int32_t top,
                 bool transparent) {
    if (!picture.Bitmap)
        return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture.Bitmap.get());
    if (transparent)
        TransparentBlt(dc, left, top, picture.Width, picture.Height, source, 0, 0, picture.Width,
                       picture.Height, RGB(255, 255, 255));
    else
        BitBlt(dc, left, top, picture.Width, picture.Height, source, 0, 0, SRCCOPY);
    // The bitmap must leave the device context before its owner can delete it.
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace tarvex::win32
