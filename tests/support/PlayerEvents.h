// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"

#include <cstdint>
#include <string>

namespace tarvex::events {

// The player's events on the main window, as the fuzzers, the determinism
// signature and the soak play them.
enum class EventKind : std::uint8_t {
    Select,   // red piece A (1..12)
    Click,    // board pixel (A, B)
    Tick,     // one tick of Timer1, delivered only while it is enabled
    New,      // the New button
    Obstacle, // the Obstacle button
    Usual,    // the Usual button
    Color,    // the Color menu, scheme A: 1 Green, 2 Gray, 3 Blue
    Activate, // the main window becomes active again
    Help,     // Info > Help
    About,    // Info > About
};

struct Event {
    EventKind Kind = EventKind::Tick;
    std::int32_t A = 0; // piece, x or scheme
    std::int32_t B = 0; // y
};

// Plays the event on the game as the main window would deliver it: a tick
// comes only while Timer1 is enabled.
void PlayEvent(Game& game, const Event& event);

// The event as a line of a tarvex-sim script ("select 4", "click 280 240",
// "tick"; a comment for Help and About, which the driver has no command for),
// so that a failing run reads as a script to replay.
std::string DescribeEvent(const Event& event);

} // namespace tarvex::events
