// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Canvas.h"
#include "../Cell.h"
#include "../Game.h"
#include "../layout/LayoutTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvex::board {

// What the board shows: the painted board, the 26 pictures above it and the
// keyboard's focus frame, in board pixels.

// The square of a cell between its grid lines, and the focus frame drawn just
// inside it: white, two pixels of black, white, so that it shows on every
// colour scheme and over any picture.
inline constexpr std::int32_t FocusFrameWidth = 4;
constexpr std::int32_t CellSquareLeft(Cell cell) {
    return CellSquareOrigin + CellPixels * (cell.Col - FirstPlayable);
}
constexpr std::int32_t CellSquareTop(Cell cell) {
    return CellSquareOrigin + CellPixels * (cell.Row - FirstPlayable);
}
using tarvex::CellSquareSize;

// A picture shown above the painted board, at its top-left board pixel. A
// transparent picture lets the board through its transparent pixels.
struct ShownPicture {
    layout::PictureKind Picture = layout::PictureKind::None;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    bool Transparent = false;
};
// The shown pictures in their stacking order, the lowest first.
std::vector<ShownPicture> PicturesShown(const Game& game);

// The focus frame on a cell: four one-pixel rings, the outermost first, each
// the outline of a square from (Left, Top) of Size pixels.
struct FrameRing {
    Color Colour = clBlack;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Size = 0;
};
std::array<FrameRing, FocusFrameWidth> FocusFrame(Cell cell);

// The painted board, the shown pictures in their stacking order (white pixels
// of a transparent picture let the board through), and the focus frame on
// `focus` when there is one.
Canvas ComposeBoard(const Game& game, std::optional<Cell> focus);

} // namespace tarvex::board
