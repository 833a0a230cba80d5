// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "board/BoardControl.h"
#include "layout/MainWindowLayout.h"
#include "layout/WindowEvents.h"

#include <gtest/gtest.h>

#include <optional>

namespace board = tarvex::board;
namespace layout = tarvex::layout;
using tarvex::Cell;

namespace {

constexpr const layout::Control& BoardRow = layout::MainControls[0];

// The board control as it paints itself, in device pixels.
std::vector<std::uint32_t> PaintedBoard(const MainWindow& form) {
    RECT r{};
    GetClientRect(form.Board().Handle(), &r);
    return PaintedInto(r.right, r.bottom, [&](HDC dc) { form.Board().Paint(dc, 0, 0); }).Pixels;
}

// What the board control must show at the form's density: the core's picture
// of the board, with the focus frame on `focus`, scaled by nearest neighbour.
std::vector<std::uint32_t> ExpectedBoard(const MainWindow& form, std::optional<Cell> focus) {
    return tarvex::win32::ScaledDib(board::ComposeBoard(form.TheGame(), focus), BoardRow.Left,
                                    BoardRow.Top, form.Dpi())
        .Pixels;
}

using BoardKeysTest = WindowGameTest;

} // namespace

// The board is the last stop: Tab reaches it from Edit3 and goes on to the
// first stop, Shift+Tab comes back to it from there.
TEST_F(BoardKeysTest, TabReachesTheBoardLastAndShiftTabComesBack) {
    ASSERT_TRUE(W.FocusBoard());
    Windows::Type(VK_TAB);
    EXPECT_EQ(GetFocus(), W.Form1.Control("Button1"));
    Windows::Type(VK_TAB, true);
    EXPECT_EQ(GetFocus(), W.Board());
}

// The arrows walk the cursor over the board and stop at its sides; walking
// presses nothing.
TEST_F(BoardKeysTest, ArrowsMoveTheCursorAndStopAtTheSides) {
    ASSERT_TRUE(W.FocusBoard());
    ASSERT_EQ(W.Form1.Board().Control().Cursor(), board::CursorStart);
    const struct {
        WORD Key;
        int Times;
        Cell Reached;
    } walk[] = {{VK_RIGHT, 5, {11, 8}}, {VK_DOWN, 1, {11, 9}}, {VK_DOWN, 4, {11, 11}},
                {VK_LEFT, 3, {8, 11}},  {VK_UP, 12, {8, 2}},   {VK_LEFT, 9, {2, 2}}};
    for (const auto& step : walk) {
        for (int i = 0; i < step.Times; ++i)
            Windows::Type(step.Key);
        EXPECT_EQ(W.Form1.Board().Control().Cursor(), step.Reached)
            << step.Key << " x " << step.Times;
    }
    EXPECT_EQ(Game.MoveCount, 0);
    EXPECT_EQ(Game.SelectedPiece, 0);
}

// The focus frame shows on the cursor's cell while the board has the focus
// and is gone with it; otherwise the board shows exactly the core's picture.
TEST_F(BoardKeysTest, FocusFrameShowsOnlyWhileTheBoardHasTheFocus) {
    const auto unfocused = ExpectedBoard(W.Form1, std::nullopt);
    EXPECT_EQ(PaintedBoard(W.Form1), unfocused);
    ASSERT_TRUE(W.FocusBoard());
    Windows::Type({VK_LEFT, VK_UP});
    const auto framed = ExpectedBoard(W.Form1, Cell{8, 7});
    EXPECT_NE(framed, unfocused);
    EXPECT_EQ(PaintedBoard(W.Form1), framed);
    Windows::Type(VK_TAB);
    EXPECT_EQ(PaintedBoard(W.Form1), unfocused);
}

// Space on red piece 1 selects it, Enter on a knight's target moves it there
// and the computer answers: the same game as presses in the cells' middles.
TEST_F(BoardKeysTest, SpaceAndEnterPressTheCursorsCellAsTheMouseWould) {
    ASSERT_TRUE(W.FocusBoard());
    Windows::Type(VK_SPACE);
    EXPECT_EQ(Game.SelectedPiece, 1);
    EXPECT_EQ(Game.MoveCount, 0);
    Windows::Type({VK_LEFT, VK_UP, VK_UP});
    Windows::Type(VK_RETURN);
    EXPECT_EQ(Game.MoveCount, 1);
    ASSERT_TRUE(TurnDone());

    Reference.RedPieceClicked(1);
    Reference.BoardClicked(board::CellMiddleX({8, 6}), board::CellMiddleY({8, 6}));
    Reference.TimerTicked();
    EXPECT_EQ(Game.Image, Reference.Image);
    EXPECT_EQ(Game.Image[14], (tarvex::ImageData{268, 214, true}));
    EXPECT_EQ(GetFocus(), W.Board()) << "the board keeps the focus";
}

// Space on a green knight does nothing, not even count a move.
TEST_F(BoardKeysTest, SpaceOnAGreenKnightDoesNothing) {
    ASSERT_TRUE(W.FocusBoard());
    Windows::Type({VK_LEFT, VK_LEFT, VK_LEFT, VK_LEFT, VK_LEFT, VK_UP, VK_UP, VK_UP});
    ASSERT_EQ(W.Form1.Board().Control().Cursor(), (Cell{4, 5}));
    Windows::Type(VK_SPACE);
    EXPECT_EQ(Game.MoveCount, 0);
    EXPECT_FALSE(Game.Timer1.Enabled);
}

// A press on the board takes the focus and puts the cursor on the pressed
// cell, without the frame until a key is used: Space after mouse play acts on
// the board, not on the New button that had the focus.
TEST_F(BoardKeysTest, APressTakesTheFocusForTheKeysThatFollow) {
    ASSERT_EQ(GetFocus(), W.Form1.Control("Button1"));
    const Cell knight4{9, 9};
    W.Press(
        {BoardRow.Left + board::CellMiddleX(knight4), BoardRow.Top + board::CellMiddleY(knight4)});
    EXPECT_EQ(Game.SelectedPiece, 4);
    EXPECT_EQ(GetFocus(), W.Board());
    EXPECT_EQ(W.Form1.Board().Control().Cursor(), knight4);
    EXPECT_EQ(PaintedBoard(W.Form1), ExpectedBoard(W.Form1, std::nullopt)) << "no frame yet";

    Windows::Type({VK_UP, VK_UP, VK_LEFT});
    EXPECT_EQ(PaintedBoard(W.Form1), ExpectedBoard(W.Form1, Cell{8, 7}));
    const auto before = Game.Image;
    Windows::Type(VK_SPACE);
    EXPECT_EQ(Game.MoveCount, 1) << "Space moved the knight, no new game began";
    EXPECT_NE(Game.Image, before);
    ASSERT_TRUE(TurnDone());
    Reference.RedPieceClicked(4);
    Reference.BoardClicked(board::CellMiddleX({8, 7}), board::CellMiddleY({8, 7}));
    Reference.TimerTicked();
    EXPECT_EQ(Game.Image, Reference.Image);

    // A press in the margin leaves the cursor where it was.
    W.Press({BoardRow.Left + 5, BoardRow.Top + 5});
    EXPECT_EQ(W.Form1.Board().Control().Cursor(), (Cell{8, 7}));
    EXPECT_EQ(PaintedBoard(W.Form1), ExpectedBoard(W.Form1, std::nullopt));
}
