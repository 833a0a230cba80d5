#pragma once

#include "Game.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvex::fuzz {

// The player's events, as the fuzzer's bytes stand for them: one byte for the
// kind, then the event's own bytes. Every byte value is some kind; ranges of
// different width weight the kinds like real play, mostly selections, board
// clicks and ticks (a new game or a colour repaints the board, which is slow
// and says little about the game).
enum class EventKind : std::uint8_t {
    Select,   // red piece 1 + b % 12
    Click,    // board pixel x = (b0 + 256 b1) % 435, y = (b2 + 256 b3) % 441
    Tick,     // one tick of Timer1, delivered only while it is enabled
    New,      // the New button
    Obstacle, // the Obstacle button
    Usual,    // the Usual button
    Color,    // the Color menu, scheme 1 + b % 3: Green, Gray, Blue
    Activate, // the main window becomes active again
    Help,     // Info > Help
    About,    // Info > About
};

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

struct Event {
    EventKind Kind = EventKind::Tick;
    std::int32_t A = 0; // piece, x or scheme
    std::int32_t B = 0; // y
};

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

// Plays the event on the game as the main window would deliver it: a tick
// comes only while Timer1 is enabled.
void PlayEvent(Game& game, const Event& event);

// The event as a line of a tarvex-sim script ("select 4", "click 280 240",
// "tick"; a comment for Help and About, which the driver has no command for),
// so that a failing input reads as a script to replay.
std::string DescribeEvent(const Event& event);

} // namespace tarvex::fuzz
