// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "GameHost.h"
#include "JsonText.h"
#include "board/BoardControl.h"
#include "board/ShownBoard.h"
#include "layout/Counters.h"
#include "layout/WindowEvents.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvex::web {

// The game as the page has it: the core's game and its board control, and
// the window's side of it: what the page must do since it last looked, in
// order, and the counter fields' texts.
//
// The page cannot block on its result box: each call queues what the window
// must do, and the page carries it out in order, stopping at a box until it
// is closed. The queue is a JSON array of
//   {"Changes": the board control's changes (ChangesJson)},
//   {"Message": text}, {"Counter": the field's control name, "Text": text},
//   {"ShowInfo": true}, {"HideInfo": true}, {"Close": true}.
class WebGame : public GameHost {
  public:
    WebGame();

    // The board control's calls (board::BoardControl), each queueing its
    // changes.
    void Open();
    void Run(const layout::WindowEvent& event);
    // A press at pixel (x, y) of the board as shown.
    void Press(std::int32_t x, std::int32_t y);
    void Key(board::BoardKey key);
    void FocusIn(board::FocusCause cause);
    void FocusOut();

    // What the page must do since the last call, as a JSON array.
    std::string TakeRequests();
    const Game& GameShown() const { return TheGame; }
    // The board is shown as large as fits a room of width x height screen
    // pixels, its size a whole multiple of `step` (ShownBoard::Fitting), or
    // at its own size for a room of 0 x 0; the areas to redraw and the
    // presses are the shown board's pixels from now on.
    void ShowBoardIn(std::int32_t width, std::int32_t height, std::int32_t step);
    const board::ShownBoard& BoardShown() const { return Shown; }
    // The board control's picture as RGBA bytes at the size shown, with the
    // focus frame where the control shows it.
    const std::uint8_t* BoardPicture();
    // The driver's dump of the state, for tests.
    std::string Dump() const;

    void ShowMessage(std::string_view text) override;
    void SetCounterText(CounterField field, std::string_view text) override;
    void ShowInfoDialog() override;
    void HideInfoDialog() override;
    void CloseMainWindow() override;

  private:
    void Queue(board::BoardChanges changes);

    JsonText Requests;
    layout::CounterTexts Counters;
    Game TheGame;
    board::BoardControl Control;
    board::ShownBoard Shown = board::ShownBoard::Fitting(0, 0);
    // A result's box was queued by the call that runs now.
    bool ResultShown = false;
    // One RGBA pixel a word: WebAssembly stores words low byte first.
    std::vector<Color> OwnRgba;
    std::vector<Color> Rgba;
};

} // namespace tarvex::web
