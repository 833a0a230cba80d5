// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tarvex {

// The counts of the human's board clicks (MoveCount) that rules turn on.

// A loss needs more than this many clicks: at the start the red pieces fill
// their own block, which the loss would otherwise count as the computer's.
inline constexpr std::int32_t LossAfterMove = 10;

// In obstacle mode the crossed-out marks walk at the end of every computer
// turn once the human has made more than this many clicks.
inline constexpr std::int32_t ObstaclesAfterMove = 30;

} // namespace tarvex
