// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "GameStateFields.h"
#include "tables/ManoeuvreSteps.h"

#include <algorithm>
#include <ostream>

namespace tarvex::testing {
namespace {

// Checks how pending manoeuvres, kept as flags in game.Manoeuvre, are played: 0 means none, 1 or 2
// the stage that is due. A step moves one green piece and sets its flag to 2 or back to 0; a step
// whose cells do not fit clears the flag without moving. Some tests run the step alone through
// Continue, which zeroes ComputerMoved first so that a 1 afterwards comes from that call. Others
// play whole turns, BoardClicked followed by TimerTicked.
class PendingManoeuvre : public GameFixture {
  protected:
    void Continue() {
        game.ComputerMoved = 0;
        Steps::ContinueManoeuvre(game);
    }
};

// The manoeuvres with a second stage; every other one ends after stage 1.
bool HasSecondStage(std::size_t flag) {
    // The list is the test's own and is not read from ManoeuvreSteps, so it must be changed by
    // hand when a manoeuvre gains or loses its second stage.
    for (const std::size_t f : {2U, 3U, 6U, 7U, 8U, 9U, 12U, 13U})
        if (f == flag)
            return true;
    return false;
}

TEST_F(PendingManoeuvre, EveryStepMovesItsPieceAndAdvancesItsFlag) {
    for (const auto& step : tables::ManoeuvreSteps) {
        SCOPED_TRACE(::testing::Message() << "manoeuvre step " << step.Step);
        ClearBoard();
        PlaceGreen(6, step.From);
        game.Manoeuvre[step.Flag] = step.FlagValue;
        Continue();
        EXPECT_EQ(game.ComputerMoved, 1);
        EXPECT_EQ(game.CellState[step.From], csEmpty);
        EXPECT_EQ(game.CellPiece[step.From], 0);
        EXPECT_EQ(game.CellState[step.To], csComputer);
        EXPECT_EQ(game.CellPiece[step.To], 6);
        EXPECT_EQ(CellOfImageNumber(6), step.To);
        // A cell is 40 pixels wide and high, so the step from (10,5) to (9,7) gives MoveDX -40 and
        // MoveDY 80.
        EXPECT_EQ(game.MoveDX, 40 * (step.To.Col - step.From.Col));
        EXPECT_EQ(game.MoveDY, 40 * (step.To.Row - step.From.Row));
        // Manoeuvre6 goes from 1 to 2 and then from 2 to 0; Manoeuvre1 has no second stage and
        // goes from 1 straight to 0.
        const std::int32_t after = step.FlagValue == 1 && HasSecondStage(step.Flag) ? 2 : 0;
        EXPECT_EQ(game.Manoeuvre[step.Flag], after);
        EXPECT_EQ(NonZeroFlags(), after == 0 ? 0 : 1);
        EXPECT_TRUE(ImagesMatchGrids(game));
        // A stage 1 row can leave a 2 here, which would upset the flag count of the next row.
        game.Manoeuvre[step.Flag] = 0;
    }
}

TEST_F(PendingManoeuvre, NothingPendingChangesNothing) {
    ClearBoard();
    // Both pieces stand where a step could start, Manoeuvre1 from (9,6) and stage 2 of Manoeuvre2
    // from (9,7), so a step that ignored its flag would show up as a move.
    PlaceGreen(2, {9, 6});
    PlaceGreen(3, {9, 7});
    const auto before = game.Image;
    Continue();
    EXPECT_EQ(game.ComputerMoved, 0);
    EXPECT_EQ(NonZeroFlags(), 0);
    EXPECT_TRUE(game.Image == before);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(PendingManoeuvre, ATwoStageManoeuvreTakesTheNextTwoTurns) {
    // Manoeuvre6: (10,5) to (9,7), then (9,7) to (11,8); then the ordinary
    // cascade resumes (the corner filling takes (11,8) to (10,10)).
    ClearBoard();
    PlaceGreen(4, {10, 5});
    game.Manoeuvre[6] = 1;
    game.PieceCursor = 7;
    const std::vector<std::pair<Cell, std::int32_t>> turns{
        {{9, 7}, 2}, {{11, 8}, 0}, {{10, 10}, 0}};
    for (const auto& [cell, flag] : turns) {
        game.BoardClicked(0, 0);
        game.TimerTicked();
        EXPECT_EQ(CellOfImageNumber(4), cell);
        EXPECT_EQ(game.Manoeuvre[6], flag);
        EXPECT_TRUE(ImagesMatchGrids(game));
    }
    EXPECT_EQ(game.PieceCursor, 8) << "the two pending steps made no piece advance";
}

TEST_F(PendingManoeuvre, StageTwoRunsWithoutStageOne) {
    ClearBoard();
    PlaceGreen(2, {8, 9}); // where stage 1 of Manoeuvre2 would start
    PlaceGreen(3, {9, 7});
    // The flag's value alone picks the step: with 2 the piece on (9,7) moves, and the one on stage
    // 1's cell must stay.
    game.Manoeuvre[2] = 2;
    Continue();
    EXPECT_EQ(CellOfImageNumber(3), (Cell{7, 8}));
    EXPECT_EQ(CellOfImageNumber(2), (Cell{8, 9}));
    EXPECT_EQ(game.Manoeuvre[2], 0);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

// A step whose cells no longer hold what it needs drops its manoeuvre.
struct SpoiltStep {
    // Also becomes part of the test's name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* Name;
    std::size_t Flag; // the manoeuvre, 1..17
    std::int32_t Value;
    std::vector<Cell> Greens;
    std::vector<Cell> Reds;
    friend std::ostream& operator<<(std::ostream& os, const SpoiltStep& s) { return os << s.Name; }
};

class SpoiltManoeuvre : public PendingManoeuvre,
                        public ::testing::WithParamInterface<SpoiltStep> {};

TEST_P(SpoiltManoeuvre, ClearsTheFlagAndMovesNothing) {
    const SpoiltStep& test = GetParam();
    SetUpBoard(test.Greens, test.Reds);
    game.Manoeuvre[test.Flag] = test.Value;
    const auto before = game.Image;
    Continue();
    EXPECT_EQ(game.Manoeuvre[test.Flag], 0);
    EXPECT_EQ(game.ComputerMoved, 0);
    EXPECT_TRUE(game.Image == before);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

// The cases cover a target held by either colour and a source that is empty or holds a red piece,
// with flags of 1 and of 2.
INSTANTIATE_TEST_SUITE_P(
    Steps, SpoiltManoeuvre,
    ::testing::Values(SpoiltStep{"RedOnTarget", 1, 1, {{9, 6}}, {{10, 8}}},
                      SpoiltStep{"GreenOnTarget", 14, 1, {{8, 11}, {9, 9}}, {}},
                      SpoiltStep{"SourceEmpty", 5, 1, {}, {}},
                      SpoiltStep{"RedOnSource", 2, 2, {}, {{9, 7}}},
                      SpoiltStep{"StageTwoTargetTaken", 13, 2, {{8, 9}}, {{9, 7}}}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(PendingManoeuvre, ASpoiltStepLetsTheTurnGoOn) {
    // The red piece on (10,8) blocks Manoeuvre1; the piece on (9,6) advances
    // to (11,7) instead, in the same turn.
    ClearBoard();
    PlaceGreen(13, {9, 6});
    PlaceRed(1, {10, 8});
    game.Manoeuvre[1] = 1;
    game.BoardClicked(0, 0);
    game.TimerTicked();
    EXPECT_EQ(game.Manoeuvre[1], 0);
    EXPECT_EQ(CellOfImageNumber(13), (Cell{11, 7}));
    EXPECT_EQ(CellOfImageNumber(RedImageOf(1)), (Cell{10, 8}));
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(PendingManoeuvre, ANewGameDropsAPendingManoeuvre) {
    game.Manoeuvre[8] = 2;
    game.StartNewGame();
    // Checked before any turn is played, because a leftover step that found its cells unfit would
    // clear its own flag and hide the fault.
    EXPECT_EQ(NonZeroFlags(), 0);
    game.BoardClicked(0, 0);
    game.TimerTicked();
    EXPECT_EQ(CellOfImageNumber(12), (Cell{5, 6})) << "the first ordinary advance of a game";
    EXPECT_TRUE(ImagesMatchGrids(game));
}

} // namespace
} // namespace tarvex::testing
