// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/EndgameRules.h"
#include "Game.h"

namespace tarvex {

// The endgame rules, tried in order: the first that applies (its cells as
// tables::Applies reads them) moves, and may leave a manoeuvre pending for the
// next turns.
void Game::StartManoeuvre() {
    for (const auto& rule : tables::EndgameRules) {
        if (ComputerMoved != 0)
            break;
        if (!tables::Applies(rule, CellState))
            continue;
        MovePiece = MoveComputerPiece(rule.From, rule.To, RuleSet::Rule, rule.Rule);
        if (rule.Flag != 0)
            Manoeuvre[rule.Flag] = rule.FlagValue;
    }
}

} // namespace tarvex
