// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tarvex {

// What stands on a cell of the board. Only csEmpty counts as free for the
// computer, and only csComputer as one of its own pieces.
enum CellStateValue : std::int32_t {
    csEmpty = 0,     // a free playing cell
    csBorder = 1,    // every cell of the two-cell border
    csComputer = 2,  // a green piece
    csHuman = 3,     // a red piece
    csHumanOnly = 4, // (5, 8) and (8, 5) at the start of a game: open to red only
};

// CellPiece of a cell on which a crossed-out mark stands.
inline constexpr std::int32_t MarkPiece = 34;

} // namespace tarvex
