// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellState.h"
#include "Game.h"
#include "tables/KnightSteps.h"

namespace tarvex {

namespace {
// The only column (or row) whose cell window can hold the coordinate v: the
// windows lie a cell apart, the first from 21 to 58. Returns 0 for none.
std::int32_t CandidateLine(std::int32_t v) {
    if (v < FirstHitPixel)
        return 0;
    const std::int32_t line = FirstPlayable + (v - FirstHitPixel) / CellPixels;
    return line <= LastPlayable ? line : 0;
}
} // namespace

// Finds the playable cell whose window holds (HitX, HitY) and does with it what
// the mode flags ask. A cell's window runs strictly between CellLeft and
// CellLeft + 39 (and likewise down), so windows are 2 pixels apart and at most
// one cell holds the point: only that candidate needs testing.
void Game::HitTest() {
    HitNumber = 0;
    const std::int32_t c = CandidateLine(HitX);
    const std::int32_t r = CandidateLine(HitY);
    if (c == 0 || r == 0)
        return;
    if (!(CellLeft.At(c, r) < HitX && HitX < CellLeft.At(c, r) + HitWindowEnd))
        return;
    if (!(CellTop.At(c, r) < HitY && HitY < CellTop.At(c, r) + HitWindowEnd))
        return;
    HitNumber = CellNumber.At(c, r);
    HitCol = c;
    HitRow = r;
    CursorCol = c;
    CursorRow = r;
    if (SelectMode == 1)
        ComputeKnightTargets();
    if (MoveMode == 1)
        TryHumanMove();
    if (ProbeMode == 1)
        ProbeAdvance();
}

// The eight cell numbers a knight reaches from HitNumber, in step order. None
// is checked against the board: a number off the board never matches a click,
// and one reached across a side is refused when clicked.
void Game::ComputeKnightTargets() {
    for (const auto& step : tables::KnightSteps)
        KnightTargets[static_cast<std::size_t>(step.Step - 1)] = HitNumber + step.NumberChange;
    SelectMode = 0;
    KnightDir = 0;
}

bool Game::MarkStandsOn(Cell cell) const {
    for (const std::int32_t n : {ColumnMarkImage, RowMarkImage}) {
        const auto& mark = Image[static_cast<std::size_t>(n)];
        if (mark.Visible && mark.Left == PieceLeft(cell.Col) && mark.Top == PieceTop(cell.Row))
            return true;
    }
    return false;
}

void Game::TryHumanMove() {
    KnightDir = 0;
    HumanDX = 0;
    HumanDY = 0;
    for (const auto& step : tables::KnightSteps)
        if (HitNumber == KnightTargets[static_cast<std::size_t>(step.Step - 1)])
            KnightDir = step.Step;
    KnightTargets.fill(0); // a selection serves for one click on a cell

    const Cell hit{HitCol, HitRow};
    // A red piece never lands on a taken cell: a piece of either side, or a
    // crossed-out mark, makes the click match no step.
    const std::int32_t entered = CellState[hit];
    if (entered == csComputer || entered == csHuman || MarkStandsOn(hit))
        KnightDir = 0;

    Cell left{};
    if (KnightDir > 0) {
        const auto& step = tables::KnightSteps[static_cast<std::size_t>(KnightDir - 1)];
        left = {HitCol - step.ColChange, HitRow - step.RowChange};
        // The number matched only because the step ran over a side of the board.
        if (left.Col < FirstPlayable || left.Col > LastPlayable)
            KnightDir = 0;
    }
    if (KnightDir > 0) {
        const auto& step = tables::KnightSteps[static_cast<std::size_t>(KnightDir - 1)];
        HumanDX += step.HumanDX;
        HumanDY += step.HumanDY;
        CellState[hit] = csHuman;
        CellState[left] = csEmpty;
        MarkHumanPiece();
        CellPiece[left] = 0;
    }
    if (KnightDir > 0)
        Timer1.Enabled = true;
}

void Game::MarkHumanPiece() {
    if (SelectedPiece >= 1 && SelectedPiece <= PiecesPerSide)
        CellPiece.At(HitCol, HitRow) = SelectedPiece;
}

} // namespace tarvex
