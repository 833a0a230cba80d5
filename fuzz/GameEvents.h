// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlayerEvents.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvex::fuzz {

// The player's events (PlayerEvents.h), as the fuzzer's bytes stand for
// them: one byte for the command, then one byte for each of its numbers whose
// range (layout/Commands.h) has at most 256 values, two bytes (low first) for
// a wider one. Every byte value is some command; ranges of different width
// weight the commands like real play, mostly selections, board clicks and
// ticks (a new game or a colour repaints the board, which is slow and says
// little about the game). A number's bytes b stand for Min + b % (its range's
// size): piece 1 + b % 12, scheme 1 + b % (the number of schemes), a click's
// x = (b0 + 256 b1) % 435 and y = (b2 + 256 b3) % 441.
using events::DescribeEvent;
using events::Event;
using events::PlayEvent;
using layout::Command;

struct EventBytes {
    Command What;
    std::uint8_t First; // the command byte is First up to the next row's First - 1
};

// clang-format off
inline constexpr std::array<EventBytes, 10> EventTable{{
    {.What = Command::RedPieceClicked,   .First = 0},
    {.What = Command::BoardClicked,      .First = 64},
    {.What = Command::TimerTicked,       .First = 160},
    {.What = Command::StartNewGame,      .First = 232},
    {.What = Command::SetObstacleMode,   .First = 236},
    {.What = Command::SetUsualMode,      .First = 240},
    {.What = Command::ChooseColorScheme, .First = 244},
    {.What = Command::WindowActivated,   .First = 248},
    {.What = Command::ShowRules,         .First = 252},
    {.What = Command::ShowAbout,         .First = 254},
}};
// clang-format on

// Reads events from the bytes until they run out; a last event whose bytes
// are cut short is dropped.
class EventReader {
  public:
    EventReader(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}
    bool Next(Event& event);

  private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t At = 0;
};

// The bytes that EventReader reads back as `event`.
void AppendEvent(std::vector<std::uint8_t>& bytes, const Event& event);

} // namespace tarvex::fuzz
