// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TurnRecord.h"
#include "tables/RuleSets.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex::games {

// A table row as "category:item": advance:3, corner:13, pull:5:(7,9)->(9,8),
// step:19, drop:6 (pending step 6 dropped), rule:7. A category is a rule
// set's key (tables::RuleSets) or DroppedStep.
struct RowKey {
    std::string Category;
    std::string Item;
    friend auto operator<=>(const RowKey&, const RowKey&) = default;
    std::string Text() const { return Category + ":" + Item; }
};

// The rows a computer turn reached, as the game recorded them: its move and
// the steps it dropped.
std::vector<RowKey> RowKeys(const TurnRecord& turn);

// Every row the tables hold, in table order; for the pull-in, every pairing
// of a scan cell and a block cell that one of the six tests compares.
std::vector<RowKey> AllRowKeys();

// The category of a pending step the human spoilt, which the turn dropped.
inline constexpr std::string_view DroppedStep = "drop";

// The table categories, in the order they are reported.
inline constexpr std::array RowCategories{tables::RuleSetOf(RuleSet::Advance).Key,
                                          tables::RuleSetOf(RuleSet::Corner).Key,
                                          tables::RuleSetOf(RuleSet::Pull).Key,
                                          tables::RuleSetOf(RuleSet::Step).Key,
                                          DroppedStep,
                                          tables::RuleSetOf(RuleSet::Rule).Key};

} // namespace tarvex::games
