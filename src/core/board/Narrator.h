// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Cell.h"
#include "../Game.h"
#include "../ImageData.h"
#include "../layout/LayoutTypes.h"
#include "../layout/WindowEvents.h"
#include "BoardInput.h"

#include <cstdint>
#include <string>

namespace tarvex::board {

// What a player hears of the game, in the same words on every front end. The
// cell words (DescribeCell, CellName) say what a cell holds; this says what
// happens.

// The cursor's cell, when the board takes the keyboard focus and on every
// step of the cursor: what stands there, then where. "red knight 7, column 8,
// row 7", "empty, column 1, row 10".
std::string CursorWords(const Game& game, Cell cell);

// An arrow key that cannot move the cursor because it stands at that side of
// the board: "Right edge of the board." Empty for a key that moves it.
std::string EdgeWords(Cell at, BoardKey key);

// Keeps what a player was last told of the game and tells, after each
// command, what it did and what else changed:
// - a selection: "Red knight 7 selected."
// - the player's move, "Red knight 4 to column 8, row 6.", or a press that
//   moved nothing, said as a spent turn: "No knight selected: your turn is
//   spent.", "Red knight 4 cannot reach column 5, row 5: your turn is spent.";
// - the computer's answer, "Green knight from column 1, row 2 to column 2,
//   row 4." or "The green knights do not move.", each crossed-out mark that
//   steps onto the board, "Crossed out: column 4, row 1.", and the result;
// - a new game, a change of mode or of the board's colours.
// A front end keeps one for its game and calls Tell after every command it
// runs (and before it shows a result, so that the answer comes first).
class Narrator {
  public:
    // `ran` is the command that has just run; empty when nothing is worth
    // saying.
    std::string Tell(const Game& now, layout::Command ran);

    // The one way a window runs a command of a player: a button, a menu item,
    // the timer, the window's activation or the board control's press. Runs
    // it in the game and returns what a player hears of it; the window then
    // shows what changed (its pictures, its timer as Timer1, the mode
    // buttons) and says the words.
    std::string Run(Game& game, const layout::WindowEvent& event);

  private:
    struct Told {
        Images Image{};
        std::int32_t SelectedPiece = 0;
        bool Selected = false; // a red knight's targets are in force
        std::int32_t GameOver = 0;
        std::int32_t Wins = 0;
        std::int32_t Losses = 0;
        std::int32_t Draws = 0;
        bool TimerEnabled = false;
    };
    static Told Of(const Game& game);

    Told Last{};
};

} // namespace tarvex::board
