// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Cell.h"

#include <array>
#include <cstdint>

namespace tarvex::tables {

// The corner filling: knight moves that pack the computer's target block, the
// red start block, from its far corner outward. The first row whose source holds a
// green piece and whose target is free is made.
struct CornerMove {
    std::int32_t Row;
    Cell From;
    Cell To;
    std::int32_t MoveDX; // the pixel offsets: read only by the check below
    std::int32_t MoveDY;
};

// clang-format off
inline constexpr auto CornerMoves = std::to_array<CornerMove>({
    // (11,11) first, then (10,11), then (11,10)
    {.Row = 1,  .From = {9, 10},  .To = {11, 11}, .MoveDX = 80,  .MoveDY = 40},
    {.Row = 2,  .From = {10, 9},  .To = {11, 11}, .MoveDX = 40,  .MoveDY = 80},
    {.Row = 3,  .From = {9, 9},   .To = {10, 11}, .MoveDX = 40,  .MoveDY = 80},
    {.Row = 4,  .From = {11, 9},  .To = {10, 11}, .MoveDX = -40, .MoveDY = 80},
    {.Row = 5,  .From = {9, 11},  .To = {11, 10}, .MoveDX = 80,  .MoveDY = -40},
    {.Row = 6,  .From = {9, 9},   .To = {11, 10}, .MoveDX = 80,  .MoveDY = 40},
    {.Row = 7,  .From = {10, 8},  .To = {11, 10}, .MoveDX = 40,  .MoveDY = 80},
    // then the cells nearer the block's open sides
    {.Row = 8,  .From = {10, 8},  .To = {9, 10},  .MoveDX = -40, .MoveDY = 80},
    {.Row = 9,  .From = {10, 9},  .To = {9, 11},  .MoveDX = -40, .MoveDY = 80},
    {.Row = 10, .From = {9, 8},   .To = {10, 10}, .MoveDX = 40,  .MoveDY = 80},
    {.Row = 11, .From = {11, 8},  .To = {10, 10}, .MoveDX = -40, .MoveDY = 80},
    {.Row = 12, .From = {9, 8},   .To = {11, 9},  .MoveDX = 80,  .MoveDY = 40},
    {.Row = 13, .From = {9, 10},  .To = {11, 9},  .MoveDX = 80,  .MoveDY = -40},
    // last, pieces waiting left of the block in columns 7 and 8
    {.Row = 14, .From = {8, 10},  .To = {10, 11}, .MoveDX = 80,  .MoveDY = 40},
    {.Row = 15, .From = {7, 10},  .To = {9, 11},  .MoveDX = 80,  .MoveDY = 40},
    {.Row = 16, .From = {8, 11},  .To = {10, 10}, .MoveDX = 80,  .MoveDY = -40},
    {.Row = 17, .From = {7, 11},  .To = {9, 10},  .MoveDX = 80,  .MoveDY = -40},
});
// clang-format on

constexpr bool CornerMovesConsistent() {
    std::int32_t row = 1;
    for (const auto& m : CornerMoves) {
        const bool targetInBlock = RedStartBlock.Contains(m.To);
        const bool sourceNear = m.From.Col >= 7 && m.From.Col <= 11 && m.From.Row >= 8 &&
                                (m.From.Col >= 9 || m.From.Row >= 10);
        if (m.Row != row++ || !IsPlayable(m.From) || !IsPlayable(m.To) ||
            !IsKnightMove(m.From, m.To) || !OffsetsMatch(m.From, m.To, m.MoveDX, m.MoveDY) ||
            !targetInBlock || !sourceNear)
            return false;
    }
    return true;
}
static_assert(CornerMovesConsistent(),
              "each corner move: in order, a knight's move into the target block, matching pixels");

} // namespace tarvex::tables
