// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellState.h"
#include "Game.h"
#include "GameStateFields.h"
#include "PieceRotation.h"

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

// Moves a picture onto a cell, leaving it shown or hidden as it is.
void Game::PlaceImage(std::int32_t image, Cell cell) {
    auto& placed = Image[static_cast<std::size_t>(image)];
    placed.Left = PieceLeft(cell.Col);
    placed.Top = PieceTop(cell.Row);
}

void Game::ResetBoard() {
    PieceCursor = RotationFirst;
    BoardColor = ChosenColor;
    PaintBoard();
    for (std::int32_t n = FirstGreenImage; n <= LastGreenImage; ++n)
        PlaceImage(n, GreenStartCell(n));
    for (std::int32_t k = 1; k <= PiecesPerSide; ++k)
        PlaceImage(RedImageOf(k), RedStartCell(k));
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
    for (std::int32_t n = FirstGreenImage; n <= LastGreenImage; ++n) {
        CellState[GreenStartCell(n)] = csComputer;
        CellPiece[GreenStartCell(n)] = n;
    }
    // CellPiece of a red piece stays 0 until it moves.
    for (std::int32_t k = 1; k <= PiecesPerSide; ++k)
        CellState[RedStartCell(k)] = csHuman;
    CellState.At(5, 8) = csHumanOnly;
    CellState.At(8, 5) = csHumanOnly;
}

} // namespace tarvex
