// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"
#include "tables/CornerMoves.h"

namespace tarvex {

// Packs the target block from its far corner outward: the first corner move
// whose source holds a green piece and whose target is free is made. FromCol,
// FromRow, ToCol and ToRow keep the last move tried.
void Game::FillCorner() {
    for (const auto& move : tables::CornerMoves) {
        if (ComputerMoved != 0)
            break;
        FromCol = move.From.Col;
        FromRow = move.From.Row;
        ToCol = move.To.Col;
        ToRow = move.To.Row;
        if (ComputerCanMove(move.From, move.To))
            MovePiece = MoveComputerPiece(move.From, move.To, RuleSet::Corner, move.Row);
    }
    // The pull-in that follows starts from zero offsets.
    MoveDX = 0;
    MoveDY = 0;
}

} // namespace tarvex
