// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Cell.h"
#include "../Game.h"

#include <optional>
#include <string>

namespace tarvex::board {

// What a screen reader says of the board, the same in every front end.
// Columns and rows are counted 1..10 from the top-left square, as a player
// counts them.

// "column 8, row 7".
std::string CellName(Cell cell);

// Whether a red knight is selected: its knight targets are in force until a
// press on a square spends them.
bool SelectionInForce(const Game& game);

// The cell of the red knight selected for a move, while its selection is in
// force and its picture stands there to be pressed.
std::optional<Cell> SelectedKnightCell(const Game& game);

// What stands on a cell, as the pictures show it: "red knight 7" (", selected"
// while it is selected for a move), "green knight", "crossed out" or "empty".
std::string DescribeCell(const Game& game, Cell cell);

} // namespace tarvex::board
