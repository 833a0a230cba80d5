// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "GameHost.h"
#include "JsonText.h"
#include "board/BoardControl.h"
#include "board/Narrator.h"
#include "layout/Counters.h"
#include "layout/LayoutTypes.h"
#include "layout/WindowEvents.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvex::web {

// The game as the page has it: the core's game, the window's side of it
// (what the game asked of the window since the page last looked, in order,
// and the counter fields' texts), the keyboard cursor, the board's focus and
// what a player hears of each command.
class WebGame : public GameHost {
  public:
    WebGame();

    Game TheGame;
    Cell Cursor = board::CursorStart;
    bool BoardFocused = false;

    // Runs one command of the window (a button, a menu item, the timer, the
    // window's activation, the board control's press) and keeps what a
    // player hears of it.
    void Run(const layout::WindowEvent& event);
    // A press at board pixel (x, y): the cursor goes to the pressed cell.
    void Press(std::int32_t x, std::int32_t y);
    // A key on the board: an arrow moves the cursor (or says the board's
    // edge), Space or Enter presses the cursor's cell.
    void Key(board::BoardKey key);
    // Keeps what a player hears of the command that has just run.
    void Tell(layout::Handler ran);

    // What the game asked of the window since the last call, in order, as a
    // JSON array: {"Message": text, "Said": words}, {"Counter": the field's
    // control name, "Text": text}, {"ShowInfo": true}, {"HideInfo": true},
    // {"Close": true}. A message's words are what a player hears before the
    // box shows.
    std::string TakeRequests();
    // What the page shows now: Timer1, the cursor, each cell's words
    // (content, then position) and what a player hears of the commands run
    // since the last call (for the live region).
    std::string View();
    // The board control's picture as RGBA bytes, 435 x 441.
    const std::uint8_t* BoardPicture();
    // The driver's dump of the state, for tests.
    std::string Dump() const;

    void ShowMessage(std::string_view text) override;
    void SetCounterText(CounterField field, std::string_view text) override;
    void ShowInfoDialog() override;
    void HideInfoDialog() override;
    void CloseMainWindow() override;

  private:
    JsonText Requests;
    layout::CounterTexts Counters;
    board::Narrator Narrator;
    std::string Said;
    void Say(const std::string& words);
    // One RGBA pixel a word: WebAssembly stores words low byte first.
    std::vector<std::uint32_t> Rgba;
};

} // namespace tarvex::web
