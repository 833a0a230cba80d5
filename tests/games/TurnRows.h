#pragma once

#include "Game.h"

#include <cstdint>

namespace tarvex::games {

// The rule set that made the computer's move in a turn, and the row of its
// table that did: a pending manoeuvre step (1..25), a piece advance, a corner
// move (1..17), a pull-in test (1..6) or an endgame rule (1..37).
enum class RuleSet { None, Step, Advance, Corner, Pull, Rule };

struct TurnRow {
    RuleSet Set = RuleSet::None;
    std::int32_t Row = 0;
};

// Plays the rule sets of the computer's turn on `game` (a copy of the game
// just before the tick), one after the other as the turn does, and stops at
// the first that moves a piece. The end-of-game check and the crossed-out
// marks are left out.
TurnRow PlayCascade(Game& game);

} // namespace tarvex::games
