// libFuzzer target: the bytes are a sequence of the player's events (see
// GameEvents.h), played on a fresh game; after every event the game must pass
// the invariant. A violation prints the events so far as a tarvex-sim script
// and aborts.

#include "GameEvents.h"
#include "GameInvariant.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tarvex;

class QuietHost : public GameHost {
  public:
    void ShowMessage(std::string_view) override {}
    void SetCounterText(CounterField, std::string_view) override {}
};

// The game as the program has it after start-up and its first activation.
// One game serves every input and is put back into that state part by part:
// a copy of the whole game would allocate a board picture per input, and Game
// cannot be assigned (it holds its host by reference).
Game& StartedGame() {
    static QuietHost host;
    static const Game started = [] {
        Game game(host);
        game.FormCreate();
        game.FormActivate();
        return game;
    }();
    static Game game(started);
    static_cast<GameState&>(game) = started;
    game.CellState = started.CellState;
    game.CellLeft = started.CellLeft;
    game.CellTop = started.CellTop;
    game.CellNumber = started.CellNumber;
    game.CellPiece = started.CellPiece;
    game.Image = started.Image;
    game.Image1Canvas = started.Image1Canvas;
    game.Timer1 = started.Timer1;
    return game;
}

[[noreturn]] void Violation(const std::vector<fuzz::Event>& played, const std::string& error) {
    std::fprintf(stderr, "fuzz_game: the invariant fails after event %zu: %s\n", played.size(),
                 error.c_str());
    std::fprintf(stderr, "fuzz_game: the events as a script:\n");
    for (const auto& event : played)
        std::fprintf(stderr, "%s\n", fuzz::DescribeEvent(event).c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game& game = StartedGame();
    check::GameInvariant invariant;
    std::vector<fuzz::Event> played;
    if (auto error = invariant.Check(game); !error.empty())
        Violation(played, error);
    fuzz::EventReader events(data, size);
    fuzz::Event event;
    while (events.Next(event)) {
        fuzz::PlayEvent(game, event);
        played.push_back(event);
        if (auto error = invariant.Check(game); !error.empty())
            Violation(played, error);
    }
    return 0;
}
