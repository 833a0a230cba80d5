// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tarvex {

// The board image's place and size in the main window (Image1), in the
// window's client pixels.
inline constexpr std::int32_t BoardLeft = 8;
inline constexpr std::int32_t BoardTop = 32;
inline constexpr std::int32_t BoardWidth = 435;
inline constexpr std::int32_t BoardHeight = 441;

// The board's grid in board pixels (the board image's own): ten columns and
// ten rows of 40-pixel cells. Painting, hit testing, the keyboard's focus
// frame and the page's cells all place themselves by these.
inline constexpr std::int32_t BoardCells = 10;
inline constexpr std::int32_t CellPixels = 40;

// The black grid lines lie at GridOrigin + 40k, left to right and top to
// bottom, from 18 to 418.
inline constexpr std::int32_t GridOrigin = 18;
inline constexpr std::int32_t GridEnd = GridOrigin + BoardCells * CellPixels;

// A cell's painted square lies between its lines: 39 x 39 pixels from one
// pixel past its left and top lines (19 for the first cell).
inline constexpr std::int32_t CellSquareOrigin = GridOrigin + 1;
inline constexpr std::int32_t CellSquareSize = CellPixels - 1;

// The corner the game keeps for each cell (CellLeft, CellTop) lies two pixels
// past its lines (20 for the first cell). A press hits a cell strictly
// between its corner and 39 pixels on, so the first pixel that can hit a
// cell is 21.
inline constexpr std::int32_t CellCornerOrigin = GridOrigin + 2;
inline constexpr std::int32_t HitWindowEnd = 39;
inline constexpr std::int32_t FirstHitPixel = CellCornerOrigin + 1;

static_assert(GridEnd == 418 && CellSquareOrigin == 19 && CellCornerOrigin == 20 &&
              FirstHitPixel == 21);

} // namespace tarvex
