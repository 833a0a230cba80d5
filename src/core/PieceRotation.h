// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ImageData.h"

#include <cstdint>

namespace tarvex {

// The piece advance's rotation over the green pieces. PieceCursor runs from
// RotationFirst (where a new game sets it) to RotationLast and then wraps; it
// points at the pieces the other way round, so that cursor 2 probes image 13
// and cursor 13 probes image 2.
inline constexpr std::int32_t RotationFirst = FirstGreenImage;
inline constexpr std::int32_t RotationLast = LastGreenImage;

constexpr std::int32_t ProbedImageOf(std::int32_t cursor) {
    return RotationFirst + RotationLast - cursor;
}

// A turn tries at most this many pieces: each once, and the first one again.
inline constexpr std::int32_t AdvancePasses = PiecesPerSide + 1;

static_assert(ProbedImageOf(2) == 13 && ProbedImageOf(13) == 2 && AdvancePasses == 13);

} // namespace tarvex
