// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "layout/LayoutTypes.h"
#include "pictures/Pictures.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace tarvex::win32 {

struct GdiDeleter {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
template <class Handle>
using GdiHandle = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;
using FontHandle = GdiHandle<HFONT>;
using BrushHandle = GdiHandle<HBRUSH>;
using BitmapHandle = GdiHandle<HBITMAP>;

struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// The game's colour values keep red in the low byte, as COLORREF does.
constexpr COLORREF ToColorRef(Color color) {
    return static_cast<COLORREF>(color);
}

// The pixel height of a layout font at `dpi` dots per inch: a size in points
// at that density, a height in pixels scaled from 96.
std::int32_t FontPixelHeight(const layout::Font& font, std::int32_t dpi);

// A font of the layout at its pixel height at `dpi`; `bold` adds bold weight.
FontHandle MakeFont(const layout::Font& font, bool bold, std::int32_t dpi);

// Pixels of a top-down 32-bit bitmap (blue in the low byte).
struct DibImage {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// A canvas of layout pixels drawn at `dpi` by nearest neighbour, for an area
// whose top-left corner stands at the layout point (originX, originY) of its
// window: each device pixel shows the layout pixel that covers it there
// (layout::ToLayout), so the pixels of a picture stay sharp squares.
DibImage ScaledDib(const Canvas& canvas, std::int32_t originX, std::int32_t originY,
                   std::int32_t dpi);
void DrawDib(HDC dc, std::int32_t left, std::int32_t top, const DibImage& image);

// A picture as a 32-bit bitmap at `dpi`, scaled as ScaledDib scales, white
// where the picture is transparent, for drawing with white as the
// transparent colour.
struct PictureBitmap {
    BitmapHandle Bitmap;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};
PictureBitmap MakeBitmap(const pictures::Picture& picture, std::int32_t originX,
                         std::int32_t originY, std::int32_t dpi);

// Draws the picture with its top-left corner at (left, top); with
// `transparent` its white pixels leave what is beneath.
void DrawPicture(HDC dc, const PictureBitmap& picture, std::int32_t left, std::int32_t top,
                 bool transparent);

} // namespace tarvex::win32
