// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellState.h"
#include "Game.h"
#include "MoveCounts.h"
#include "ResultMessages.h"

#include <string>

namespace tarvex {

namespace {
// How many cells of the block hold a value the test accepts.
template <typename Test>
std::int32_t CountIn(const StartBlock& block, const Grid& cells, Test test) {
    std::int32_t count = 0;
    for (std::int32_t k = 0; k < block.CellCount(); ++k)
        if (test(cells[block.RowByRow(k)]))
            ++count;
    return count;
}
} // namespace

// Judges the position once per computer turn and announces at most one result
// per game. The goal count is red pieces in the green start block; the home
// count is pieces of either side in the red start block.
void Game::CheckGameEnd() {
    if (GameOver != 0)
        return;
    const std::int32_t goal =
        CountIn(GreenStartBlock, CellState, [](std::int32_t state) { return state == csHuman; });
    const std::int32_t home =
        CountIn(RedStartBlock, CellState, [](std::int32_t state) { return state > 0; });

    if (goal == PiecesPerSide && home < PiecesPerSide) {
        Host.ShowMessage(words::Tr(WinMessage));
        GameOver = 1;
        Wins += 1;
        Host.SetCounterText(CounterField::Edit1, std::to_string(Wins));
    }
    if (MoveCount > LossAfterMove && goal < PiecesPerSide && home == PiecesPerSide) {
        Host.ShowMessage(words::Tr(LossMessage));
        GameOver = 1;
        Losses += 1;
        Host.SetCounterText(CounterField::Edit2, std::to_string(Losses));
    }
    if (goal == PiecesPerSide && home == PiecesPerSide) {
        Host.ShowMessage(words::Tr(DrawMessage));
        GameOver = 1;
        Draws += 1;
        Host.SetCounterText(CounterField::Edit3, std::to_string(Draws));
    }
}

} // namespace tarvex
