// SPDX-License-Identifier: GPL-3.0-or-later
// table_rows: plays tarvex-sim scripts and tells which rows of the computer's
// tables their games reach (the piece-advance candidates, the corner moves,
// the pull-in moves, the pending manoeuvre steps made and dropped, the endgame
// rules) and which of the human's events they show (results, colour schemes,
// refused clicks, the walk of the crossed-out marks). After every computer
// turn it reads which rule set and row moved, and which pending steps were
// dropped, from the game's record of the turn.
//
//   table_rows [--expect COVERAGE] SCRIPT.tvx...
//
// With --expect, the rows all scripts reach together must be exactly those
// listed in COVERAGE (one line per category: "rule: 1 2 3 ..."); what is
// missing or new is named and the run fails.

#include "CellState.h"
#include "ScriptLine.h"
#include "Simulator.h"
#include "TurnRows.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tarvex;
using games::RowKey;

// The human's events, as rows of their own.
const std::vector<RowKey>& AllEventKeys() {
    static const std::vector<RowKey> keys = [] {
        std::vector<RowKey> k;
        for (const char* result : {"won", "lost", "drawn"})
            k.push_back({"result", result});
        for (const char* scheme : {"1", "2", "3", "mid-game"})
            k.push_back({"color", scheme});
        for (const char* refusal :
             {"no-cell", "no-selection", "after-new", "spent-selection", "not-a-knight-move",
              "taken-green", "taken-red", "taken-mark", "wrap-around"})
            k.push_back({"refused", refusal});
        for (const char* mark : {"column", "row"}) {
            for (const char* stop : {"1", "2", "3", "4", "again"})
                k.push_back({"marks", std::string(mark) + "-" + stop});
        }
        return k;
    }();
    return keys;
}

std::vector<std::string> Categories() {
    std::vector<std::string> c(std::begin(games::RowCategories), std::end(games::RowCategories));
    for (const char* events : {"result", "color", "refused", "marks"})
        c.emplace_back(events);
    return c;
}

using Reached = std::map<RowKey, std::int32_t>; // row -> times

// Why a board click moved nothing, from the game just before and just after it.
std::string Refusal(const Game& before, const Game& after, bool newSinceSelection) {
    if (after.HitNumber == 0)
        return "no-cell";
    if (after.KnightDir != 0)
        return {};
    const auto& targets = before.KnightTargets;
    if (std::all_of(targets.begin(), targets.end(), [](std::int32_t n) { return n == 0; })) {
        if (before.SelectedPiece == 0)
            return "no-selection";
        return newSinceSelection ? "after-new" : "spent-selection";
    }
    if (std::find(targets.begin(), targets.end(), after.HitNumber) == targets.end())
        return "not-a-knight-move";
    const Cell hit{after.HitCol, after.HitRow};
    if (before.CellState[hit] == csComputer)
        return "taken-green";
    if (before.CellState[hit] == csHuman)
        return "taken-red";
    if (before.MarkStandsOn(hit))
        return "taken-mark";
    return "wrap-around";
}

struct Marks {
    bool ColumnLast = false; // the mark has entered its last cell
    bool RowLast = false;
};

// The stop (1..4) a mark entered in the turn just played, from its phase.
void MarkSteps(const Game& g, Marks& marks, Reached& reached) {
    struct Walk {
        const char* Name;
        std::int32_t Moved;
        std::int32_t Phase;
        bool& Last;
    };
    for (const Walk walk : {Walk{"column", g.ColumnMarkMoved, g.ColumnMarkPhase, marks.ColumnLast},
                            Walk{"row", g.RowMarkMoved, g.RowMarkPhase, marks.RowLast}}) {
        if (walk.Moved == 0)
            continue;
        const std::int32_t stop = (walk.Phase + 3) % 4 + 1;
        ++reached[{"marks", std::string(walk.Name) + "-" + std::to_string(stop)}];
        if (stop == 1 && walk.Last)
            ++reached[{"marks", std::string(walk.Name) + "-again"}];
        walk.Last = stop == 4;
    }
}

struct Script {
    Reached Rows;
};

