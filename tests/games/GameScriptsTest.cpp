// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameInvariant.h"
#include "Simulator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tarvex::sim {
namespace {

// A whole game as a tarvex-sim script, found against the computer's own
// rules, and the one result it must end in.
struct GameScript {
    const char* File;
    const char* Message;
    std::int32_t Wins;
    std::int32_t Losses;
    std::int32_t Draws;
    bool Obstacle;
};

void PrintTo(const GameScript& script, std::ostream* os) {
    *os << script.File;
}

class GameScripts : public ::testing::TestWithParam<GameScript> {};

// Every line is one event; the invariant must hold after each. The game's
// only message is its result, announced at its last computer turn, just
// before the closing dump.
TEST_P(GameScripts, EndInTheirResultWithTheInvariantAfterEveryEvent) {
    const GameScript& script = GetParam();
    std::ifstream file(std::string(TARVEX_GAMES_DIR) + "/" + script.File);
    ASSERT_TRUE(file) << script.File;
    std::ostringstream out;
    std::ostringstream err;
    Simulator simulator(out, err);
    check::GameInvariant invariant;
    ASSERT_EQ(invariant.Check(simulator.State()), "");
    std::int32_t number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        ASSERT_TRUE(simulator.RunLine(line)) << err.str();
        ASSERT_EQ(invariant.Check(simulator.State()), "")
            << script.File << " line " << number << ": " << line;
    }

    std::vector<nlohmann::json> lines;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u) << out.str();
    EXPECT_EQ(lines[0], (nlohmann::json{{"Message", script.Message}}));
    const auto& state = lines[1];
    EXPECT_EQ(state["Edit1"], std::to_string(script.Wins));
    EXPECT_EQ(state["Edit2"], std::to_string(script.Losses));
    EXPECT_EQ(state["Edit3"], std::to_string(script.Draws));

    const Game& game = simulator.State();
    EXPECT_EQ(game.Wins, script.Wins);
    EXPECT_EQ(game.Losses, script.Losses);
    EXPECT_EQ(game.Draws, script.Draws);
    EXPECT_EQ(game.GameOver, 1);
    EXPECT_EQ(game.UsualMode, script.Obstacle ? 0 : 1);
    if (script.Obstacle) {
        EXPECT_GT(game.MoveCount, 31);
        // Both marks have left their places beside the board for their paths.
        const auto& columnMark = game.Image[ColumnMarkImage];
        const auto& rowMark = game.Image[RowMarkImage];
        EXPECT_TRUE(columnMark.Visible && columnMark.Left == PieceLeft(5));
        EXPECT_TRUE(rowMark.Visible && rowMark.Top == PieceTop(6));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WholeGames, GameScripts, ::testing::Values(
    GameScript{.File = "won.tvx",      .Message = "You have won ", .Wins = 1, .Losses = 0, .Draws = 0, .Obstacle = false},
    GameScript{.File = "lost.tvx",     .Message = "You have lost", .Wins = 0, .Losses = 1, .Draws = 0, .Obstacle = false},
    GameScript{.File = "drawn.tvx",    .Message = "It was a draw", .Wins = 0, .Losses = 0, .Draws = 1, .Obstacle = false},
    GameScript{.File = "obstacle.tvx", .Message = "You have lost", .Wins = 0, .Losses = 1, .Draws = 0, .Obstacle = true}),
    [](const ::testing::TestParamInfo<GameScript>& game) {
        const std::string file = game.param.File;
        return file.substr(0, file.find('.'));
    });
// clang-format on

} // namespace
} // namespace tarvex::sim
