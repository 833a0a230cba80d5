// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardControl.h"
#include "CellState.h"
#include "GameFixture.h"
#include "board/Descriptions.h"

#include <gtest/gtest.h>

namespace tarvex::testing {
namespace {

using board::BoardKey;
using layout::Command;

// A key on the board control as a window plays it: the press of Space or
// Enter runs. True when the press runs a command.
bool PressKey(Game& game, Cell& cursor, BoardKey key) {
    // An arrow changes `cursor` through the reference and leaves nothing to run, while Space or
    // Enter may return an event for the cell under the cursor. The tests rely on the moved cursor
    // carrying over from one call to the next.
    const auto press = board::PressKey(game, cursor, key);
    if (press)
        layout::RunEvent(game, *press);
    // An empty result and an event whose command is None both count as nothing run, so a caller
    // need not tell them apart.
    return press && press->What != Command::None;
}

// The suite takes its set-up from GameFixture. The name hides nothing the tests need, because the
// control and its helpers are reached through the board namespace.
class BoardControl : public GameFixture {};

// Presses are tested against the rectangle of a picture, not its visible pixels, and a press that
// meets no picture goes to the board with its own coordinates.
TEST_F(BoardControl, APressGoesToTheUppermostPictureAndToTheBoardOnlyWhereNoneIs) {
    const Cell red{9, 8};   // red piece 1 at the start
    const Cell green{2, 2}; // image 2
    struct Case {
        const char* Where;
        std::int32_t X, Y;
        // A default event, written {} in a case, stands for a press that a picture takes without
        // any click to run.
        layout::WindowEvent Expected;
    };
    // Cell (9, 8) starts at (300, 260) on the board. Its picture starts at the same left edge but
    // two pixels lower, so redY + 2 is the picture's first row and redY + 1 still belongs to the
    // board.
    const std::int32_t redX = CellLeftOf(red.Col), redY = CellTopOf(red.Row);
    const Case cases[] = {
        {"middle of a red knight",
         board::CellMiddleX(red),
         board::CellMiddleY(red),
         {Command::RedPieceClicked, 1, 0}},
        {"a red knight's transparent corner", redX, redY + 2, {Command::RedPieceClicked, 1, 0}},
        {"the strip of an occupied cell right of its picture",
         redX + 36,
         redY + 20,
         {Command::BoardClicked, redX + 36, redY + 20}},
        {"the top row of an occupied cell",
         redX + 10,
         redY + 1,
         {Command::BoardClicked, redX + 10, redY + 1}},
        {"a green knight", board::CellMiddleX(green), board::CellMiddleY(green), {}},
        {"an empty cell",
         board::CellMiddleX({6, 6}),
         board::CellMiddleY({6, 6}),
         {Command::BoardClicked, board::CellMiddleX({6, 6}), board::CellMiddleY({6, 6})}},
        {"the margin", 3, 430, {Command::BoardClicked, 3, 430}},
    };
    // PressAt only works out the event and runs nothing, so every case sees the same start
    // position.
    for (const Case& c : cases)
        EXPECT_EQ(board::PressAt(game, c.X, c.Y), c.Expected) << c.Where;

    // A shown crossed-out mark takes the press; a hidden one lets it through.
    const Cell marked{6, 6};
    // With both marks still hidden, the press on (6, 6) reaches the board. This is the baseline
    // for the same press below.
    EXPECT_EQ(board::PressAt(game, board::CellMiddleX(marked), board::CellMiddleY(marked)).What,
              Command::BoardClicked);
    // Only the picture is placed and the grids are left alone, so the changed result must come
    // from the pictures.
    game.Image[ColumnMarkImage] = PieceImageOn(marked);
    EXPECT_EQ(board::PressAt(game, board::CellMiddleX(marked), board::CellMiddleY(marked)),
              layout::WindowEvent{});
}

// The cursor stays within columns and rows 2 to 11, the playable cells. A step past a side returns
// the cell unchanged instead of wrapping round.
TEST_F(BoardControl, ArrowKeysStopAtTheSidesOfTheBoard) {
    EXPECT_EQ(board::CursorMoved({2, 5}, BoardKey::Left), (Cell{2, 5}));
    EXPECT_EQ(board::CursorMoved({11, 5}, BoardKey::Right), (Cell{11, 5}));
    EXPECT_EQ(board::CursorMoved({4, 2}, BoardKey::Up), (Cell{4, 2}));
    EXPECT_EQ(board::CursorMoved({4, 11}, BoardKey::Down), (Cell{4, 11}));
    EXPECT_EQ(board::CursorMoved({4, 4}, BoardKey::Down), (Cell{4, 5}));
    // Press is not an arrow, so it leaves the cursor where it is.
    EXPECT_EQ(board::CursorMoved({4, 4}, BoardKey::Press), (Cell{4, 4}));
    Cell cursor = board::CursorStart;
    // From row 8 six presses reach row 2, and the other fourteen must hold the cursor there
    // without changing its column.
    for (int i = 0; i < 20; ++i)
        PressKey(game, cursor, BoardKey::Up);
    EXPECT_EQ(cursor, (Cell{9, 2}));
}

// Keys alone make a move: walk to a red knight, press, walk to a knight's
// step away, press; the computer then answers as it does a click.
TEST_F(BoardControl, KeysSelectAndMoveARedKnightLikeTheMouse) {
    Cell cursor = board::CursorStart; // (9, 8): red piece 1
    EXPECT_TRUE(PressKey(game, cursor, BoardKey::Press));
    EXPECT_EQ(game.SelectedPiece, 1);
    EXPECT_EQ(board::DescribeCell(game, cursor), "red knight 1, selected");
    // A copy taken after the selection, so the later difference comes from the move and not from
    // selecting.
    const Images before = game.Image;
    // Two cells up and one to the left take the cursor from (9, 8) through (9, 7) and (9, 6) to
    // (8, 6), a knight's step.
    PressKey(game, cursor, BoardKey::Up);
    PressKey(game, cursor, BoardKey::Up);
    PressKey(game, cursor, BoardKey::Left); // (8, 6): step 1
    EXPECT_TRUE(PressKey(game, cursor, BoardKey::Press));
    // The move must fill the new cell and empty the old one together, or the grid would hold the
    // knight twice or not at all.
    EXPECT_EQ(game.CellState.At(8, 6), csHuman);
    EXPECT_EQ(game.CellState.At(9, 8), csEmpty);
    // The computer's turn is only pending here. No tick is run, so the checks below see the
    // player's move alone.
    EXPECT_TRUE(game.Timer1.Enabled);
    EXPECT_NE(before, game.Image);
    // The word "selected" is gone, so a completed move also ends the selection.
    EXPECT_EQ(board::DescribeCell(game, cursor), "red knight 1");
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(BoardControl, APressPutsTheCursorOnThePressedSquareAndAMarginPressLeavesIt) {
    // The cursor's cell before each press. It differs from every pressed cell, so a result of (5,
    // 5) can only mean that the cursor was left alone.
    const Cell at{5, 5};
    struct Case {
        std::int32_t X, Y;
        Cell Expected;
    };
    // The first three presses hit the middle, the first pixel and the last pixel of a square. The
    // last four miss the cells by the left, top, right and bottom side in turn, each with the
    // other coordinate still inside a cell.
    const Case cases[] = {
        {board::CellMiddleX({2, 2}), board::CellMiddleY({2, 2}), {2, 2}},
        {board::CellSquareLeft({11, 11}), board::CellSquareTop({11, 11}), {11, 11}},
        {board::CellSquareLeft({7, 3}) + board::CellSquareSize - 1,
         board::CellSquareTop({7, 3}) + board::CellSquareSize - 1,
         {7, 3}},
        {board::CellSquareLeft({2, 2}) - 1, board::CellMiddleY({2, 2}), at},
        {board::CellMiddleX({2, 2}), board::CellSquareTop({2, 2}) - 1, at},
        {board::CellSquareLeft({11, 2}) + CellPixels, board::CellMiddleY({11, 2}), at},
        {board::CellMiddleX({2, 11}), BoardHeight - 1, at},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board::CursorAfterPress(at, c.X, c.Y), c.Expected) << c.X << ", " << c.Y;
}

TEST_F(BoardControl, PressingAGreenKnightDoesNothingAndAnEmptyCellIsAMove) {
    // A green knight stands on (2, 2) at the start, so the press must neither run a command nor
    // start the computer's turn.
    Cell cursor{2, 2};
    EXPECT_FALSE(PressKey(game, cursor, BoardKey::Press));
    EXPECT_FALSE(game.Timer1.Enabled);
    cursor = {6, 6};
    EXPECT_TRUE(PressKey(game, cursor, BoardKey::Press));
    EXPECT_TRUE(game.Timer1.Enabled); // every board click counts as a move
}

TEST_F(BoardControl, CellsAreDescribedByWhatTheirPicturesShow) {
    EXPECT_EQ(board::DescribeCell(game, {11, 11}), "red knight 12");
    EXPECT_EQ(board::DescribeCell(game, {4, 5}), "green knight");
    EXPECT_EQ(board::DescribeCell(game, {6, 6}), "empty");
    // CellState still has (6, 6) as it was, so the new description comes from the shown mark.
    game.Image[RowMarkImage] = PieceImageOn({6, 6});
    EXPECT_EQ(board::DescribeCell(game, {6, 6}), "crossed out");
    // Spoken columns and rows count from 1 while the playable cells start at 2, so each number is
    // one less than in the Cell: (11, 10) becomes column 10, row 9.
    EXPECT_EQ(board::CellName({2, 2}), "column 1, row 1");
    EXPECT_EQ(board::CellName({11, 10}), "column 10, row 9");
}

TEST_F(BoardControl, TheBoardShowsThePicturesAboveThePaintedBoardAndTheFocusFrame) {
    const Canvas plain = board::ComposeBoard(game, std::nullopt);
    const Cell red{9, 8};
    // The knight's fill, its transparent corner, and an empty cell.
    EXPECT_EQ(plain.Pixel(board::CellMiddleX(red), board::CellMiddleY(red)), clFuchsia);
    // Two rows below the cell's top is the first row of the picture, where the transparent corner
    // must let the painted board through.
    EXPECT_EQ(plain.Pixel(CellLeftOf(red.Col), CellTopOf(red.Row) + 2),
              game.Image1Canvas.Pixel(CellLeftOf(red.Col), CellTopOf(red.Row) + 2));
    EXPECT_EQ(plain.Pixel(board::CellMiddleX({6, 6}), board::CellMiddleY({6, 6})),
              game.Image1Canvas.Pixel(board::CellMiddleX({6, 6}), board::CellMiddleY({6, 6})));
    // Hidden marks are not drawn: apart from the pieces, the board is the painted one.
    std::int32_t differing = 0;
    // Image1Canvas holds the painting without the pieces, so a composed board that drew no piece
    // would give a count of zero.
    for (std::int32_t y = 0; y < BoardHeight; ++y)
        for (std::int32_t x = 0; x < BoardWidth; ++x)
            differing += plain.Pixel(x, y) != game.Image1Canvas.Pixel(x, y);
    EXPECT_GT(differing, 0);

    const Cell focus{6, 6};
    const Canvas framed = board::ComposeBoard(game, focus);
    const std::int32_t left = board::CellSquareLeft(focus), top = board::CellSquareTop(focus);
    // From the outside in, the frame is one white, two black and one white pixel wide. Ten pixels
    // down the side keeps the samples clear of the corners.
    EXPECT_EQ(framed.Pixel(left, top + 10), clWhite);
    EXPECT_EQ(framed.Pixel(left + 1, top + 10), clBlack);
    EXPECT_EQ(framed.Pixel(left + 2, top + 10), clBlack);
    EXPECT_EQ(framed.Pixel(left + 3, top + 10), clWhite);
    // The second row from the bottom is black, as the second column from the left is, so the bands
    // mirror on the opposite side.
    EXPECT_EQ(framed.Pixel(left + 10, top + board::CellSquareSize - 2), clBlack);
    // Nothing outside the frame changes; the grid lines around it stay.
    EXPECT_EQ(framed.Pixel(left - 1, top + 10), plain.Pixel(left - 1, top + 10));
    // The first pixel past the square on the right, which the frame must not reach.
    EXPECT_EQ(framed.Pixel(left + board::CellSquareSize, top + 10),
              plain.Pixel(left + board::CellSquareSize, top + 10));
    // Ten pixels in from both sides lies inside the frame, so the cell's own content must stay
    // visible.
    EXPECT_EQ(framed.Pixel(left + 10, top + 10), plain.Pixel(left + 10, top + 10));
}

} // namespace
} // namespace tarvex::testing
