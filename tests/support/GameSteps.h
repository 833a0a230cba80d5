// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"

#include <cstdint>

namespace tarvex::check {

// The one way in from the tests and benchmarks to the steps Game keeps to
// itself. A rule test sets up a board through the grids and the state, runs
// one step of the computer's turn and looks at what it did; a benchmark times
// the hit-test or the painting alone. Everything else reaches the game through
// its commands.
struct GameSteps {
    // The start of a computer turn: nothing has moved yet, the record is empty.
    static void BeginTurn(Game& game) { game.BeginTurn(); }
    // The rule sets of the turn, in the order it tries them.
    static void ContinueManoeuvre(Game& game) { game.ContinueManoeuvre(); }
    static void NextPieceCursor(Game& game) { game.NextPieceCursor(); }
    static void AdvancePiece(Game& game) { game.AdvancePiece(); }
    static void FillCorner(Game& game) { game.FillCorner(); }
    static void PullIn(Game& game) { game.PullIn(); }
    static void StartManoeuvre(Game& game) { game.StartManoeuvre(); }
    // What the turn does after the rule sets.
    static void CheckGameEnd(Game& game) { game.CheckGameEnd(); }
    static void AdvanceObstacles(Game& game) { game.AdvanceObstacles(); }
    // How every rule set moves a green piece.
    static bool ComputerCanMove(const Game& game, Cell from, Cell to) {
        return game.ComputerCanMove(from, to);
    }
    static std::int32_t MoveComputerPiece(Game& game, Cell from, Cell to, RuleSet set,
                                          std::int32_t row) {
        return game.MoveComputerPiece(from, to, set, row);
    }
    // The cell under (HitX, HitY), and what the mode flags ask of it.
    static void HitTest(Game& game) { game.HitTest(); }
    static void PaintBoard(Game& game) { game.PaintBoard(); }
};

} // namespace tarvex::check
