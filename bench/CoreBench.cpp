// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the game's own work: a computer turn in three positions, the
// hit-test, the board painting and a whole scripted game. Figures are per
// iteration; scripts/bench reports their CPU time.

#include "CellState.h"
#include "Game.h"
#include "GameSteps.h"
#include "QuietHost.h"
#include "RecordingHost.h"
#include "board/BoardControl.h"
#include "layout/WindowEvents.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using namespace tarvex;

// A game as the program has it after start-up and its first activation. The
// quiet window keeps nothing: a message kept per iteration would grow the
// benchmark's memory with its iterations.
template <class Window = check::QuietHost> struct StartedGame {
    Window Host;
    Game TheGame{Host};
    StartedGame() { layout::OpenMainWindow(TheGame); }
};

// One human move of a script: the red piece and the cell it is moved to.
struct ScriptMove {
    std::int32_t Piece;
    std::int32_t Col;
    std::int32_t Row;
};

// A whole game in obstacle mode that the human loses in 56 moves: the
// crossed-out marks walk from move 31 on, and the last turns bring the green
// pieces into the red start block.
// clang-format off
constexpr std::array<ScriptMove, 56> LostGame{{
    {1, 7, 7},  {5, 8, 8},  {4, 8, 7},  {3, 9, 7},  {4, 6, 6},  {2, 9, 6},  {9, 9, 9},  {2, 7, 5},
    {6, 10, 7}, {9, 8, 7},  {8, 9, 8},  {6, 8, 6},  {4, 4, 5},  {6, 7, 4},  {1, 5, 6},  {1, 3, 5},
    {8, 8, 6},  {11, 9, 9}, {4, 3, 3},  {1, 2, 3},  {2, 6, 3},  {2, 4, 2},  {3, 8, 5},  {7, 7, 9},
    {7, 5, 8},  {3, 7, 3},  {6, 6, 2},  {6, 4, 3},  {8, 6, 5},  {8, 4, 4},  {3, 5, 2},  {8, 3, 2},
    {6, 2, 2},  {5, 6, 7},  {12, 10, 9},{10, 8, 9}, {5, 4, 6},  {5, 2, 5},  {7, 3, 7},  {7, 4, 5},
    {9, 6, 6},  {9, 5, 4},  {9, 3, 5},  {7, 2, 4},  {12, 8, 8}, {11, 8, 7}, {10, 6, 8}, {10, 4, 7},
    {11, 7, 5}, {10, 2, 6}, {10, 3, 4}, {11, 6, 3}, {11, 4, 4}, {12, 6, 7}, {12, 5, 5}, {12, 4, 3},
}};
// clang-format on

// The human's move as the window gives it: select the piece, click the middle
// of the cell, then the computer's turn on the timer's tick.
void PlayMove(Game& game, const ScriptMove& move) {
    game.RedPieceClicked(move.Piece);
    game.BoardClicked(CellLeftOf(move.Col) + 20, CellTopOf(move.Row) + 20);
    game.TimerTicked();
}

// What a computer turn reads and writes, to put a position back between turns.
struct Position {
    GameState State;
    Grid CellState;
    Grid CellPiece;
    Images Image;

    explicit Position(const Game& game)
        : State(game), CellState(game.CellState), CellPiece(game.CellPiece), Image(game.Image) {}
    void RestoreTo(Game& game) const {
        static_cast<GameState&>(game) = State;
        game.CellState = CellState;
        game.CellPiece = CellPiece;
        game.Image = Image;
    }
};

// A turn that moves a piece changes the position, so each iteration puts the
// position back first: the figure includes that copy of about 2 KB.
void TimeTurnsFrom(benchmark::State& state, Game& game) {
    const Position position(game);
    for (auto _ : state) {
        position.RestoreTo(game);
        game.TimerTicked();
        benchmark::DoNotOptimize(game.ComputerMoved);
    }
}

void ComputerTurnAtTheOpening(benchmark::State& state) {
    StartedGame<> g;
    g.TheGame.BoardClicked(0, 0); // a click beside the board: the computer's turn is due
    TimeTurnsFrom(state, g.TheGame);
}
BENCHMARK(ComputerTurnAtTheOpening);

// After 24 moves of the scripted game: pieces of both sides in the middle.
void ComputerTurnInTheMidgame(benchmark::State& state) {
    StartedGame<> g;
    g.TheGame.SetObstacleMode();
    for (std::size_t i = 0; i < 24; ++i)
        PlayMove(g.TheGame, LostGame[i]);
    g.TheGame.RedPieceClicked(LostGame[24].Piece);
    g.TheGame.BoardClicked(CellLeftOf(LostGame[24].Col) + 20, CellTopOf(LostGame[24].Row) + 20);
    TimeTurnsFrom(state, g.TheGame);
}
BENCHMARK(ComputerTurnInTheMidgame);

