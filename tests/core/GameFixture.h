// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CellState.h"
#include "Game.h"
#include "GameSteps.h"
#include "RecordingHost.h"
#include "layout/WindowEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace tarvex::testing {

// Every picture agrees with the grids: each shown piece image stands on a cell
// that holds its side (and, for a green piece, its image number), and every
// cell that holds a piece has that piece's image on it.
::testing::AssertionResult ImagesMatchGrids(const Game& game);

// The steps of the game that rule tests drive one by one.
using Steps = check::GameSteps;

// A game as the program has it after start-up and the first activation.
class GameFixture : public ::testing::Test {
  protected:
    GameFixture() {
        host.InfoShown = true; // the information dialog is up from its creation
        layout::OpenMainWindow(game);
    }

    // Empties the playing area; every piece image is parked off the board
    // until placed.
    void ClearBoard();
    // Puts green image n (2..13) or red piece k (1..12) on a cell, in the grids
    // and on screen. A red piece placed so counts as moved (its number in CellPiece).
    void PlaceGreen(std::int32_t image, Cell cell);
    void PlaceRed(std::int32_t piece, Cell cell);
    // Empties the playing area, then puts green images 2, 3, ... and red
    // pieces 1, 2, ... on the cells given, in order: a table case's board.
    void SetUpBoard(std::span<const Cell> greens, std::span<const Cell> reds);
    // Selects red piece k, then clicks the middle of a cell.
    void MoveRed(std::int32_t piece, Cell to);
    static std::int32_t CellCentreX(std::int32_t col) { return CellLeftOf(col) + 20; }
    static std::int32_t CellCentreY(std::int32_t row) { return CellTopOf(row) + 20; }
    // One computer turn after a board click that moves nothing.
    void Turn() {
        game.BoardClicked(0, 0);
        game.TimerTicked();
    }
    // Runs what the main window's control or menu item of this name runs.
    void RunControl(std::string_view name);
    // How many manoeuvre flags are set.
    std::int32_t NonZeroFlags() const;
    // The cell a shown image stands on.
    Cell CellOfImageNumber(std::int32_t image) const;

    check::RecordingHost host;
    Game game{host};
};

} // namespace tarvex::testing
