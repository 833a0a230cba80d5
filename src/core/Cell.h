// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardGeometry.h"

#include <cstdint>
#include <optional>

namespace tarvex {

// Columns and rows run 0..13: 2..11 is the 10 x 10 board, 0, 1, 12 and 13 a
// two-cell border, so that a knight step from any playing cell stays inside.
inline constexpr std::int32_t GridSize = 14;
inline constexpr std::int32_t FirstPlayable = 2;
inline constexpr std::int32_t LastPlayable = FirstPlayable + BoardCells - 1;

// One cell, written (column, row); (2, 2) is the top-left square, rows grow downward.
struct Cell {
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    friend constexpr bool operator==(Cell, Cell) = default;
};

constexpr bool IsPlayable(Cell c) {
    return c.Col >= FirstPlayable && c.Col <= LastPlayable && c.Row >= FirstPlayable &&
           c.Row <= LastPlayable;
}

// 1 + (column - 2) + 10 x (row - 2): 1..100 row by row from the top-left cell.
constexpr std::int32_t CellNumberOf(Cell c) {
    return 1 + (c.Col - 2) + 10 * (c.Row - 2);
}

// Window pixels of a piece image standing on the cell.
constexpr std::int32_t PieceLeft(std::int32_t col) {
    return 28 + CellPixels * (col - FirstPlayable);
}
constexpr std::int32_t PieceTop(std::int32_t row) {
    return 54 + CellPixels * (row - FirstPlayable);
}

// The cell a piece image at (left, top) stands on, or nullopt when the image
// stands on no playable cell (beside the board, or between cells).
constexpr std::optional<Cell> CellAtPiecePlace(std::int32_t left, std::int32_t top) {
    const std::int32_t dx = left - PieceLeft(FirstPlayable);
    const std::int32_t dy = top - PieceTop(FirstPlayable);
    if (dx < 0 || dy < 0 || dx % CellPixels != 0 || dy % CellPixels != 0)
        return std::nullopt;
    const Cell cell{FirstPlayable + dx / CellPixels, FirstPlayable + dy / CellPixels};
    if (!IsPlayable(cell))
        return std::nullopt;
    return cell;
}

// Where the pieces start: green image n (2..13) row by row on the green block
// of three columns from (2,2), red piece k (1..12) row by row on the red block
// from (9,8).
constexpr Cell GreenStartCell(std::int32_t image) {
    return {2 + (image - 2) % 3, 2 + (image - 2) / 3};
}
constexpr Cell RedStartCell(std::int32_t piece) {
    return {9 + (piece - 1) % 3, 8 + (piece - 1) / 3};
}
static_assert(GreenStartCell(2) == Cell{2, 2} && GreenStartCell(13) == Cell{4, 5});
static_assert(RedStartCell(1) == Cell{9, 8} && RedStartCell(12) == Cell{11, 11});

// Board-image pixels of the cell's top-left corner (CellLeft, CellTop).
constexpr std::int32_t CellLeftOf(std::int32_t col) {
    return CellCornerOrigin + CellPixels * (col - FirstPlayable);
}
constexpr std::int32_t CellTopOf(std::int32_t row) {
    return CellCornerOrigin + CellPixels * (row - FirstPlayable);
}

constexpr bool IsKnightStep(std::int32_t dc, std::int32_t dr) {
    const std::int32_t ac = dc < 0 ? -dc : dc;
    const std::int32_t ar = dr < 0 ? -dr : dr;
    return (ac == 1 && ar == 2) || (ac == 2 && ar == 1);
}

constexpr bool IsKnightMove(Cell from, Cell to) {
    return IsKnightStep(to.Col - from.Col, to.Row - from.Row);
}

// True when the pixel offsets are exactly 40 per column and per row of the move.
constexpr bool OffsetsMatch(Cell from, Cell to, std::int32_t dx, std::int32_t dy) {
    return dx == CellPixels * (to.Col - from.Col) && dy == CellPixels * (to.Row - from.Row);
}

} // namespace tarvex
