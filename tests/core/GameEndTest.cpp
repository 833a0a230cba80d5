// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

namespace tarvex::testing {
namespace {

// Fills the green start block row by row with `reds` red pieces and the red
// start block with `home` pieces (green ones, the rest of the 24 parked).
class GameEnd : public GameFixture {
  protected:
    void SetUpBlocks(int reds, int home) {
        ClearBoard();
        for (std::int32_t k = 0; k < reds; ++k)
            PlaceRed(1 + k, GreenStartBlock.RowByRow(k));
        for (std::int32_t k = 0; k < home; ++k)
            PlaceGreen(FirstGreenImage + k, RedStartBlock.RowByRow(k));
    }
};

struct ResultCase {
    int Reds, Home, MoveCount;
    const char* Message; // nullptr: no result
    int Edit;
    friend std::ostream& operator<<(std::ostream& os, const ResultCase& c) {
        return os << c.Reds << " red in the goal, " << c.Home << " home, move " << c.MoveCount;
    }
};

class GameEndResults : public GameEnd, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(GameEndResults, AnnouncesOnceAndCountsTheResult) {
    const ResultCase& test = GetParam();
    SetUpBlocks(test.Reds, test.Home);
    game.MoveCount = test.MoveCount;
    Steps::CheckGameEnd(game);
    if (test.Message == nullptr) {
        EXPECT_TRUE(host.Messages.empty());
        EXPECT_EQ(game.GameOver, 0);
        return;
    }
    ASSERT_EQ(host.Messages, std::vector<std::string>{test.Message});
    EXPECT_EQ(game.GameOver, 1);
    EXPECT_EQ(host.Edits[static_cast<std::size_t>(test.Edit) - 1], "1");
    EXPECT_EQ(game.Wins + game.Losses + game.Draws, 1);
    // A game has one result: a later check announces nothing.
    Steps::CheckGameEnd(game);
    EXPECT_EQ(host.Messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, GameEndResults,
    ::testing::Values(ResultCase{0, 12, 1, nullptr, 0},           // the first turn of a game
                      ResultCase{12, 11, 40, "You have won ", 1}, // ends in a blank
                      ResultCase{12, 0, 3, "You have won ", 1},
                      ResultCase{11, 12, 11, "You have lost", 2},
                      ResultCase{0, 12, 10, nullptr, 0}, // no loss before the 11th click
                      ResultCase{0, 12, 11, "You have lost", 2},
                      ResultCase{12, 12, 5, "It was a draw", 3},
                      ResultCase{11, 11, 50, nullptr, 0}));

// The borders of the two blocks: eleven pieces in a block and the twelfth on a
// cell next to it make no result; the twelfth on the block's last cell does.
// Red's goal is the green start block (columns 2..4, rows 2..5); the
// computer's is the red start block (columns 9..11, rows 8..11).
struct BorderCase {
    const char* Where;
    Cell Twelfth;
    const char* Message; // nullptr: no result
    friend std::ostream& operator<<(std::ostream& os, const BorderCase& c) {
        return os << "the twelfth " << c.Where;
    }
};

class GoalBorders : public GameEnd, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(GoalBorders, OnlyRedKnightsInsideTheGreenStartBlockWin) {
    const BorderCase& test = GetParam();
    SetUpBlocks(11, 0);
    PlaceRed(12, test.Twelfth);
    game.MoveCount = 40;
    Steps::CheckGameEnd(game);
    if (test.Message == nullptr)
        EXPECT_TRUE(host.Messages.empty()) << host.Messages.front();
    else
        EXPECT_EQ(host.Messages, std::vector<std::string>{test.Message});
}

INSTANTIATE_TEST_SUITE_P(Cells, GoalBorders,
                         ::testing::Values(BorderCase{"its last cell", {4, 5}, "You have won "},
                                           BorderCase{"right of its first row", {5, 2}, nullptr},
                                           BorderCase{"right of its last row", {5, 5}, nullptr},
                                           BorderCase{"below its first column", {2, 6}, nullptr},
                                           BorderCase{"below its last column", {4, 6}, nullptr},
                                           BorderCase{
                                               "off its bottom-right corner", {5, 6}, nullptr}));

class HomeBorders : public GameEnd, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(HomeBorders, OnlyPiecesInsideTheRedStartBlockLose) {
    const BorderCase& test = GetParam();
    SetUpBlocks(0, 11);
    PlaceGreen(LastGreenImage, test.Twelfth);
    game.MoveCount = 40;
    Steps::CheckGameEnd(game);
    if (test.Message == nullptr)
        EXPECT_TRUE(host.Messages.empty()) << host.Messages.front();
    else
        EXPECT_EQ(host.Messages, std::vector<std::string>{test.Message});
}

INSTANTIATE_TEST_SUITE_P(Cells, HomeBorders,
                         ::testing::Values(BorderCase{"its last cell", {11, 11}, "You have lost"},
                                           BorderCase{"left of its first row", {8, 8}, nullptr},
                                           BorderCase{"left of its last row", {8, 11}, nullptr},
                                           BorderCase{"above its first column", {9, 7}, nullptr},
                                           BorderCase{"above its last column", {11, 7}, nullptr},
                                           BorderCase{"off its top-left corner", {8, 7}, nullptr}));

TEST_F(GameFixture, ElevenIdleClicksLoseAtTheComputersAnswer) {
    for (int i = 1; i <= 11; ++i) {
        game.BoardClicked(0, 0);
        game.TimerTicked();
        EXPECT_EQ(host.Messages.empty(), i < 11) << "click " << i;
    }
    EXPECT_EQ(host.Messages, std::vector<std::string>{"You have lost"});
    EXPECT_EQ(game.Losses, 1);
    EXPECT_EQ(host.Edits[1], "1");
    // Play goes on without a second result; New clears GameOver and keeps the counters.
    game.BoardClicked(0, 0);
    game.TimerTicked();
    EXPECT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(game.MoveCount, 12);
    game.StartNewGame();
    EXPECT_EQ(game.GameOver, 0);
    EXPECT_EQ(game.Losses, 1);
    for (int i = 1; i <= 11; ++i) {
        game.BoardClicked(0, 0);
        game.TimerTicked();
    }
    EXPECT_EQ(host.Messages.size(), 2u);
    EXPECT_EQ(host.Edits[1], "2");
    EXPECT_EQ(host.Edits[0], "0");
}

// The human's 12th piece reaches the green start block while one cell of the
// red start block is free. The position is judged after the computer's answer:
// when that answer fills the last free cell it is a draw, else a win.
class LastArrival : public GameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(LastArrival, IsJudgedAfterTheComputersAnswer) {
    const bool computerCanFill = GetParam();
    ClearBoard();
    std::int32_t k = 1;
    for (std::int32_t i = 0; i < GreenStartBlock.CellCount(); ++i)
        if (GreenStartBlock.RowByRow(i) != Cell{4, 5})
            PlaceRed(k++, GreenStartBlock.RowByRow(i));
    PlaceRed(12, {6, 6});
    std::int32_t n = FirstGreenImage;
    for (std::int32_t i = 0; i < RedStartBlock.CellCount(); ++i)
        if (RedStartBlock.RowByRow(i) != Cell{10, 8})
            PlaceGreen(n++, RedStartBlock.RowByRow(i));
    if (computerCanFill)
        PlaceGreen(13, {8, 7}); // advances (+2, +1) into (10, 8)
    game.MoveCount = 20;

    MoveRed(12, {4, 5});
    EXPECT_TRUE(host.Messages.empty()) << "nothing is judged before the computer's answer";
    game.TimerTicked();
    if (computerCanFill) {
        EXPECT_EQ(host.Messages, std::vector<std::string>{"It was a draw"});
        EXPECT_EQ(host.Edits[2], "1");
    } else {
        EXPECT_EQ(host.Messages, std::vector<std::string>{"You have won "});
        EXPECT_EQ(host.Edits[0], "1");
    }
    EXPECT_TRUE(ImagesMatchGrids(game));
}

INSTANTIATE_TEST_SUITE_P(DrawOrWin, LastArrival, ::testing::Bool());

} // namespace
} // namespace tarvex::testing
