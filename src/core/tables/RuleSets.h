// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../TurnRecord.h"
#include "AdvanceCandidates.h"
#include "CornerMoves.h"
#include "EndgameRules.h"
#include "ManoeuvreSteps.h"
#include "PullInLines.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tarvex::tables {

// A rule set of the computer's turn as the tools that read TurnRecord name
// it: a short key ("corner", as in corner:13), its name in words and the rows
// of its table, numbered 1 to Rows.
struct RuleSetRow {
    RuleSet Set;
    std::string_view Key;
    std::string_view Name;
    std::size_t Rows;
};

// clang-format off
inline constexpr auto RuleSets = std::to_array<RuleSetRow>({
    {.Set = RuleSet::Step,    .Key = "step",    .Name = "pending step",             .Rows = ManoeuvreSteps.size()},
    {.Set = RuleSet::Advance, .Key = "advance", .Name = "piece advance, candidate", .Rows = AdvanceCandidates.size()},
    {.Set = RuleSet::Corner,  .Key = "corner",  .Name = "corner move",              .Rows = CornerMoves.size()},
    {.Set = RuleSet::Pull,    .Key = "pull",    .Name = "pull-in test",             .Rows = PullTests.size()},
    {.Set = RuleSet::Rule,    .Key = "rule",    .Name = "endgame rule",             .Rows = EndgameRules.size()},
});
// clang-format on

// The row of `set`; RuleSet::None has none.
constexpr const RuleSetRow& RuleSetOf(RuleSet set) {
    return RuleSets[static_cast<std::size_t>(set) - 1];
}

// One row per rule set, in the order a turn tries them (RuleSet's order).
constexpr bool RuleSetsInOrder() {
    for (std::size_t i = 0; i < RuleSets.size(); ++i)
        if (static_cast<std::size_t>(RuleSets[i].Set) != i + 1)
            return false;
    return static_cast<std::size_t>(RuleSet::Rule) == RuleSets.size();
}
static_assert(RuleSetsInOrder(), "RuleSets: one row per rule set, in RuleSet's order");

} // namespace tarvex::tables
