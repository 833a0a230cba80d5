// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "RecordingHost.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvex::check {

// The result messages a RecordingHost has shown, by kind: won, lost, draw.
using ShownResults = std::array<std::int32_t, 3>;

// What the window shows against what the game has counted: one result
// message per counted result, and the counter fields showing the counters.
// Adds the messages shown since the last call to `shown` and clears them.
// Returns an empty string when they agree.
std::string WindowDisagreement(RecordingHost& host, const Game& game, ShownResults& shown);

} // namespace tarvex::check
