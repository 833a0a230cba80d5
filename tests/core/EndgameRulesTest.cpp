// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/EndgameRules.h"
#include "GameFixture.h"
#include "GameStateFields.h"

#include <algorithm>
#include <ostream>

namespace tarvex::testing {
namespace {

class EndgameRules : public GameFixture {
  protected:
    void Start() {
        Steps::BeginTurn(game);
        Steps::StartManoeuvre(game);
    }
    bool Made(const tables::EndgameRule& rule) const {
        return game.LastTurn().Set == RuleSet::Rule && game.LastTurn().Row == rule.Rule;
    }
    // One of the rule's tested cells spoilt: a red piece on its Empty cell,
    // or no green piece on its Computer cell.
    enum class Spoil { None, Empty, Computer };
    // A board on which `rule` is the first endgame rule that applies: its
    // green pieces (image 2 on its Computer cell; image 3 on its source when
    // that is another cell) and every earlier rule that would also apply
    // spoilt by a red piece on a cell this rule does not use. Returns the
    // image the rule moves.
    std::int32_t SetUpFor(const tables::EndgameRule& rule, Spoil spoil = Spoil::None) {
        ClearBoard();
        if (spoil != Spoil::Computer)
            PlaceGreen(2, rule.Computer);
        const std::int32_t moved = rule.From == rule.Computer ? 2 : 3;
        if (moved == 3)
            PlaceGreen(3, rule.From);
        std::int32_t red = 1;
        if (spoil == Spoil::Empty)
            PlaceRed(red++, rule.Empty);
        const auto used = [&](Cell c) {
            return c == rule.Empty || c == rule.Computer || c == rule.From || c == rule.To;
        };
        for (const auto& earlier : tables::EndgameRules) {
            if (earlier.Rule == rule.Rule)
                break;
            if (!tables::Applies(earlier, game.CellState))
                continue;
            EXPECT_FALSE(used(earlier.Empty) && used(earlier.To)) << "rule " << earlier.Rule;
            PlaceRed(red++, used(earlier.Empty) ? earlier.To : earlier.Empty);
        }
        return moved;
    }
};

TEST_F(EndgameRules, EveryRuleMakesItsMoveWhenItIsTheFirstThatFits) {
    for (const auto& rule : tables::EndgameRules) {
        if (!rule.HasMove)
            continue;
        SCOPED_TRACE(::testing::Message() << "endgame rule " << rule.Rule);
        const std::int32_t moved = SetUpFor(rule);
        Start();
        EXPECT_EQ(game.ComputerMoved, 1);
        EXPECT_TRUE(Made(rule));
        EXPECT_EQ(game.CellState[rule.From], csEmpty);
        EXPECT_EQ(game.CellPiece[rule.From], 0);
        EXPECT_EQ(game.CellState[rule.To], csComputer);
        EXPECT_EQ(game.CellPiece[rule.To], moved);
        EXPECT_EQ(CellOfImageNumber(moved), rule.To);
        EXPECT_EQ(game.MoveDX, 40 * (rule.To.Col - rule.From.Col));
        EXPECT_EQ(game.MoveDY, 40 * (rule.To.Row - rule.From.Row));
        if (rule.Flag != 0) {
            EXPECT_EQ(game.Manoeuvre[rule.Flag], rule.FlagValue);
            EXPECT_EQ(NonZeroFlags(), 1);
            game.Manoeuvre[rule.Flag] = 0;
        } else {
            EXPECT_EQ(NonZeroFlags(), 0);
        }
        EXPECT_TRUE(ImagesMatchGrids(game));
    }
}

// The same boards with one of the rule's tested cells spoilt: a red piece on
// its Empty cell, or no green piece on its Computer cell when the rule moves
// another piece. Then the rule does not apply, whatever else may move.
TEST_F(EndgameRules, EveryRuleNeedsItsEmptyAndComputerCells) {
    for (const auto& rule : tables::EndgameRules) {
        if (!rule.HasMove)
            continue;
        SCOPED_TRACE(::testing::Message() << "endgame rule " << rule.Rule);
        SetUpFor(rule, Spoil::Empty);
        Start();
        EXPECT_FALSE(Made(rule)) << "with a red piece on its Empty cell";
        game.Manoeuvre.fill(0);
        if (rule.Computer != rule.From) {
            SetUpFor(rule, Spoil::Computer);
            Start();
            EXPECT_FALSE(Made(rule)) << "without a green piece on its Computer cell";
            game.Manoeuvre.fill(0);
        }
    }
}

TEST_F(EndgameRules, TheEarlierRuleWinsAndItsManoeuvreGoesOn) {
    // Rules 1 and 9 both fit; rule 1 takes (11,7) to (9,6), and the pending
    // step takes it on to (10,8) in the next turn.
    ClearBoard();
    PlaceGreen(2, {11, 7});
    PlaceGreen(3, {8, 8});
    Start();
    EXPECT_EQ(CellOfImageNumber(2), (Cell{9, 6}));
    EXPECT_EQ(game.MoveDX, -80);
    EXPECT_EQ(game.MoveDY, -40);
    EXPECT_EQ(game.Manoeuvre[1], 1);
    EXPECT_EQ(CellOfImageNumber(3), (Cell{8, 8}));
    EXPECT_TRUE(ImagesMatchGrids(game));
    Turn();
    EXPECT_EQ(CellOfImageNumber(2), (Cell{10, 8}));
    EXPECT_EQ(game.Manoeuvre[1], 0);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(EndgameRules, RuleThreeIsFollowedOverThreeTurns) {
    // (7,11) cannot advance, and its corner and pull-in move to (9,10) is
    // blocked: the turn reaches rule 3, which enters (8,9); the next two
    // turns take the piece to (9,7) and (7,8); the fourth is ordinary again.
    ClearBoard();
    PlaceGreen(5, {7, 11});
    PlaceRed(1, {9, 10});
    const std::vector<std::pair<Cell, std::int32_t>> turns{
        {{8, 9}, 1}, {{9, 7}, 2}, {{7, 8}, 0}, {{9, 9}, 0}};
    for (const auto& [cell, flag] : turns) {
        Turn();
        EXPECT_EQ(CellOfImageNumber(5), cell);
        EXPECT_EQ(game.Manoeuvre[2], flag);
        EXPECT_TRUE(ImagesMatchGrids(game));
    }
}

TEST_F(EndgameRules, RuleTwentyFourLeavesStageTwoPending) {
    ClearBoard();
    PlaceGreen(4, {8, 9});
    Start();
    EXPECT_EQ(CellOfImageNumber(4), (Cell{9, 7}));
    EXPECT_EQ(game.Manoeuvre[2], 2);
    Turn();
    EXPECT_EQ(CellOfImageNumber(4), (Cell{7, 8}));
    EXPECT_EQ(game.Manoeuvre[2], 0);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

TEST_F(EndgameRules, RuleTwentySixMovesThePieceOnNineNineThenBringsTheOther) {
    ClearBoard();
    PlaceGreen(2, {9, 9});
    PlaceGreen(3, {8, 11});
    PlaceRed(1, {10, 8});
    PlaceRed(2, {10, 9});
    Start();
    EXPECT_EQ(CellOfImageNumber(2), (Cell{11, 8}));
    EXPECT_EQ(game.MoveDX, 80);
    EXPECT_EQ(game.MoveDY, -40);
    EXPECT_EQ(game.Manoeuvre[14], 1);
    EXPECT_TRUE(ImagesMatchGrids(game));
    Turn();
    EXPECT_EQ(CellOfImageNumber(3), (Cell{9, 9}));
    EXPECT_EQ(game.Manoeuvre[14], 0);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

// Boards on which a rule's tests hold but its move cannot be made, or no
// rule's tests hold: the listed result is what the rules make of them.
struct RuleCase {
    const char* Name;
    std::vector<Cell> Greens; // images 2, 3, ...
    std::vector<Cell> Reds;
    std::int32_t MovedImage; // 0: nothing moves
    Cell To;
    std::size_t Flag; // the manoeuvre, 1..17
    friend std::ostream& operator<<(std::ostream& os, const RuleCase& c) { return os << c.Name; }
};

class EndgameRuleCases : public EndgameRules, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(EndgameRuleCases, ApplyOnlyWhenTheMoveCanBeMade) {
    const RuleCase& test = GetParam();
    SetUpBoard(test.Greens, test.Reds);
    const auto before = game.Image;
    Start();
    if (test.MovedImage == 0) {
        EXPECT_EQ(game.ComputerMoved, 0);
        EXPECT_TRUE(game.Image == before);
        EXPECT_EQ(NonZeroFlags(), 0);
    } else {
        EXPECT_EQ(game.ComputerMoved, 1);
        EXPECT_EQ(CellOfImageNumber(test.MovedImage), test.To);
        if (test.Flag != 0) {
            EXPECT_EQ(game.Manoeuvre[test.Flag], 1);
        }
        EXPECT_EQ(NonZeroFlags(), test.Flag != 0 ? 1 : 0);
    }
    EXPECT_TRUE(ImagesMatchGrids(game));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, EndgameRuleCases,
    ::testing::Values(
        // Rule 19 moves the piece on (9,9): without a green piece there it does not apply.
        RuleCase{"RuleNineteenWithNineNineEmpty", {{8, 7}}, {}, 0, {}, 0},
        RuleCase{"RuleNineteenWithNineNineRed", {{8, 7}}, {{9, 9}}, 0, {}, 0},
        // Rule 26 likewise; rule 27 needs (9,9) free, so rule 30 is next.
        RuleCase{
            "RuleTwentySixWithNineNineRed", {{8, 11}}, {{10, 8}, {10, 9}, {9, 9}}, 2, {7, 9}, 16},
        // Rules 1 and 6 find their target (9,6) taken; rule 10 is next.
        RuleCase{"TargetTakenTriesTheNextRule", {{11, 7}}, {{9, 6}}, 2, {10, 5}, 6},
        // Rules 4 and 5 spoilt; rule 13 has no move and rule 33 needs (9,8).
        RuleCase{"RuleThirteenNeverMoves", {{9, 7}}, {{9, 9}, {11, 6}, {9, 8}}, 0, {}, 0},
        // Red pieces on the computer cells do not count.
        RuleCase{"RedPiecesAreNotTested",
                 {},
                 {{11, 7}, {8, 8}, {9, 7}, {8, 9}, {11, 6}, {9, 6}},
                 0,
                 {},
                 0}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(EndgameRules, NothingHappensOnceAPieceHasMoved) {
    ClearBoard();
    PlaceGreen(2, {9, 6});
    const auto before = game.Image;
    Steps::BeginTurn(game);
    game.ComputerMoved = 1;
    Steps::StartManoeuvre(game);
    EXPECT_TRUE(game.Image == before);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

} // namespace
} // namespace tarvex::testing
