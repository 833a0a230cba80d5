// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "layout/WindowEvents.h"

#include <cstdint>
#include <string>

namespace tarvex::events {

// The player's events on the main window, as the fuzzers, the determinism
// signature and the soak play them: the core's window events.
using Event = layout::WindowEvent;

// Plays the event on the game as the main window would deliver it: a tick
// comes only while Timer1 is enabled.
void PlayEvent(Game& game, const Event& event);

// The event as a line of a tarvex-sim script ("select 4", "click 280 240",
// "tick"; a comment naming the menu item for a command the driver has not,
// Help and About), so that a failing run reads as a script to replay.
std::string DescribeEvent(const Event& event);

} // namespace tarvex::events
