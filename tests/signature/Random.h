// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tarvex::random {

// SplitMix64 (Steele, Lea and Flood, 2014): the state advances by a fixed odd
// constant and each output is the state through two multiply-xorshift rounds.
// Written out here, in unsigned 64-bit arithmetic only, so that a seed gives
// the same numbers on every compiler, standard library and platform; no
// standard distribution is used anywhere (their results differ between
// libraries).
class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : State(seed) {}

    std::uint64_t Next() {
        State += 0x9e3779b97f4a7c15ull;
        std::uint64_t z = State;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // 0..n-1 for 1 <= n < 2^32, by multiply-shift: the top 32 bits of Next()
    // times n, shifted right by 32. Biased by at most n / 2^32, which does not
    // matter here; no rejection, so every call takes exactly one Next().
    std::uint32_t Below(std::uint32_t n) {
        return static_cast<std::uint32_t>(((Next() >> 32) * n) >> 32);
    }

    bool OneIn(std::uint32_t n) { return Below(n) == 0; }

  private:
    std::uint64_t State;
};

} // namespace tarvex::random
