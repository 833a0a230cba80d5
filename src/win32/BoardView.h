// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cell.h"
#include "Game.h"
#include "Graphics.h"
#include "board/BoardControl.h"
#include "layout/WindowEvents.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace tarvex::win32 {

class BoardAccessible;
class LiveRegion;

// The board control of the main window: a child window in the board image's
// place that draws the board and the pieces (board::ComposeBoard) scaled to
// the window's density by nearest neighbour, hands a press of any mouse
// button at the board pixel under it to the window as the event it is
// (board::PressAt), and takes the keyboard focus after the window's other
// controls: the arrow keys move the cursor cell, Space or Enter presses its
// middle (board::PressKey).
// A mouse press takes the focus too and puts the cursor on the pressed cell,
// so that Space or Enter after mouse play acts on the board; the cursor's
// focus frame shows while the control has the focus, from the first key after
// a mouse press on.
//
// A screen reader finds the cells through BoardAccessible; the cursor's cell
// is reported as the focus whenever the board takes the focus or the cursor
// steps, and an arrow that meets a side of the board says so on `speaker`.
class BoardView {
  public:
    // `run` runs the event of a press or of Space or Enter (None for a press
    // on a picture that takes none) the way the window runs every command.
    BoardView(HWND parent, const Game& game, std::int32_t dpi,
              std::function<void(const layout::WindowEvent&)> run, LiveRegion& speaker);
    ~BoardView();
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    HWND Handle() const { return Window; }
    Cell Cursor() const { return CursorCell; }
    bool HasFocus() const { return GetFocus() == Window; }
    const Game& GameShown() const { return TheGame; }
    // Whether the knight selected for a move stands on `cell`.
    bool IsSelectedKnight(Cell cell) const;
    // The square of a cell on the screen, in device pixels.
    RECT CellOnScreen(Cell cell) const;
    // The cell under a point of the screen, or none.
    std::optional<Cell> CellAtScreen(POINT point) const;
    // Reports the selected knight's cell when a knight was selected since the
    // last report.
    void ReportSelection();

    // Takes the board image's place at `dpi`.
    void SetDpi(std::int32_t dpi);
    // Draws anew what the game shows.
    void Refresh();
    // Draws the control as it shows with its top-left corner at (left, top).
    void Paint(HDC dc, std::int32_t left, std::int32_t top) const;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The board pixel drawn at a device pixel of the control.
    POINT BoardPoint(std::int32_t x, std::int32_t y) const;
    void Press(std::int32_t x, std::int32_t y);
    void Key(board::BoardKey key);
    // Tells a screen reader that the cursor's cell has the focus.
    void ReportFocus() const;

    HWND Window = nullptr;
    const Game& TheGame;
    std::int32_t Dpi;
    std::function<void(const layout::WindowEvent&)> Run;
    LiveRegion& Speaker;
    BoardAccessible* Accessible = nullptr; // made on a screen reader's first question
    Cell CursorCell = board::CursorStart;
    bool FrameShown = true; // false from a mouse press to the next key
    std::optional<Cell> SelectionReported;
};

} // namespace tarvex::win32
