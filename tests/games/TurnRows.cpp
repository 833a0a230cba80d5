#include "TurnRows.h"

#include "CellState.h"
#include "tables/CornerMoves.h"
#include "tables/EndgameRules.h"
#include "tables/ManoeuvreSteps.h"
#include "tables/PullInLines.h"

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

} // namespace

TurnRow PlayCascade(Game& g) {
    g.AdvanceStop = 0;
    g.AdvanceTries = 0;
    g.ComputerMoved = 0;
    g.Timer1.Enabled = false;

    std::int32_t pending = 0;
    for (const auto& step : tables::ManoeuvreSteps)
        if (pending == 0 && g.*step.Flag == step.FlagValue)
            pending = step.Step;
    g.ContinueManoeuvre();
    if (g.ComputerMoved != 0)
        return {RuleSet::Step, pending};

    g.PieceAdvanceLoop();
    if (g.ComputerMoved != 0)
        return {RuleSet::Advance, 0};

    g.FillCorner();
    if (g.ComputerMoved != 0) {
        // FillCorner stops at the row that moved; its cells are still in From/To.
        for (const auto& move : tables::CornerMoves)
            if (move.From == Cell{g.FromCol, g.FromRow} && move.To == Cell{g.ToCol, g.ToRow})
                return {RuleSet::Corner, move.Row};
    }

    g.PullIn();
    if (g.ComputerMoved != 0) {
        // Every test has offsets of its own.
        for (const auto& test : tables::PullTests)
            if (test.MoveDX == g.MoveDX && test.MoveDY == g.MoveDY)
                return {RuleSet::Pull, test.Test};
    }

    const std::int32_t rule = FirstApplyingRule(g);
    g.StartManoeuvre();
    if (g.ComputerMoved != 0)
        return {RuleSet::Rule, rule};
    return {};
}

} // namespace tarvex::games
