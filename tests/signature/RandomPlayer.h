// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "Lookahead.h"
#include "PlayerEvents.h"
#include "Random.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tarvex::random {

// What a random player does while a game is on, as weights: each step is
// chosen with its weight's share of their sum.
struct Mix {
    std::uint32_t Move = 0;     // select a red piece, click one of its knight targets, tick
    std::uint32_t Click = 0;    // click anywhere on the board image, mostly then a tick
    std::uint32_t Select = 0;   // select any red piece
    std::uint32_t Tick = 0;     // a tick, delivered only while Timer1 is enabled
    std::uint32_t Mode = 0;     // the Obstacle or the Usual button
    std::uint32_t Color = 0;    // any colour scheme
    std::uint32_t Activate = 0; // the main window becomes active again
    std::uint32_t Info = 0;     // Info > Help or Info > About
    // One game in CutOneIn ends after a random number of its events, with a
    // new game in the middle of one.
    std::uint32_t CutOneIn = 1;
    // Of 16 games, how many are played a move ahead (Lookahead), which makes
    // them long and sometimes won, and costs time.
    std::uint32_t ThinkingOf16 = 0;
};

// Deep games: mostly moves, now and then anything else.
inline constexpr Mix SignatureMix{.Move = 160,
                                  .Click = 12,
                                  .Select = 6,
                                  .Tick = 6,
                                  .Mode = 2,
                                  .Color = 1,
                                  .Activate = 2,
                                  .Info = 1,
                                  .CutOneIn = 16,
                                  .ThinkingOf16 = 12};

// More clicks anywhere, selections alone and stray ticks, and quicker games.
inline constexpr Mix SoakMix{.Move = 120,
                             .Click = 40,
                             .Select = 20,
                             .Tick = 20,
                             .Mode = 4,
                             .Color = 1,
                             .Activate = 3,
                             .Info = 2,
                             .CutOneIn = 8,
                             .ThinkingOf16 = 1};

// A game ends at most this many events after its new game.
inline constexpr std::uint32_t MaxGameEvents = 600;

// The drive of a player who thinks a move ahead; below it, the most
// selections a player looks at before it moves.
inline constexpr std::uint32_t Thinking = 4;

// A seeded random player of the main window. It reads the game only as a
// player sees it: where its red pieces stand, the knight targets a selection
// stored, which cells are taken and whether a result has been announced.
// Each game starts with an opening (perhaps a mode, perhaps a colour, then
// the New button); it ends a few events after its result, or at its cut, or
// MaxGameEvents after its opening. A game's drive is how the player moves:
// at 0 it selects any piece and clicks any of its targets; at 1..3 it selects
// the piece with the most to go of three drawn, and others, up to the drive
// in all, until one can step closer to the green start block, then clicks
// its free target closest to it; Mix::ThinkingOf16 games in 16 are played
// Thinking: a move ahead, on a scratch copy of the game (Lookahead).
class RandomPlayer {
  public:
    RandomPlayer(std::uint64_t seed, const Mix& mix);

    // The next event to play on `game`.
    events::Event Next(const Game& game);

    // True when the current game is done: the next event starts a new one.
    bool AtGameEnd(const Game& game) const;

  private:
    enum class Step { None, TargetClick };

    void StartGame();
    void ChooseStep(const Game& game);
    std::int32_t ChoosePiece(const Game& game);
    std::uint32_t TargetsOnBoard(const Game& game, std::array<Cell, 8>& cells);
    Cell BestTarget(const Game& game);
    bool SeesGoodTarget(const Game& game);
    events::Event TargetClick(const Game& game);
    events::Event AnyScheme();
    events::Event ClickAnywhere();
    events::Event ClickInCell(const Game& game, Cell cell);

    SplitMix64 Rng;
    Lookahead Thinker;
    Mix Weights;
    std::uint32_t WeightSum = 0;
    std::vector<events::Event> Queue; // the events planned next, last first
    Step Pending = Step::None;
    bool Started = false;
    std::uint32_t GameEvents = 0;  // events since the opening began
    std::uint32_t GameLength = 0;  // the bound of this game
    std::uint32_t AfterResult = 0; // events still to play once the result is out
    std::uint32_t Drive = 0;
    std::uint32_t LooksLeft = 0; // selections this move may still make
};

} // namespace tarvex::random
