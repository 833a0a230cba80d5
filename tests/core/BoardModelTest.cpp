// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

namespace tarvex::testing {
namespace {

// The tallies start at zero because CountStates only ever increments them.
struct Counts {
    int Empty = 0, Border = 0, Computer = 0, Human = 0, HumanOnly = 0;
};

// Walks the whole grid, border included, so the totals also show a state that has strayed outside
// the playable cells.
Counts CountStates(const Game& game) {
    Counts n;
    for (std::int32_t c = 0; c < GridSize; ++c)
        for (std::int32_t r = 0; r < GridSize; ++r)
            switch (game.CellState.At(c, r)) {
            case csEmpty:
                ++n.Empty;
                break;
            case csBorder:
                ++n.Border;
                break;
            case csComputer:
                ++n.Computer;
                break;
            case csHuman:
                ++n.Human;
                break;
            case csHumanOnly:
                ++n.HumanOnly;
                break;
            // Any other state is left out of the tallies, so a stray value shows up as a total
            // that falls short.
            default:
                break;
            }
    return n;
}

// Checks only what each new game must restore. Mode, colour and counters are left to the callers,
// since some of them outlive a game.
void ExpectStartPosition(const Game& game) {
    const Counts n = CountStates(game);
    // The first four totals add up to 100, the 10 by 10 playable cells: 12 + 12 + 2 + 74. With the
    // 96 border cells that makes 196, or 14 by 14.
    EXPECT_EQ(n.Computer, 12);
    EXPECT_EQ(n.Human, 12);
    EXPECT_EQ(n.HumanOnly, 2);
    EXPECT_EQ(n.Empty, 74);
    EXPECT_EQ(n.Border, 96);
    for (std::int32_t n2 = FirstGreenImage; n2 <= LastGreenImage; ++n2) {
        const Cell cell = GreenStartCell(n2);
        // For a green piece CellPiece holds the image number itself, so the grid and the picture
        // can be checked from the same n2.
        EXPECT_EQ(game.CellPiece[cell], n2);
        EXPECT_EQ(game.Image[static_cast<std::size_t>(n2)].Left, PieceLeft(cell.Col));
        EXPECT_EQ(game.Image[static_cast<std::size_t>(n2)].Top, PieceTop(cell.Row));
    }
    for (std::int32_t k = 1; k <= PiecesPerSide; ++k) {
        const Cell cell = RedStartCell(k);
        EXPECT_EQ(game.CellState[cell], csHuman);
        EXPECT_EQ(game.CellPiece[cell], 0) << "an unmoved red piece has no number in CellPiece";
    }
    // These two cells have a state of their own and are not counted as empty, although no piece
    // stands on them at the start.
    EXPECT_EQ(game.CellState.At(5, 8), csHumanOnly);
    EXPECT_EQ(game.CellState.At(8, 5), csHumanOnly);
    EXPECT_FALSE(game.Image[ColumnMarkImage].Visible);
    EXPECT_FALSE(game.Image[RowMarkImage].Visible);
    EXPECT_TRUE(ImagesMatchGrids(game));
}

// The test makes no call of its own: the fixture has already activated the window once.
TEST_F(GameFixture, FirstActivationStartsTheFirstGameInGrayUsualModeWithZeroCounters) {
    ExpectStartPosition(game);
    EXPECT_EQ(game.UsualMode, 1);
    EXPECT_EQ(game.BoardColor, 2);
    EXPECT_EQ(game.PieceCursor, 2);
    EXPECT_EQ(game.Activated, 1);
    EXPECT_EQ(host.Edits[0], "0");
    EXPECT_EQ(host.Edits[1], "0");
    EXPECT_EQ(host.Edits[2], "0");
    EXPECT_FALSE(host.InfoShown);
    // The well-known corner images and pixel positions.
    EXPECT_EQ(game.Image[14].Left, 308);
    // Red piece 1 stands on (9, 8), whose cell top is 260 on the board. The picture lies 2 pixels
    // lower and the board 32 pixels down the window, which gives 294.
    EXPECT_EQ(game.Image[14].Top, 294);
    EXPECT_EQ(game.Image[25].Left, 388);
    EXPECT_EQ(game.Image[25].Top, 414);
    // Playable cells are numbered up to 100 at (11, 11), while a border cell such as (1, 5) has
    // number 0.
    EXPECT_EQ(game.CellNumber.At(11, 11), 100);
    EXPECT_EQ(game.CellLeft.At(11, 2), 380);
    EXPECT_EQ(game.CellTop.At(2, 11), 380);
    EXPECT_EQ(game.CellNumber.At(1, 5), 0);
}

TEST_F(GameFixture, LaterActivationsStartNoNewGame) {
    MoveRed(1, {8, 6});
    game.TimerTicked();
    // Activated is already set, so this call must leave the running game alone. A restart would
    // clear both the moved knight and the move count.
    game.WindowActivated();
    EXPECT_EQ(game.CellState.At(8, 6), csHuman);
    EXPECT_EQ(game.MoveCount, 1);
}

TEST_F(GameFixture, NewGameRestoresTheStartWhateverThePreviousGameLeft) {
    game.SetObstacleMode();
    game.ChooseColorScheme(1); // green
    // The piece number runs through 1 to 12 three times and then 1 to 4, always aiming at (8, 6),
    // with a tick after each attempt so the computer can answer.
    for (int i = 0; i < 40; ++i) {
        MoveRed(1 + i % PiecesPerSide, {8, 6});
        game.TimerTicked();
    }
    // Set by hand so that the checks below can tell the values a new game clears from those it
    // keeps.
    game.Manoeuvre[5] = 1;
    game.Wins = 3;
    game.GameOver = 1;
    game.RowMarkPhase = 2;
    game.StartNewGame();
    ExpectStartPosition(game);
    EXPECT_EQ(game.MoveCount, 0);
    EXPECT_EQ(game.Manoeuvre[5], 0);
    EXPECT_EQ(game.GameOver, 0);
    // Wins, mode and colour scheme belong to the session and carry over, while the move count and
    // the game-over flag start afresh.
    EXPECT_EQ(game.Wins, 3);
    EXPECT_EQ(game.UsualMode, 0);
    EXPECT_EQ(game.BoardColor, 1);
    EXPECT_EQ(game.ChosenColor, 1);
    EXPECT_EQ(game.ColumnMarkPhase, 0);
    EXPECT_EQ(game.RowMarkPhase, 2) << "the row mark goes on with its cycle";
}

TEST_F(GameFixture, ModeCommandsNeverChangeTheBoard) {
    // A full copy taken before any command, since the running game is changed in place.
    const Game before = game;
    RunControl("Button3");
    EXPECT_EQ(game.UsualMode, 0);
    RunControl("No1");
    EXPECT_EQ(game.UsualMode, 1);
    RunControl("Yes1");
    EXPECT_EQ(game.UsualMode, 0);
    RunControl("Button4");
    for (std::int32_t c = 0; c < GridSize; ++c)
        for (std::int32_t r = 0; r < GridSize; ++r)
            EXPECT_EQ(game.CellState.At(c, r), before.CellState.At(c, r));
    // The painting is compared too, as a mode command could leave the cells alone and still
    // repaint the board.
    EXPECT_EQ(game.Image1Canvas.Pixels(), before.Image1Canvas.Pixels());
}

TEST_F(GameFixture, ExitCommandsCloseTheMainWindow) {
    RunControl("Button2");
    EXPECT_TRUE(host.CloseRequested);
    // Cleared so that the second check proves Exit2 asks for the close itself.
    host.CloseRequested = false;
    RunControl("Exit2");
    EXPECT_TRUE(host.CloseRequested);
}

TEST_F(GameFixture, HelpAndAboutChooseThePageAndShowTheDialog) {
    RunControl("Help1");
    EXPECT_EQ(game.InfoPage, 2);
    EXPECT_TRUE(host.InfoShown);
    // Activating the main window again hides the dialog. Without this step the check after About1
    // would pass on what Help1 had shown.
    game.WindowActivated();
    EXPECT_FALSE(host.InfoShown);
    RunControl("About1");
    EXPECT_EQ(game.InfoPage, 1);
    EXPECT_TRUE(host.InfoShown);
}

} // namespace
} // namespace tarvex::testing
