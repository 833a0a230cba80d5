// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Cell.h"
#include "KnightSteps.h"

#include <array>
#include <cstdint>

namespace tarvex::tables {

// The pull-in of pieces waiting just outside the computer's target block, the
// red start block. Four scan lines are searched in order; on each only the first
// green piece met is tried.
struct ScanLine {
    std::int32_t Line;
    std::int32_t Length;       // cells used of Cells
    std::array<Cell, 6> Cells; // room for the longest line
};

// clang-format off
inline constexpr auto PullInLines = std::to_array<ScanLine>({
    {.Line = 1, .Length = 5, .Cells = {{{7, 6}, {8, 6}, {9, 6}, {10, 6}, {11, 6}}}},          // row 6
    {.Line = 2, .Length = 5, .Cells = {{{7, 7}, {8, 7}, {9, 7}, {10, 7}, {11, 7}}}},          // row 7
    {.Line = 3, .Length = 6, .Cells = {{{7, 6}, {7, 7}, {7, 8}, {7, 9}, {7, 10}, {7, 11}}}},  // column 7
    {.Line = 4, .Length = 6, .Cells = {{{8, 6}, {8, 7}, {8, 8}, {8, 9}, {8, 10}, {8, 11}}}},  // column 8
});

// The free block cells a found piece may enter, tried column by column, top to bottom.
inline constexpr std::array<Cell, RedStartBlock.CellCount()> PullBlockOrder{{
    {9, 8},  {9, 9},  {9, 10},  {9, 11},
    {10, 8}, {10, 9}, {10, 10}, {10, 11},
    {11, 8}, {11, 9}, {11, 10}, {11, 11},
}};
// clang-format on

// The six comparisons of the piece's cell number (PullSource) with the knight
// cell numbers of the free block cell (PullTargets, knight step order). Entry
// is the 1-based knight step from the block cell to the piece; the piece moves
// the opposite way, (ColChange, RowChange). Entries 6 and 8, back toward the
// top left, are never compared: no scan cell lies there.
struct PullTest {
    std::int32_t Test;
    std::int32_t Entry;
    std::int32_t ColChange;
    std::int32_t RowChange;
    std::int32_t MoveDX; // the pixel offsets: read only by the check below
    std::int32_t MoveDY;
};

// clang-format off
inline constexpr auto PullTests = std::to_array<PullTest>({
    {.Test = 1, .Entry = 1, .ColChange = +1, .RowChange = +2, .MoveDX = 40,  .MoveDY = 80},  // n-21
    {.Test = 2, .Entry = 2, .ColChange = -1, .RowChange = +2, .MoveDX = -40, .MoveDY = 80},  // n-19
    {.Test = 3, .Entry = 3, .ColChange = +2, .RowChange = +1, .MoveDX = 80,  .MoveDY = 40},  // n-12
    {.Test = 4, .Entry = 4, .ColChange = -2, .RowChange = +1, .MoveDX = -80, .MoveDY = 40},  // n-8
    {.Test = 5, .Entry = 5, .ColChange = +2, .RowChange = -1, .MoveDX = 80,  .MoveDY = -40}, // n+8
    {.Test = 6, .Entry = 7, .ColChange = +1, .RowChange = -2, .MoveDX = 40,  .MoveDY = -80}, // n+19
});
// clang-format on

constexpr bool PullInLinesConsistent() {
    std::int32_t line = 1;
    std::int32_t longest = 0;
    for (const auto& l : PullInLines) {
        longest = l.Length > longest ? l.Length : longest;
        if (l.Line != line++ || l.Length < 1 ||
            l.Length > static_cast<std::int32_t>(l.Cells.size()))
            return false;
        for (std::int32_t i = 0; i < l.Length; ++i) {
            const Cell c = l.Cells[static_cast<std::size_t>(i)];
            const Cell first = l.Cells[0];
            // each line runs along one row or one column, one cell at a time
            const bool alongRow = c.Row == first.Row && c.Col == first.Col + i;
            const bool alongColumn = c.Col == first.Col && c.Row == first.Row + i;
            if (!IsPlayable(c) || !(alongRow || alongColumn))
                return false;
        }
    }
    return longest == static_cast<std::int32_t>(PullInLines[0].Cells.size());
}
static_assert(
    PullInLinesConsistent(),
    "each scan line: in order, playable cells in a straight run; the longest fills Cells");

constexpr bool PullBlockOrderConsistent() {
    for (std::size_t i = 0; i < PullBlockOrder.size(); ++i) {
        const auto k = static_cast<std::int32_t>(i);
        if (PullBlockOrder[i] != RedStartBlock.ColumnByColumn(k))
            return false;
    }
    return true;
}
static_assert(PullBlockOrderConsistent(),
              "the twelve block cells, column by column, top to bottom");

constexpr bool PullTestsConsistent() {
    std::int32_t test = 1;
    for (const auto& t : PullTests) {
        if (t.Test != test++ || t.Entry < 1 || t.Entry > 8)
            return false;
        const auto& step = KnightSteps[static_cast<std::size_t>(t.Entry - 1)];
        if (step.ColChange != -t.ColChange || step.RowChange != -t.RowChange ||
            !IsKnightStep(t.ColChange, t.RowChange) || t.MoveDX != CellPixels * t.ColChange ||
            t.MoveDY != CellPixels * t.RowChange)
            return false;
    }
    return true;
}
static_assert(PullTestsConsistent(),
              "each pull test: in order, the reverse of its knight step, matching pixels");

// Comparing cell numbers is safe: between a scan cell and a block cell, a
// matching number always means the true knight step, never one that runs over
// the end of a row.
constexpr bool PullNumbersMeanKnightSteps() {
    for (const auto& l : PullInLines)
        for (std::int32_t i = 0; i < l.Length; ++i) {
            const Cell s = l.Cells[static_cast<std::size_t>(i)];
            for (const Cell b : PullBlockOrder)
                for (const auto& t : PullTests) {
                    const auto& step = KnightSteps[static_cast<std::size_t>(t.Entry - 1)];
                    if (CellNumberOf(s) == CellNumberOf(b) + step.NumberChange &&
                        (s.Col + t.ColChange != b.Col || s.Row + t.RowChange != b.Row))
                        return false;
                }
        }
    return true;
}
static_assert(PullNumbersMeanKnightSteps(), "a matching cell number is a true knight step");

} // namespace tarvex::tables
