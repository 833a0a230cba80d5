// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Cell.h"

#include <array>
#include <cstdint>

namespace tarvex::tables {

// Where a green piece on (c, r) may advance, tried in this order; the first
// candidate whose condition holds and whose destination is free is made.
// Every candidate carries the piece toward the bottom-right target block;
// 5 and 6 step back by one row or column near the bottom or right edge.
struct AdvanceCandidate {
    std::int32_t Number;
    bool (*Condition)(std::int32_t c, std::int32_t r);
    std::int32_t ColChange; // destination (c + ColChange, r + RowChange)
    std::int32_t RowChange;
    std::int32_t MoveDX; // the pixel offsets: read only by the check below
    std::int32_t MoveDY;
};

// clang-format off
inline constexpr auto AdvanceCandidates = std::to_array<AdvanceCandidate>({
    {.Number = 1, .Condition = [](std::int32_t c, std::int32_t r) { return c < 6 && r > 5; }, .ColChange = +2, .RowChange = +1, .MoveDX = 80, .MoveDY = 40},
    {.Number = 2, .Condition = [](std::int32_t c, std::int32_t r) { return c > 5 && r < 6; }, .ColChange = +1, .RowChange = +2, .MoveDX = 40, .MoveDY = 80},
    {.Number = 3, .Condition = [](std::int32_t, std::int32_t) { return true; },               .ColChange = +2, .RowChange = +1, .MoveDX = 80, .MoveDY = 40},
    {.Number = 4, .Condition = [](std::int32_t, std::int32_t) { return true; },               .ColChange = +1, .RowChange = +2, .MoveDX = 40, .MoveDY = 80},
    {.Number = 5, .Condition = [](std::int32_t c, std::int32_t r) { return c < 7 && r > 8; }, .ColChange = +2, .RowChange = -1, .MoveDX = 80, .MoveDY = -40},
    {.Number = 6, .Condition = [](std::int32_t c, std::int32_t r) { return c > 8 && r < 5; }, .ColChange = -1, .RowChange = +2, .MoveDX = -40, .MoveDY = 80},
});
// clang-format on

constexpr bool AdvanceCandidatesConsistent() {
    std::int32_t number = 1;
    for (const auto& a : AdvanceCandidates) {
        if (a.Number != number++ || !IsKnightStep(a.ColChange, a.RowChange) ||
            a.MoveDX != CellPixels * a.ColChange || a.MoveDY != CellPixels * a.RowChange)
            return false;
    }
    return true;
}
static_assert(AdvanceCandidatesConsistent(),
              "each candidate: in order, a knight's move, matching pixels");

} // namespace tarvex::tables
