// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "layout/Counters.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex::check {

// Everything a player or a test can observe of the game after an event, each
// value under a stable name, in a fixed order: the scalar fields of GameState
// and its two lists, the five grids (border included), the pictures, Timer1,
// a hash of the painted board and the texts of the three counter fields.
// The golden games compare it event by event; the determinism signature
// hashes it.
struct Snapshot {
    std::vector<std::int64_t> Numbers; // in the order of NumberNames()
    std::array<std::string, 3> Edits;  // Edit1..Edit3

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The names of Snapshot::Numbers: "HitX", "KnightTargets[1]",
// "CellState(5,8)", "Image17.Left", "Timer1", "Board", ...
const std::vector<std::string>& NumberNames();

// The index of "Board" among the numbers: the board hash, shown in hex.
std::size_t BoardNumber();

// The counter fields' names, in the order of Snapshot::Edits.
inline constexpr std::array<std::string_view, 3> EditNames{
    layout::Counters[0].Control, layout::Counters[1].Control, layout::Counters[2].Control};

// The board bitmap's hash (64-bit FNV-1a over its colour values, each as four
// bytes, low byte first), the same on every platform.
std::uint64_t BoardHash(const Canvas& canvas);

// `boardHash` is BoardHash(game.Image1Canvas), passed in so that a caller who
// knows the board was not repainted need not hash it again.
Snapshot TakeSnapshot(const Game& game, const std::array<std::string, 3>& edits,
                      std::uint64_t boardHash);

// 64-bit FNV-1a, fed value by value in a fixed byte order.
class Fnv64 {
  public:
    void Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i)
            Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Add32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Add(const std::string& text) {
        Add(static_cast<std::uint64_t>(text.size()));
        for (const char c : text)
            Byte(static_cast<std::uint8_t>(c));
    }
    void Add(const Snapshot& s) {
        for (const std::int64_t n : s.Numbers)
            Add(static_cast<std::uint64_t>(n));
        for (const auto& e : s.Edits)
            Add(e);
    }
    std::uint64_t Value() const { return H; }

  private:
    void Byte(std::uint8_t b) {
        H ^= b;
        H *= 1099511628211ull;
    }
    std::uint64_t H = 14695981039346656037ull;
};

} // namespace tarvex::check
