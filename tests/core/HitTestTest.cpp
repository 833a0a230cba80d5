// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include <optional>

namespace tarvex::testing {
namespace {

struct HitCase {
    std::int32_t X, Y;
    std::optional<Cell> Found;
    friend std::ostream& operator<<(std::ostream& os, const HitCase& c) {
        return os << "(" << c.X << ", " << c.Y << ")";
    }
};

class HitTestWindows : public GameFixture, public ::testing::WithParamInterface<HitCase> {};

// Cell windows are 38 pixels wide, strictly inside CellLeft..CellLeft + 39,
// so they take in the right and bottom grid line and leave out the two
// leftmost columns and topmost rows of each painted square.
TEST_P(HitTestWindows, FindsTheCellWhoseWindowHoldsThePoint) {
    const HitCase hit = GetParam();
    game.HitCol = 7;
    game.HitRow = 7;
    game.CursorCol = 7;
    game.CursorRow = 7;
    game.HitX = hit.X;
    game.HitY = hit.Y;
    Steps::HitTest(game);
    if (hit.Found) {
        EXPECT_EQ(game.HitNumber, CellNumberOf(*hit.Found));
        EXPECT_EQ(game.HitCol, hit.Found->Col);
        EXPECT_EQ(game.HitRow, hit.Found->Row);
        EXPECT_EQ(game.CursorCol, hit.Found->Col);
        EXPECT_EQ(game.CursorRow, hit.Found->Row);
    } else {
        EXPECT_EQ(game.HitNumber, 0);
        EXPECT_EQ(game.HitCol, 7) << "a miss keeps the last cell found";
        EXPECT_EQ(game.CursorRow, 7);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, HitTestWindows,
    ::testing::Values(HitCase{21, 21, Cell{2, 2}}, HitCase{20, 21, std::nullopt},
                      HitCase{59, 30, std::nullopt}, HitCase{60, 30, std::nullopt},
                      HitCase{58, 58, Cell{2, 2}}, HitCase{61, 61, Cell{3, 3}},
                      HitCase{418, 418, Cell{11, 11}}, HitCase{419, 418, std::nullopt},
                      HitCase{0, 0, std::nullopt}, HitCase{434, 440, std::nullopt},
                      // A piece image's Left and Top fall inside its own cell.
                      HitCase{308, 294, Cell{9, 8}}, HitCase{28, 54, Cell{2, 2}},
                      HitCase{388, 414, Cell{11, 11}}));

TEST_F(GameFixture, SelectingAPieceStoresItsEightKnightTargets) {
    game.RedPieceClicked(1); // on (9, 8), number 68
    const std::array<std::int32_t, 8> expected{47, 49, 56, 60, 76, 80, 87, 89};
    EXPECT_EQ(game.KnightTargets, expected);
    EXPECT_EQ(game.SelectedPiece, 1);
    EXPECT_EQ(game.SelectMode, 0);
    EXPECT_EQ(game.MoveMode, 0);
    EXPECT_EQ(game.KnightDir, 0);
    EXPECT_EQ(game.MoveCount, 0) << "selecting is no move";
    EXPECT_FALSE(game.Timer1.Enabled);
}

TEST_F(GameFixture, TargetsOffTheBoardAreStoredUnchecked) {
    game.RedPieceClicked(12); // on (11, 11), number 100
    const std::array<std::int32_t, 8> expected{79, 81, 88, 92, 108, 112, 119, 121};
    EXPECT_EQ(game.KnightTargets, expected);
}

} // namespace
} // namespace tarvex::testing

namespace tarvex::testing {
namespace {

// Every point of the board image and around it finds exactly the cell whose
// window (strictly between CellLeft and CellLeft + 39, likewise down) holds it.
TEST_F(GameFixture, EveryPointFindsTheCellWhoseWindowHoldsIt) {
    for (std::int32_t y = -2; y <= 445; ++y)
        for (std::int32_t x = -2; x <= 440; ++x) {
            std::int32_t expected = 0;
            for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r)
                for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
                    if (game.CellLeft.At(c, r) < x && x < game.CellLeft.At(c, r) + 39 &&
                        game.CellTop.At(c, r) < y && y < game.CellTop.At(c, r) + 39)
                        expected = game.CellNumber.At(c, r);
            game.HitX = x;
            game.HitY = y;
            Steps::HitTest(game);
            if (game.HitNumber != expected) {
                ADD_FAILURE() << "(" << x << ", " << y << ") found " << game.HitNumber
                              << " instead of " << expected;
                return;
            }
        }
}

} // namespace
} // namespace tarvex::testing
