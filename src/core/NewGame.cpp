// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellState.h"
#include "Game.h"
#include "GameStateFields.h"

namespace tarvex {

void Game::NewGame() {
    ResetBoard();
    Manoeuvre.fill(0);
    MoveCount = 0;
    // The column mark starts every game on its first cell; the row mark goes
    // on with its cycle where it stood.
    ColumnMarkPhase = 0;
    ColumnMarkMoved = 0;
    // A selection made in the old game is spent: its targets belong to a cell
    // the piece may no longer stand on, while the image goes back to its start.
    KnightTargets.fill(0);
}

void Game::ResetBoard() {
    PieceCursor = 2;
    BoardColor = ChosenColor;
    PaintBoard();
    for (std::int32_t n = FirstGreenImage; n <= LastGreenImage; ++n) {
        auto& image = Image[static_cast<std::size_t>(n)];
        image.Left = PieceLeft(2 + (n - 2) % 3);
        image.Top = PieceTop(2 + (n - 2) / 3);
    }
    for (std::int32_t k = 1; k <= 12; ++k) {
        auto& image = Image[static_cast<std::size_t>(RedImageOf(k))];
        image.Left = PieceLeft(9 + (k - 1) % 3);
        image.Top = PieceTop(8 + (k - 1) / 3);
    }
    Image[ColumnMarkImage].Visible = false;
    Image[RowMarkImage].Visible = false;
    CellState.Fill(csBorder);
    CellPiece.Fill(1);
    for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
        for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r) {
            CellState.At(c, r) = csEmpty;
            CellPiece.At(c, r) = 0;
        }
    InitGrids();
}

void Game::InitGrids() {
    for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
        for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r) {
            CellNumber.At(c, r) = CellNumberOf({c, r});
            CellLeft.At(c, r) = CellLeftOf(c);
            CellTop.At(c, r) = CellTopOf(r);
        }
    for (std::int32_t r = 2; r <= 5; ++r) // the green block
        for (std::int32_t c = 2; c <= 4; ++c) {
            CellState.At(c, r) = csComputer;
            CellPiece.At(c, r) = 2 + (c - 2) + 3 * (r - 2);
        }
    for (std::int32_t r = 8; r <= 11; ++r) // the red block; CellPiece stays 0
        for (std::int32_t c = 9; c <= 11; ++c)
            CellState.At(c, r) = csHuman;
    CellState.At(5, 8) = csHumanOnly;
    CellState.At(8, 5) = csHumanOnly;
}

} // namespace tarvex
