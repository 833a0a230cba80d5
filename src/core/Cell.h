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

// Board-image pixels of the cell's top-left corner (CellLeft, CellTop).
constexpr std::int32_t CellLeftOf(std::int32_t col) {
    return CellCornerOrigin + CellPixels * (col - FirstPlayable);
}
constexpr std::int32_t CellTopOf(std::int32_t row) {
    return CellCornerOrigin + CellPixels * (row - FirstPlayable);
}

// Window pixels of a piece image standing on the cell: the board image's
// place plus the cell's corner, and PieceDrop pixels lower, so that the
// picture lies 2 pixels right of the cell's left grid line and 4 below its top
// one.
inline constexpr std::int32_t PieceDrop = 2;
constexpr std::int32_t PieceLeft(std::int32_t col) {
    return BoardLeft + CellLeftOf(col);
}
constexpr std::int32_t PieceTop(std::int32_t row) {
    return BoardTop + CellTopOf(row) + PieceDrop;
}
static_assert(PieceLeft(FirstPlayable) == 28 && PieceTop(FirstPlayable) == 54);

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

// A start block: Columns x Rows cells from its First (top-left) cell, which
// its pieces fill row by row. Green starts in the top-left block and races to
// red's; red starts in the bottom-right block and races to green's.
struct StartBlock {
    Cell First;
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;

    constexpr std::int32_t CellCount() const { return Columns * Rows; }
    constexpr Cell Last() const { return {First.Col + Columns - 1, First.Row + Rows - 1}; }
    constexpr bool Contains(Cell c) const {
        return c.Col >= First.Col && c.Col < First.Col + Columns && c.Row >= First.Row &&
               c.Row < First.Row + Rows;
    }
    // Cell k (0 .. CellCount() - 1) of the block, row by row.
    constexpr Cell RowByRow(std::int32_t k) const {
        return {First.Col + k % Columns, First.Row + k / Columns};
    }
    // Cell k of the block, column by column.
    constexpr Cell ColumnByColumn(std::int32_t k) const {
        return {First.Col + k / Rows, First.Row + k % Rows};
    }
};
inline constexpr StartBlock GreenStartBlock{.First = {2, 2}, .Columns = 3, .Rows = 4};
inline constexpr StartBlock RedStartBlock{.First = {9, 8}, .Columns = 3, .Rows = 4};
static_assert(GreenStartBlock.Contains({4, 5}) && !GreenStartBlock.Contains({5, 5}) &&
              !GreenStartBlock.Contains({4, 6}));
static_assert(RedStartBlock.Contains({9, 8}) && RedStartBlock.Contains({11, 11}) &&
              !RedStartBlock.Contains({8, 8}) && !RedStartBlock.Contains({9, 7}));

constexpr bool IsKnightStep(std::int32_t dc, std::int32_t dr) {
    const std::int32_t ac = dc < 0 ? -dc : dc;
    const std::int32_t ar = dr < 0 ? -dr : dr;
    return (ac == 1 && ar == 2) || (ac == 2 && ar == 1);
}

constexpr bool IsKnightMove(Cell from, Cell to) {
    return IsKnightStep(to.Col - from.Col, to.Row - from.Row);
}

// The computer's rule tables write each move as the rules give it: the cells
// and the picture's pixel offsets (MoveDX, MoveDY). The game reads only the
// cells and works the offsets out from them (MoveComputerPiece); the pixel
// columns stay as a check of the copying: a cell copied wrong no longer
// matches its offsets, and the table's check fails the build.
// True when the pixel offsets are exactly 40 per column and per row of the move.
constexpr bool OffsetsMatch(Cell from, Cell to, std::int32_t dx, std::int32_t dy) {
    return dx == CellPixels * (to.Col - from.Col) && dy == CellPixels * (to.Row - from.Row);
}

} // namespace tarvex
