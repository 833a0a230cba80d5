// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tarvex {

// Timer1 gives the computer its turn this many milliseconds after a board
// click. The game's Timer1 and the main window's Timer1 row both take it.
inline constexpr std::int32_t Timer1Interval = 10;

} // namespace tarvex
