// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellState.h"
#include "GameFixture.h"
#include "board/BoardControl.h"
#include "layout/Commands.h"
#include "tables/MarkPaths.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tarvex::layout {
// Failures name the event as the driver spells it: "select 1", "click 215 199".
static void PrintTo(const WindowEvent& event, std::ostream* os) {
    const CommandRow* row = RowOf(event.What);
    if (row == nullptr)
        *os << "nothing";
    else if (row->Arguments == 1)
        *os << row->ScriptWord << ' ' << event.A;
    else
        *os << row->ScriptWord << ' ' << event.A << ' ' << event.B;
}
} // namespace tarvex::layout

namespace tarvex::testing {
namespace {

using layout::Command;
using layout::WindowEvent;

// A picture on a cell covers 35 x 35 board pixels from the cell's corner
// (CellLeft, CellTop + 2): its last column is 34 pixels right of its first,
// its last row 34 below its first.
constexpr std::int32_t PictureTopBelowCorner = 2;
constexpr std::int32_t PictureLast = 34;

// A point beside or on an edge of a picture, from its top-left pixel, and
// whether the picture owns it.
struct EdgePoint {
    const char* Where;
    std::int32_t DX, DY;
    bool OnPicture;
};
constexpr std::int32_t Mid = PictureLast / 2;
constexpr EdgePoint EdgePoints[] = {
    {"first column", 0, Mid, true},
    {"left of the first column", -1, Mid, false},
    {"last column", PictureLast, Mid, true},
    {"right of the last column", PictureLast + 1, Mid, false},
    {"first row", Mid, 0, true},
    {"above the first row", Mid, -1, false},
    {"last row", Mid, PictureLast, true},
    {"below the last row", Mid, PictureLast + 1, false},
    {"top-left corner", 0, 0, true},
    {"outside the top-left corner", -1, -1, false},
    {"bottom-right corner", PictureLast, PictureLast, true},
    {"outside the bottom-right corner", PictureLast + 1, PictureLast + 1, false},
    {"top-right corner", PictureLast, 0, true},
    {"bottom-left corner", 0, PictureLast, true},
};

// The pictures a press can meet, each alone on an empty board, and what a
// press on it is: a red knight selects itself; a green knight or a shown mark
// takes the press and runs nothing.
struct PictureCase {
    const char* Name;
    std::int32_t Image;
    Cell At;
    WindowEvent OnPicture;
};
const PictureCase Pictures[] = {
    {"red knight 1", RedImageOf(1), {6, 6}, {Command::RedPieceClicked, 1, 0}},
    {"red knight 12 in the bottom-right corner",
     RedImageOf(12),
     {11, 11},
     {Command::RedPieceClicked, 12, 0}},
    {"a green knight", FirstGreenImage, {6, 6}, {}},
    {"a green knight in the top-left corner", LastGreenImage, {2, 2}, {}},
    {"the column mark", ColumnMarkImage, {5, 3}, {}},
    {"the row mark", RowMarkImage, {3, 6}, {}},
};

class PressEdges : public GameFixture {
  protected:
    // Empties the board and hides both marks, then shows the one picture.
    void ShowAlone(std::int32_t image, Cell at) {
        ClearBoard();
        game.Image[ColumnMarkImage].Visible = false;
        game.Image[RowMarkImage].Visible = false;
        game.Image[static_cast<std::size_t>(image)] = PieceImageOn(at);
    }
};

// Which picture, or the board, owns each edge of a knight's or a mark's
// picture: the picture owns its first and last column and row, the board the
// pixel beyond each.
TEST_F(PressEdges, APictureOwnsItsEdgesAndTheBoardThePixelsBeyondThem) {
    for (const PictureCase& picture : Pictures) {
        ShowAlone(picture.Image, picture.At);
        const std::int32_t left = CellLeftOf(picture.At.Col);
        const std::int32_t top = CellTopOf(picture.At.Row) + PictureTopBelowCorner;
        for (const EdgePoint& p : EdgePoints) {
            const std::int32_t x = left + p.DX, y = top + p.DY;
            const WindowEvent expected =
                p.OnPicture ? picture.OnPicture : WindowEvent{Command::BoardClicked, x, y};
            EXPECT_EQ(board::PressAt(game, x, y), expected)
                << picture.Name << ", " << p.Where << " (" << x << ", " << y << ")";
        }
    }
}

// A crossed-out mark stands on the cell, so a red knight may not enter it,
// even by the strip of the cell's window that the mark's picture leaves to the
// board. Each cell of each mark's path, through the strip's four sides.
TEST_F(PressEdges, NoRedKnightEntersTheCellOfAShownMark) {
    struct StripPoint {
        const char* Where;
        std::int32_t DX, DY; // from the cell's corner (CellLeft, CellTop)
    };
    const StripPoint strip[] = {
        {"the window's top row", 10, 1},
        {"the strip right of the picture", 36, 20},
        {"the window's top-right corner", 37, 1},
        {"the window's bottom row", 10, 38},
    };
    // Presses as the player makes them: select the knight on its picture, then
    // press the cell's strip; true when both presses reached what they should.
    const auto tryMove = [this](Cell from, std::int32_t x, std::int32_t y) {
        const WindowEvent select =
            board::PressAt(game, CellLeftOf(from.Col) + 17, CellTopOf(from.Row) + 17);
        if (select != WindowEvent{Command::RedPieceClicked, 1, 0})
            return false;
        layout::RunEvent(game, select);
        const WindowEvent press = board::PressAt(game, x, y);
        if (press != WindowEvent{Command::BoardClicked, x, y})
            return false;
        layout::RunEvent(game, press);
        return true;
    };
    for (const auto& path : tables::MarkPaths)
        for (const auto& stop : path.Stops) {
            const Cell from{stop.At.Col + 1, stop.At.Row + 2}; // knight step 1 away
            for (const StripPoint& s : strip) {
                SCOPED_TRACE(::testing::Message() << "Image" << path.Image << " on (" << stop.At.Col
                                                  << ", " << stop.At.Row << "), " << s.Where);
                const std::int32_t x = CellLeftOf(stop.At.Col) + s.DX;
                const std::int32_t y = CellTopOf(stop.At.Row) + s.DY;

                // Shown, the mark refuses the move; hidden, it lets the same
                // presses make it.
                for (const bool shown : {true, false}) {
                    SCOPED_TRACE(shown ? "the mark shown" : "the mark hidden");
                    ClearBoard();
                    PlaceRed(1, from);
                    game.Image[ColumnMarkImage].Visible = false;
                    game.Image[RowMarkImage].Visible = false;
                    game.Image[static_cast<std::size_t>(path.Image)] = {
                        PieceLeft(stop.At.Col), PieceTop(stop.At.Row), shown};
                    game.CellPiece[stop.At] = shown ? MarkPiece : 0;
                    if (!tryMove(from, x, y)) {
                        ADD_FAILURE() << "a press missed the knight or the cell's strip";
                        continue;
                    }
                    const Cell standsOn = shown ? from : stop.At;
                    EXPECT_EQ(game.KnightDir, shown ? 0 : 1);
                    EXPECT_EQ(game.CellState[stop.At], shown ? csEmpty : csHuman);
                    EXPECT_EQ(game.CellState[from], shown ? csHuman : csEmpty);
                    EXPECT_EQ(game.Image[RedImageOf(1)], PieceImageOn(standsOn));
                }
            }
        }
}

} // namespace
} // namespace tarvex::testing
