// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "InfoDialog.h"
#include "MainWindow.h"
#include "QuietHost.h"
#include "layout/MainWindowLayout.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Runs the window messages that are due, as the program's message loop does
// (with the focus and dialog keys), until `done` holds; false when it still
// does not after `timeoutMs`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);

// The two windows as start-up makes them: the main window, then the dialog,
// then the main window is shown (which starts the first game) and becomes
// active.
struct Windows {
    MainWindow Form1;
    InfoDialog Form2{Form1.TheGame(), Form1.Handle()};

    Windows();
    HWND Main() const { return Form1.Handle(); }
    HWND Info() const { return Form2.Handle(); }
    HWND Board() const { return Form1.Board().Handle(); }
    // The dots per inch the windows are laid out for.
    std::int32_t Dpi() const { return Form1.Dpi(); }
    // A press of `message` (WM_LBUTTONDOWN, ...) at a point of the client
    // area in layout pixels, given to the control under it at the point's
    // device pixel.
    void Press(POINT point, UINT message = WM_LBUTTONDOWN) const;
    // A key pressed and released on the focused control, with Shift held
    // when `shift`, and the messages it brings run.
    static void Type(WORD key, bool shift = false);
    // Keys pressed one after the other.
    static void Type(std::initializer_list<WORD> keys);
    // Gives the board the focus as a player does, with Tab from the last of
    // the window's other stops; true when the board has it.
    bool FocusBoard();
    // Chooses a menu item of the main window by its name.
    void Choose(std::string_view item) const;
    // Clicks a button of a window.
    static void Click(HWND button);
};

// The windows with a game in them, and the same game driven through its
// handlers directly, both opened as start-up opens them: what the windows do
// is checked against what the game's handlers do.
struct WindowGameTest : ::testing::Test {
    Windows W;
    tarvex::Game& Game = W.Form1.TheGame();
    tarvex::check::QuietHost Host;
    tarvex::Game Reference{Host};

    void SetUp() override { tarvex::layout::OpenMainWindow(Reference); }
    // Waits for the computer's turn that a move started.
    bool TurnDone() {
        return PumpUntil([&] { return !Game.Timer1.Enabled; });
    }
};

// Closes every message box of this thread that opens, keeping its title and
// text, and `onOpen` runs first while the box is open.
class MessageBoxCloser {
  public:
    explicit MessageBoxCloser(std::function<void()> onOpen = {});
    ~MessageBoxCloser();
    MessageBoxCloser(const MessageBoxCloser&) = delete;
    MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;

    std::vector<std::string> Texts;
    std::vector<std::string> Titles;

  private:
    static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD);
    std::function<void()> OnOpen;
    UINT_PTR Timer = 0;
};

// A picture of a window's client area, as 0x00RRGGBB pixels row by row.
struct Shot {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    std::uint32_t At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};
// The main window's client area as it paints itself, in device pixels.
// What `paint` draws into a fresh width x height bitmap, in device pixels.
Shot PaintedInto(int width, int height, const std::function<void(HDC)>& paint);
Shot PaintedClient(const MainWindow& form);
// A shot in layout pixels: each the device pixel where it starts at `dpi`.
Shot InLayoutPixels(const Shot& shot, std::int32_t dpi);

// A layout value in device pixels at `dpi`.
std::int32_t Scaled(std::int32_t layoutValue, std::int32_t dpi);

// 0x00RRGGBB of a colour value of the game (red in the low byte).
std::uint32_t Rgb(tarvex::Color color);
