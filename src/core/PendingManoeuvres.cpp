// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellState.h"
#include "Game.h"
#include "tables/ManoeuvreSteps.h"

namespace tarvex {

// Makes the pending step of a manoeuvre begun in an earlier turn. A step needs
// its piece still on its source and its target free; when the human has
// spoilt that, the manoeuvre is dropped (its flag becomes 0), nothing moves
// and the turn goes on with the rest of the cascade.
void Game::ContinueManoeuvre() {
    for (const auto& step : tables::ManoeuvreSteps) {
        if (ComputerMoved != 0)
            break;
        if (Manoeuvre[step.Flag] != step.FlagValue)
            continue;
        if (!ComputerCanMove(step.From, step.To)) {
            Manoeuvre[step.Flag] = 0;
            Turn.Drop(step.Step);
            continue;
        }
        MovePiece = MoveComputerPiece(step.From, step.To, RuleSet::Step, step.Step);
        Manoeuvre[step.Flag] = step.FlagAfter;
    }
}

} // namespace tarvex
