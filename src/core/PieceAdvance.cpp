// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellState.h"
#include "Game.h"
#include "PieceRotation.h"
#include "tables/AdvanceCandidates.h"

namespace tarvex {

// Probes the green piece the rotation points at (ProbedImageOf). Its
// cell is found by hit-testing the image's position, which calls ProbeAdvance.
void Game::AdvancePiece() {
    if (PieceCursor >= RotationFirst && PieceCursor <= RotationLast) {
        const std::int32_t n = ProbedImageOf(PieceCursor);
        const auto& image = Image[static_cast<std::size_t>(n)];
        HitX = image.Left;
        HitY = image.Top;
        ProbeMode = 1;
        ProbePiece = n;
        HitTest();
        if (MoveDX != 0)
            AdvanceStop = 1;
    }
    ProbeMode = 0;
    MoveDX = 0;
    MoveDY = 0;
    AdvanceTries += 1;
}

// The ordinary move: the first candidate of the probed piece's area whose
// destination is free.
void Game::ProbeAdvance() {
    ComputerMoved = 0;
    const std::int32_t c = CursorCol;
    const std::int32_t r = CursorRow;
    for (const auto& candidate : tables::AdvanceCandidates) {
        if (ComputerMoved != 0 || !candidate.Condition(c, r))
            continue;
        const Cell to{c + candidate.ColChange, r + candidate.RowChange};
        if (CellState[to] != csEmpty)
            continue;
        MoveComputerPiece({c, r}, to, RuleSet::Advance, candidate.Number);
    }
    if (ComputerMoved == 0) {
        MoveDX = 0;
        MoveDY = 0;
    }
}

} // namespace tarvex
