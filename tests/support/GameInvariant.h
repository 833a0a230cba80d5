// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"

#include <cstdint>
#include <string>

namespace tarvex::check {

// What must hold after every event of a game, whatever the player does:
// - the board holds exactly 12 green and 12 red pieces on distinct playable
//   cells, and every border cell is still border;
// - every green image n stands on a cell with CellState csComputer and
//   CellPiece n, every red image on a cell with csHuman (and its own number,
//   or 0 while it has not left its start cell);
// - a shown crossed-out mark stands on its path (or, before its first step,
//   where the window's layout put it), and 34 is in CellPiece only on a path;
// - at most one manoeuvre flag is set, to 1 or 2;
// - the result counters never fall and rise by at most one per event.
// Returns an empty string when all hold, else what failed.
class GameInvariant {
  public:
    std::string Check(const Game& game);

  private:
    std::int32_t LastWins = 0;
    std::int32_t LastLosses = 0;
    std::int32_t LastDraws = 0;
};

// Only the agreement of pictures and grids, for positions set up by hand
// with fewer than 24 pieces: pieces not on the board are hidden.
std::string CheckImagesMatchGrids(const Game& game);

} // namespace tarvex::check
