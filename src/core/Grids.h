// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cell.h"

#include <array>
#include <cstdint>

namespace tarvex {

// A 14 x 14 plane of signed 32-bit values indexed [column][row].
class Grid {
  public:
    // No bounds check: column and row must each lie in 0..13. A knight step from corner cell (2,
    // 2) reaches index 0 at the lowest.
    std::int32_t& operator[](Cell c) { return Cells[Index(c.Col)][Index(c.Row)]; }
    std::int32_t operator[](Cell c) const { return Cells[Index(c.Col)][Index(c.Row)]; }
    std::int32_t& At(std::int32_t col, std::int32_t row) { return Cells[Index(col)][Index(row)]; }
    std::int32_t At(std::int32_t col, std::int32_t row) const {
        return Cells[Index(col)][Index(row)];
    }
    // Overwrites the border too, so border values must be set after it.
    void Fill(std::int32_t value) {
        for (auto& column : Cells)
            column.fill(value);
    }

  private:
    static std::size_t Index(std::int32_t v) { return static_cast<std::size_t>(v); }
    // Each column's rows are contiguous; the braces start every cell at 0.
    std::array<std::array<std::int32_t, GridSize>, GridSize> Cells{};
};

} // namespace tarvex
