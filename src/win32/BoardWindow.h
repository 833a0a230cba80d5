// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cell.h"
#include "board/BoardControl.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace tarvex::win32 {

class BoardAccessible;

// The main window's board on Win32: a child window in the board image's
// place that draws what the core's board control shows
// (board::ComposeBoard) scaled to the window's density by nearest neighbour,
// and hands the control a press of any mouse button at the board pixel under
// it, the arrow keys, Space and Enter, and the keyboard focus, which it takes
// after the window's other controls. The window carries out the changes each
// call returns (Show draws them and reports them to assistive technologies).
//
// A screen reader finds the cells through BoardAccessible; the cursor's cell
// is reported as the focus when the control says so, the selected knight's
// cell as selected.
class BoardWindow {
  public:
    // `changed` carries out the changes of each call the board makes on
    // `control`, and calls Show.
    BoardWindow(HWND parent, board::BoardControl& control, std::int32_t dpi,
                std::function<void(const board::BoardChanges&)> changed);
    ~BoardWindow();
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;

    HWND Handle() const { return Window; }
    const board::BoardControl& Control() const { return TheControl; }
    bool HasFocus() const { return GetFocus() == Window; }
    // Whether a screen reader has asked for the board's cells: from then on
    // the cells' words are worth working out.
    bool Questioned() const { return Accessible != nullptr; }
    // The square of a cell on the screen, in device pixels.
    RECT CellOnScreen(Cell cell) const;
    // The cell under a point of the screen, or none.
    std::optional<Cell> CellAtScreen(POINT point) const;

    // Draws anew what changed and reports the cells that changed.
    void Show(const board::BoardChanges& changes);
    // Takes the board image's place at `dpi`.
    void SetDpi(std::int32_t dpi);
    // Draws the board as it shows with its top-left corner at (left, top).
    void Paint(HDC dc, std::int32_t left, std::int32_t top) const;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The board pixel drawn at a device pixel of the window.
    POINT BoardPoint(std::int32_t x, std::int32_t y) const;
    void Press(std::int32_t x, std::int32_t y);
    void Invalidate(const board::BoardArea& area);
    void Report(DWORD event, std::int32_t index) const;

    HWND Window = nullptr;
    board::BoardControl& TheControl;
    std::int32_t Dpi;
    std::function<void(const board::BoardChanges&)> Changed;
    BoardAccessible* Accessible = nullptr; // made on a screen reader's first question
    bool Pressing = false;                 // the board takes the focus for its own press
};

} // namespace tarvex::win32
