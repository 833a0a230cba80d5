// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardView.h"
#include "Form.h"
#include "Game.h"
#include "GameHost.h"
#include "Graphics.h"
#include "LiveRegion.h"
#include "board/Narrator.h"
#include "layout/WindowEvents.h"

#include <windows.h>

#include <cstdint>
#include <memory>

class InfoDialog;

// The main window: the board, the pieces, the buttons, the counters and the
// menu, laid out by the main window's table. It owns the game, passes every
// event to the game's handler and then shows the game's images and timer.
// The board and the pieces are one control, the board control (BoardView),
// which comes last in the keyboard order. After every command it runs, what
// the command did is said to a screen reader through a live region.
class MainWindow : public tarvex::win32::Form, public tarvex::GameHost {
  public:
    MainWindow();

    tarvex::Game& TheGame() { return GameData; }
    const tarvex::Game& TheGame() const { return GameData; }
    void SetInfoDialog(InfoDialog* dialog) { Dialog = dialog; }
    // Shows the window; the first time, the first game starts.
    void Show();

    const tarvex::win32::BoardView& Board() const { return *BoardControl; }
    // Where the window says what happened.
    const tarvex::win32::LiveRegion& Speaker() const { return *Announcer; }

    // Draws the client area as it is shown (the background and the board
    // control with the pieces) into `dc`.
    void PaintClient(HDC dc) const;

    // What the game asks of the window.
    void ShowMessage(std::string_view text) override;
    void SetCounterText(tarvex::CounterField field, std::string_view text) override;
    void BoardPainted() override;
    void ShowInfoDialog() override;
    void HideInfoDialog() override;
    void CloseMainWindow() override;

    static constexpr UINT_PTR Timer1Id = 1;
    static constexpr int FirstMenuId = 1000;

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DpiChanged() override;

  private:
    HMENU BuildMenu() const;
    void Command(int id);
    // Runs one command of the window (a control's, the board control's, the
    // timer's, the window's own), then shows and tells what it changed.
    void Run(const tarvex::layout::WindowEvent& event);
    void ShowGameState();

    tarvex::Game GameData;
    tarvex::board::Narrator Teller;
    std::unique_ptr<tarvex::win32::LiveRegion> Announcer;
    std::unique_ptr<tarvex::win32::BoardView> BoardControl;
    tarvex::Images Shown{};
    bool TimerRunning = false;
    InfoDialog* Dialog = nullptr;
    bool FirstShown = false;
};
