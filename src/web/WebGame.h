// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "GameHost.h"
#include "JsonText.h"
#include "board/BoardControl.h"
#include "board/Descriptions.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvex::web {

// The game as the page has it: the core's game, the window's side of it
// (what the game asked of the window since the page last looked, in order,
// and the counter fields' texts), the keyboard cursor and the board's focus.
class WebGame : public GameHost {
  public:
    WebGame();

    Game TheGame;
    Cell Cursor = board::CursorStart;
    bool BoardFocused = false;

    // What the game asked of the window since the last call, in order, as a
    // JSON array: {"Message": text}, {"Counter": n, "Text": text},
    // {"ShowInfo": true}, {"HideInfo": true}, {"Close": true}.
    std::string TakeRequests();
    // What the page shows now: Timer1, the cursor, each cell's words and
    // what changed on the board since the last call (for the live region).
    std::string View();
    // The board control's picture as RGBA bytes, 435 x 441.
    const std::vector<std::uint8_t>& BoardPicture();
    // The driver's dump of the state, for tests.
    std::string Dump() const;

    void ShowMessage(std::string_view text) override;
    void SetCounterText(CounterField field, std::string_view text) override;
    void ShowInfoDialog() override;
    void HideInfoDialog() override;
    void CloseMainWindow() override;

  private:
    JsonText Requests;
    std::array<std::string, 3> Counters{"", "", ""};
    board::ChangeTeller Teller;
    std::vector<std::uint8_t> Rgba;
};

} // namespace tarvex::web
