// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cell.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tarvex {

// What the game knows of a picture on the main window: where it stands, in the
// window's client pixels, and whether it is shown. The window only draws this.
struct ImageData {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    bool Visible = true;
    friend constexpr bool operator==(const ImageData&, const ImageData&) = default;
};

// Image numbers of the main window: Image1 is the board, Image2..Image13 the
// green pieces, Image14..Image25 the red pieces 1..12, Image26 and Image27 the
// crossed-out marks. Index 0 is unused so that Image[n] is Image<n>.
inline constexpr std::int32_t FirstGreenImage = 2;
inline constexpr std::int32_t LastGreenImage = 13;
inline constexpr std::int32_t FirstRedImage = 14;
inline constexpr std::int32_t LastRedImage = 25;
inline constexpr std::int32_t ColumnMarkImage = 26;
inline constexpr std::int32_t RowMarkImage = 27;
inline constexpr std::int32_t ImageCount = 28;

// Twelve pieces a side: green images 2..13, red pieces 1..12.
inline constexpr std::int32_t PiecesPerSide = LastGreenImage - FirstGreenImage + 1;
static_assert(LastRedImage - FirstRedImage + 1 == PiecesPerSide);

using Images = std::array<ImageData, ImageCount>;

// A shown piece image standing on the cell.
constexpr ImageData PieceImageOn(Cell cell) {
    return {PieceLeft(cell.Col), PieceTop(cell.Row), true};
}

// The cell a picture stands on, when it stands exactly on a playable cell.
constexpr std::optional<Cell> CellOfImage(const ImageData& image) {
    return CellAtPiecePlace(image.Left, image.Top);
}

// Piece and mark pictures are 35 x 35 pixels.
inline constexpr std::int32_t PieceSize = 35;

// Red piece k (1..12) is image 13 + k.
constexpr std::int32_t RedImageOf(std::int32_t piece) {
    return FirstRedImage - 1 + piece;
}
constexpr std::int32_t RedPieceOf(std::int32_t image) {
    return image - (FirstRedImage - 1);
}

// Where the pieces start: green image n row by row on the green start block,
// red piece k row by row on the red one.
static_assert(GreenStartBlock.CellCount() == PiecesPerSide &&
              RedStartBlock.CellCount() == PiecesPerSide);
constexpr Cell GreenStartCell(std::int32_t image) {
    return GreenStartBlock.RowByRow(image - FirstGreenImage);
}
constexpr Cell RedStartCell(std::int32_t piece) {
    return RedStartBlock.RowByRow(piece - 1);
}
static_assert(GreenStartCell(2) == Cell{2, 2} && GreenStartCell(13) == Cell{4, 5});
static_assert(RedStartCell(1) == Cell{9, 8} && RedStartCell(12) == Cell{11, 11});

} // namespace tarvex
