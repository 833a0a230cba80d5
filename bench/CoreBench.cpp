// Speed of the game's own work: a computer turn in three positions, the
// hit-test, the board painting and a whole scripted game.

#include "CellState.h"
#include "Game.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

using namespace tarvex;

class QuietHost : public GameHost {
  public:
    void ShowMessage(std::string_view) override {}
    void SetCounterText(CounterField, std::string_view) override {}
};

struct StartedGame {
    QuietHost Host;
    Game TheGame{Host};
    StartedGame() {
        TheGame.FormCreate();
        TheGame.FormActivate();
    }
};

void Place(Game& game, std::int32_t image, Cell cell) {
    game.CellState[cell] = image <= LastGreenImage ? csComputer : csHuman;
    game.CellPiece[cell] = image <= LastGreenImage ? image : image - 13;
    game.Image[static_cast<std::size_t>(image)] = {PieceLeft(cell.Col), PieceTop(cell.Row), true};
}

// Every piece where none of the computer's rule sets finds a move: the greens
// packed into the bottom-right corner with the reds boxing them in.
void SetStuckEndgame(Game& game) {
    for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
        for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r) {
            game.CellState.At(c, r) = csEmpty;
            game.CellPiece.At(c, r) = 0;
        }
    std::int32_t green = FirstGreenImage;
    for (std::int32_t r = 8; r <= 11; ++r)
        for (std::int32_t c = 9; c <= 11; ++c)
            Place(game, green++, {c, r});
    std::int32_t red = FirstRedImage;
    for (std::int32_t r = 2; r <= 5; ++r)
        for (std::int32_t c = 2; c <= 4; ++c)
            Place(game, red++, {c, r});
}

void ComputerTurnAtTheOpening(benchmark::State& state) {
    StartedGame g;
    const Game start = g.TheGame;
    for (auto _ : state) {
        state.PauseTiming();
        static_cast<GameState&>(g.TheGame) = start;
        g.TheGame.CellState = start.CellState;
        g.TheGame.CellPiece = start.CellPiece;
        g.TheGame.Image = start.Image;
        state.ResumeTiming();
        g.TheGame.ComputerTurn();
    }
}
BENCHMARK(ComputerTurnAtTheOpening);

void ComputerTurnWhenNothingMoves(benchmark::State& state) {
    StartedGame g;
    SetStuckEndgame(g.TheGame);
    g.TheGame.GameOver = 1;
    for (auto _ : state) {
        g.TheGame.ComputerTurn();
        benchmark::DoNotOptimize(g.TheGame.ComputerMoved);
    }
}
BENCHMARK(ComputerTurnWhenNothingMoves);

void HitTestOfABoardClick(benchmark::State& state) {
    StartedGame g;
    g.TheGame.HitX = 270;
    g.TheGame.HitY = 215;
    for (auto _ : state) {
        g.TheGame.HitTest();
        benchmark::DoNotOptimize(g.TheGame.HitNumber);
    }
}
BENCHMARK(HitTestOfABoardClick);

void PaintBoard(benchmark::State& state) {
    StartedGame g;
    for (auto _ : state) {
        g.TheGame.PaintBoard();
        benchmark::DoNotOptimize(g.TheGame.Image1Canvas.Pixels().data());
    }
}
BENCHMARK(PaintBoard)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
