// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Game.h"

#include <cstdint>

namespace tarvex::layout {

// The events a player causes on the main window, by what they touch. The
// headless driver's script lines, the fuzzers' and the test tools' events are
// these; the windows deliver the same handlers from their own controls.
enum class EventKind : std::uint8_t {
    Select,   // a press on red piece A (1..12)
    Click,    // a press on the board at its pixel (A, B)
    Tick,     // one tick of Timer1
    New,      // the New button
    Obstacle, // the Obstacle button
    Usual,    // the Usual button
    Color,    // Game > Color, scheme A (tables::ColorSchemes, from 1)
    Activate, // the main window becomes active again
    Help,     // Info > Help
    About,    // Info > About
};

struct WindowEvent {
    EventKind Kind = EventKind::Tick;
    std::int32_t A = 0; // piece, x or scheme
    std::int32_t B = 0; // y
};

// Runs the handler that the main window's layout gives the control the event
// touches, as the window would.
void RunEvent(Game& game, const WindowEvent& event);

// What the main window runs when it is built and first shown: the counters,
// then the first game.
void OpenMainWindow(Game& game);

} // namespace tarvex::layout
