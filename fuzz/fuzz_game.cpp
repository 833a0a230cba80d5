// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the bytes are a sequence of the player's events (see
// GameEvents.h), played on a fresh game; after every event the game must pass
// the invariant, and the window must have shown one result message per
// counted result, with the counter fields showing the counters. A violation
// prints the events so far as a tarvex-sim script and aborts.

#include "GameCopy.h"
#include "GameEvents.h"
#include "GameInvariant.h"
#include "RecordingHost.h"
#include "ShownResults.h"
#include "layout/WindowEvents.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tarvex;

// The game as the program has it after start-up and its first activation.
// One game serves every input and is put back into that state part by part:
// a copy of the whole game would allocate a board picture per input, and Game
// cannot be assigned (it holds its host by reference).
Game& StartedGame(check::RecordingHost*& window) {
    static check::RecordingHost host;
    static const Game started = [] {
        Game game(host);
        layout::OpenMainWindow(game);
        return game;
    }();
    static const check::RecordingHost startedHost = host;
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
    check::RecordingHost* window = nullptr;
    Game& game = StartedGame(window);
    check::GameInvariant invariant;
    check::ShownResults shown{};
    std::vector<fuzz::Event> played;
    auto check = [&] {
        if (auto error = invariant.Check(game); !error.empty())
            Violation(played, "the invariant fails: " + error);
        if (auto error = check::WindowDisagreement(*window, game, shown); !error.empty())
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
