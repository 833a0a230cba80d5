// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

namespace tarvex {

// A click on red piece `piece` selects it: the knight targets of its cell are
// stored. Selecting is no move and shows nothing.
void Game::RedPieceClicked(std::int32_t piece) {
    if (piece < 1 || piece > PiecesPerSide)
        return;
    const auto& image = Image[static_cast<std::size_t>(RedImageOf(piece))];
    HitX = image.Left;
    HitY = image.Top;
    SelectMode = 1;
    SelectedPiece = piece;
    HitTest();
    SelectMode = 0;
    MoveMode = 0;
}

// Every click on the board is one move of the human, legal or not, and gives
// the computer its turn.
void Game::BoardClicked(std::int32_t x, std::int32_t y) {
    HitX = x;
    HitY = y;
    HumanDX = 0;
    HumanDY = 0;
    MoveMode = 1;
    HitTest();
    MoveMode = 0;
    ShiftHumanImage();
    MoveCount += 1;
    Timer1.Enabled = true;
}

void Game::ShiftHumanImage() {
    if (SelectedPiece < 1 || SelectedPiece > PiecesPerSide)
        return;
    auto& image = Image[static_cast<std::size_t>(RedImageOf(SelectedPiece))];
    image.Top += HumanDY;
    image.Left += HumanDX;
}

} // namespace tarvex
