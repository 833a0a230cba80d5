// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellState.h"
#include "Game.h"

namespace tarvex {

// The computer's turn, on the first tick of Timer1 after a board click. The
// rule sets are tried in a fixed order, each only while no piece has moved in
// this turn; then the end of the game is checked and, in obstacle mode after
// the 30th move, the crossed-out marks walk on.
void Game::ComputerTurn() {
    AdvanceStop = 0;
    AdvanceTries = 0;
    ComputerMoved = 0;
    Timer1.Enabled = false;
    ContinueManoeuvre();
    if (ComputerMoved == 0)
        PieceAdvanceLoop();
    if (ComputerMoved == 0)
        FillCorner();
    if (ComputerMoved == 0)
        PullIn();
    if (ComputerMoved == 0)
        StartManoeuvre();
    CheckGameEnd();
    if (UsualMode == 0 && MoveCount > 30)
        AdvanceObstacles();
}

// The piece advance: at most 13 passes over the 12 pieces, ending after the
// first pass whose piece advanced.
void Game::PieceAdvanceLoop() {
    do {
        NextPieceCursor();
        AdvancePiece();
        if (AdvanceTries == 13)
            AdvanceStop = 1;
    } while (AdvanceStop == 0);
}

void Game::NextPieceCursor() {
    if (PieceCursor < 14)
        PieceCursor += 1;
    if (PieceCursor == 14)
        PieceCursor = 2;
}

void Game::ShiftComputerImage() {
    if (MovePiece < FirstGreenImage || MovePiece > LastGreenImage)
        return;
    auto& image = Image[static_cast<std::size_t>(MovePiece)];
    image.Left += MoveDX;
    image.Top += MoveDY;
}

// A guarded move of a green piece from (FromCol, FromRow) to (ToCol, ToRow)
// with the caller's MoveDX and MoveDY: made only when the source holds a green
// piece and the target is free.
void Game::TryComputerMove() {
    if (CellState.At(FromCol, FromRow) != csComputer)
        return;
    if (CellState.At(ToCol, ToRow) != csEmpty)
        return;
    MovePiece = CellPiece.At(FromCol, FromRow);
    CellState.At(FromCol, FromRow) = csEmpty;
    CellState.At(ToCol, ToRow) = csComputer;
    CellPiece.At(FromCol, FromRow) = 0;
    CellPiece.At(ToCol, ToRow) = MovePiece;
    ShiftComputerImage();
    ComputerMoved = 1;
}

void Game::MoveComputerPiece(Cell from, Cell to) {
    MovePiece = CellPiece[from];
    CellState[from] = csEmpty;
    CellPiece[from] = 0;
    CellState[to] = csComputer;
    CellPiece[to] = MovePiece;
    MoveDX = CellPixels * (to.Col - from.Col);
    MoveDY = CellPixels * (to.Row - from.Row);
    ComputerMoved = 1;
    ShiftComputerImage();
}

} // namespace tarvex
