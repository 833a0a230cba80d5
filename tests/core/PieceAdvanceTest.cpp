// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

namespace tarvex::testing {
namespace {

// Checks how the computer advances its green pieces, from a single probe up to a whole turn. The
// parameterised cases put one green piece on a cleared board, block some cells with red ones and
// call AdvancePiece once. The later tests follow PieceCursor, which picks the piece to probe,
// through NextPieceCursor and through turns run by TimerTicked. The last one tests the legality
// check and the move itself without the cursor.
struct AdvanceCase {
    const char* Name;
    Cell From;
    std::vector<Cell> Taken; // cells a red piece blocks
    // Empty when the piece must stay where it is.
    std::optional<Cell> To;
    friend std::ostream& operator<<(std::ostream& os, const AdvanceCase& c) { return os << c.Name; }
};

class PieceAdvance : public GameFixture, public ::testing::WithParamInterface<AdvanceCase> {};

// One green piece alone on the board, probed directly.
TEST_P(PieceAdvance, TakesTheFirstFreeCandidateOfItsArea) {
    const AdvanceCase& test = GetParam();
    ClearBoard();
    PlaceGreen(9, test.From);
    std::int32_t red = 1;
    for (const Cell cell : test.Taken)
        PlaceRed(red++, cell);
    // The cursor counts against the image numbers: its range 2 to 13 stands for Image13 down to
    // Image2, and 6 picks Image9.
    game.PieceCursor = 15 - 9; // points at Image9
    game.AdvanceTries = 0;
    game.AdvanceStop = 0;
    Steps::AdvancePiece(game);
    EXPECT_EQ(game.AdvanceTries, 1);
    // MoveComputerPiece called directly leaves its offset in MoveDX, as the last test shows; after
    // AdvancePiece it is zero whether or not the piece moved.
    EXPECT_EQ(game.MoveDX, 0) << "cleared after it is applied";
    if (test.To) {
        EXPECT_EQ(game.CellState[test.From], csEmpty);
        EXPECT_EQ(game.CellState[*test.To], csComputer);
        EXPECT_EQ(game.CellPiece[*test.To], 9);
        EXPECT_EQ(CellOfImageNumber(9), *test.To);
        EXPECT_EQ(game.AdvanceStop, 1);
        EXPECT_EQ(game.ComputerMoved, 1);
    } else {
        EXPECT_EQ(game.CellState[test.From], csComputer);
        EXPECT_EQ(CellOfImageNumber(9), test.From);
        EXPECT_EQ(game.AdvanceStop, 0);
        EXPECT_EQ(game.ComputerMoved, 0);
    }
    EXPECT_TRUE(ImagesMatchGrids(game));
}

// The names give columns before rows: from (3,5), two-one leads to (5,6) and one-two to (4,7).
// Which is tried first depends on the starting cell. From (10,8), two-one would be (12,9), past
// the last column 11, so the piece takes (11,10).
INSTANTIATE_TEST_SUITE_P(
    Areas, PieceAdvance,
    ::testing::Values(AdvanceCase{"HomeTakesTwoOneFirst", {3, 5}, {}, Cell{5, 6}},
                      AdvanceCase{"HomeFallsBackToOneTwo", {3, 5}, {{5, 6}}, Cell{4, 7}},
                      AdvanceCase{"LowerLeftPrefersTwoOne", {4, 7}, {}, Cell{6, 8}},
                      AdvanceCase{"UpperRightPrefersOneTwo", {7, 3}, {}, Cell{8, 5}},
                      AdvanceCase{"UpperRightFallsBackToTwoOne", {7, 3}, {{8, 5}}, Cell{9, 4}},
                      AdvanceCase{"CornerNeverAdvances", {11, 11}, {}, std::nullopt},
                      AdvanceCase{"BorderIsNeverEntered", {10, 8}, {}, Cell{11, 10}},
                      AdvanceCase{"BottomEdgeStepsBackUp", {4, 10}, {{6, 11}}, Cell{6, 9}},
                      AdvanceCase{"RightEdgeStepsBackLeft", {10, 3}, {{11, 5}}, Cell{9, 5}},
                      AdvanceCase{"NoCapture", {6, 6}, {{8, 7}, {7, 8}}, std::nullopt},
                      AdvanceCase{
                          "ColumnSixOnBottomRowsStepsBackUp", {6, 10}, {{8, 11}}, Cell{8, 9}}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(GameFixture, NextPieceCursorRunsFromTwoToThirteenAndWraps) {
    game.PieceCursor = 2;
    Steps::NextPieceCursor(game);
    EXPECT_EQ(game.PieceCursor, 3);
    game.PieceCursor = 13;
    Steps::NextPieceCursor(game);
    EXPECT_EQ(game.PieceCursor, 2);
}

TEST_F(GameFixture, PiecesAreProbedInFallingImageNumber) {
    // Image12 moves first, then Image11, each on its own turn.
    game.BoardClicked(0, 0);
    game.TimerTicked();
    EXPECT_EQ(CellOfImageNumber(12), (Cell{5, 6}));
    game.BoardClicked(0, 0);
    game.TimerTicked();
    EXPECT_EQ(CellOfImageNumber(11), (Cell{4, 6}));
    // The cursor rests on the piece that moved last, 15 - 11 = 4, so the next turn must step it
    // before probing.
    EXPECT_EQ(game.PieceCursor, 4);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(GameFixture, ATurnWithNoAdvanceProbesThirteenTimes) {
    ClearBoard();
    PlaceGreen(2, {11, 11});
    PlaceGreen(3, {10, 11});
    // From 5, eight steps reach 13, the ninth wraps to 2 and the thirteenth ends on 6.
    game.PieceCursor = 5;
    game.MoveCount = 1;
    game.Timer1.Enabled = true;
    game.TimerTicked();
    EXPECT_EQ(game.AdvanceTries, 13);
    EXPECT_EQ(game.PieceCursor, 6) << "13 steps on a cycle of 12";
    EXPECT_EQ(game.ComputerMoved, 0);
    // The timer must stop even though the computer found no move.
    EXPECT_FALSE(game.Timer1.Enabled);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(GameFixture, AGreenPieceMovesOnlyFromItsCellToAFreeOneAndItsImageFollows) {
    ClearBoard();
    PlaceRed(1, {6, 6});
    PlaceGreen(4, {7, 7});
    game.CellState.At(8, 5) = csHumanOnly;
    struct Try {
        Cell From, To;
    };
    // Refused in turn: a source holding a red piece, a target holding one, a target marked
    // csHumanOnly though no piece stands there, and the piece's own cell, which it occupies
    // itself.
    for (const Try t :
         {Try{{6, 6}, {8, 7}}, Try{{7, 7}, {6, 6}}, Try{{7, 7}, {8, 5}}, Try{{7, 7}, {7, 7}}})
        EXPECT_FALSE(Steps::ComputerCanMove(game, t.From, t.To));
    ASSERT_TRUE(Steps::ComputerCanMove(game, {7, 7}, {9, 6}));
    EXPECT_EQ(Steps::MoveComputerPiece(game, {7, 7}, {9, 6}, RuleSet::Rule, 28), 4);
    EXPECT_EQ(game.ComputerMoved, 1);
    EXPECT_EQ(game.MoveDX, 80);
    EXPECT_EQ(game.MoveDY, -40);
    EXPECT_EQ(CellOfImageNumber(4), (Cell{9, 6}));
    // The red piece's picture must still be on column 6.
    EXPECT_EQ(game.Image[14].Left, PieceLeft(6));
    EXPECT_TRUE(ImagesMatchGrids(game));
}

} // namespace
} // namespace tarvex::testing
