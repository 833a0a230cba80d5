// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"

namespace tarvex::check {

// Makes `to` play on from where `from` stands: the GameState record, the five
// grids, the pictures and Timer1. The painted board is not copied (play never
// reads it), so a scratch game for looking ahead stays cheap; a Game cannot be
// assigned whole, as it holds its window.
inline void CopyPlay(const Game& from, Game& to) {
    static_cast<GameState&>(to) = from;
    to.CellState = from.CellState;
    to.CellLeft = from.CellLeft;
    to.CellTop = from.CellTop;
    to.CellNumber = from.CellNumber;
    to.CellPiece = from.CellPiece;
    to.Image = from.Image;
    to.Timer1 = from.Timer1;
}

} // namespace tarvex::check
