// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellState.h"
#include "Game.h"
#include "ResultMessages.h"

#include <string>

namespace tarvex {

// Judges the position once per computer turn and announces at most one result
// per game. The goal count is red pieces in the green start block; the home
// count is pieces of either side in the red start block.
void Game::CheckGameEnd() {
    if (GameOver != 0)
        return;
    std::int32_t goal = 0;
    for (std::int32_t c = 2; c <= 4; ++c)
        for (std::int32_t r = 2; r <= 5; ++r)
            if (CellState.At(c, r) == csHuman)
                ++goal;
    std::int32_t home = 0;
    for (std::int32_t c = 9; c <= 11; ++c)
        for (std::int32_t r = 8; r <= 11; ++r)
            if (CellState.At(c, r) > 0)
                ++home;

    if (goal == 12 && home < 12) {
        Host.ShowMessage(WinMessage);
        GameOver = 1;
        Wins += 1;
        Host.SetCounterText(CounterField::Edit1, std::to_string(Wins));
    }
    if (MoveCount > 10 && goal < 12 && home == 12) {
        Host.ShowMessage(LossMessage);
        GameOver = 1;
        Losses += 1;
        Host.SetCounterText(CounterField::Edit2, std::to_string(Losses));
    }
    if (goal == 12 && home == 12) {
        Host.ShowMessage(DrawMessage);
        GameOver = 1;
        Draws += 1;
        Host.SetCounterText(CounterField::Edit3, std::to_string(Draws));
    }
}

} // namespace tarvex
