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

std::string CellText(Cell c) {
    std::ostringstream text;
    text << '(' << c.Col << ',' << c.Row << ')';
    return text.str();
}

std::string PullItem(std::int32_t test, Cell from, Cell to) {
    return std::to_string(test) + ":" + CellText(from) + "->" + CellText(to);
}

} // namespace

std::vector<RowKey> RowKeys(const TurnRecord& turn) {
    std::vector<RowKey> keys;
    const std::string row = std::to_string(turn.Row);
    switch (turn.Set) {
    case RuleSet::Step:
        keys.push_back({"step", row});
        break;
    case RuleSet::Advance:
        keys.push_back({"advance", row});
        break;
    case RuleSet::Corner:
        keys.push_back({"corner", row});
        break;
    case RuleSet::Pull:
        keys.push_back({"pull", PullItem(turn.Row, turn.From, turn.To)});
        break;
    case RuleSet::Rule:
        keys.push_back({"rule", row});
        break;
    case RuleSet::None:
        break;
    }
    for (const std::int32_t step : turn.Dropped())
        keys.push_back({"drop", std::to_string(step)});
    return keys;
}

std::vector<RowKey> AllRowKeys() {
    std::vector<RowKey> keys;
    for (const auto& candidate : tables::AdvanceCandidates)
        keys.push_back({"advance", std::to_string(candidate.Number)});
    for (const auto& move : tables::CornerMoves)
        keys.push_back({"corner", std::to_string(move.Row)});
    for (const auto& test : tables::PullTests)
        for (const auto& line : tables::PullInLines)
            for (std::int32_t i = 0; i < line.Length; ++i) {
                const Cell scan = line.Cells[static_cast<std::size_t>(i)];
                const Cell block{scan.Col + test.ColChange, scan.Row + test.RowChange};
                const auto& entry = tables::KnightSteps[static_cast<std::size_t>(test.Entry - 1)];
                bool inBlock = false;
                for (const Cell b : tables::PullBlockOrder)
                    inBlock = inBlock || (b == block && CellNumberOf(scan) ==
                                                            CellNumberOf(b) + entry.NumberChange);
                const RowKey key{"pull", PullItem(test.Test, scan, block)};
                bool listed = false;
                for (const auto& k : keys)
                    listed = listed || k == key;
                if (inBlock && !listed) // rows 6 and 7 meet columns 7 and 8
                    keys.push_back(key);
            }
    for (const auto& step : tables::ManoeuvreSteps)
        keys.push_back({"step", std::to_string(step.Step)});
    for (const auto& step : tables::ManoeuvreSteps)
        keys.push_back({"drop", std::to_string(step.Step)});
    for (const auto& rule : tables::EndgameRules)
        keys.push_back({"rule", std::to_string(rule.Rule)});
    return keys;
}

} // namespace tarvex::games
