// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <algorithm>
#include <cstdlib>

namespace tarvex {

// Draws straight into one row-by-row array of colours, all white at first, in which pixel (x, y)
// lies at y * W + x. Lines start at the pen position, which MoveTo sets and LineTo moves on to its
// end point, so successive LineTo calls join up. Fills take whatever BrushColor holds when they
// are called, and a flood fill spreads through a stack of seeds instead of recursion.
Canvas::Canvas(std::int32_t width, std::int32_t height)
    : W(width), H(height), Data(static_cast<std::size_t>(width * height), clWhite) {
    FillStack.reserve(static_cast<std::size_t>(height) * 4);
}

// Checks no bounds, unlike Pixel, so callers must make sure of the coordinates first.
Color& Canvas::At(std::int32_t x, std::int32_t y) {
    return Data[static_cast<std::size_t>(y * W + x)];
}

Color Canvas::Pixel(std::int32_t x, std::int32_t y) const {
    return Inside(x, y) ? Data[static_cast<std::size_t>(y * W + x)] : clBlack;
}

void Canvas::FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, W);
    y2 = std::min(y2, H);
    for (std::int32_t y = y1; y < y2; ++y)
        std::fill(Data.begin() + y * W + x1, Data.begin() + y * W + x2, BrushColor);
}

void Canvas::MoveTo(std::int32_t x, std::int32_t y) {
    PenX = x;
    PenY = y;
}

void Canvas::LineTo(std::int32_t x, std::int32_t y) {
    // Bresenham's line from the pen position, the end point left out.
    const std::int32_t dx = std::abs(x - PenX);
    const std::int32_t dy = -std::abs(y - PenY);
    const std::int32_t sx = PenX < x ? 1 : -1;
    const std::int32_t sy = PenY < y ? 1 : -1;
    std::int32_t err = dx + dy;
    std::int32_t cx = PenX;
    std::int32_t cy = PenY;
    while (cx != x || cy != y) {
        if (Inside(cx, cy))
            At(cx, cy) = PenColor;
        // Both tests use the same e2, so one pass can step diagonally: from (0, 0) to (2, 1), err
        // starts at 1 and the pixels drawn are (0, 0) and (1, 1).
        const std::int32_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    MoveTo(x, y);
}

void Canvas::FloodFillSurface(std::int32_t x, std::int32_t y, Color surface) {
    // With the brush equal to `surface`, filled pixels would still match and be queued again
    // without end.
    if (!Inside(x, y) || At(x, y) != surface || surface == BrushColor)
        return;
    // Scan-line fill: fill a whole run, then queue the runs above and below it.
    FillStack.clear();
    FillStack.emplace_back(x, y);
    while (!FillStack.empty()) {
        auto [sx, sy] = FillStack.back();
        FillStack.pop_back();
        Color* const row = &At(0, sy);
        // Another run may have filled this seed since it was queued.
        if (row[sx] != surface)
            continue;
        std::int32_t left = sx;
        while (left > 0 && row[left - 1] == surface)
            --left;
        std::int32_t right = sx + 1; // one past the run
        while (right < W && row[right] == surface)
            ++right;
        std::fill(row + left, row + right, BrushColor);
        for (const std::int32_t ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= H)
                continue;
            // One seed for each run of the surface colour over the filled run.
            const Color* const next = &At(0, ny);
            // Seeds stay within left..right, but a popped seed's run widens past them as far as
            // the colour reaches.
            for (std::int32_t cx = left; cx < right;) {
                while (cx < right && next[cx] != surface)
                    ++cx;
                if (cx == right)
                    break;
                FillStack.emplace_back(cx, ny);
                while (cx < right && next[cx] == surface)
                    ++cx;
            }
        }
    }
}

} // namespace tarvex