bool PlayScript(const std::string& path, Script& s) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << "table_rows: cannot read " << path << '\n';
        return false;
    }
    std::ostringstream out;
    sim::Simulator simulator(out, std::cerr);
    Marks marks;
    bool newSinceSelection = false;
    for (std::string line; std::getline(file, line);) {
        const auto parsed = sim::ParseScriptLine(line);
        using layout::Command;
        const bool windowEvent = parsed.Ok && parsed.Ok->What == sim::ScriptLine::Kind::Event;
        const Command kind = windowEvent ? parsed.Ok->Event.What : Command::None;
        const Game& state = simulator.State();
        const bool turn = kind == Command::TimerTicked && state.Timer1.Enabled;
        // Copies of the game (with its board bitmap) only where they are read.
        const bool click = kind == Command::BoardClicked;
        std::optional<Game> earlier;
        if (turn || click)
            earlier.emplace(state);
        const Game& before = earlier ? *earlier : state;
        if (!simulator.RunLine(line))
            return false;
        if (!parsed.Ok)
            continue;
        if (kind == Command::RedPieceClicked)
            newSinceSelection = false;
        if (kind == Command::StartNewGame)
            newSinceSelection = true;
        if (kind == Command::ChooseColorScheme) {
            ++s.Rows[{"color", std::to_string(state.ChosenColor)}];
            if (state.MoveCount > 0 && state.GameOver == 0)
                ++s.Rows[{"color", "mid-game"}];
        }
        if (kind == Command::BoardClicked) {
            const std::string refusal = Refusal(before, state, newSinceSelection);
            if (!refusal.empty())
                ++s.Rows[{"refused", refusal}];
        }
        if (!turn)
            continue;
        for (const auto& key : games::RowKeys(state.LastTurn()))
            ++s.Rows[key];
        if (state.Wins > before.Wins)
            ++s.Rows[{"result", "won"}];
        if (state.Losses > before.Losses)
            ++s.Rows[{"result", "lost"}];
        if (state.Draws > before.Draws)
            ++s.Rows[{"result", "drawn"}];
        if (state.UsualMode == 0 && state.MoveCount > 30)
            MarkSteps(state, marks, s.Rows); // the marks walk after the rule sets
    }
    return true;
}

// One line per category: "rule: 1 (x3) 2 (x1)", or without the counts.
std::vector<RowKey> AllKeys() {
    auto keys = games::AllRowKeys();
    const auto& events = AllEventKeys();
    keys.insert(keys.end(), events.begin(), events.end());
    return keys;
}

// One line per category, rows in table order: "rule: 1 (x3) 2 (x1)", or
// without the counts.
void PrintRows(const Reached& rows, bool counts, const std::string& indent) {
    static const auto all = AllKeys();
    for (const auto& category : Categories()) {
        std::cout << indent << category << ':';
        for (const auto& key : all)
            if (key.Category == category && rows.contains(key)) {
                std::cout << ' ' << key.Item;
                if (counts)
                    std::cout << " (x" << rows.at(key) << ')';
            }
        std::cout << '\n';
    }
}

// The committed list: "category: item item ...", '#' lines skipped.
std::set<RowKey> ReadExpected(std::istream& in) {
    std::set<RowKey> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto colon = line.find(':');
        std::istringstream items(line.substr(colon + 1));
        for (std::string item; items >> item;)
            rows.insert({line.substr(0, colon), item});
    }
    return rows;
}

bool Compare(const Reached& total, const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << "table_rows: cannot read " << path << '\n';
        return false;
    }
    const auto expected = ReadExpected(file);
    bool same = true;
    for (const auto& key : expected)
        if (!total.contains(key)) {
            std::cout << "missing: " << key.Text() << '\n';
            same = false;
        }
    for (const auto& [key, times] : total)
        if (!expected.contains(key)) {
            std::cout << "new: " << key.Text() << '\n';
            same = false;
        }
    std::cout << (same ? "the scripts reach exactly the rows of " : "differs from ") << path
              << '\n';
    return same;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scripts;
    std::string expect;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--expect" && i + 1 < argc)
            expect = argv[++i];
        else
            scripts.push_back(arg);
    }
    if (scripts.empty()) {
        std::cerr << "usage: table_rows [--expect COVERAGE] SCRIPT.tvx...\n";
        return 2;
    }
    Reached total;
    for (const auto& path : scripts) {
        Script s;
        if (!PlayScript(path, s))
            return 1;
        std::cout << path << ":\n";
        PrintRows(s.Rows, true, "  ");
        for (const auto& [key, times] : s.Rows)
            total[key] += times;
    }
    std::cout << "all scripts:\n";
    PrintRows(total, false, "  ");
    std::cout << "never reached:\n";
    Reached never;
    for (const auto& key : AllKeys())
        if (!total.contains(key))
            never[key] = 0;
    PrintRows(never, false, "  ");
    return expect.empty() || Compare(total, expect) ? 0 : 1;
}
