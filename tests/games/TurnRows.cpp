// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnRows.h"

#include "CellState.h"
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

std::int32_t FirstApplyingRule(const Game& g) {
    for (const auto& rule : tables::EndgameRules)
        if (rule.HasMove && g.CellState[rule.Empty] == csEmpty &&
            g.CellState[rule.Computer] == csComputer && g.CellState[rule.From] == csComputer &&
            g.CellState[rule.To] == csEmpty)
            return rule.Rule;
    return 0;
}

// The cell of green image `piece` on a board.
Cell CellOfPiece(const Grid& states, const Grid& pieces, std::int32_t piece) {
    for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
        for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r)
            if (states.At(c, r) == csComputer && pieces.At(c, r) == piece)
                return {c, r};
    return {};
}

// The candidate that moved a piece from `from` to `to`: the first whose
// condition holds there and whose move it was (1 and 3, 2 and 4 share a move).
std::int32_t AdvanceCandidateOf(Cell from, Cell to) {
    for (const auto& candidate : tables::AdvanceCandidates)
        if (candidate.Condition(from.Col, from.Row) &&
            to == Cell{from.Col + candidate.ColChange, from.Row + candidate.RowChange})
            return candidate.Number;
    return 0;
}

std::string CellText(Cell c) {
    std::ostringstream text;
    text << '(' << c.Col << ',' << c.Row << ')';
    return text.str();
}

std::string PullItem(std::int32_t test, Cell from, Cell to) {
    return std::to_string(test) + ":" + CellText(from) + "->" + CellText(to);
}

} // namespace

TurnRow PlayCascade(Game& g) {
    g.AdvanceStop = 0;
    g.AdvanceTries = 0;
    g.ComputerMoved = 0;
    g.Timer1.Enabled = false;

    // The pending step: the first whose flag holds its value. A step made
    // leaves its source empty; one dropped leaves its flag 0 and moves nothing.
    TurnRow turn;
    const auto flags = g.Manoeuvre;
    const Grid states = g.CellState;
    const Grid pieces = g.CellPiece;
    g.ContinueManoeuvre();
    for (const auto& step : tables::ManoeuvreSteps) {
        if (flags[step.Flag] != step.FlagValue)
            continue;
        const bool made = states[step.From] == csComputer && g.CellState[step.From] == csEmpty &&
                          g.CellState[step.To] == csComputer;
        if (made) {
            turn.Set = RuleSet::Step;
            turn.Row = step.Step;
        } else if (g.Manoeuvre[step.Flag] == 0)
            turn.Dropped.push_back(step.Step);
    }
    if (g.ComputerMoved != 0)
        return turn;

    g.PieceAdvanceLoop();
    if (g.ComputerMoved != 0) {
        // The loop ends after the pass whose piece advanced: the last probed.
        turn.Set = RuleSet::Advance;
        turn.Row = AdvanceCandidateOf(CellOfPiece(states, pieces, g.ProbePiece),
                                      CellOfPiece(g.CellState, g.CellPiece, g.ProbePiece));
        return turn;
    }

    g.FillCorner();
    if (g.ComputerMoved != 0) {
        // FillCorner stops at the row that moved; its cells are still in From/To.
        for (const auto& move : tables::CornerMoves)
            if (move.From == Cell{g.FromCol, g.FromRow} && move.To == Cell{g.ToCol, g.ToRow}) {
                turn.Set = RuleSet::Corner;
                turn.Row = move.Row;
                return turn;
            }
    }

    g.PullIn();
    if (g.ComputerMoved != 0) {
        // Every test has offsets of its own; the scan cursor stays on the piece.
        for (const auto& test : tables::PullTests)
            if (test.MoveDX == g.MoveDX && test.MoveDY == g.MoveDY) {
                turn.Set = RuleSet::Pull;
                turn.Row = test.Test;
                turn.From = {g.CursorCol, g.CursorRow};
                turn.To = {g.CursorCol + test.ColChange, g.CursorRow + test.RowChange};
                return turn;
            }
    }

    const std::int32_t rule = FirstApplyingRule(g);
    g.StartManoeuvre();
    if (g.ComputerMoved != 0) {
        turn.Set = RuleSet::Rule;
        turn.Row = rule;
    }
    return turn;
}

std::vector<RowKey> RowKeys(const TurnRow& turn) {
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
    for (const std::int32_t step : turn.Dropped)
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
