// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardWindow.h"
#include "Form.h"
#include "Game.h"
#include "GameHost.h"
#include "LiveRegion.h"
#include "ModeButton.h"
#include "board/BoardControl.h"
#include "layout/LayoutTypes.h"
#include "layout/WindowEvents.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class InfoDialog;

// The main window: the board, the pieces, the buttons, the counters and the
// menu, laid out by the main window's table. It owns the game and the core's
// board control, runs every command through the control and carries out what
// it changed: draws the board, sets the mode buttons and the timer. The board
// and the pieces are one window, BoardWindow, which comes last in the
// keyboard order. What each command did is said to a screen reader through
// the speaker, a live region.
class MainWindow : public tarvex::win32::Form, public tarvex::GameHost {
  public:
    MainWindow();

    tarvex::Game& TheGame() { return GameData; }
    const tarvex::Game& TheGame() const { return GameData; }
    void SetInfoDialog(InfoDialog* dialog) { Dialog = dialog; }
    // Shows the window; the first time, the first game starts.
    void Show();

    const tarvex::win32::BoardWindow& Board() const { return *BoardArea; }
    // Where the window says what happened.
    const tarvex::win32::LiveRegion& Speaker() const { return *TheSpeaker; }
    // The Obstacle or the Usual button of this command, or null.
    const tarvex::win32::ModeButton* ModeButtonOf(tarvex::layout::Command command) const;

    // Draws the client area as it is shown (the background and the board
    // control with the pieces) into `dc`.
    void PaintClient(HDC dc) const;

    // What the game asks of the window.
    void ShowMessage(std::string_view text) override;
    void SetCounterText(tarvex::CounterField field, std::string_view text) override;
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
    void RunMenuOrButton(int id);
    // Runs one command of the window (a control's, the timer's, the
    // window's own) through the board control, then shows what it changed.
    void Run(const tarvex::layout::WindowEvent& event);
    // Carries out what one call of the board control changed.
    void Show(const tarvex::board::BoardChanges& changes);

    tarvex::Game GameData;
    tarvex::board::BoardControl BoardControl{GameData};
    std::unique_ptr<tarvex::win32::LiveRegion> TheSpeaker;
    std::unique_ptr<tarvex::win32::BoardWindow> BoardArea;
    std::vector<std::pair<std::unique_ptr<tarvex::win32::ModeButton>, tarvex::layout::Command>>
        ModeButtons;
    InfoDialog* Dialog = nullptr;
    bool FirstShown = false;
};
