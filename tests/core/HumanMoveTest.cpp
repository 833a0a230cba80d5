// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

namespace tarvex::testing {
namespace {

TEST_F(GameFixture, TheOpeningWalkThroughMovesPieceFourAndTheComputerAnswers) {
    game.RedPieceClicked(4); // Image17 on (9, 9)
    game.BoardClicked(CellCentreX(8), CellCentreY(7));
    EXPECT_EQ(game.KnightDir, 1);
    EXPECT_EQ(game.CellState.At(8, 7), csHuman);
    EXPECT_EQ(game.CellPiece.At(8, 7), 4);
    EXPECT_EQ(game.CellState.At(9, 9), csEmpty);
    EXPECT_EQ(game.CellPiece.At(9, 9), 0);
    EXPECT_EQ(game.Image[17].Left, 308 - 40);
    EXPECT_EQ(game.Image[17].Top, 334 - 80);
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_TRUE(game.Timer1.Enabled);
    EXPECT_TRUE(ImagesMatchGrids(game));

    game.TimerTicked();
    EXPECT_FALSE(game.Timer1.Enabled);
    // Image12 on (3, 5) is probed first and advances (+2, +1) to (5, 6).
    EXPECT_EQ(game.CellState.At(3, 5), csEmpty);
    EXPECT_EQ(game.CellState.At(5, 6), csComputer);
    EXPECT_EQ(game.CellPiece.At(5, 6), 12);
    EXPECT_EQ(game.Image[12].Left, 68 + 80);
    EXPECT_EQ(game.Image[12].Top, 174 + 40);
    EXPECT_EQ(game.PieceCursor, 3);
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(GameFixture, AMoveSpendsTheSelection) {
    MoveRed(1, {8, 6});
    EXPECT_EQ(game.KnightDir, 1);
    EXPECT_EQ(game.HumanDX, -40);
    EXPECT_EQ(game.HumanDY, -80);
    EXPECT_EQ(game.Image[14].Left, 268);
    EXPECT_EQ(game.Image[14].Top, 214);
    EXPECT_EQ(game.KnightTargets, (std::array<std::int32_t, 8>{}));
    game.TimerTicked();
    // A knight step away from the piece, but the selection is spent.
    game.BoardClicked(CellCentreX(9), CellCentreY(4));
    EXPECT_EQ(game.KnightDir, 0);
    EXPECT_EQ(game.CellState.At(9, 4), csEmpty);
    EXPECT_EQ(game.Image[14].Left, 268);
    EXPECT_EQ(game.MoveCount, 2);
    EXPECT_TRUE(game.Timer1.Enabled) << "every board click gives the computer its turn";
}

TEST_F(GameFixture, AClickBeforeAnySelectionCountsAsAMoveAndMovesNothing) {
    game.BoardClicked(CellCentreX(8), CellCentreY(6));
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_TRUE(game.Timer1.Enabled);
    EXPECT_EQ(game.CellState.At(8, 6), csEmpty);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(GameFixture, AClickInNoCellWindowKeepsTheSelectionInForce) {
    game.RedPieceClicked(1);
    game.BoardClicked(60, 100); // the gap left of a cell's window
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_TRUE(game.Timer1.Enabled);
    game.TimerTicked();
    game.BoardClicked(CellCentreX(8), CellCentreY(6));
    EXPECT_EQ(game.CellState.At(8, 6), csHuman);
    EXPECT_EQ(game.MoveCount, 2);
}

TEST_F(GameFixture, TheLastSelectionCounts) {
    game.RedPieceClicked(1);
    game.RedPieceClicked(1);
    game.RedPieceClicked(4);
    EXPECT_EQ(game.MoveCount, 0);
    game.BoardClicked(CellCentreX(8), CellCentreY(7));
    EXPECT_EQ(game.CellPiece.At(8, 7), 4);
    EXPECT_EQ(game.Image[17].Left, 268);
}

// Numbers a step reaches only by running over a side of the board.
TEST_F(GameFixture, StepsAcrossASideOfTheBoardAreRefused) {
    ClearBoard();
    PlaceRed(3, {11, 8}); // number 70
    game.RedPieceClicked(3);
    game.BoardClicked(CellCentreX(3), CellCentreY(10)); // 82 = 70 + 12
    EXPECT_EQ(game.KnightDir, 0);
    EXPECT_EQ(game.CellState.At(3, 10), csEmpty);
    EXPECT_EQ(game.CellState.At(11, 8), csHuman);
    game.RedPieceClicked(3);
    game.BoardClicked(CellCentreX(10), CellCentreY(10)); // 89 = 70 + 19: step 7
    EXPECT_EQ(game.KnightDir, 7);
    EXPECT_EQ(game.CellState.At(10, 10), csHuman);
    EXPECT_EQ(game.CellState.At(11, 8), csEmpty);
    EXPECT_TRUE(ImagesMatchGrids(game));

    ClearBoard();
    PlaceRed(5, {2, 6}); // n - 12 from column 2 is the number of (10, 4)
    game.RedPieceClicked(5);
    game.BoardClicked(CellCentreX(10), CellCentreY(4));
    EXPECT_EQ(game.KnightDir, 0);
    EXPECT_EQ(game.CellState.At(10, 4), csEmpty);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(GameFixture, EveryStepLeavesTheCellItCameFrom) {
    const std::int32_t dc[] = {-1, +1, -2, +2, -2, +2, -1, +1};
    const std::int32_t dr[] = {-2, -2, -1, -1, +1, +1, +2, +2};
    for (std::int32_t k = 1; k <= 8; ++k) {
        ClearBoard();
        const Cell from{6, 6};
        const Cell to{6 + dc[k - 1], 6 + dr[k - 1]};
        PlaceRed(2, from);
        MoveRed(2, to);
        EXPECT_EQ(game.KnightDir, k);
        EXPECT_EQ(game.CellState[from], csEmpty);
        EXPECT_EQ(game.CellPiece[from], 0);
        EXPECT_EQ(game.CellState[to], csHuman);
        EXPECT_EQ(game.CellPiece[to], 2);
        EXPECT_TRUE(ImagesMatchGrids(game)) << "step " << k;
    }
}

// A red piece never lands on a taken cell: the click matches no step, but it
// still counts as a move and gives the computer its turn.
TEST_F(GameFixture, ATakenCellRefusesTheMove) {
    ClearBoard();
    PlaceRed(1, {9, 8});
    PlaceGreen(7, {8, 6});
    PlaceRed(2, {10, 6});
    // Clicks in the strip of the cell's window that the piece image leaves open.
    for (const Cell target : {Cell{8, 6}, Cell{10, 6}}) {
        game.RedPieceClicked(1);
        game.BoardClicked(CellLeftOf(target.Col) + 37, CellTopOf(target.Row) + 38);
        EXPECT_EQ(game.KnightDir, 0);
        EXPECT_EQ(game.HumanDX, 0);
        EXPECT_EQ(game.HumanDY, 0);
        EXPECT_EQ(game.KnightTargets, (std::array<std::int32_t, 8>{}));
        EXPECT_TRUE(game.Timer1.Enabled);
        EXPECT_TRUE(ImagesMatchGrids(game));
    }
    EXPECT_EQ(game.MoveCount, 2);
    EXPECT_EQ(game.CellPiece.At(8, 6), 7);
    EXPECT_EQ(game.CellPiece.At(10, 6), 2);
}

TEST_F(GameFixture, ACrossedOutCellRefusesTheMove) {
    game.Image[ColumnMarkImage] = {PieceLeft(8), PieceTop(7), true};
    game.RedPieceClicked(4); // (9, 9); (8, 7) is its knight step 1
    game.BoardClicked(CellLeftOf(8) + 37, CellTopOf(7) + 1);
    EXPECT_EQ(game.KnightDir, 0);
    EXPECT_EQ(game.CellState.At(8, 7), csEmpty);
    EXPECT_EQ(game.CellState.At(9, 9), csHuman);
    // A hidden mark blocks nothing.
    game.Image[ColumnMarkImage].Visible = false;
    game.RedPieceClicked(4);
    game.BoardClicked(CellLeftOf(8) + 37, CellTopOf(7) + 1);
    EXPECT_EQ(game.KnightDir, 1);
}

TEST_F(GameFixture, TheHumanOnlyCellsAreOpenToRed) {
    ClearBoard();
    game.CellState.At(8, 5) = csHumanOnly;
    PlaceRed(1, {9, 7});
    MoveRed(1, {8, 5});
    EXPECT_EQ(game.CellState.At(8, 5), csHuman);
    MoveRed(1, {9, 7});
    EXPECT_EQ(game.CellState.At(8, 5), csEmpty);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

// After New, a board click moves nothing until a piece is selected in the new
// game: otherwise a grid entry would move from one cell and the image from another.
TEST_F(GameFixture, NewGameSpendsTheOldSelection) {
    MoveRed(1, {8, 6});
    game.TimerTicked();
    game.RedPieceClicked(1); // now on (8, 6)
    game.StartNewGame();
    EXPECT_EQ(game.SelectedPiece, 1);
    EXPECT_EQ(game.KnightTargets, (std::array<std::int32_t, 8>{}));
    game.BoardClicked(CellCentreX(9), CellCentreY(4)); // a target of (8, 6)
    EXPECT_EQ(game.KnightDir, 0);
    EXPECT_EQ(game.CellState.At(9, 4), csEmpty);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

} // namespace
} // namespace tarvex::testing
