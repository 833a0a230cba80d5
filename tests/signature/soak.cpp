// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-soak EVENTS [SEED]: plays EVENTS seeded random events through the
// core and checks after every one that the game's invariant holds and that
// the window shows one result message per counted result, with the counter
// fields showing the counters. The events run in sessions of SessionEvents,
// each on a fresh game as the program starts it, so that a violation prints
// its session from the start as a tarvex-sim script that replays it. Prints
// the events per second; exits 1 at the first violation.

#include "GameInvariant.h"
#include "RandomPlayer.h"
#include "RecordingHost.h"
#include "ShownResults.h"
#include "layout/WindowEvents.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tarvex;

constexpr std::uint64_t SessionEvents = 10000;

struct Session {
    check::RecordingHost Host;
    Game TheGame{Host};
    check::GameInvariant Invariant;
    check::ShownResults Shown{};

    Session() { layout::OpenMainWindow(TheGame); }
    std::string Check() {
        if (auto error = Invariant.Check(TheGame); !error.empty())
            return "the invariant fails: " + error;
        return check::WindowDisagreement(Host, TheGame, Shown);
    }
};

int Usage() {
    std::cerr << "usage: tarvex-soak EVENTS [SEED]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3)
        return Usage();
    const std::uint64_t total = std::strtoull(argv[1], nullptr, 10);
    const std::uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (total == 0)
        return Usage();

    random::SplitMix64 sessionSeeds(seed);
    std::vector<events::Event> played;
    played.reserve(SessionEvents);
    std::array<std::int64_t, 3> results{};
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t done = 0; done < total;) {
        const std::uint64_t sessionSeed = sessionSeeds.Next();
        auto session = std::make_unique<Session>();
        random::RandomPlayer player(sessionSeed, random::SoakMix);
        played.clear();
        std::string error = session->Check();
        while (error.empty() && played.size() < SessionEvents && done < total) {
            const events::Event event = player.Next(session->TheGame);
            events::PlayEvent(session->TheGame, event);
            played.push_back(event);
            ++done;
            error = session->Check();
        }
        if (!error.empty()) {
            std::cerr << "tarvex-soak: seed " << seed << ", event " << done << " (event "
                      << played.size() << " of the session started by player seed " << sessionSeed
                      << "): " << error << '\n';
            std::cout << "# tarvex-soak " << total << ' ' << seed << ": " << error << '\n'
                      << "# a fresh game, then the session's events up to the violation\n";
            for (const auto& event : played)
                std::cout << events::DescribeEvent(event) << '\n';
            return 1;
        }
        results[0] += session->TheGame.Wins;
        results[1] += session->TheGame.Losses;
        results[2] += session->TheGame.Draws;
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::cout << "tarvex-soak: " << total << " events, seed " << seed << ", " << seconds.count()
              << " s, " << static_cast<std::uint64_t>(static_cast<double>(total) / seconds.count())
              << " events/s; results " << results[0] << " won, " << results[1] << " lost, "
              << results[2] << " drawn; violations: none\n";
    return 0;
}