// Puts the pieces where a picture of the board shows them, row by row from
// the top: 'g' a green piece, 'r' a red one, '.' a free cell. Pieces are
// numbered in reading order.
void SetPosition(Game& game, const std::array<std::string_view, 10>& rows) {
    std::int32_t green = FirstGreenImage;
    std::int32_t red = FirstRedImage;
    for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r)
        for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c) {
            const char what =
                rows[static_cast<std::size_t>(r - 2)][static_cast<std::size_t>(c - 2)];
            const Cell cell{c, r};
            game.CellState[cell] = csEmpty;
            game.CellPiece[cell] = 0;
            if (what == '.')
                continue;
            const std::int32_t image = what == 'g' ? green++ : red++;
            game.CellState[cell] = what == 'g' ? csComputer : csHuman;
            game.CellPiece[cell] = what == 'g' ? image : image - 13;
            game.Image[static_cast<std::size_t>(image)] = {PieceLeft(c), PieceTop(r), true};
        }
}

// The dearest turn in which nothing moves, found by a search over such
// endgames: obstacle mode past move 30, no result yet, a green piece on each
// of the pull-in's scan lines, free cells in the target block that no green
// piece can reach, and the endgame rules' conditions met as far as they go.
// Every rule set of the cascade is tried and none moves; the end of the game
// is judged and the marks walk on. The setup checks all of that.
// clang-format off
constexpr std::array<std::string_view, 10> WorstEndgame{{
    "rr........",
    "rrr.......",
    "......r..r",
    "rrr..r....",
    ".......g..",
    "......g..g",
    "........gg",
    ".......g.g",
    "....r..ggg",
    "........gg",
}};
// clang-format on

bool SameStates(const Grid& a, const Grid& b) {
    for (std::int32_t c = 0; c < GridSize; ++c)
        for (std::int32_t r = 0; r < GridSize; ++r)
            if (a.At(c, r) != b.At(c, r))
                return false;
    return true;
}

void ComputerTurnWorstEndgame(benchmark::State& state) {
    StartedGame<check::RecordingHost> g;
    Game& game = g.TheGame;
    game.SetObstacleMode();
    SetPosition(game, WorstEndgame);
    game.MoveCount = 40;
    const Grid cells = game.CellState;
    const Images pieces = game.Image;
    // Two rounds of the piece rotation: no turn moves a piece or ends the game.
    for (int turn = 0; turn < 24; ++turn) {
        game.TimerTicked();
        const bool piecesStay =
            std::equal(pieces.begin() + FirstGreenImage, pieces.begin() + LastRedImage + 1,
                       game.Image.begin() + FirstGreenImage);
        if (game.ComputerMoved != 0 || game.AdvanceTries != 13 ||
            !SameStates(game.CellState, cells) || !piecesStay || game.GameOver != 0 ||
            !g.Host.Messages.empty() || !game.Image[26].Visible) {
            state.SkipWithError("the worst endgame is not a turn in which nothing moves");
            return;
        }
    }
    for (auto _ : state) {
        game.TimerTicked();
        benchmark::DoNotOptimize(game.ComputerMoved);
    }
}
BENCHMARK(ComputerTurnWorstEndgame);

void HitTestOfABoardClick(benchmark::State& state) {
    StartedGame<> g;
    g.TheGame.HitX = 270;
    g.TheGame.HitY = 215;
    for (auto _ : state) {
        check::GameSteps::HitTest(g.TheGame);
        benchmark::DoNotOptimize(g.TheGame.HitNumber);
    }
}
BENCHMARK(HitTestOfABoardClick);

void PaintBoard(benchmark::State& state) {
    StartedGame<> g;
    for (auto _ : state) {
        check::GameSteps::PaintBoard(g.TheGame);
        benchmark::DoNotOptimize(g.TheGame.Image1Canvas.Pixels().data());
    }
}
BENCHMARK(PaintBoard)->Unit(benchmark::kMicrosecond);

// What every front end's board control shows: the painted board, the 24
// pieces above it and the focus frame, composed anew.
void ComposeBoard(benchmark::State& state) {
    StartedGame<> g;
    for (auto _ : state) {
        const Canvas shown = board::ComposeBoard(g.TheGame, Cell{9, 8});
        benchmark::DoNotOptimize(shown.Pixels().data());
    }
}
BENCHMARK(ComposeBoard)->Unit(benchmark::kMicrosecond);

// The 56 moves of the scripted game, from a new game to its end. Each game
// starts from a copy of the new game's position (New itself would repaint
// the board, which is PaintBoard's figure).
void WholeScriptedGame(benchmark::State& state) {
    StartedGame<> g;
    Game& game = g.TheGame;
    game.SetObstacleMode();
    const Position newGame(game);
    for (auto _ : state) {
        newGame.RestoreTo(game);
        for (const auto& move : LostGame)
            PlayMove(game, move);
    }
    if (game.GameOver != 1 || game.Losses != 1)
        state.SkipWithError("the scripted game did not end in the human's loss");
    state.counters["Moves"] = static_cast<double>(LostGame.size());
}
BENCHMARK(WholeScriptedGame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
