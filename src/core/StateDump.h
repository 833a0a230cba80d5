// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "layout/Counters.h"

#include <string>

namespace tarvex {

// The whole state of the game and its window as one line of JSON: the
// GameState scalars and target lists, both grids (column by column), the 26
// pictures, Timer1 and the counter fields' texts. The headless driver prints
// it for `dump`, and the page gives the same text to its tests.
std::string StateDump(const Game& game, const layout::CounterTexts& counters);

} // namespace tarvex
