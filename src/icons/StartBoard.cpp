// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartBoard.h"

#include "Colors.h"
#include "Game.h"
#include "GameHost.h"
#include "board/BoardControl.h"
#include "board/BoardPicture.h"

#include <cstdint>
#include <string_view>

namespace tarvex::icons {

namespace {

// Opening the window asks the window for nothing it must show here.
class NoWindow : public GameHost {
  public:
    void ShowMessage(std::string_view) override {}
    void SetCounterText(CounterField, std::string_view) override {}
};

} // namespace

pictures::Picture StartBoardPicture() {
    // Declared before the game that is given it, so it is destroyed after the game.
    NoWindow window;
    Game game(window);
    board::BoardControl control(game);
    // Has to come before ComposeBoard, which draws from the game and the control's frame as
    // opening leaves them.
    control.Open();
    const Canvas canvas = board::ComposeBoard(game, control.Frame());
    pictures::Picture picture{.Width = canvas.Width(), .Height = canvas.Height(), .Pixels = {}};
    picture.Pixels.reserve(canvas.Pixels().size());
    // Every pixel gets alpha 255, since PalettePngBytes falls back to the larger RGBA file at the
    // first pixel that is not opaque.
    for (const Color c : canvas.Pixels())
        picture.Pixels.push_back({static_cast<std::uint8_t>(RedOf(c)),
                                  static_cast<std::uint8_t>(GreenOf(c)),
                                  static_cast<std::uint8_t>(BlueOf(c)), 255});
    return picture;
}

} // namespace tarvex::icons
