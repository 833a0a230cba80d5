// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"
#include "tables/ColorSchemes.h"

namespace tarvex {

void Game::PaintBoard() {
    for (const auto& scheme : tables::ColorSchemes)
        if (scheme.BoardColor == BoardColor)
            BackColor = scheme.BackColor;
    auto& canvas = Image1Canvas;
    canvas.BrushColor = BackColor;
    canvas.FillRect(0, 0, BoardWidth, BoardHeight);
    canvas.PenColor = clBlack;
    for (std::int32_t k = 0; k <= BoardCells; ++k) {
        canvas.MoveTo(GridOrigin, GridOrigin + CellPixels * k);
        canvas.LineTo(GridEnd, GridOrigin + CellPixels * k);
    }
    for (std::int32_t k = 0; k <= BoardCells; ++k) {
        canvas.MoveTo(GridOrigin + CellPixels * k, GridOrigin);
        canvas.LineTo(GridOrigin + CellPixels * k, GridEnd);
    }
    // The aqua squares: every other cell from the top-left one, seeded at its
    // corner (20, 100, ... 340), then the cells between them, seeded 50 pixels
    // further right and down (70, 150, ... 390).
    for (const std::int32_t first : {CellCornerOrigin, CellCornerOrigin + 50})
        for (std::int32_t y = first; y < GridEnd; y += 2 * CellPixels)
            for (std::int32_t x = first; x < GridEnd; x += 2 * CellPixels) {
                FillX = x;
                FillY = y;
                FillSquare();
            }
    ++Paintings;
}

// Turns the cell around (FillX, FillY) aqua, and the margin outside the grid
// maroon (only the first call finds anything to do there).
void Game::FillSquare() {
    auto& canvas = Image1Canvas;
    canvas.BrushColor = clAqua;
    canvas.FloodFillSurface(FillX, FillY, BackColor);
    canvas.BrushColor = clMaroon;
    canvas.FloodFillSurface(8, 8, BackColor);
}

} // namespace tarvex
