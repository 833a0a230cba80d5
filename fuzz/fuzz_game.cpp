// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the bytes are a sequence of the player's events (see
// GameEvents.h), played on a fresh game; after every event the game must pass
// the invariant, and the window must have shown one result message per
// counted result, with the counter fields showing the counters. A violation
// prints the events so far as a tarvex-sim script and aborts.

#include "GameCopy.h"
#include "GameEvents.h"
#include "GameInvariant.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tarvex;

// What the window shows: the result messages, counted by kind, and the three
// counter fields.
class WindowStandIn : public GameHost {
  public:
    void ShowMessage(std::string_view text) override {
        for (std::size_t i = 0; i < Results.size(); ++i)
            if (text == Results[i]) {
                ++Shown[i];
                return;
            }
        ++Unknown;
    }
    void SetCounterText(CounterField field, std::string_view text) override {
        Edits[static_cast<std::size_t>(field) - 1] = text;
    }

    // What the window shows against what the game has counted; empty when they agree.
    std::string Disagreement(const Game& game) const {
        const std::array<std::int32_t, 3> counters{game.Wins, game.Losses, game.Draws};
        if (Unknown != 0)
            return "a message that is no result";
        for (std::size_t i = 0; i < Results.size(); ++i) {
            if (Shown[i] != counters[i])
                return "\"" + std::string(Results[i]) + "\" shown " + std::to_string(Shown[i]) +
                       " times for a counter of " + std::to_string(counters[i]);
            if (Edits[i] != std::to_string(counters[i]))
                return "Edit" + std::to_string(i + 1) + " shows \"" + Edits[i] +
                       "\" for a counter of " + std::to_string(counters[i]);
        }
        return {};
    }

  private:
    static constexpr std::array<std::string_view, 3> Results{"You have won ", "You have lost",
                                                             "It was a draw"};
    std::array<std::int32_t, 3> Shown{};
    std::int32_t Unknown = 0;
    std::array<std::string, 3> Edits;
};

// The game as the program has it after start-up and its first activation.
// One game serves every input and is put back into that state part by part:
// a copy of the whole game would allocate a board picture per input, and Game
// cannot be assigned (it holds its host by reference).
Game& StartedGame(WindowStandIn*& window) {
    static WindowStandIn host;
    static const Game started = [] {
        Game game(host);
        game.WindowCreated();
        game.WindowActivated();
        return game;
    }();
    static const WindowStandIn startedHost = host;
    static Game game(started);
    host = startedHost;
    window = &host;
    check::CopyPlay(started, game);
    game.Image1Canvas = started.Image1Canvas;
    return game;
}

[[noreturn]] void Violation(const std::vector<fuzz::Event>& played, const std::string& error) {
    std::fprintf(stderr, "fuzz_game: after event %zu: %s\n", played.size(), error.c_str());
    std::fprintf(stderr, "fuzz_game: the events as a script:\n");
    for (const auto& event : played)
        std::fprintf(stderr, "%s\n", fuzz::DescribeEvent(event).c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WindowStandIn* window = nullptr;
    Game& game = StartedGame(window);
    check::GameInvariant invariant;
    std::vector<fuzz::Event> played;
    auto check = [&] {
        if (auto error = invariant.Check(game); !error.empty())
            Violation(played, "the invariant fails: " + error);
        if (auto error = window->Disagreement(game); !error.empty())
            Violation(played, error);
    };
    check();
    fuzz::EventReader events(data, size);
    fuzz::Event event;
    while (events.Next(event)) {
        fuzz::PlayEvent(game, event);
        played.push_back(event);
        check();
    }
    return 0;
}
