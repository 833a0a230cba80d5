// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/EndgameRules.h"
#include "CellState.h"
#include "Game.h"

namespace tarvex {

// The endgame rules, tried in order: the first whose empty cell is free, whose
// computer cell holds a green piece and whose move can be made (its source
// holds a green piece, its target is free) moves, and may leave a manoeuvre
// pending for the next turns.
void Game::StartManoeuvre() {
    for (const auto& rule : tables::EndgameRules) {
        if (ComputerMoved != 0)
            break;
        if (!rule.HasMove)
            continue;
        if (CellState[rule.Empty] != csEmpty || CellState[rule.Computer] != csComputer)
            continue;
        if (!ComputerCanMove(rule.From, rule.To))
            continue;
        MovePiece = MoveComputerPiece(rule.From, rule.To);
        if (rule.Flag != 0)
            Manoeuvre[rule.Flag] = rule.FlagValue;
    }
}

} // namespace tarvex
