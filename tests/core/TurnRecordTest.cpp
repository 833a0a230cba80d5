// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include <ostream>
#include <vector>

namespace tarvex::testing {
namespace {

// A board, a pending manoeuvre perhaps, and what the computer's turn on it
// says it did.
struct RecordCase {
    const char* Name = "";
    std::vector<Cell> Greens{}; // images 2, 3, ...
    std::vector<Cell> Reds{};
    std::size_t Flag = 0; // a manoeuvre pending at stage 1, 0 none
    // The defaults of Set and Row are what a turn without a move must record, so a case in which
    // nothing moves leaves them out.
    RuleSet Set = RuleSet::None;
    std::int32_t Row = 0;
    // From and To are compared only when Set is not None, so a case without a move need not give
    // them.
    Cell From{};
    Cell To{};
    // Compared in every case and in order: the empty default demands that the turn dropped
    // nothing.
    std::vector<std::int32_t> Dropped{};
    friend std::ostream& operator<<(std::ostream& os, const RecordCase& c) { return os << c.Name; }
};

// WithParamInterface brings only the parameter; the test class itself has to come from
// GameFixture, which also holds the game.
class TurnRecord : public GameFixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(TurnRecord, NamesTheRuleSetAndRowThatMovedAndTheDroppedSteps) {
    const RecordCase& test = GetParam();
    SetUpBoard(test.Greens, test.Reds);
    // Flag is used as an index, so 0 has to be kept out: it stands for no manoeuvre, not for entry
    // 0.
    if (test.Flag != 0)
        game.Manoeuvre[test.Flag] = 1;
    Turn();
    const auto& turn = game.LastTurn();
    EXPECT_EQ(turn.Set, test.Set);
    EXPECT_EQ(turn.Row, test.Row);
    if (test.Set != RuleSet::None) {
        EXPECT_EQ(turn.From, test.From);
        EXPECT_EQ(turn.To, test.To);
        // Ties the record to the board: a record that names the expected squares still fails if no
        // computer piece stands on To.
        EXPECT_EQ(game.CellState[test.To], csComputer) << "the recorded move was made";
    }
    EXPECT_EQ(std::vector<std::int32_t>(turn.Dropped().begin(), turn.Dropped().end()),
              test.Dropped);
}

// Each Name becomes part of a test's name, so it must be unique and made of letters and digits.
// Dropped does not simply repeat Flag: Flag 1 expects 1, but Flag 5 expects 7. The designated
// fields must stay in the order RecordCase declares them.
INSTANTIATE_TEST_SUITE_P(
    Turns, TurnRecord,
    ::testing::Values(
        // (4,7) lies in candidate 1's area; (3,5) only in 3's, the same knight step.
        RecordCase{.Name = "AdvanceCandidateOne",
                   .Greens = {{4, 7}},
                   .Set = RuleSet::Advance,
                   .Row = 1,
                   .From = {4, 7},
                   .To = {6, 8}},
        RecordCase{.Name = "AdvanceCandidateThree",
                   .Greens = {{3, 5}},
                   .Set = RuleSet::Advance,
                   .Row = 3,
                   .From = {3, 5},
                   .To = {5, 6}},
        RecordCase{.Name = "CornerMove",
                   .Greens = {{11, 9}},
                   .Set = RuleSet::Corner,
                   .Row = 4,
                   .From = {11, 9},
                   .To = {10, 11}},
        RecordCase{.Name = "PullIn",
                   .Greens = {{11, 7}},
                   .Set = RuleSet::Pull,
                   .Row = 4,
                   .From = {11, 7},
                   .To = {9, 8}},
        RecordCase{.Name = "PendingStep",
                   .Greens = {{10, 5}},
                   .Flag = 6,
                   .Set = RuleSet::Step,
                   .Row = 8,
                   .From = {10, 5},
                   .To = {9, 7}},
        RecordCase{.Name = "EndgameRule",
                   .Greens = {{7, 11}},
                   .Reds = {{9, 10}},
                   .Set = RuleSet::Rule,
                   .Row = 3,
                   .From = {7, 11},
                   .To = {8, 9}},
        RecordCase{.Name = "DroppedStepThenAdvance",
                   .Greens = {{9, 6}},
                   .Reds = {{10, 8}},
                   .Flag = 1,
                   .Set = RuleSet::Advance,
                   .Row = 3,
                   .From = {9, 6},
                   .To = {11, 7},
                   .Dropped = {1}},
        RecordCase{.Name = "NoMove", .Greens = {{11, 11}, {10, 11}}},
        RecordCase{
            .Name = "DroppedStepAndNoMove", .Greens = {{11, 11}}, .Flag = 5, .Dropped = {7}}),
    [](const auto& p) { return std::string(p.param.Name); });

// Plays two turns on one game, as the cases above cannot: each of them looks at a single turn, so
// a value left over from an earlier one would go unseen there.
TEST_F(GameFixture, EveryComputerTurnWritesARecordOfItsOwn) {
    ClearBoard();
    // The squares and the pending manoeuvre of DroppedStepThenAdvance, chosen because that turn
    // fills both Set and Dropped.
    PlaceGreen(13, {9, 6});
    PlaceRed(1, {10, 8});
    game.Manoeuvre[1] = 1;
    Turn();
    // These two stop the test when they fail: had the first turn recorded nothing, the checks
    // after the second would pass without proving anything.
    ASSERT_EQ(game.LastTurn().Set, RuleSet::Advance);
    ASSERT_EQ(game.LastTurn().Dropped().size(), 1U);
    // A turn in which nothing moves and nothing is pending leaves nothing of
    // the last one.
    ClearBoard();
    PlaceGreen(2, {11, 11});
    Turn();
    EXPECT_EQ(game.LastTurn().Set, RuleSet::None);
    EXPECT_EQ(game.LastTurn().Row, 0);
    EXPECT_TRUE(game.LastTurn().Dropped().empty());
}

} // namespace
} // namespace tarvex::testing
