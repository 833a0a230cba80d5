// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellState.h"
#include "Game.h"
#include "MoveCounts.h"
#include "PieceRotation.h"

namespace tarvex {

// The computer's turn, on the first tick of Timer1 after a board click. The
// rule sets are tried in a fixed order, each only while no piece has moved in
// this turn; then the end of the game is checked and, in obstacle mode after
// the 30th move (ObstaclesAfterMove), the crossed-out marks walk on.
void Game::ComputerTurn() {
    BeginTurn();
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
    if (UsualMode == 0 && MoveCount > ObstaclesAfterMove)
        AdvanceObstacles();
}

// Nothing has moved yet in this turn, and Timer1 is off until the next click.
void Game::BeginTurn() {
    AdvanceStop = 0;
    AdvanceTries = 0;
    ComputerMoved = 0;
    Timer1.Enabled = false;
    Turn = {};
}

// The piece advance: at most 13 passes over the 12 pieces (AdvancePasses),
// ending after the first pass whose piece advanced.
void Game::PieceAdvanceLoop() {
    do {
        NextPieceCursor();
        AdvancePiece();
        if (AdvanceTries == AdvancePasses)
            AdvanceStop = 1;
    } while (AdvanceStop == 0);
}

void Game::NextPieceCursor() {
    if (PieceCursor < RotationLast + 1)
        PieceCursor += 1;
    if (PieceCursor == RotationLast + 1)
        PieceCursor = RotationFirst;
}

bool Game::ComputerCanMove(Cell from, Cell to) const {
    return CellState[from] == csComputer && CellState[to] == csEmpty;
}

// Every rule set moves a green piece through here, so that the grids and the
// piece's image always agree.
std::int32_t Game::MoveComputerPiece(Cell from, Cell to, RuleSet set, std::int32_t row) {
    const std::int32_t piece = CellPiece[from];
    CellState[from] = csEmpty;
    CellPiece[from] = 0;
    CellState[to] = csComputer;
    CellPiece[to] = piece;
    MoveDX = CellPixels * (to.Col - from.Col);
    MoveDY = CellPixels * (to.Row - from.Row);
    if (piece >= FirstGreenImage && piece <= LastGreenImage) {
        auto& image = Image[static_cast<std::size_t>(piece)];
        image.Left += MoveDX;
        image.Top += MoveDY;
    }
    ComputerMoved = 1;
    Turn.Set = set;
    Turn.Row = row;
    Turn.From = from;
    Turn.To = to;
    return piece;
}

} // namespace tarvex
