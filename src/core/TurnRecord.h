// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cell.h"
#include "GameStateFields.h"

#include <array>
#include <cstdint>
#include <span>

namespace tarvex {

// The rule sets of the computer's turn, in the order they are tried.
enum class RuleSet : std::uint8_t { None, Step, Advance, Corner, Pull, Rule };

// What the computer did in its last turn, written by the rules as they move:
// the rule set that moved a green piece and the row of its table that did (a
// pending manoeuvre step 1..25, a piece-advance candidate 1..6, a corner move
// 1..17, a pull-in test 1..6 or an endgame rule 1..37), the cells the piece
// left and entered (for a pull-in, the scan cell and the block cell), and the
// pending steps it dropped because the human had spoilt them. No picture or
// word shows it and it is no part of the game's state; the tools that tell
// which rows the games reach read it. It has a fixed size: at most one step of
// each manoeuvre can be dropped in a turn.
struct TurnRecord {
    RuleSet Set = RuleSet::None;
    std::int32_t Row = 0;
    Cell From{};
    Cell To{};

    std::span<const std::int32_t> Dropped() const {
        return std::span(DroppedSteps).first(DroppedCount);
    }
    void Drop(std::int32_t step) {
        if (DroppedCount < DroppedSteps.size())
            DroppedSteps[DroppedCount++] = step;
    }

  private:
    std::array<std::int32_t, LastManoeuvre> DroppedSteps{};
    std::size_t DroppedCount = 0;
};

} // namespace tarvex
