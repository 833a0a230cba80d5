// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "tables/CornerMoves.h"

#include <algorithm>

namespace tarvex::testing {
namespace {

using CornerFilling = GameFixture;

// Each row alone: a green piece on its source and the targets of the earlier
// rows from the same source taken, so that this row is the first that fits.
TEST_F(CornerFilling, EveryRowMovesItsPieceWhenItIsTheFirstThatFits) {
    for (const auto& row : tables::CornerMoves) {
        SCOPED_TRACE(::testing::Message() << "corner move row " << row.Row);
        ClearBoard();
        PlaceGreen(5, row.From);
        std::int32_t red = 1;
        for (const auto& earlier : tables::CornerMoves) {
            if (earlier.Row == row.Row)
                break;
            if (earlier.From == row.From)
                PlaceRed(red++, earlier.To);
        }
        game.ComputerMoved = 0;
        Steps::FillCorner(game);
        EXPECT_EQ(game.ComputerMoved, 1);
        EXPECT_EQ(game.CellState[row.From], csEmpty);
        EXPECT_EQ(game.CellPiece[row.From], 0);
        EXPECT_EQ(game.CellState[row.To], csComputer);
        EXPECT_EQ(game.CellPiece[row.To], 5);
        EXPECT_EQ(CellOfImageNumber(5), row.To);
        EXPECT_EQ((Cell{game.FromCol, game.FromRow}), row.From);
        EXPECT_EQ((Cell{game.ToCol, game.ToRow}), row.To);
        EXPECT_EQ(game.MoveDX, 0);
        EXPECT_EQ(game.MoveDY, 0);
        EXPECT_TRUE(ImagesMatchGrids(game));
    }
}

TEST_F(CornerFilling, TheEarlierRowWins) {
    // Rows 1 and 2 both fill (11,11); row 2 is made only without a piece on (9,10).
    ClearBoard();
    PlaceGreen(2, {9, 10});
    PlaceGreen(3, {10, 9});
    Steps::FillCorner(game);
    EXPECT_EQ(CellOfImageNumber(2), (Cell{11, 11}));
    EXPECT_EQ(CellOfImageNumber(3), (Cell{10, 9}));
    EXPECT_TRUE(ImagesMatchGrids(game));

    ClearBoard();
    PlaceGreen(3, {10, 9});
    const auto before = game.Image[3];
    game.ComputerMoved = 0;
    Steps::FillCorner(game);
    EXPECT_EQ(CellOfImageNumber(3), (Cell{11, 11}));
    EXPECT_EQ(game.Image[3].Left - before.Left, 40);
    EXPECT_EQ(game.Image[3].Top - before.Top, 80);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(CornerFilling, RowsWithARedSourceOrATakenTargetAreSkipped) {
    // A red piece on a source does not move.
    ClearBoard();
    PlaceRed(1, {10, 9});
    game.MoveDX = 80;
    game.MoveDY = 40;
    auto before = game.Image;
    Steps::FillCorner(game);
    EXPECT_EQ(game.ComputerMoved, 0);
    EXPECT_EQ(game.MoveDX, 0) << "cleared for the pull-in";
    EXPECT_EQ(game.MoveDY, 0);
    EXPECT_TRUE(game.Image == before);
    EXPECT_TRUE(ImagesMatchGrids(game));

    // The block and the four outside sources full, greens and reds mixed:
    // every target is taken, so nothing moves.
    ClearBoard();
    std::int32_t green = 2;
    std::int32_t red = 1;
    for (std::int32_t c = 7; c <= 11; ++c)
        for (std::int32_t r = 8; r <= 11; ++r) {
            if (c <= 8 && r <= 9)
                continue;
            if ((c + r) % 2 == 0)
                PlaceGreen(green++, {c, r});
            else
                PlaceRed(red++, {c, r});
        }
    before = game.Image;
    Steps::FillCorner(game);
    EXPECT_EQ(game.ComputerMoved, 0);
    EXPECT_TRUE(game.Image == before);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(CornerFilling, RunsInTheTurnWhenNoPieceCanAdvance) {
    // A piece on (11,9) has no advance; row 4 takes it deeper into the block.
    ClearBoard();
    PlaceGreen(7, {11, 9});
    game.TimerTicked();
    EXPECT_EQ(CellOfImageNumber(7), (Cell{10, 11}));
    EXPECT_EQ(game.ComputerMoved, 1);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

} // namespace
} // namespace tarvex::testing
