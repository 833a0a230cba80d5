// table_rows: plays tarvex-sim scripts and tells which rows of the computer's
// tables their games reach: the corner moves, the pull-in tests, the pending
// manoeuvre steps and the endgame rules. Before every computer turn it plays
// the turn's rule sets on a copy of the game to see which one moved and by
// which row, then checks that the copy's board agrees with the real turn.
//
//   table_rows SCRIPT.tvx...

#include "Command.h"
#include "Simulator.h"
#include "TurnRows.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace tarvex;
using games::RuleSet;

struct Tally {
    const char* Name;
    RuleSet Set;
    std::int32_t Rows;
    std::map<std::int32_t, std::int32_t> Reached; // row -> turns
};

struct Tallies {
    Tally Sets[4] = {{"corner moves", RuleSet::Corner, 17, {}},
                     {"pull-in tests", RuleSet::Pull, 6, {}},
                     {"pending steps", RuleSet::Step, 25, {}},
                     {"endgame rules", RuleSet::Rule, 37, {}}};
    std::int32_t Advances = 0;
    std::int32_t Idle = 0;
    std::int32_t Mismatches = 0;

    void Add(games::TurnRow turn) {
        if (turn.Set == RuleSet::Advance)
            ++Advances;
        if (turn.Set == RuleSet::None)
            ++Idle;
        for (auto& tally : Sets)
            if (tally.Set == turn.Set)
                ++tally.Reached[turn.Row];
    }
};

bool SameBoard(const Game& a, const Game& b) {
    for (std::int32_t c = 0; c < GridSize; ++c)
        for (std::int32_t r = 0; r < GridSize; ++r)
            if (a.CellState.At(c, r) != b.CellState.At(c, r) ||
                a.CellPiece.At(c, r) != b.CellPiece.At(c, r))
                return false;
    return true;
}

bool PlayScript(const std::string& path, Tallies& t) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << "table_rows: cannot read " << path << '\n';
        return false;
    }
    std::ostringstream out;
    sim::Simulator simulator(out, std::cerr);
    for (std::string line; std::getline(file, line);) {
        const auto parsed = sim::ParseCommand(line);
        const bool turn = parsed.Ok && parsed.Ok->What == sim::Command::Kind::Tick &&
                          simulator.State().Timer1.Enabled;
        Game copy = simulator.State();
        if (turn)
            t.Add(games::PlayCascade(copy));
        if (!simulator.RunLine(line))
            return false;
        if (!turn)
            continue;
        if (copy.UsualMode == 0 && copy.MoveCount > 30)
            copy.AdvanceObstacles(); // the marks walk after the rule sets
        if (!SameBoard(copy, simulator.State()))
            ++t.Mismatches;
    }
    return true;
}

void Print(const Tally& tally) {
    std::cout << tally.Name << " (" << tally.Rows << "):\n  reached:";
    for (const auto& [row, turns] : tally.Reached)
        std::cout << ' ' << row << " (x" << turns << ')';
    std::cout << "\n  never reached:";
    for (std::int32_t row = 1; row <= tally.Rows; ++row)
        if (!tally.Reached.contains(row))
            std::cout << ' ' << row;
    std::cout << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: table_rows SCRIPT.tvx...\n";
        return 2;
    }
    Tallies t;
    for (int i = 1; i < argc; ++i)
        if (!PlayScript(argv[i], t))
            return 1;
    for (const auto& tally : t.Sets)
        Print(tally);
    std::cout << "piece advances: " << t.Advances << ", turns without a move: " << t.Idle
              << ", turns the copy got wrong: " << t.Mismatches << '\n';
    return t.Mismatches == 0 ? 0 : 1;
}
