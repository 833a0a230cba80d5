// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoldenGames.h"
#include "GameInvariant.h"
#include "Simulator.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>

namespace tarvex::games {
namespace {

// Every golden game replayed against its committed transcript: the first
// event where the game shows anything else fails, named with its field. After
// a change to the game made on purpose, scripts/record-golden-games writes
// the transcripts anew and the diff shows what the change did to play.
class GoldenGameTest : public ::testing::TestWithParam<GoldenGame> {};

TEST_P(GoldenGameTest, ShowsWhatItsTranscriptSays) {
    const GoldenGame& game = GetParam();
    ASSERT_TRUE(std::filesystem::exists(game.Transcript))
        << game.Name << " has no transcript: record it with scripts/record-golden-games";
    std::string error;
    const auto recorded = RecordTranscript(game.Name, ReadText(game.Script), error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(CompareTranscript(game.Name, recorded, ReadLines(game.Transcript)), "");
}

TEST_P(GoldenGameTest, KeepsTheInvariantAfterEveryEvent) {
    const GoldenGame& game = GetParam();
    std::ostringstream out;
    std::ostringstream err;
    sim::Simulator simulator(out, err);
    simulator.SetBoardFiles(false);
    check::GameInvariant invariant;
    std::istringstream script(ReadText(game.Script));
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        ASSERT_TRUE(simulator.RunLine(line)) << err.str();
        ASSERT_EQ(invariant.Check(simulator.State()), "")
            << game.Name << " line " << number << ": " << line;
    }
    EXPECT_EQ(simulator.State().GameOver, 1) << game.Name << " ends in a result";
}

// A transcript whose game is gone would guard nothing.
TEST(GoldenGames, EveryTranscriptHasItsGame) {
    for (const auto& entry : std::filesystem::directory_iterator(TARVEX_GAMES_DIR))
        if (entry.path().extension() == ".golden") {
            auto script = entry.path();
            script.replace_extension(".tvx");
            EXPECT_TRUE(std::filesystem::exists(script)) << entry.path();
        }
}

INSTANTIATE_TEST_SUITE_P(Games, GoldenGameTest, ::testing::ValuesIn(GoldenGames(TARVEX_GAMES_DIR)),
                         [](const ::testing::TestParamInfo<GoldenGame>& game) {
                             std::string name =
                                 game.param.Name.substr(0, game.param.Name.find('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace tarvex::games
