// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Cell.h"
#include "../Game.h"
#include "../ImageData.h"

#include <string>

namespace tarvex::board {

// What a screen reader says of the board, the same in every front end.
// Columns and rows are counted 1..10 from the top-left square, as a player
// counts them.

// "column 8, row 7".
std::string CellName(Cell cell);

// What stands on a cell, as the pictures show it: "red knight 7" (", selected"
// while it is selected for a move), "green knight", "crossed out" or "empty".
std::string DescribeCell(const Game& game, Cell cell);

// What changed on the board between two showings, one sentence per picture
// that moved or appeared: "Red knight 4 to column 8, row 6.", "Green knight
// from column 1, row 2 to column 2, row 4.", "Crossed out: column 5, row 1.".
// A new game, which puts every moved knight back, says so in one sentence.
// Empty when nothing changed.
std::string DescribeChanges(const Images& before, const Images& after);

// Keeps the pictures as last told, so that each showing tells only what
// changed since the last one.
class ChangeTeller {
  public:
    std::string Tell(const Images& now) {
        std::string changes = DescribeChanges(Told, now);
        Told = now;
        return changes;
    }

  private:
    Images Told{};
};

} // namespace tarvex::board
