// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Cell.h"
#include "../GameState.h"
#include "../ImageData.h"

#include <array>
#include <cstdint>

namespace tarvex::tables {

// The crossed-out marks of obstacle mode walk along the open sides of the
// green start block, one cell per computer turn, and start again after their
// fourth cell. Left and Top are the image's place on each cell.
inline constexpr std::size_t MarkPathCells = 4;
struct MarkStop {
    Cell At;
    std::int32_t Left;
    std::int32_t Top;
};

struct MarkPath {
    std::int32_t Image;
    std::int32_t GameState::*Phase; // the path cell entered next, 0..3
    std::int32_t GameState::*Moved; // the mark has stepped in this call
    std::array<MarkStop, MarkPathCells> Stops;
};

// clang-format off
inline constexpr auto MarkPaths = std::to_array<MarkPath>({
    // the column mark, down column 5; it goes first
    {.Image = ColumnMarkImage, .Phase = &GameState::ColumnMarkPhase, .Moved = &GameState::ColumnMarkMoved,
     .Stops = {{{.At = {5, 2}, .Left = 148, .Top = 54},
                {.At = {5, 3}, .Left = 148, .Top = 94},
                {.At = {5, 4}, .Left = 148, .Top = 134},
                {.At = {5, 5}, .Left = 148, .Top = 174}}}},
    // the row mark, along row 6
    {.Image = RowMarkImage, .Phase = &GameState::RowMarkPhase, .Moved = &GameState::RowMarkMoved,
     .Stops = {{{.At = {2, 6}, .Left = 28,  .Top = 214},
                {.At = {3, 6}, .Left = 68,  .Top = 214},
                {.At = {4, 6}, .Left = 108, .Top = 214},
                {.At = {5, 6}, .Left = 148, .Top = 214}}}},
});
// clang-format on

constexpr bool MarkPathsConsistent() {
    for (const auto& path : MarkPaths)
        for (std::size_t p = 0; p < path.Stops.size(); ++p) {
            const auto& stop = path.Stops[p];
            if (!IsPlayable(stop.At) || GreenStartBlock.Contains(stop.At) ||
                stop.Left != PieceLeft(stop.At.Col) || stop.Top != PieceTop(stop.At.Row))
                return false;
            // one cell on from the stop before, in a straight line
            if (p > 0) {
                const Cell before = path.Stops[p - 1].At;
                const std::int32_t dc = stop.At.Col - before.Col;
                const std::int32_t dr = stop.At.Row - before.Row;
                if (!((dc == 1 && dr == 0) || (dc == 0 && dr == 1)))
                    return false;
            }
        }
    return true;
}
static_assert(MarkPathsConsistent(),
              "each mark path: four adjacent playable cells beside the green start block, pixels "
              "matching");

} // namespace tarvex::tables
