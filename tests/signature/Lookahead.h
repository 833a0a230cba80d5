// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "QuietHost.h"

#include <cstdint>

namespace tarvex::random {

// A player who thinks one move ahead: on a scratch copy of the game it plays
// each free knight target of each red piece, lets the computer answer, and
// keeps the move after which the race looks best. The copy leaves out the
// painted board, which a move does not touch.
class Lookahead {
  public:
    Lookahead() : Scratch(Host) {}

    struct Move {
        std::int32_t Piece = 0; // 0: no piece has a free target
        Cell To{};
    };
    // The pieces are tried from `firstPiece` (1..12) on; the first of equal
    // moves is kept.
    Move Best(const Game& game, std::int32_t firstPiece);

  private:
    void Load(const Game& game);
    std::int64_t Score(const Game& before) const;

    check::QuietHost Host;
    Game Scratch;
};

} // namespace tarvex::random
