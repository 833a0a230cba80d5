// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cell.h"
#include "Game.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvex::games {

// The rule set that made the computer's move in a turn, and the row of its
// table that did: a pending manoeuvre step (1..25), a piece-advance candidate
// (1..6), a corner move (1..17), a pull-in test (1..6) or an endgame rule
// (1..37).
enum class RuleSet { None, Step, Advance, Corner, Pull, Rule };

struct TurnRow {
    RuleSet Set = RuleSet::None;
    std::int32_t Row = 0;
    Cell From{}; // a pull-in: the scan cell the piece left
    Cell To{};   // and the block cell it entered
    // Pending steps dropped in this turn: the flag was set, but the step's
    // cells were no longer right.
    std::vector<std::int32_t> Dropped;
};

// Plays the rule sets of the computer's turn on `game` (a copy of the game
// just before the tick), one after the other as the turn does, and stops at
// the first that moves a piece. The end-of-game check and the crossed-out
// marks are left out.
TurnRow PlayCascade(Game& game);

// A table row as "category:item": advance:3, corner:13, pull:5:(7,9)->(9,8),
// step:19, drop:6 (pending step 6 dropped), rule:7.
struct RowKey {
    std::string Category;
    std::string Item;
    friend auto operator<=>(const RowKey&, const RowKey&) = default;
    std::string Text() const { return Category + ":" + Item; }
};

// The rows a turn reached: its move and the steps it dropped.
std::vector<RowKey> RowKeys(const TurnRow& turn);

// Every row the tables hold, in table order; for the pull-in, every pairing
// of a scan cell and a block cell that one of the six tests compares.
std::vector<RowKey> AllRowKeys();

// The table categories, in the order they are reported.
inline constexpr const char* RowCategories[] = {"advance", "corner", "pull",
                                                "step",    "drop",   "rule"};

} // namespace tarvex::games
