// SPDX-License-Identifier: GPL-3.0-or-later
#include "Simulator.h"
#include "ScriptLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarvex::sim {
namespace {

// Feeds short scripts to a simulator through string streams and checks its exit status, its JSON
// output lines and its error text. The tests share no game, since RunScript builds a new Simulator
// for each call. A test usually ends its script with a dump and compares single fields of the
// parsed state, while the board test reads back the picture file that its command wrote. The table
// of bad lines runs through one parameterized test.
struct ScriptRun {
    int Status;
    std::vector<nlohmann::json> Lines;
    std::string Err;
};

ScriptRun RunScript(const std::string& script) {
    std::ostringstream out;
    std::ostringstream err;
    Simulator simulator(out, err);
    std::istringstream in(script);
    // The braces matter: a braced list is evaluated from left to right, so Run has finished before
    // err.str() is read.
    ScriptRun run{simulator.Run(in), {}, err.str()};
    std::istringstream lines(out.str());
    // Each output line must be a whole JSON value of its own, as parse throws on anything else and
    // the test then fails.
    for (std::string line; std::getline(lines, line);)
        run.Lines.push_back(nlohmann::json::parse(line));
    return run;
}

TEST(Simulator, StartsWithTheFirstGameOnInGrayUsualModeAndZeroCounters) {
    const ScriptRun run = RunScript("dump\n");
    ASSERT_EQ(run.Status, 0);
    // Asserted rather than expected, since Lines[0] on an empty vector would be undefined
    // behaviour.
    ASSERT_EQ(run.Lines.size(), 1u);
    const auto& state = run.Lines[0];
    EXPECT_EQ(state["GameState"]["UsualMode"], 1);
    EXPECT_EQ(state["GameState"]["BoardColor"], 2);
    EXPECT_EQ(state["GameState"]["Activated"], 1);
    EXPECT_EQ(state["GameState"]["KnightTargets"].size(), 8u);
    EXPECT_EQ(state["GameState"]["PullTargets"].size(), 8u);
    EXPECT_EQ(state["GameState"]["Manoeuvre17"], 0);
    EXPECT_EQ(state["CellState"].size(), 14u);
    EXPECT_EQ(state["CellState"][0].size(), 14u);
    EXPECT_EQ(state["CellState"][2][2], 2) << "[column][row]";
    EXPECT_EQ(state["CellState"][5][8], 4);
    EXPECT_EQ(state["CellPiece"][4][3], 7);
    EXPECT_EQ(state["Images"].size(), 26u);
    EXPECT_EQ(state["Images"]["Image14"],
              (nlohmann::json{{"Left", 308}, {"Top", 294}, {"Visible", 1}}));
    EXPECT_EQ(state["Images"]["Image26"]["Visible"], 0);
    EXPECT_EQ(state["Timer1"], 0);
    EXPECT_EQ(state["Edit1"], "0");
    EXPECT_EQ(state["Edit2"], "0");
    EXPECT_EQ(state["Edit3"], "0");
}

// Piece 4 from (9, 9) to (8, 7), then the computer's answer: Image12 from
// (3, 5) to (5, 6).
TEST(Simulator, ReplaysTheOpeningWalkThrough) {
    // The script also carries a comment, an empty line and an indented command. Status 0 and only
    // two output lines show that these are accepted and print nothing.
    const ScriptRun run =
        RunScript("# the opening\n\n  select 4\nclick 280 240\ndump\ntick\ntick\ndump\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    ASSERT_EQ(run.Lines.size(), 2u);
    const auto& moved = run.Lines[0];
    EXPECT_EQ(moved["GameState"]["KnightDir"], 1);
    // A move has to change both grids together: the target takes state 3 and piece number 4, and
    // the cell left behind goes back to state 0.
    EXPECT_EQ(moved["CellState"][8][7], 3);
    EXPECT_EQ(moved["CellPiece"][8][7], 4);
    EXPECT_EQ(moved["CellState"][9][9], 0);
    // Cells lie 40 pixels apart. Image17 on (8, 7) is at 268, 254 and Image12 further down on (5,
    // 6) is at 148, 214: three columns less is 120 pixels, one row less is 40.
    EXPECT_EQ(moved["Images"]["Image17"],
              (nlohmann::json{{"Left", 268}, {"Top", 254}, {"Visible", 1}}));
    // The player's move leaves Timer1 on, and the first tick plays the answer and turns it off.
    EXPECT_EQ(moved["Timer1"], 1);
    EXPECT_EQ(moved["GameState"]["MoveCount"], 1);
    const auto& answered = run.Lines[1];
    EXPECT_EQ(answered["Timer1"], 0);
    EXPECT_EQ(answered["CellState"][3][5], 0);
    EXPECT_EQ(answered["CellState"][5][6], 2);
    EXPECT_EQ(answered["CellPiece"][5][6], 12);
    EXPECT_EQ(answered["Images"]["Image12"],
              (nlohmann::json{{"Left", 148}, {"Top", 214}, {"Visible", 1}}));
    EXPECT_EQ(answered["GameState"]["PieceCursor"], 3) << "the second tick found the timer off";
}

// Two lines in all mean that the clicks and ticks print nothing but the one message, and its place
// before the dump shows that it is written during play. The dump then has the loss both in the
// counter and in its field.
TEST(Simulator, PrintsEachMessageAsItIsShown) {
    std::string script;
    for (int i = 0; i < 11; ++i)
        script += "click 0 0\ntick\n";
    script += "dump\n";
    const ScriptRun run = RunScript(script);
    ASSERT_EQ(run.Lines.size(), 2u);
    EXPECT_EQ(run.Lines[0], (nlohmann::json{{"Message", "You have lost"}}));
    EXPECT_EQ(run.Lines[1]["Edit2"], "1");
    EXPECT_EQ(run.Lines[1]["GameState"]["Losses"], 1);
}

// The six other commands print nothing themselves, so the two lines are the two dumps, one after
// the first mode and colour and one after the second.
TEST(Simulator, ModesAndColoursReachTheGame) {
    const ScriptRun run =
        RunScript("obstacle\ncolor 3\ndump\nusual\ncolor 1\nnew\nactivate\ndump\n");
    ASSERT_EQ(run.Lines.size(), 2u);
    EXPECT_EQ(run.Lines[0]["GameState"]["UsualMode"], 0);
    EXPECT_EQ(run.Lines[0]["GameState"]["BackColor"], 15708031);
    EXPECT_EQ(run.Lines[1]["GameState"]["UsualMode"], 1);
    EXPECT_EQ(run.Lines[1]["GameState"]["ChosenColor"], 1);
}

// What is only the reason; the test adds the program name, the line number and the offending line
// around it.
struct BadLine {
    const char* Line;
    const char* What;
    // GoogleTest prints a parameter with this operator, so a failing case shows its script line
    // instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& os, const BadLine& b) { return os << b.Line; }
};

class BadInput : public ::testing::TestWithParam<BadLine> {};

// The lines before a bad one have run and printed; the bad one stops the run
// with one line on standard error and status 2.
TEST_P(BadInput, StopsWithOneClearLine) {
    const BadLine bad = GetParam();
    const ScriptRun run = RunScript(std::string("dump\n") + bad.Line + "\ndump\n");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Lines.size(), 1u);
    EXPECT_EQ(run.Err, std::string("tarvex-sim: line 2: ") + bad.What + ": " + bad.Line + "\n");
}

// The numbers sit just outside their ranges: 0 and 13 around the twelve pieces, 435 and 441 one
// past the last pixel of a 435 by 441 board counted from 0. The twenty-digit colour does not fit
// in 64 bits and must still be reported as out of range, not as no number. Cases are named by
// index because GoogleTest allows no spaces or punctuation in names.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadInput,
    ::testing::Values(BadLine{"jump", "unknown command"}, BadLine{"Dump", "unknown command"},
                      BadLine{"select", "missing word"}, BadLine{"click 10", "missing word"},
                      BadLine{"tick 1", "extra word"}, BadLine{"select 1 2", "extra word"},
                      BadLine{"select x", "not a number"}, BadLine{"click 1.5 2", "not a number"},
                      BadLine{"select 0", "number out of range"},
                      BadLine{"select 13", "number out of range"},
                      BadLine{"click 435 0", "number out of range"},
                      BadLine{"click 0 441", "number out of range"},
                      BadLine{"click -1 0", "number out of range"},
                      BadLine{"color 99999999999999999999", "number out of range"},
                      BadLine{"board /nonexistent-dir/x.ppm", "cannot write file"},
                      BadLine{"board", "missing word"}),
    [](const auto& p) { return "Case" + std::to_string(p.index); });

