// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Colors.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tarvex {

// An in-memory bitmap with the few drawing tools the board needs: a brush that
// fills rectangles and flood-fills, and a pen that draws lines. Pixels are
// colour values (red in the low byte), row by row from the top-left.
class Canvas {
  public:
    Canvas(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return W; }
    std::int32_t Height() const { return H; }
    Color Pixel(std::int32_t x, std::int32_t y) const;
    const std::vector<Color>& Pixels() const { return Data; }

    Color BrushColor = clWhite;
    Color PenColor = clBlack;

    // Fills from (x1, y1) up to but not including (x2, y2) with the brush.
    void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // One pixel, as a canvas's Pixels property sets it; outside, nothing.
    void SetPixel(std::int32_t x, std::int32_t y, Color color) {
        if (Inside(x, y))
            Data[static_cast<std::size_t>(y * W + x)] = color;
    }

    void MoveTo(std::int32_t x, std::int32_t y);
    // Draws with the pen from the pen position up to, not including, (x, y).
    void LineTo(std::int32_t x, std::int32_t y);
    // Surface fill: every pixel of colour `surface` joined to the seed through
    // pixels of that colour, horizontally or vertically, takes the brush colour.
    void FloodFillSurface(std::int32_t x, std::int32_t y, Color surface);

  private:
    bool Inside(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < W && y < H; }
    Color& At(std::int32_t x, std::int32_t y);

    std::int32_t W;
    std::int32_t H;
    std::int32_t PenX = 0;
    std::int32_t PenY = 0;
    std::vector<Color> Data;
    std::vector<std::pair<std::int32_t, std::int32_t>> FillStack; // kept between fills
};

} // namespace tarvex
