// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "GameStateFields.h"

#include <algorithm>

namespace tarvex::check {

// Puts `to` where `from` stands between two calls: the persistent fields of
// GameState are copied and the scratch ones cleared, as at start-up (no call
// reads a scratch field before it sets it).
inline void CopyPersistent(const GameState& from, GameState& to) {
    for (const auto& field : StateFields) {
        // Iterators rather than ranges: the page's compiler has no
        // std::ranges algorithms yet.
        const auto values = field.Values(to);
        if (field.Life == Lifetime::Persistent) {
            const auto given = field.Values(from);
            std::copy(given.begin(), given.end(), values.begin());
        } else {
            std::fill(values.begin(), values.end(), 0);
        }
    }
}

// Makes `to` play on from where `from` stands: the persistent fields of
// GameState, the five grids, the pictures and Timer1. The painted board is
// not copied (play never reads it), so a scratch game for looking ahead stays
// cheap; a Game cannot be assigned whole, as it holds its window.
inline void CopyPlay(const Game& from, Game& to) {
    CopyPersistent(from, to);
    to.CellState = from.CellState;
    to.CellLeft = from.CellLeft;
    to.CellTop = from.CellTop;
    to.CellNumber = from.CellNumber;
    to.CellPiece = from.CellPiece;
    to.Image = from.Image;
    to.Timer1 = from.Timer1;
}

} // namespace tarvex::check
