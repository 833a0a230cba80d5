// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Narrator.h"
#include "board/Descriptions.h"

#include "GameFixture.h"
#include "layout/ControlCommands.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvex::testing {
namespace {

using board::BoardKey;
using layout::Command;

// A game with a narrator that has heard everything up to now, as a front end
// has it after start-up.
class Narrator : public GameFixture {
  protected:
    // The base constructor has already opened the main window, and the narrator member is built
    // before this body runs. The words of this first call are dropped.
    Narrator() { narrator.Tell(game, Command::WindowActivated); }

    // The handler runs first, so the narrator speaks about the state it leaves behind. What x
    // means depends on the command: a piece number, a colour scheme or a pixel position.
    std::string Run(Command handler, std::int32_t x = 0, std::int32_t y = 0) {
        layout::RunCommand(game, handler, x, y);
        return narrator.Tell(game, handler);
    }
    std::string Select(std::int32_t piece) { return Run(Command::RedPieceClicked, piece); }
    std::string Press(Cell cell) {
        return Run(Command::BoardClicked, board::CellMiddleX(cell), board::CellMiddleY(cell));
    }

    board::Narrator narrator;
};

TEST_F(Narrator, TheCursorCellIsSaidByWhatStandsThereThenWhere) {
    // Spoken columns and rows count from 1 while cells count from 2, so cell (9, 8) is said as
    // column 8, row 7.
    EXPECT_EQ(board::CursorWords(game, board::CursorStart), "red knight 1, column 8, row 7");
    EXPECT_EQ(board::CursorWords(game, {2, 11}), "empty, column 1, row 10");
    Select(1);
    EXPECT_EQ(board::CursorWords(game, board::CursorStart),
              "red knight 1, selected, column 8, row 7");
}

TEST_F(Narrator, AnArrowAtASideSaysTheEdgeAndOneThatMovesSaysNothing) {
    struct Case {
        Cell At;
        BoardKey Key;
        const char* Words;
    };
    // An edge counts only in the direction of the key. At (2, 2), Right still has room and gives
    // no words, although the cell lies on the left and top sides. Press is no arrow, so it gives
    // none either.
    const Case cases[] = {
        {{2, 5}, BoardKey::Left, "Left edge of the board."},
        {{11, 5}, BoardKey::Right, "Right edge of the board."},
        {{4, 2}, BoardKey::Up, "Top edge of the board."},
        {{4, 11}, BoardKey::Down, "Bottom edge of the board."},
        {{2, 2}, BoardKey::Right, ""},
        {{11, 11}, BoardKey::Up, ""},
        {{2, 2}, BoardKey::Press, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board::EdgeWords(c.At, c.Key), c.Words) << c.Words;
}

// One whole turn by the player and the computer's answer, and each way a
// press can spend a turn without moving.
TEST_F(Narrator, ASelectionAMoveAndTheAnswerAreEachSaidOnce) {
    EXPECT_EQ(Select(1), "Red knight 1 selected.");
    EXPECT_EQ(Select(4), "Red knight 4 selected.");
    EXPECT_EQ(Select(1), "Red knight 1 selected.");
    // From (9, 8) to (8, 6) is one column left and two rows up, a knight step; the words give each
    // number less one.
    EXPECT_EQ(Press({8, 6}), "Red knight 1 to column 7, row 5.");
    const std::string answer = Run(Command::TimerTicked);
    // Only the opening words are fixed here, since the rest depends on the move the computer
    // picks. This check also rules out an empty answer, for which both sides of the next
    // comparison would be npos.
    EXPECT_TRUE(answer.starts_with("Green knight from column ")) << answer;
    EXPECT_EQ(answer.find('.'), answer.size() - 1) << answer; // one sentence
    EXPECT_EQ(Run(Command::TimerTicked), "") << "a late tick runs no turn";
    // No command runs here; the narrator is only asked again about an unchanged game.
    EXPECT_EQ(narrator.Tell(game, Command::TimerTicked), "") << "told already";
}

TEST_F(Narrator, APressThatMovesNothingIsSaidAsASpentTurn) {
    EXPECT_EQ(Press({6, 6}), "No knight selected: your turn is spent.");
    Run(Command::TimerTicked);
    Select(1);
    // x = 60 falls between windows: column 2 ends at 58 and column 3 starts at 61. A miss leaves
    // the targets in force.
    EXPECT_EQ(Run(Command::BoardClicked, 60, 100),
              "No square there: your turn is spent. Red knight 1 stays selected.");
    Run(Command::TimerTicked);
    // Cell (5, 5) is number 34, which is not among the targets of piece 1 on (9, 8): 47, 49, 56,
    // 60, 76, 80, 87 and 89.
    EXPECT_EQ(Press({5, 5}), "Red knight 1 cannot reach column 4, row 4: your turn is spent.");
    Run(Command::TimerTicked);
    // Cell (8, 6) is number 47, a target of piece 1, so this press would have moved it had the
    // selection lasted.
    EXPECT_EQ(Press({8, 6}), "No knight selected: your turn is spent.")
        << "the targets were spent by the last press";
}

TEST_F(Narrator, AComputerTurnWithoutAMoveIsSaid) {
    ClearBoard();
    // The board was emptied directly and not by a command, so the narrator is called once and its
    // words dropped before the turn under test.
    narrator.Tell(game, Command::None);
    Press({6, 6});
    EXPECT_EQ(Run(Command::TimerTicked), "The green knights do not move.");
}

TEST_F(Narrator, CommandsOfTheWindowAreSaid) {
    EXPECT_EQ(Run(Command::StartNewGame), "New game: every knight on its start square.");
    EXPECT_EQ(Run(Command::SetObstacleMode), "Obstacle mode is on.");
    EXPECT_EQ(Run(Command::SetUsualMode), "Usual mode is on.");
    EXPECT_EQ(Run(Command::ChooseColorScheme, 3), "The board is Blue.");
    EXPECT_EQ(Run(Command::ShowRules), "");
}

// The marks are said once each where they stand on the board, never while
// they wait beside it.
TEST_F(Narrator, EachCrossedOutMarkIsSaidWhereItStands) {
    Run(Command::SetObstacleMode);
    // A press counts as a move even with nothing selected, so this loop brings the move count to
    // 30, the last turn without marks.
    for (int move = 1; move <= 30; ++move) {
        Press({6, 6});
        const std::string answer = Run(Command::TimerTicked);
        EXPECT_EQ(answer.find("Crossed out"), std::string::npos) << move << ": " << answer;
    }
    Press({6, 6});
    const std::string answer = Run(Command::TimerTicked);
    EXPECT_EQ(answer.find("beside the board"), std::string::npos) << answer;
    int onBoard = 0;
    for (const ImageData& mark : {game.Image[ColumnMarkImage], game.Image[RowMarkImage]}) {
        const auto cell = tarvex::CellOfImage(mark);
        // A mark that stands on no cell must not be named, so it is passed over.
        if (!cell)
            continue;
        ++onBoard;
        const std::string said = "Crossed out: " + board::CellName(*cell) + ".";
        EXPECT_NE(answer.find(said), std::string::npos) << answer;
        // The first and last places found are the same only if the sentence occurs once.
        EXPECT_EQ(answer.find(said), answer.rfind(said)) << answer;
    }
    // Without this, the test would pass with both marks skipped and nothing compared.
    EXPECT_GT(onBoard, 0) << answer;
}

TEST_F(Narrator, TheResultIsSaidOnceAfterTheAnswer) {
    std::string words;
    // No red piece moves in these eleven turns, and words keeps only what the last tick said.
    for (int move = 1; move <= 11; ++move) {
        Press({6, 6});
        words = Run(Command::TimerTicked);
    }
    ASSERT_EQ(game.Losses, 1);
    // The leading space shows that the result follows other words in the same answer.
    EXPECT_TRUE(words.ends_with(" You have lost.")) << words;
    // A twelfth turn, after the loss, must not repeat the result.
    Press({6, 6});
    EXPECT_EQ(Run(Command::TimerTicked).find("You have"), std::string::npos);
}

} // namespace
} // namespace tarvex::testing
