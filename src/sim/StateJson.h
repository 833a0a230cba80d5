// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "SimHost.h"

#include <nlohmann/json.hpp>

namespace tarvex::sim {

// The whole state of the game and its window, as one JSON object: the
// GameState scalars and target lists, both grids, the 26 pictures, Timer1
// and the three counter texts.
nlohmann::ordered_json StateJson(const Game& game, const SimHost& host);

} // namespace tarvex::sim
