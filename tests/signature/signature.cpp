// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-signature [--games N] [--check FILE | --write FILE]: plays N seeded
// random games (500 by default) through the core and prints one hash over
// everything the game showed after every event: the whole state snapshot (the
// board bitmap hashed again whenever it was repainted), the counter fields and
// each message's text. Any change to how the game plays, paints or talks
// changes the number; the same build inputs give the same number on every
// platform. --check FILE fails unless the output equals FILE; --write FILE
// records it there. --script K prints the K-th game instead, as a tarvex-sim
// script that starts in that game's mode and colour scheme: a game that a
// changed signature points at can then be replayed, and kept as a golden game.

#include "RandomPlayer.h"
#include "RecordingHost.h"
#include "StateSnapshot.h"
#include "layout/WindowEvents.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tarvex;

constexpr std::uint64_t Seed = 1;

// The signature line and a line of results.
std::string Signature(std::uint64_t games) {
    check::RecordingHost host;
    Game game(host);
    layout::OpenMainWindow(game);

    // Each snapshot goes into the hash as its changes from the one before
    // (the index and new value of every number that changed, then the three
    // counter texts), which fixes the sequence of snapshots as surely as
    // hashing each whole and is much faster.
    check::Fnv64 hash;
    std::uint64_t painted = game.BoardPaintings();
    std::uint64_t board = check::BoardHash(game.Image1Canvas);
    check::Snapshot last;
    last.Numbers.assign(check::NumberNames().size(), 0);
    std::vector<std::size_t> changed;
    auto record = [&] {
        if (game.BoardPaintings() != painted) {
            painted = game.BoardPaintings();
            board = check::BoardHash(game.Image1Canvas);
        }
        const check::Snapshot now = check::TakeSnapshot(game, host.Edits, board);
        changed.clear();
        for (std::size_t i = 0; i < now.Numbers.size(); ++i)
            if (now.Numbers[i] != last.Numbers[i])
                changed.push_back(i);
        hash.Add(static_cast<std::uint64_t>(changed.size()));
        for (const std::size_t i : changed) {
            hash.Add(static_cast<std::uint64_t>(i));
            hash.Add(static_cast<std::uint64_t>(now.Numbers[i]));
        }
        for (const auto& edit : now.Edits)
            hash.Add(edit);
        last = now;
        hash.Add(static_cast<std::uint64_t>(host.Messages.size()));
        for (const auto& message : host.Messages)
            hash.Add(message);
        host.Messages.clear();
        hash.Add(host.InfoShown ? 1u : 0u);
    };
    record();

    random::RandomPlayer player(Seed, random::SignatureMix);
    std::uint64_t started = 0;
    std::uint64_t events = 0;
    for (;;) {
        if (player.AtGameEnd(game)) {
            if (started == games)
                break;
            ++started;
        }
        events::PlayEvent(game, player.Next(game));
        ++events;
        record();
    }

    std::ostringstream out;
    out << "signature " << std::hex;
    out.width(16);
    out.fill('0');
    out << hash.Value() << std::dec << " (" << games << " games, " << events << " events)\n"
        << "results: " << game.Wins << " won, " << game.Losses << " lost, " << game.Draws
        << " drawn\n";
    return out.str();
}

int Usage() {
    std::cerr << "usage: tarvex-signature [--games N] [--check FILE | --write FILE | --script K]\n";
    return 2;
}

// The events of game `wanted` (1 = the first) as a tarvex-sim script.
std::string Script(std::uint64_t wanted) {
    check::RecordingHost host;
    Game game(host);
    layout::OpenMainWindow(game);
    random::RandomPlayer player(Seed, random::SignatureMix);
    std::uint64_t started = 0;
    std::ostringstream out;
    for (;;) {
        if (player.AtGameEnd(game)) {
            if (started == wanted)
                break;
            if (++started == wanted)
                out << "# Game " << wanted << " of the determinism signature's random play.\n"
                    << (game.UsualMode == 1 ? "usual" : "obstacle") << "\ncolor "
                    << game.ChosenColor << '\n';
        }
        const events::Event event = player.Next(game);
        if (started == wanted)
            out << events::DescribeEvent(event) << '\n';
        events::PlayEvent(game, event);
    }
    out << "dump\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t games = 500;
    std::string_view mode;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc)
            return Usage();
        if (arg == "--games")
            games = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--script") {
            std::cout << Script(std::strtoull(argv[++i], nullptr, 10)) << std::flush;
            return 0;
        } else if (arg == "--check" || arg == "--write") {
            mode = arg;
            file = argv[++i];
        } else
            return Usage();
    }

    const std::string signature = Signature(games);
    std::cout << signature << std::flush;
    if (mode == "--write") {
        std::ofstream out(file, std::ios::binary);
        out << signature;
        if (!out.flush()) {
            std::cerr << "tarvex-signature: cannot write " << file << '\n';
            return 1;
        }
        return 0;
    }
    if (mode == "--check") {
        std::ifstream in(file, std::ios::binary);
        const std::string expected{std::istreambuf_iterator<char>(in), {}};
        if (!in) {
            std::cerr << "tarvex-signature: cannot read " << file << '\n';
            return 1;
        }
        if (expected != signature) {
            std::cerr << "tarvex-signature: expected, from " << file << ":\n" << expected;
            std::cerr << "A deliberate change of play records the new value with "
                         "scripts/record-signature.\n";
            return 1;
        }
    }
    return 0;
}
