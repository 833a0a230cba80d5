// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnRows.h"

#include "GameStateFields.h"
#include "tables/AdvanceCandidates.h"
#include "tables/CornerMoves.h"
#include "tables/EndgameRules.h"
#include "tables/KnightSteps.h"
#include "tables/ManoeuvreSteps.h"
#include "tables/PullInLines.h"

#include <array>
#include <sstream>

namespace tarvex::games {

namespace {

// The text has no spaces, as in (7,9), and goes into the row keys that are compared as strings, so
// a change here changes the pull keys of both functions below.
std::string CellText(Cell c) {
    std::ostringstream text;
    text << '(' << c.Col << ',' << c.Row << ')';
    return text.str();
}

std::string Key(RuleSet set) {
    return std::string(tables::RuleSetOf(set).Key);
}

std::string PullItem(std::int32_t test, Cell from, Cell to) {
    return std::to_string(test) + ":" + CellText(from) + "->" + CellText(to);
}

} // namespace

// The key of the move comes first, then one for each dropped step. A turn without a move can still
// give drop keys, and with neither the list is empty.
std::vector<RowKey> RowKeys(const TurnRecord& turn) {
    std::vector<RowKey> keys;
    // A pull-in test number covers many pairings, so its key also needs both cells.
    if (turn.Set == RuleSet::Pull)
        keys.push_back({Key(RuleSet::Pull), PullItem(turn.Row, turn.From, turn.To)});
    else if (turn.Set != RuleSet::None)
        keys.push_back({Key(turn.Set), std::to_string(turn.Row)});
    for (const std::int32_t step : turn.Dropped())
        keys.push_back({std::string(DroppedStep), std::to_string(step)});
    return keys;
}

std::vector<RowKey> AllRowKeys() {
    std::vector<RowKey> keys;
    for (const auto& candidate : tables::AdvanceCandidates)
        keys.push_back({Key(RuleSet::Advance), std::to_string(candidate.Number)});
    for (const auto& move : tables::CornerMoves)
        keys.push_back({Key(RuleSet::Corner), std::to_string(move.Row)});
    for (const auto& test : tables::PullTests)
        for (const auto& line : tables::PullInLines)
            for (std::int32_t i = 0; i < line.Length; ++i) {
                const Cell scan = line.Cells[static_cast<std::size_t>(i)];
                // From scan cell (7,9), a test that changes the column by 2 and the row by -1
                // looks at block cell (9,8).
                const Cell block{scan.Col + test.ColChange, scan.Row + test.RowChange};
                // Entry counts from 1, the array from 0.
                const auto& entry = tables::KnightSteps[static_cast<std::size_t>(test.Entry - 1)];
                bool inBlock = false;
                // A pairing counts only if its block cell is in this list and the cell numbers
                // differ by the entry's NumberChange.
                for (const Cell b : tables::PullBlockOrder)
                    inBlock = inBlock || (b == block && CellNumberOf(scan) ==
                                                            CellNumberOf(b) + entry.NumberChange);
                const RowKey key{Key(RuleSet::Pull), PullItem(test.Test, scan, block)};
                bool listed = false;
                // A scan cell on two lines would give the same key twice; the first is kept, which
                // preserves table order.
                for (const auto& k : keys)
                    listed = listed || k == key;
                if (inBlock && !listed) // rows 6 and 7 meet columns 7 and 8
                    keys.push_back(key);
            }
    for (const auto& step : tables::ManoeuvreSteps)
        keys.push_back({Key(RuleSet::Step), std::to_string(step.Step)});
    // The same steps again under the drop category, since a pending step can be played or dropped.
    for (const auto& step : tables::ManoeuvreSteps)
        keys.push_back({std::string(DroppedStep), std::to_string(step.Step)});
    for (const auto& rule : tables::EndgameRules)
        keys.push_back({Key(RuleSet::Rule), std::to_string(rule.Rule)});
    return keys;
}

} // namespace tarvex::games
