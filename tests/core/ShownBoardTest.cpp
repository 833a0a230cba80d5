// SPDX-License-Identifier: GPL-3.0-or-later
// The board drawn for a screen: as large as the room allows, every grid line
// one width and every square one size on the screen, and every screen pixel
// showing, and pressing, one board pixel.
#include "board/ShownBoard.h"

#include "GameFixture.h"
#include "board/BoardPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvex::testing {
namespace {

using board::BoardArea;
using board::ShownAxis;
using board::ShownBoard;

// The room a phone's page gives the board, in CSS pixels: the screen's
// width less the page's margin; the device's pixel ratio and the fewest
// device pixels that make whole CSS pixels; and the smallest square the
// board must give, in CSS pixels.
struct Room {
    const char* Screen;
    double Ratio;
    std::int32_t Step;
    std::int32_t CssWidth;
    std::int32_t CssHeight;
    double SmallestSquare;
};
constexpr Room Rooms[] = {
    {"390 wide at 1", 1.0, 1, 366, 776, 32},        {"390 wide at 1.5", 1.5, 3, 366, 776, 32},
    {"390 wide at 2", 2.0, 2, 366, 776, 32},        {"390 wide at 2.625", 2.625, 21, 366, 776, 32},
    {"390 wide at 3", 3.0, 3, 366, 776, 32},        {"390 wide at 4", 4.0, 4, 366, 776, 32},
    {"412 wide at 2.625", 2.625, 21, 388, 847, 32}, {"320 x 480 at 2", 2.0, 2, 296, 412, 26},
    {"320 x 480 at 3", 3.0, 3, 296, 412, 26},       {"844 x 390 at 3", 3.0, 3, 508, 322, 26},
};

ShownBoard Fit(const Room& room) {
    return ShownBoard::Fitting(static_cast<std::int32_t>(room.CssWidth * room.Ratio),
                               static_cast<std::int32_t>(room.CssHeight * room.Ratio), room.Step);
}

// The runs of one colour along a row of a drawn board.
std::vector<std::pair<Color, std::int32_t>> Runs(const std::vector<Color>& pixels,
                                                 std::int32_t width, std::int32_t y) {
    std::vector<std::pair<Color, std::int32_t>> runs;
    for (std::int32_t x = 0; x < width; ++x) {
        const Color c = pixels[static_cast<std::size_t>(y * width + x)];
        if (runs.empty() || runs.back().first != c)
            runs.push_back({c, 0});
        ++runs.back().second;
    }
    return runs;
}

class ShownBoardTest : public GameFixture {};

TEST_F(ShownBoardTest, WithoutARoomTheBoardIsShownAtItsOwnSize) {
    const ShownBoard shown = ShownBoard::Fitting(0, 0);
    ASSERT_EQ(shown.Width(), BoardWidth);
    ASSERT_EQ(shown.Height(), BoardHeight);
    const Canvas board = board::ComposeBoard(game, std::nullopt);
    std::vector<Color> pixels;
    shown.Draw(board, pixels);
    EXPECT_EQ(pixels, board.Pixels());
}

TEST_F(ShownBoardTest, OnEveryPhoneTheBoardFillsTheRoomWithCrispLines) {
    ClearBoard();
    const Canvas board = board::ComposeBoard(game, std::nullopt);
    for (const Room& room : Rooms) {
        SCOPED_TRACE(room.Screen);
        const ShownBoard shown = Fit(room);
        EXPECT_LE(shown.Width(), room.CssWidth * room.Ratio);
        EXPECT_LE(shown.Height(), room.CssHeight * room.Ratio);
        EXPECT_EQ(shown.Width() % room.Step, 0);
        EXPECT_EQ(shown.Height() % room.Step, 0);
        // Within a cell's width of the room on its tighter side.
        const double cell = (shown.Across().LineWidth() + shown.Across().SquareSide()) / room.Ratio;
        EXPECT_GE(cell, room.SmallestSquare);
        EXPECT_TRUE(shown.Width() / room.Ratio > room.CssWidth - cell ||
                    shown.Height() / room.Ratio > room.CssHeight - cell);

        // Across the middle of the top row of squares and down the middle of
        // the left column: the margin, then line and square ten times, the
        // last line and the margin, each line and each square as wide as the
        // others.
        std::vector<Color> pixels;
        shown.Draw(board, pixels);
        const std::int32_t middle = CellSquareOrigin + CellSquareSize / 2;
        const auto across = Runs(pixels, shown.Width(), shown.Down().ShownStart(middle));
        ASSERT_EQ(across.size(), 2U * BoardCells + 3U);
        for (std::int32_t k = 0; k <= BoardCells; ++k) {
            const auto& line = across[static_cast<std::size_t>(1 + 2 * k)];
            EXPECT_EQ(line.first, clBlack);
            EXPECT_EQ(line.second, shown.Across().LineWidth()) << "line " << k;
            if (k < BoardCells) {
                EXPECT_EQ(across[static_cast<std::size_t>(2 + 2 * k)].second,
                          shown.Across().SquareSide())
                    << "square " << k;
            }
        }
        EXPECT_EQ(shown.Across().LineWidth(), shown.Down().LineWidth());
        EXPECT_EQ(shown.Across().SquareSide(), shown.Down().SquareSide());
    }
}

// A screen pixel is pressed as the board pixel it shows, in order across
// the board. Where the board is shown at its own size or larger every board
// pixel shows: the first screen pixel of each shows it, the one before it
// the board pixel before.
TEST(ShownAxisTest, EveryScreenPixelIsPressedAsTheBoardPixelItShows) {
    for (const Room& room : Rooms) {
        SCOPED_TRACE(room.Screen);
        const ShownBoard shown = Fit(room);
        for (const ShownAxis* axis : {&shown.Across(), &shown.Down()}) {
            const std::int32_t length = axis == &shown.Across() ? BoardWidth : BoardHeight;
            EXPECT_EQ(axis->BoardPixelAt(-1), -1);
            EXPECT_EQ(axis->BoardPixelAt(0), 0);
            for (std::int32_t at = 1; at < axis->Length(); ++at) {
                const std::int32_t b = axis->BoardPixelAt(at);
                ASSERT_GE(b, axis->BoardPixelAt(at - 1));
                ASSERT_GE(at, axis->ShownStart(b));
                ASSERT_LT(at, axis->ShownStart(b + 1));
            }
            EXPECT_EQ(axis->BoardPixelAt(axis->Length()), -1);
            EXPECT_EQ(axis->ShownStart(length), axis->Length());
            if (axis->Length() < length)
                continue;
            for (std::int32_t b = 0; b < length; ++b) {
                const std::int32_t at = axis->ShownStart(b);
                ASSERT_EQ(axis->BoardPixelAt(at), b);
                if (b > 0) {
                    ASSERT_EQ(axis->BoardPixelAt(at - 1), b - 1);
                }
            }
        }
    }
}

// A redrawn area of the board is redrawn on the screen whole and alone.
TEST(ShownAxisTest, AnAreaIsTheScreenPixelsThatShowIt) {
    const ShownBoard shown = Fit(Rooms[3]);
    const BoardArea square{CellSquareOrigin + CellPixels, CellSquareOrigin, CellSquareSize,
                           CellSquareSize};
    const BoardArea area = shown.ShownArea(square);
    EXPECT_EQ(shown.Across().BoardPixelAt(area.Left), square.Left);
    EXPECT_EQ(shown.Across().BoardPixelAt(area.Left - 1), square.Left - 1);
    EXPECT_EQ(shown.Across().BoardPixelAt(area.Left + area.Width - 1),
              square.Left + square.Width - 1);
    EXPECT_EQ(shown.Across().BoardPixelAt(area.Left + area.Width), square.Left + square.Width);
    EXPECT_EQ(shown.Down().BoardPixelAt(area.Top), square.Top);
    EXPECT_EQ(shown.Down().BoardPixelAt(area.Top + area.Height), square.Top + square.Height);
    EXPECT_EQ(area.Width, shown.Across().SquareSide());
}

} // namespace
} // namespace tarvex::testing
