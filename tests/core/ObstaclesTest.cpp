// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

namespace tarvex::testing {
namespace {

// Where a mark stands: its image's place and whether it is shown.
struct MarkPlace {
    std::int32_t Left;
    std::int32_t Top;
    // Shown by default, so the tables of places below need give only left and top.
    bool Visible = true;
};

class Obstacles : public GameFixture {
  protected:
    MarkPlace Mark(std::int32_t image) const {
        const auto& i = game.Image[static_cast<std::size_t>(image)];
        return {i.Left, i.Top, i.Visible};
    }
    // Each field is compared on its own and without stopping the test, so one wrong mark reports
    // all its differences under its image number.
    void ExpectMark(std::int32_t image, MarkPlace place) const {
        const MarkPlace now = Mark(image);
        EXPECT_EQ(now.Left, place.Left) << "Image" << image;
        EXPECT_EQ(now.Top, place.Top) << "Image" << image;
        EXPECT_EQ(now.Visible, place.Visible) << "Image" << image;
    }
    // A turn in obstacle mode after the given number of board clicks.
    void TurnAfterClick(std::int32_t clicks) {
        game.SetObstacleMode();
        // The click below adds one itself: for 31 the count is set to 30 and stands at 31 when the
        // timer ticks. The point (0, 0) lies in no cell window, so no piece moves.
        game.MoveCount = clicks - 1;
        game.BoardClicked(0, 0);
        game.TimerTicked();
    }
};

TEST_F(Obstacles, MarksWalkTheirPathsAndStartAgain) {
    ClearBoard();
    // Column mark down column 5, row mark along row 6; the fifth step is the first again.
    const MarkPlace column[] = {{148, 54}, {148, 94}, {148, 134}, {148, 174}, {148, 54}};
    const Cell columnCells[] = {{5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 2}};
    const MarkPlace row[] = {{28, 214}, {68, 214}, {108, 214}, {148, 214}, {28, 214}};
    const Cell rowCells[] = {{2, 6}, {3, 6}, {4, 6}, {5, 6}, {2, 6}};
    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(::testing::Message() << "step " << k + 1);
        // Called directly, the step depends on neither the game mode nor the move count.
        Steps::AdvanceObstacles(game);
        ExpectMark(ColumnMarkImage, column[k]);
        ExpectMark(RowMarkImage, row[k]);
        // The phase is the number of steps taken in the current round of four: it is back at 0
        // after the fourth step and 1 after the fifth.
        EXPECT_EQ(game.ColumnMarkPhase, static_cast<std::int32_t>((k + 1) % 4));
        EXPECT_EQ(game.RowMarkPhase, static_cast<std::int32_t>((k + 1) % 4));
        EXPECT_EQ(game.ColumnMarkMoved, 1);
        EXPECT_EQ(game.RowMarkMoved, 1);
        // Indices 0 to 3 cover the four different cells. Cells are compared rather than indices,
        // so on the fifth step (5, 2) at index 0 is still expected to hold the mark.
        for (std::size_t p = 0; p < 4; ++p) {
            EXPECT_EQ(game.CellPiece[columnCells[p]],
                      columnCells[p] == columnCells[k] ? MarkPiece : 0);
            EXPECT_EQ(game.CellPiece[rowCells[p]], rowCells[p] == rowCells[k] ? MarkPiece : 0);
        }
        EXPECT_EQ(game.CellState[columnCells[k]], csEmpty) << "a mark lives in CellPiece only";
        EXPECT_TRUE(ImagesMatchGrids(game));
    }
}

TEST_F(Obstacles, AMarkWaitsWhileItsNextCellIsTaken) {
    ClearBoard();
    Steps::AdvanceObstacles(game); // column mark on (5,2)
    // This is the column mark's second cell, so its next step is blocked while the row mark's path
    // stays free.
    PlaceGreen(2, {5, 3});
    for (int k = 0; k < 3; ++k) {
        Steps::AdvanceObstacles(game);
        ExpectMark(ColumnMarkImage, {148, 54});
        // The phase stays at 1 during the wait, so the same cell is tried again at the next call.
        EXPECT_EQ(game.ColumnMarkPhase, 1);
        EXPECT_EQ(game.ColumnMarkMoved, 0);
        EXPECT_EQ(game.CellPiece.At(5, 2), MarkPiece);
        EXPECT_EQ(game.RowMarkMoved, 1) << "the row mark walks on";
        EXPECT_TRUE(ImagesMatchGrids(game));
    }
    // The piece leaves; the mark steps on at the next call.
    game.CellState.At(5, 3) = csEmpty;
    game.CellPiece.At(5, 3) = 0;
    // The image is hidden along with the grid entries, because a shown piece over an empty cell
    // would fail the agreement check below.
    game.Image[2].Visible = false;
    Steps::AdvanceObstacles(game);
    ExpectMark(ColumnMarkImage, {148, 94});
    EXPECT_EQ(game.CellPiece.At(5, 2), 0);
    EXPECT_EQ(game.CellPiece.At(5, 3), MarkPiece);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(Obstacles, AStepClearsOnlyTheMarksOwnCell) {
    // A piece on cell 4 keeps its number when the first step enters cell 1; a
    // green piece that moved onto the crossed-out (5,2) keeps its number when
    // the mark steps on.
    ClearBoard();
    PlaceGreen(2, {5, 5});
    Steps::AdvanceObstacles(game);
    EXPECT_EQ(game.CellPiece.At(5, 5), 2);
    // This overwrites the mark's entry in CellPiece with 3. The mark's next step must leave that
    // number alone, or the green piece would be lost from the grid.
    PlaceGreen(3, {5, 2});
    Steps::AdvanceObstacles(game);
    ExpectMark(ColumnMarkImage, {148, 94});
    EXPECT_EQ(game.CellPiece.At(5, 2), 3);
    EXPECT_EQ(game.CellPiece.At(5, 3), MarkPiece);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(Obstacles, ABlockedFirstStepShowsTheMarksAtTheirLayoutPlace) {
    ClearBoard();
    // These are the first cells of both paths, so neither mark can enter the board.
    PlaceGreen(2, {5, 2});
    PlaceGreen(3, {2, 6});
    Steps::AdvanceObstacles(game);
    // The marks are shown even so, at a place that is no piece position: 352 - 28 = 324 is not a
    // multiple of 40. Their phases stay at 0, so the first cell is tried again next time.
    ExpectMark(ColumnMarkImage, {352, 96});
    ExpectMark(RowMarkImage, {312, 96});
    EXPECT_EQ(game.ColumnMarkPhase, 0);
    EXPECT_EQ(game.RowMarkPhase, 0);
    EXPECT_EQ(game.CellPiece.At(5, 2), 2);
    EXPECT_EQ(game.CellPiece.At(2, 6), 3);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(Obstacles, MarksComeOnlyAfterTheThirtiethClickInObstacleMode) {
    // The count is exactly 30 at the tick, the last value that brings no marks; 31 is the first
    // that does.
    TurnAfterClick(30);
    EXPECT_FALSE(game.Image[ColumnMarkImage].Visible);
    EXPECT_FALSE(game.Image[RowMarkImage].Visible);
    EXPECT_EQ(game.CellPiece.At(5, 2), 0);
    EXPECT_TRUE(ImagesMatchGrids(game));
    TurnAfterClick(31);
    ExpectMark(ColumnMarkImage, {148, 54});
    ExpectMark(RowMarkImage, {28, 214});
    EXPECT_EQ(game.CellPiece.At(5, 2), MarkPiece);
    EXPECT_EQ(game.CellPiece.At(2, 6), MarkPiece);
    EXPECT_TRUE(ImagesMatchGrids(game));

    // In usual mode the marks stay where they are, whatever the move count.
    game.SetUsualMode();
    // Far past 30, so it is the mode alone that holds the marks in place.
    game.MoveCount = 100;
    game.BoardClicked(0, 0);
    game.TimerTicked();
    ExpectMark(ColumnMarkImage, {148, 54});
    EXPECT_EQ(game.ColumnMarkPhase, 1);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(Obstacles, UsualModeNeverShowsTheMarks) {
    // Obstacle mode is never set in this test, so even a high count must leave the marks hidden
    // and their phases at 0.
    game.MoveCount = 100;
    game.BoardClicked(0, 0);
    game.TimerTicked();
    EXPECT_FALSE(game.Image[ColumnMarkImage].Visible);
    EXPECT_FALSE(game.Image[RowMarkImage].Visible);
    EXPECT_EQ(game.ColumnMarkPhase, 0);
    EXPECT_EQ(game.RowMarkPhase, 0);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(Obstacles, ANewGameRestartsTheColumnMarkAndKeepsTheRowMarksCycle) {
    Steps::AdvanceObstacles(game);
    Steps::AdvanceObstacles(game); // column mark on (5,3), row mark on (3,6)
    game.StartNewGame();
    EXPECT_FALSE(game.Image[ColumnMarkImage].Visible);
    EXPECT_FALSE(game.Image[RowMarkImage].Visible);
    EXPECT_EQ(game.CellPiece.At(5, 3), 0);
    EXPECT_EQ(game.CellPiece.At(3, 6), 0);
    EXPECT_EQ(game.ColumnMarkPhase, 0);
    // Both phases were 2 before the new game; the column mark's is reset and the row mark's is
    // kept, though both marks leave the grid.
    EXPECT_EQ(game.RowMarkPhase, 2);
    EXPECT_TRUE(ImagesMatchGrids(game));

    // The marks return at different points of their paths: the column mark at its first cell, and
    // the row mark, from phase 2, at its third, (4, 6), where left is 28 + 2 * 40 = 108.
    TurnAfterClick(31);
    ExpectMark(ColumnMarkImage, {148, 54});
    ExpectMark(RowMarkImage, {108, 214});
    EXPECT_EQ(game.CellPiece.At(5, 2), MarkPiece);
    EXPECT_EQ(game.CellPiece.At(4, 6), MarkPiece);
    EXPECT_EQ(game.CellPiece.At(3, 6), 0);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

} // namespace
} // namespace tarvex::testing
