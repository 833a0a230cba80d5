// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Game.h"
#include "LayoutTypes.h"

#include <cstdint>

namespace tarvex::layout {

// One event a player causes on the main window: the command its control runs
// (Commands.h) with its numbers. The headless driver's script lines, the
// fuzzers' and the test tools' events are these, and so is a press on the
// board control.
struct WindowEvent {
    Command What = Command::None;
    std::int32_t A = 0; // piece, x or scheme
    std::int32_t B = 0; // y
    friend constexpr bool operator==(const WindowEvent&, const WindowEvent&) = default;
};

// Runs the event's command, as the window would.
void RunEvent(Game& game, const WindowEvent& event);

// What the main window runs when it is built and first shown: the counters,
// then the first game.
void OpenMainWindow(Game& game);

} // namespace tarvex::layout
