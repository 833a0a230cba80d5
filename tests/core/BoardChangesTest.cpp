// SPDX-License-Identifier: GPL-3.0-or-later
// The board control as every window plays it: what each press, key, focus
// change and command returns for the window to draw, say and time.
#include "board/BoardControl.h"

#include "GameFixture.h"
#include "layout/MainWindowLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tarvex::testing {
namespace {

using board::BoardArea;
using board::BoardChanges;
using board::BoardKey;
using board::FocusCause;
using layout::Command;

// A window's board control after start-up, as a window has it once it has
// carried out what opening the game changed.
class BoardChangesTest : public GameFixture {
  protected:
    BoardChangesTest() { control.Run({Command::WindowActivated}); }

    BoardChanges PressCell(Cell cell) {
        return control.Press(board::CellMiddleX(cell), board::CellMiddleY(cell));
    }
    static bool Redraws(const BoardChanges& changes, const BoardArea& area) {
        return std::find(changes.Redraw.begin(), changes.Redraw.end(), area) !=
               changes.Redraw.end();
    }
    static BoardArea SquareOf(Cell cell) {
        return {board::CellSquareLeft(cell), board::CellSquareTop(cell), CellSquareSize,
                CellSquareSize};
    }
    static BoardArea PictureOn(Cell cell) {
        return {PieceLeft(cell.Col) - BoardLeft, PieceTop(cell.Row) - BoardTop, PieceSize,
                PieceSize};
    }

