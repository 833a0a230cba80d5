// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include <algorithm>
#include <ostream>

namespace tarvex::testing {
namespace {

// A source cell of the scan lines and the block cells its piece may enter, in
// the order they are preferred.
struct PullCase {
    Cell From;
    std::vector<Cell> Targets;
    friend std::ostream& operator<<(std::ostream& os, const PullCase& c) {
        return os << "(" << c.From.Col << "," << c.From.Row << ")";
    }
};

class PullInFixture : public GameFixture {
  protected:
    void Pull() {
        game.ComputerMoved = 0;
        game.MoveDX = 0;
        game.MoveDY = 0;
        Steps::PullIn(game);
    }
};

class PullIn : public PullInFixture, public ::testing::WithParamInterface<PullCase> {};

// A piece alone enters its first free target; with the targets taken one by
// one it falls back to the next, and with all taken it stays.
TEST_P(PullIn, EntersTheFirstFreeBlockCellItReaches) {
    const PullCase& test = GetParam();
    for (std::size_t taken = 0; taken <= test.Targets.size(); ++taken) {
        SCOPED_TRACE(::testing::Message() << taken << " targets taken");
        ClearBoard();
        PlaceGreen(8, test.From);
        for (std::size_t k = 0; k < taken; ++k)
            PlaceRed(static_cast<std::int32_t>(k) + 1, test.Targets[k]);
        game.KnightTargets = {1, 2, 3, 4, 5, 6, 7, 8};
        Pull();
        if (taken < test.Targets.size()) {
            const Cell to = test.Targets[taken];
            EXPECT_EQ(game.ComputerMoved, 1);
            EXPECT_EQ(game.CellState[test.From], csEmpty);
            EXPECT_EQ(game.CellPiece[test.From], 0);
            EXPECT_EQ(game.CellState[to], csComputer);
            EXPECT_EQ(game.CellPiece[to], 8);
            EXPECT_EQ(CellOfImageNumber(8), to);
            EXPECT_EQ(game.MoveDX, 40 * (to.Col - test.From.Col));
            EXPECT_EQ(game.MoveDY, 40 * (to.Row - test.From.Row));
        } else {
            EXPECT_EQ(game.ComputerMoved, 0);
            EXPECT_EQ(CellOfImageNumber(8), test.From);
        }
        EXPECT_EQ(game.KnightTargets, (std::array<std::int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}))
            << "the human's selection is left alone";
        EXPECT_TRUE(ImagesMatchGrids(game));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScanCells, PullIn,
    ::testing::Values(PullCase{{7, 6}, {}}, PullCase{{8, 6}, {{9, 8}}}, PullCase{{9, 6}, {{10, 8}}},
                      PullCase{{10, 6}, {{9, 8}, {11, 8}}}, PullCase{{11, 6}, {{10, 8}}},
                      PullCase{{7, 7}, {{9, 8}}}, PullCase{{8, 7}, {{9, 9}, {10, 8}}},
                      PullCase{{9, 7}, {{10, 9}, {11, 8}}}, PullCase{{10, 7}, {{9, 9}, {11, 9}}},
                      PullCase{{11, 7}, {{9, 8}, {10, 9}}}, PullCase{{7, 8}, {{9, 9}}},
                      PullCase{{7, 9}, {{9, 8}, {9, 10}}}, PullCase{{7, 10}, {{9, 9}, {9, 11}}},
                      PullCase{{7, 11}, {{9, 10}}}, PullCase{{8, 8}, {{9, 10}, {10, 9}}},
                      PullCase{{8, 9}, {{9, 11}, {10, 8}, {10, 10}}},
                      PullCase{{8, 10}, {{9, 8}, {10, 9}, {10, 11}}},
                      PullCase{{8, 11}, {{9, 9}, {10, 10}}}));

class PullInLines : public PullInFixture {};

TEST_F(PullInLines, OnlyTheFirstGreenPieceOfALineIsTried) {
    // (7,6) has no pull move and ends both row 6 and column 7; (9,6) behind
    // it on row 6 would enter (10,8).
    ClearBoard();
    PlaceGreen(2, {7, 6});
    PlaceGreen(3, {9, 6});
    const auto before = game.Image;
    Pull();
    EXPECT_EQ(game.ComputerMoved, 0);
    EXPECT_TRUE(game.Image == before);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(PullInLines, LinesAreScannedRowSixRowSevenColumnSevenColumnEight) {
    // A red piece on a line is passed over; each call moves the piece of the
    // first line that has one with a move.
    ClearBoard();
    PlaceRed(1, {7, 6});
    PlaceGreen(2, {9, 6});  // row 6: enters (10,8)
    PlaceGreen(3, {11, 7}); // row 7: enters (9,8)
    PlaceGreen(4, {7, 10}); // column 7: enters (9,9)
    PlaceGreen(5, {8, 10}); // column 8: (9,8) filled by then, (10,9) red: enters (10,11)
    PlaceRed(2, {10, 9});
    const std::vector<std::pair<std::int32_t, Cell>> moves{
        {2, {10, 8}}, {3, {9, 8}}, {4, {9, 9}}, {5, {10, 11}}};
    for (const auto& [image, to] : moves) {
        Pull();
        EXPECT_EQ(game.ComputerMoved, 1);
        EXPECT_EQ(CellOfImageNumber(image), to) << "Image" << image;
        EXPECT_TRUE(ImagesMatchGrids(game));
    }
    Pull();
    EXPECT_EQ(game.ComputerMoved, 0) << "no line holds a green piece any more";
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(PullInLines, RunsInTheTurnWhenNothingEarlierMoves) {
    // (11,7) cannot advance and is no corner move source; the pull-in takes
    // it into (9,8) with the image 80 pixels left and 40 down.
    ClearBoard();
    PlaceGreen(6, {11, 7});
    const auto before = game.Image[6];
    game.TimerTicked();
    EXPECT_EQ(CellOfImageNumber(6), (Cell{9, 8}));
    EXPECT_EQ(game.Image[6].Left - before.Left, -80);
    EXPECT_EQ(game.Image[6].Top - before.Top, 40);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

} // namespace
} // namespace tarvex::testing
