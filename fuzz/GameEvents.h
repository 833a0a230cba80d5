// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlayerEvents.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvex::fuzz {

// The player's events (PlayerEvents.h), as the fuzzer's bytes stand for
// them: one byte for the kind, then the event's own bytes. Every byte value is
// some kind; ranges of different width weight the kinds like real play, mostly
// selections, board clicks and ticks (a new game or a colour repaints the
// board, which is slow and says little about the game). A select's byte b is
// piece 1 + b % 12, a colour's scheme 1 + b % (the number of schemes); a click's four bytes are
// x = (b0 + 256 b1) % 435 and y = (b2 + 256 b3) % 441.
using events::DescribeEvent;
using events::Event;
using events::EventKind;
using events::PlayEvent;

struct EventBytes {
    EventKind Kind;
    std::uint8_t First;    // the kind byte is First up to the next row's First - 1
    std::uint8_t Operands; // bytes that follow it
};

// clang-format off
inline constexpr std::array<EventBytes, 10> EventTable{{
    {.Kind = EventKind::Select,   .First = 0,   .Operands = 1},
    {.Kind = EventKind::Click,    .First = 64,  .Operands = 4},
    {.Kind = EventKind::Tick,     .First = 160, .Operands = 0},
    {.Kind = EventKind::New,      .First = 232, .Operands = 0},
    {.Kind = EventKind::Obstacle, .First = 236, .Operands = 0},
    {.Kind = EventKind::Usual,    .First = 240, .Operands = 0},
    {.Kind = EventKind::Color,    .First = 244, .Operands = 1},
    {.Kind = EventKind::Activate, .First = 248, .Operands = 0},
    {.Kind = EventKind::Help,     .First = 252, .Operands = 0},
    {.Kind = EventKind::About,    .First = 254, .Operands = 0},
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
