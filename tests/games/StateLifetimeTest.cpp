// SPDX-License-Identifier: GPL-3.0-or-later
// The lifetimes of StateFields hold: a game whose scratch fields are filled
// with noise before every call plays on exactly as one left alone, through
// every golden game (which together reach every row of the computer's tables)
// and through random games that also use the menus, the modes and the dialog.
#include "GameStateFields.h"
#include "GoldenGames.h"
#include "RandomPlayer.h"
#include "RecordingHost.h"
#include "ScriptLine.h"
#include "layout/WindowEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace tarvex {
namespace {

// The mode flags are scratch, but a step reads its flag without setting it:
// the call that passes the flag on sets it before and clears it after, so it
// is 0 between calls and is left so here.
constexpr std::array ModeFlags{&GameState::SelectMode, &GameState::MoveMode, &GameState::ProbeMode};

bool IsModeFlag(const StateField& field) {
    GameState state;
    for (const auto flag : ModeFlags)
        if (field.Values(state).data() == &(state.*flag))
            return true;
    return false;
}

bool SameGrid(const Grid& a, const Grid& b) {
    for (std::int32_t c = 0; c < GridSize; ++c)
        for (std::int32_t r = 0; r < GridSize; ++r)
            if (a.At(c, r) != b.At(c, r))
                return false;
    return true;
}

// What differs between two games where a player or a later call could see
// it: the persistent fields, the grids, the pictures, Timer1, what the
// window was told and, when either was repainted, the painted board.
std::string Differences(const Game& a, const check::RecordingHost& aHost, const Game& b,
                        const check::RecordingHost& bHost, bool painted) {
    std::string found;
    for (const auto& field : StateFields) {
        const auto x = field.Values(a);
        const auto y = field.Values(b);
        if (field.Life == Lifetime::Persistent && !std::equal(x.begin(), x.end(), y.begin()))
            found += " " + std::string(field.Name);
    }
    if (!SameGrid(a.CellState, b.CellState) || !SameGrid(a.CellPiece, b.CellPiece))
        found += " grids";
    for (std::size_t n = 0; n < a.Image.size(); ++n)
        if (a.Image[n] != b.Image[n])
            found += " Image" + std::to_string(n);
    if (a.Timer1.Enabled != b.Timer1.Enabled)
        found += " Timer1";
    if (aHost.Messages != bHost.Messages || aHost.Edits != bHost.Edits ||
        aHost.InfoShown != bHost.InfoShown || a.BoardPaintings() != b.BoardPaintings() ||
        aHost.CloseRequested != bHost.CloseRequested)
        found += " window";
    if (painted && a.Image1Canvas.Pixels() != b.Image1Canvas.Pixels())
        found += " board";
    return found;
}

// A game left alone and its twin, whose scratch fields other than the mode
// flags get noise before every event.
class ScrambledTwin {
  public:
    ScrambledTwin() {
        layout::OpenMainWindow(Plain);
        layout::OpenMainWindow(Scrambled);
    }

    // Plays the event on both; what differs after it, or "" when nothing.
    std::string Play(const layout::WindowEvent& event) {
        for (const auto& field : StateFields)
            if (field.Life == Lifetime::Scratch && !IsModeFlag(field))
                for (std::int32_t& value : field.Values(Scrambled))
                    value = Noise(Random);
        const std::uint64_t paints = Plain.BoardPaintings();
        layout::RunEvent(Plain, event);
        layout::RunEvent(Scrambled, event);
        std::string found = Differences(Plain, PlainHost, Scrambled, ScrambledHost,
                                        Plain.BoardPaintings() != paints);
        for (const auto flag : ModeFlags)
            if (Plain.*flag != 0)
                found += " a mode flag left set";
        PlainHost.Messages.clear();
        ScrambledHost.Messages.clear();
        return found;
    }

    check::RecordingHost PlainHost;
    check::RecordingHost ScrambledHost;
    Game Plain{PlainHost};
    Game Scrambled{ScrambledHost};

  private:
    // Cell numbers, picture numbers, pixels and a few values no field takes.
    std::uniform_int_distribution<std::int32_t> Noise{-3, 450};
    std::mt19937 Random{20240611};
};

TEST(StateLifetimes, ScratchFieldsMayHoldAnythingBetweenTheGoldenGamesEvents) {
    for (const auto& game : games::GoldenGames(TARVEX_GAMES_DIR)) {
        ScrambledTwin twin;
        std::int32_t number = 0;
        for (const auto& line : games::ReadLines(game.Script)) {
            ++number;
            const auto parsed = sim::ParseScriptLine(line);
            ASSERT_TRUE(parsed.Ok) << game.Name << " line " << number;
            if (parsed.Ok->What == sim::ScriptLine::Kind::Event) {
                ASSERT_EQ(twin.Play(parsed.Ok->Event), "")
                    << game.Name << " line " << number << ": " << line;
            }
        }
    }
}

TEST(StateLifetimes, ScratchFieldsMayHoldAnythingBetweenRandomEvents) {
    ScrambledTwin twin;
    random::RandomPlayer player(7, random::SoakMix);
    for (std::int32_t games = 0, events = 0; games < 60; ++events) {
        if (player.AtGameEnd(twin.Plain))
            ++games;
        const auto event = player.Next(twin.Plain);
        ASSERT_EQ(twin.Play(event), "")
            << "event " << events << " of game " << games << ": " << events::DescribeEvent(event);
    }
}

} // namespace
} // namespace tarvex
