// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Canvas.h"
#include "../Cell.h"
#include "../Game.h"
#include "../layout/LayoutTypes.h"
#include "../layout/WindowEvents.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tarvex::board {

// The board control of every front end: one control in the board image's
// place (Image1, 435 x 441 at (8, 32)) that draws the painted board and the
// 26 pictures above it and routes presses and keys. Its points are board
// pixels, the board image's own.

// The event a press at (x, y) of the board control is, as the images stack:
// the uppermost shown picture under the point takes it (a red knight selects
// itself, RedPieceClicked with the piece; a green knight or a crossed-out mark
// takes it and runs nothing, None), the board only where no picture is
// (BoardClicked at the board pixel). A window runs it as it runs every other
// command of its own: RunEvent, then shows and tells what changed.
layout::WindowEvent PressAt(const Game& game, std::int32_t x, std::int32_t y);

// Keyboard play: a cursor cell that the arrow keys move over the board
// (stopping at its sides) and that Space or Enter presses in its middle,
// exactly as the mouse would. It starts on the red start block's top-left
// cell, next to the pieces a player moves first.
enum class BoardKey { Left, Right, Up, Down, Press };
inline constexpr Cell CursorStart{9, 8};

// The cell the cursor reaches from `at` with an arrow key; `at` for Press.
Cell CursorMoved(Cell at, BoardKey key);

// The middle of a cell in board pixels: inside the cell's hit window and
// inside a piece picture standing there.
constexpr std::int32_t CellMiddleX(Cell cell) {
    return CellLeftOf(cell.Col) + CellPixels / 2;
}
constexpr std::int32_t CellMiddleY(Cell cell) {
    return CellTopOf(cell.Row) + CellPixels / 2;
}

// The cursor after a press at (x, y) of the board control: on the cell whose
// square holds the point, or where it was for a press on the margin. A press
// takes the keyboard focus to the board, so that Space or Enter after mouse
// play acts on the board where the player last pressed.
Cell CursorAfterPress(Cell cursor, std::int32_t x, std::int32_t y);

// What the board control is to assistive technologies, and how it is played
// by keys.
inline constexpr std::string_view BoardName = "Board";
inline constexpr std::string_view BoardKeysHelp =
    "Arrow keys move over the squares; Space or Enter presses the square.";

// A key pressed on the board control: an arrow moves `cursor` and is no
// event; Space or Enter is the press at the middle of its cell.
std::optional<layout::WindowEvent> PressKey(const Game& game, Cell& cursor, BoardKey key);

// The square of a cell between its grid lines, in board pixels, and the focus
// frame drawn just inside it: white, two pixels of black, white, so that it
// shows on every colour scheme and over any picture.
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

// What the board control shows: the painted board, the shown pictures in
// their stacking order (white pixels of a transparent picture let the board
// through), and the focus frame on `focus` when the control has the keyboard
// focus.
Canvas ComposeBoard(const Game& game, std::optional<Cell> focus);

} // namespace tarvex::board