TEST(Simulator, WritesTheBoardAsABinaryPpm) {
    const auto path = std::filesystem::temp_directory_path() / "tarvex-sim-test-board.ppm";
    const ScriptRun run = RunScript("board " + path.string() + "\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    file >> magic >> width >> height >> maxval;
    // Takes the single whitespace byte that ends the header; left in place, it would shift every
    // colour by one byte.
    file.get();
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(width, 435);
    EXPECT_EQ(height, 441);
    EXPECT_EQ(maxval, 255);
    std::vector<unsigned char> pixels(435 * 441 * 3);
    file.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    // A file with too few pixel bytes sets the fail state, so the test stops before it looks at
    // pixels that were not read.
    ASSERT_TRUE(file);
    auto at = [&](int x, int y) {
        // Rows follow each other from the top, three bytes a pixel: (60, 20) starts at (20 * 435 +
        // 60) * 3 = 26280.
        const auto i = static_cast<std::size_t>((y * 435 + x) * 3);
        return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    EXPECT_EQ(at(0, 0), (std::array<int, 3>{128, 0, 0}));
    EXPECT_EQ(at(20, 20), (std::array<int, 3>{0, 255, 255}));
    EXPECT_EQ(at(60, 20), (std::array<int, 3>{127, 175, 175}));
    EXPECT_EQ(at(18, 100), (std::array<int, 3>{0, 0, 0}));
    std::filesystem::remove(path);
}

} // namespace
} // namespace tarvex::sim
