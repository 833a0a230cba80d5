// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"
#include "layout/WindowEvents.h"

#include "Cell.h"
#include "WinText.h"
#include "layout/MainWindowLayout.h"

#include <gtest/gtest.h>

namespace layout = tarvex::layout;
using tarvex::BoardLeft;
using tarvex::BoardTop;

namespace {

// The middle of a piece on cell (col, row), in client pixels.
POINT PieceAt(std::int32_t col, std::int32_t row) {
    return {tarvex::PieceLeft(col) + 17, tarvex::PieceTop(row) + 17};
}

// A point of the board, given in board pixels, in client pixels.
POINT OnBoard(std::int32_t x, std::int32_t y) {
    return {BoardLeft + x, BoardTop + y};
}

// Problems of the painted client area, looked at in layout pixels: board
// pixels that no shown image covers must be the game's bitmap, and every
// shown image must show its fill.
std::vector<std::string> PaintingProblems(const MainWindow& form) {
    const tarvex::Game& game = form.TheGame();
    const Shot shot = InLayoutPixels(PaintedClient(form), form.Dpi());
    std::vector<bool> covered(static_cast<std::size_t>(shot.Width * shot.Height));
    std::vector<std::string> problems;
    for (const auto& row : layout::MainControls) {
        if (!row.PlacedByGame || !game.Image[static_cast<std::size_t>(row.ImageNumber)].Visible)
            continue;
        const auto& place = game.Image[static_cast<std::size_t>(row.ImageNumber)];
        const tarvex::Color fill = row.Picture == layout::PictureKind::GreenKnight ? tarvex::clLime
                                   : row.Picture == layout::PictureKind::RedKnight
                                       ? tarvex::clFuchsia
                                       : tarvex::clMaroon;
        int filled = 0;
        for (int y = place.Top; y < place.Top + row.Height; ++y)
            for (int x = place.Left; x < place.Left + row.Width; ++x) {
                covered[static_cast<std::size_t>(y * shot.Width + x)] = true;
                filled += shot.At(x, y) == Rgb(fill) ? 1 : 0;
            }
        if (filled < 40)
            problems.push_back(std::string(row.Name) + " does not show");
    }
    int wrong = 0;
    for (int y = 0; y < tarvex::BoardHeight; ++y)
        for (int x = 0; x < tarvex::BoardWidth; ++x)
            if (!covered[static_cast<std::size_t>((BoardTop + y) * shot.Width + BoardLeft + x)] &&
                shot.At(BoardLeft + x, BoardTop + y) != Rgb(game.Image1Canvas.Pixel(x, y)))
                ++wrong;
    if (wrong > 0)
        problems.push_back(std::to_string(wrong) + " board pixels differ from the bitmap");
    return problems;
}

using PlayTest = WindowGameTest;

} // namespace

TEST_F(PlayTest, StartShowsTheFirstGameOnTheBoardInGray) {
    EXPECT_EQ(Game.Activated, 1);
    EXPECT_EQ(Game.BoardColor, 2);
    EXPECT_TRUE(PaintingProblems(W.Form1).empty());
    for (const char* counter : {"Edit1", "Edit2", "Edit3"})
        EXPECT_EQ(tarvex::win32::WindowText(W.Form1.Control(counter)), "0");
}

// A press on red piece 1 selects it, a right-button press on a knight target
// moves it there; the timer then runs the computer's answer, and the window
// shows both moves.
TEST_F(PlayTest, MoveWithTheMouseAndTheComputersAnswer) {
    const auto start = Game.Image;
    W.Press(PieceAt(9, 8));
    EXPECT_EQ(Game.SelectedPiece, 1);
    W.Press(OnBoard(270, 190), WM_RBUTTONDOWN);
    EXPECT_EQ(Game.Image[14], (tarvex::ImageData{268, 214, true}));
    EXPECT_EQ(Game.MoveCount, 1);
    ASSERT_TRUE(TurnDone());

    Reference.RedPieceClicked(1);
    Reference.BoardClicked(270, 190);
    Reference.TimerTicked();
    EXPECT_EQ(Game.Image, Reference.Image);
    EXPECT_EQ(Game.ComputerMoved, 1);
    int moved = 0;
    for (std::int32_t n = tarvex::FirstGreenImage; n <= tarvex::LastGreenImage; ++n)
        moved += Game.Image[static_cast<std::size_t>(n)] != start[static_cast<std::size_t>(n)];
    EXPECT_EQ(moved, 1) << "one green piece answered";
    const auto problems = PaintingProblems(W.Form1);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Presses on a green piece or a crossed-out mark change nothing, not even the
// move count; a mark above a red piece takes the press before the piece.
TEST_F(PlayTest, GreenPiecesAndMarksTakePressesThatDoNothing) {
    W.Press(PieceAt(2, 2));
    W.Press(PieceAt(4, 5), WM_MBUTTONDOWN);
    Game.Image[tarvex::ColumnMarkImage] = {tarvex::PieceLeft(11), tarvex::PieceTop(11), true};
    W.Press(PieceAt(11, 11));
    EXPECT_EQ(Game.MoveCount, 0);
    EXPECT_EQ(Game.SelectedPiece, 0);
    EXPECT_FALSE(Game.Timer1.Enabled);
}

// A press on the board that lands in no cell still counts as a move and gives
// the computer its turn.
TEST_F(PlayTest, BoardPressInTheMarginCountsAsAMove) {
    W.Press(PieceAt(9, 8));
    W.Press(OnBoard(60, 100));
    EXPECT_EQ(Game.MoveCount, 1);
    EXPECT_TRUE(TurnDone());
    W.Press(OnBoard(270, 190));
    EXPECT_EQ(Game.Image[14], (tarvex::ImageData{268, 214, true})) << "the selection held";
}

// Eleven presses that move nothing lose the game: the result shows in a
// message box with the program's title, and the losses counter shows 1.
TEST_F(PlayTest, ResultShowsInAMessageBoxAndCounts) {
    MessageBoxCloser closer(
        [&] { EXPECT_FALSE(Game.Timer1.Enabled) << "no turn runs while the box is open"; });
    for (int click = 0; click < 11; ++click) {
        W.Press(OnBoard(5, 5));
        ASSERT_TRUE(TurnDone());
    }
    ASSERT_TRUE(PumpUntil([&] { return !closer.Texts.empty(); }));
    EXPECT_EQ(closer.Texts, std::vector<std::string>{"You have lost"});
    EXPECT_EQ(closer.Titles, std::vector<std::string>{std::string(layout::ApplicationTitle)});
    EXPECT_EQ(tarvex::win32::WindowText(W.Form1.Control("Edit2")), "1");
}

// A colour scheme repaints the board at once and leaves every piece where it
// is; New keeps the scheme.
TEST_F(PlayTest, ColourSchemeRepaintsTheBoard) {
    W.Press(PieceAt(9, 8));
    W.Press(OnBoard(270, 190));
    ASSERT_TRUE(TurnDone());
    const auto pieces = Game.Image;
    for (const char* item : {"Li1", "Dark1", "Light1", "Dark1"}) {
        W.Choose(item);
        EXPECT_EQ(Game.Image, pieces);
        const auto problems = PaintingProblems(W.Form1);
        EXPECT_TRUE(problems.empty()) << item << ": " << problems.front();
    }
    W.Click(W.Form1.Control("Button1"));
    EXPECT_EQ(Game.BoardColor, 3);
    EXPECT_EQ(Game.Image[14], Reference.Image[14]);
    EXPECT_TRUE(PaintingProblems(W.Form1).empty());
}
