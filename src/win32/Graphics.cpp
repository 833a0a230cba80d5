// SPDX-License-Identifier: GPL-3.0-or-later
#include "Graphics.h"

#include "WinText.h"

#include <stdexcept>

namespace tarvex::win32 {

namespace {
BITMAPINFO TopDownInfo(std::int32_t width, std::int32_t height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}
} // namespace

FontHandle MakeFont(const layout::Font& font, bool bold) {
    const std::wstring family = Widen(font.Family);
    return FontHandle(CreateFontW(-layout::PixelHeightOf(font), 0, 0, 0,
                                  font.Bold || bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, family.c_str()));
}

PictureBitmap MakeBitmap(const pictures::Picture& picture) {
    const BITMAPINFO info = TopDownInfo(picture.Width, picture.Height);
    void* bits = nullptr;
    PictureBitmap result{
        BitmapHandle(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)),
        picture.Width, picture.Height};
    if (!result.Bitmap || bits == nullptr)
        throw std::runtime_error("cannot make a bitmap for a picture");
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
        const auto p = picture.Pixels[i];
        pixels[i] =
            p.A == 0 ? 0xFFFFFFu : static_cast<std::uint32_t>(p.B | (p.G << 8) | (p.R << 16));
    }
    GdiFlush();
    return result;
}

PictureBitmap PictureOf(layout::PictureKind kind) {
    const pictures::Picture& picture = pictures::PictureOf(kind);
    return picture.Width > 0 ? MakeBitmap(picture) : PictureBitmap{};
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
    SelectObject(source, old);
    DeleteDC(source);
}

std::vector<std::uint32_t> DibPixels(const Canvas& canvas) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(canvas.Pixels().size());
    for (const Color c : canvas.Pixels())
        pixels.push_back(
            static_cast<std::uint32_t>(BlueOf(c) | (GreenOf(c) << 8) | (RedOf(c) << 16)));
    return pixels;
}

void DrawDibPixels(HDC dc, std::int32_t left, std::int32_t top, std::int32_t width,
                   std::int32_t height, const std::vector<std::uint32_t>& pixels) {
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    const BITMAPINFO info = TopDownInfo(width, height);
    StretchDIBits(dc, left, top, width, height, 0, 0, width, height, pixels.data(), &info,
                  DIB_RGB_COLORS, SRCCOPY);
}

} // namespace tarvex::win32
