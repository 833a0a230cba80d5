// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"
#include "Game.h"
#include "GameHost.h"
#include "Graphics.h"
#include "layout/LayoutTypes.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <vector>

class InfoDialog;

// The main window: the board, the pieces, the buttons, the counters and the
// menu, laid out by the main window's table. It owns the game, passes every
// event to the game's handler and then shows the game's images and timer.
// The board and the pieces are drawn by the window itself and hit-tested in
// their stacking order, as windowless controls.
class MainWindow : public tarvex::win32::Form, public tarvex::GameHost {
  public:
    MainWindow();

    tarvex::Game& TheGame() { return GameData; }
    const tarvex::Game& TheGame() const { return GameData; }
    void SetInfoDialog(InfoDialog* dialog) { Dialog = dialog; }
    // Shows the window; the first time, the first game starts.
    void Show();

    // Draws the client area as it is shown (the board and the pictures on
    // the background) into `dc`.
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

  private:
    HMENU BuildMenu() const;
    void Command(int id);
    void MouseDown(std::int32_t x, std::int32_t y);
    // Runs one handler of the game, then shows what it changed.
    void Run(tarvex::layout::Handler handler, std::int32_t x = 0, std::int32_t y = 0);
    void ShowGameState();

    tarvex::Game GameData;
    std::array<tarvex::win32::PictureBitmap, 6> Pictures; // by PictureKind
    std::vector<std::uint32_t> BoardPixels;
    tarvex::Images Shown{};
    bool TimerRunning = false;
    InfoDialog* Dialog = nullptr;
    bool FirstShown = false;
};
