// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cell.h"
#include "Game.h"
#include "Graphics.h"
#include "board/BoardControl.h"

#include <windows.h>

#include <cstdint>
#include <functional>

namespace tarvex::win32 {

// The board control of the main window: a child window in the board image's
// place that draws the board and the pieces (board::ComposeBoard) scaled to
// the window's density by nearest neighbour, passes a press of any mouse
// button to the game at the board pixel under it (board::PressBoard), and
// takes the keyboard focus after the window's other controls: the arrow keys
// move the cursor cell, Space or Enter presses its middle (board::PressKey).
// The cursor's focus frame shows only while the control has the focus; a
// mouse press leaves the focus where it is.
class BoardView {
  public:
    // `played` runs after every press or key that ran one of the game's
    // handlers, for the window to show what changed.
    BoardView(HWND parent, Game& game, std::int32_t dpi, std::function<void()> played);
    ~BoardView();
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    HWND Handle() const { return Window; }
    Cell Cursor() const { return CursorCell; }
    bool HasFocus() const { return GetFocus() == Window; }

    // Takes the board image's place at `dpi`.
    void SetDpi(std::int32_t dpi);
    // Draws anew what the game shows.
    void Refresh();
    // Draws the control as it shows with its top-left corner at (left, top).
    void Paint(HDC dc, std::int32_t left, std::int32_t top) const;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Press(std::int32_t x, std::int32_t y);
    void Key(board::BoardKey key);

    HWND Window = nullptr;
    Game& TheGame;
    std::int32_t Dpi;
    std::function<void()> Played;
    Cell CursorCell = board::CursorStart;
};

} // namespace tarvex::win32
