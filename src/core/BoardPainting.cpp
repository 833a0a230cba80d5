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
    for (std::int32_t k = 0; k <= 10; ++k) {
        canvas.MoveTo(18, 18 + 40 * k);
        canvas.LineTo(418, 18 + 40 * k);
    }
    for (std::int32_t k = 0; k <= 10; ++k) {
        canvas.MoveTo(18 + 40 * k, 18);
        canvas.LineTo(18 + 40 * k, 418);
    }
    for (std::int32_t y = 20; y <= 340; y += 80)
        for (std::int32_t x = 20; x <= 340; x += 80) {
            FillX = x;
            FillY = y;
            FillSquare();
        }
    for (std::int32_t y = 70; y <= 390; y += 80)
        for (std::int32_t x = 70; x <= 390; x += 80) {
            FillX = x;
            FillY = y;
            FillSquare();
        }
    Host.BoardPainted();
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
