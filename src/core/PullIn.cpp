// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellState.h"
#include "Game.h"
#include "tables/KnightSteps.h"
#include "tables/PullInLines.h"

namespace tarvex {

// Brings a green piece waiting just outside the target block into a free
// block cell. On each scan line only the first green piece met is tried.
void Game::PullIn() {
    for (const auto& line : tables::PullInLines) {
        if (ComputerMoved != 0)
            break;
        for (std::int32_t i = 0; i < line.Length; ++i) {
            const Cell cell = line.Cells[static_cast<std::size_t>(i)];
            CursorCol = cell.Col;
            CursorRow = cell.Row;
            if (CellState[cell] != csComputer)
                continue;
            PullSource = CellNumber[cell];
            MovePiece = CellPiece[cell];
            PullIntoBlock();
            break;
        }
    }
}

// Tries every block cell in turn; once a move is made, the rest find nothing.
void Game::PullIntoBlock() {
    for (const Cell cell : tables::PullBlockOrder) {
        FromCol = cell.Col;
        FromRow = cell.Row;
        PullToCell();
    }
}

// A free block cell: its eight knight cell numbers, then the comparisons.
void Game::PullToCell() {
    if (CellState.At(FromCol, FromRow) != csEmpty)
        return;
    const std::int32_t n = CellNumber.At(FromCol, FromRow);
    for (const auto& step : tables::KnightSteps)
        PullTargets[static_cast<std::size_t>(step.Step - 1)] = n + step.NumberChange;
    TryPullMove();
}

// The piece on the scan cursor enters the free block cell when its number is
// one of the compared knight cell numbers of that cell.
void Game::TryPullMove() {
    const std::int32_t c = CursorCol;
    const std::int32_t r = CursorRow;
    for (const auto& test : tables::PullTests) {
        if (ComputerMoved != 0)
            break;
        if (PullTargets[static_cast<std::size_t>(test.Entry - 1)] != PullSource)
            continue;
        MoveComputerPiece({c, r}, {c + test.ColChange, r + test.RowChange}, RuleSet::Pull,
                          test.Test);
    }
}

} // namespace tarvex
