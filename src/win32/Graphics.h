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

// The game's colour values keep red in the low byte, as COLORREF does.
constexpr COLORREF ToColorRef(Color color) {
    return static_cast<COLORREF>(color);
}

// A font of the layout at its pixel height at 96 dots per inch (the program
// is not DPI-aware, so Windows scales the whole window instead); `bold` adds
// bold weight.
FontHandle MakeFont(const layout::Font& font, bool bold = false);

// A picture as a 32-bit bitmap, white where the picture is transparent, for
// drawing with white as the transparent colour.
struct PictureBitmap {
    BitmapHandle Bitmap;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};
PictureBitmap MakeBitmap(const pictures::Picture& picture);
PictureBitmap PictureOf(layout::PictureKind kind);

// Draws the picture with its top-left corner at (left, top); with
// `transparent` its white pixels leave what is beneath.
void DrawPicture(HDC dc, const PictureBitmap& picture, std::int32_t left, std::int32_t top,
                 bool transparent);

// The painted board as the pixels of a top-down 32-bit bitmap (blue in the
// low byte), and drawing them unscaled at (left, top).
std::vector<std::uint32_t> DibPixels(const Canvas& canvas);
void DrawDibPixels(HDC dc, std::int32_t left, std::int32_t top, std::int32_t width,
                   std::int32_t height, const std::vector<std::uint32_t>& pixels);

} // namespace tarvex::win32
