// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "board/BoardControl.h"
#include "layout/InfoDialogLayout.h"
#include "layout/MainWindowLayout.h"
#include "layout/Scaling.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace board = tarvex::board;
namespace layout = tarvex::layout;

namespace {

constexpr const layout::Control& BoardRow = layout::MainControls[0];

RECT PlaceIn(HWND parent, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The board control and a button stand at their places scaled to `dpi`, the
// button's font is scaled, and the board's pixels are the core's picture
// scaled by nearest neighbour.
void ExpectLaidOutAt(const Windows& w, std::int32_t dpi) {
    SCOPED_TRACE(dpi);
    ASSERT_EQ(w.Dpi(), dpi);
    RECT client{};
    GetClientRect(w.Main(), &client);
    EXPECT_EQ(client.right, Scaled(layout::MainContentWidth, dpi));
    const RECT boardPlace = PlaceIn(w.Main(), w.Board());
    EXPECT_EQ(boardPlace.left, Scaled(BoardRow.Left, dpi));
    EXPECT_EQ(boardPlace.top, Scaled(BoardRow.Top, dpi));
    EXPECT_EQ(boardPlace.right, Scaled(BoardRow.Left + BoardRow.Width, dpi));
    EXPECT_EQ(boardPlace.bottom, Scaled(BoardRow.Top + BoardRow.Height, dpi));
    const RECT exitPlace = PlaceIn(w.Main(), w.Form1.Control("Button2"));
    EXPECT_EQ(exitPlace.left, Scaled(456, dpi));
    EXPECT_EQ(exitPlace.bottom, Scaled(400 + 25, dpi));
    LOGFONTW font{};
    GetObjectW(
        reinterpret_cast<HGDIOBJ>(SendMessageW(w.Form1.Control("Button2"), WM_GETFONT, 0, 0)),
        sizeof(font), &font);
    EXPECT_EQ(font.lfHeight, -layout::PixelHeightOf(layout::WindowFont, dpi));

    const Shot shot = PaintedClient(w.Form1);
    const auto expected = tarvex::win32::ScaledDib(board::ComposeBoard(w.Form1.TheGame(), {}),
                                                   BoardRow.Left, BoardRow.Top, dpi);
    int wrong = 0;
    for (int y = 0; y < expected.Height; ++y)
        for (int x = 0; x < expected.Width; ++x)
            wrong += shot.At(boardPlace.left + x, boardPlace.top + y) !=
                     expected.Pixels[static_cast<std::size_t>(y * expected.Width + x)];
    EXPECT_EQ(wrong, 0) << "board pixels differ from the scaled picture";

    GetClientRect(w.Info(), &client);
    EXPECT_EQ(client.right, Scaled(layout::InfoDialog.ClientWidth, dpi));
    EXPECT_EQ(client.bottom, Scaled(layout::InfoDialog.ClientHeight, dpi));
}

// A press at the scaled middle of red piece 1 selects it, one at the scaled
// first pixel inside the window of cell (8, 6) moves it there: a press that
// came back one board pixel off would miss the cell.
void ExpectPressesLandOnTheirCells(Windows& w) {
    tarvex::Game& game = w.Form1.TheGame();
    w.Press({tarvex::PieceLeft(9) + 17, tarvex::PieceTop(8) + 17});
    EXPECT_EQ(game.SelectedPiece, 1);
    w.Press({tarvex::BoardLeft + tarvex::CellLeftOf(8) + 1,
             tarvex::BoardTop + tarvex::CellTopOf(6) + 1});
    EXPECT_EQ(game.Image[14], (tarvex::ImageData{268, 214, true}));
    EXPECT_TRUE(PumpUntil([&] { return !game.Timer1.Enabled; }));
}

} // namespace

// The program (and this test, which carries its manifest) is aware of each
// monitor's density, and its windows are laid out for the display's; the
// test command runs this at 96, 120 and 144 dots per inch (TARVEX_TEST_DPI).
TEST(DpiTest, WindowsAreLaidOutForTheDisplaysDensity) {
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
    Windows w;
    EXPECT_EQ(w.Dpi(), static_cast<std::int32_t>(GetDpiForSystem()));
    if (const char* expected = std::getenv("TARVEX_TEST_DPI")) {
        EXPECT_EQ(w.Dpi(), std::atoi(expected));
    }
    ExpectLaidOutAt(w, w.Dpi());
    ExpectPressesLandOnTheirCells(w);
}

// Moved to a monitor of 100, 125, 150 or 200 %, the windows are laid out anew
// there, and presses still land on their cells.
TEST(DpiTest, EachDensityLaysTheWindowsOutAnew) {
    Windows w;
    const std::int32_t original = w.Dpi();
    for (const std::int32_t dpi : {120, 144, 192, 96, original}) {
        for (HWND window : {w.Main(), w.Info()}) {
            RECT suggested{};
            GetWindowRect(window, &suggested);
            SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                         reinterpret_cast<LPARAM>(&suggested));
        }
        ExpectLaidOutAt(w, dpi);
        Windows::Click(w.Form1.Control("Button1")); // a new game
        ExpectPressesLandOnTheirCells(w);
    }
}