    board::BoardControl control{game};
};

// A press from another control takes the focus to the board without the
// frame; the first key shows the frame and moves it; Tab brings it along.
TEST_F(BoardChangesTest, APressTakesTheFocusWithoutTheFrameAndAKeyShowsIt) {
    const Cell red{9, 9}; // red knight 4
    const BoardChanges press = PressCell(red);
    EXPECT_TRUE(press.TakeFocus);
    EXPECT_FALSE(press.Focused) << "the window's focus-in tells the cell";
    EXPECT_EQ(press.Words, "Red knight 4 selected.");
    EXPECT_EQ(control.FocusIn(FocusCause::Press).Focused, board::CellIndex(red));
    EXPECT_EQ(control.Cursor(), red);
    EXPECT_EQ(control.Frame(), std::nullopt);

    const BoardChanges up = control.Key(BoardKey::Up);
    EXPECT_EQ(control.Frame(), (Cell{9, 8}));
    EXPECT_EQ(up.Focused, board::CellIndex({9, 8}));
    EXPECT_TRUE(Redraws(up, SquareOf(red)) && Redraws(up, SquareOf({9, 8})));
    EXPECT_EQ(up.Words, "");

    // A press while the board has the focus: the cursor's new cell is told
    // and the frame goes until the next key.
    const BoardChanges again = PressCell({9, 10});
    EXPECT_FALSE(again.TakeFocus);
    EXPECT_EQ(again.Focused, board::CellIndex({9, 10}));
    EXPECT_TRUE(Redraws(again, SquareOf({9, 8})));
    EXPECT_EQ(control.Frame(), std::nullopt);

    control.FocusOut();
    EXPECT_EQ(control.FocusIn(FocusCause::Return).Focused, board::CellIndex({9, 10}));
    EXPECT_EQ(control.Frame(), std::nullopt) << "the window's activation keeps the frame hidden";
    control.FocusOut();
    control.FocusIn(FocusCause::Key);
    EXPECT_EQ(control.Frame(), (Cell{9, 10}));
}

TEST_F(BoardChangesTest, AnArrowAtASideSaysTheEdgeAndMovesNothing) {
    control.FocusIn(FocusCause::Key);
    for (int i = 0; i < 3; ++i)
        control.Key(BoardKey::Down);
    const BoardChanges edge = control.Key(BoardKey::Down);
    EXPECT_EQ(edge.Words, "Bottom edge of the board.");
    EXPECT_FALSE(edge.Focused);
    EXPECT_TRUE(edge.Redraw.empty());
    EXPECT_EQ(game.MoveCount, 0);
}

// The player's move and the computer's answer each redraw the places the
// knight left and took, and start and spend the window's timer.
TEST_F(BoardChangesTest, AMoveRedrawsWhereTheKnightWasAndIsAndTimesTheAnswer) {
    EXPECT_EQ(control.Run({Command::RedPieceClicked, 1}).Timer, TimerChange::None);
    const BoardChanges move = PressCell({8, 6});
    EXPECT_EQ(move.Words, "Red knight 1 to column 7, row 5.");
    EXPECT_TRUE(Redraws(move, PictureOn({9, 8})) && Redraws(move, PictureOn({8, 6})));
    EXPECT_FALSE(move.WholeBoard);
    EXPECT_EQ(move.Timer, TimerChange::Start);
    EXPECT_EQ(control.Run({Command::RedPieceClicked, 2}).Timer, TimerChange::None)
        << "started once while Timer1 stays enabled";
    const BoardChanges answer = control.Run({Command::TimerTicked});
    EXPECT_TRUE(answer.Words.starts_with("Green knight from ")) << answer.Words;
    EXPECT_EQ(answer.Redraw.size(), 2u) << "the green knight's two places";
    EXPECT_EQ(answer.Timer, TimerChange::None) << "the tick spent the timer's one shot";
    EXPECT_TRUE(control.Run({Command::TimerTicked}).Words.empty()) << "a late tick";
}

TEST_F(BoardChangesTest, ANewPaintingRedrawsTheWholeBoardAndAModeChangeTellsTheButtons) {
    EXPECT_TRUE(control.Run({Command::ChooseColorScheme, 3}).WholeBoard);
    EXPECT_FALSE(control.Run({Command::RedPieceClicked, 2}).WholeBoard);
    const BoardChanges obstacle = control.Run({Command::SetObstacleMode});
    EXPECT_TRUE(obstacle.ModeChanged);
    EXPECT_EQ(obstacle.Words, "Obstacle mode is on.");
    EXPECT_FALSE(control.Run({Command::SetObstacleMode}).ModeChanged);
    EXPECT_TRUE(control.Run({Command::SetUsualMode}).ModeChanged);
}

// While a screen reader listens, a selection renames the knight's cell and
// moves the selection; a move renames the cells it left and took.
TEST_F(BoardChangesTest, TrackedCellsAreRenamedAndTheSelectionFollowsTheKnight) {
    control.TrackCellWords(true);
    control.Run({Command::WindowActivated}); // what the cells say now
    const BoardChanges select = control.Run({Command::RedPieceClicked, 1});
    ASSERT_EQ(select.Renamed.size(), 1u);
    EXPECT_EQ(select.Renamed[0].Index, board::CellIndex({9, 8}));
    EXPECT_EQ(select.Renamed[0].Words, "red knight 1, selected, column 8, row 7");
    EXPECT_EQ(select.Selected, board::CellIndex({9, 8}));
    EXPECT_FALSE(select.Unselected);

    const BoardChanges move = PressCell({8, 6});
    EXPECT_EQ(move.Unselected, board::CellIndex({9, 8}));
    EXPECT_FALSE(move.Selected);
    std::vector<std::int32_t> renamed;
    for (const auto& cell : move.Renamed)
        renamed.push_back(cell.Index);
    EXPECT_EQ(renamed,
              (std::vector<std::int32_t>{board::CellIndex({8, 6}), board::CellIndex({9, 8})}));
}

// A result: the computer's answer is said as the box shows, the result
// once the tick that showed the box has returned.
TEST_F(BoardChangesTest, TheAnswerIsSaidAsTheResultShowsAndTheResultAfter) {
    ClearBoard();
    for (std::int32_t k = 0; k < PiecesPerSide; ++k)
        PlaceRed(1 + k, GreenStartBlock.RowByRow(k));
    PlaceGreen(FirstGreenImage, {6, 6});
    control.Run({Command::WindowActivated});
    std::string saidAsTheBoxShows;
    host.OnMessage = [&] { saidAsTheBoxShows = control.BeforeResult().Words; };
    PressCell({5, 5}); // spends the turn
    const BoardChanges after = control.Run({Command::TimerTicked});
    ASSERT_EQ(host.Messages, std::vector<std::string>{"You have won "});
    EXPECT_TRUE(saidAsTheBoxShows.starts_with("Green knight from column 5, row 5 to ") ||
                saidAsTheBoxShows.starts_with("The green knights do not move."))
        << saidAsTheBoxShows;
    EXPECT_EQ(saidAsTheBoxShows.find("won"), std::string::npos) << saidAsTheBoxShows;
    EXPECT_EQ(after.Words, "You have won.");
}

} // namespace
} // namespace tarvex::testing
