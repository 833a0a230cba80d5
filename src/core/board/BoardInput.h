// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../Cell.h"
#include "../Game.h"
#include "../layout/WindowEvents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex::board {

// How a press or a key on the board becomes a player's event. Points are
// board pixels, the board image's own (Image1, 435 x 441 at (8, 32)).

// The event a press at (x, y) of the board is, as the images stack: the
// uppermost shown picture under the point takes it (a red knight selects
// itself, RedPieceClicked with the piece; a green knight or a crossed-out mark
// takes it and runs nothing, None), the board only where no picture is
// (BoardClicked at the board pixel).
layout::WindowEvent PressAt(const Game& game, std::int32_t x, std::int32_t y);

// Keyboard play: a cursor cell that the arrow keys move over the board
// (stopping at its sides) and that Space or Enter presses in its middle,
// exactly as the mouse would. It starts on the red start block's top-left
// cell, next to the pieces a player moves first.
enum class BoardKey { Left, Right, Up, Down, Press };
inline constexpr Cell CursorStart = RedStartBlock.First;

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

// The cursor after a press at (x, y): on the cell whose square, with the grid
// line after it, holds the point, or where it was for a press on the margin.
Cell CursorAfterPress(Cell cursor, std::int32_t x, std::int32_t y);

// A key pressed on the board: an arrow moves `cursor` and is no event; Space
// or Enter is the press at the middle of its cell.
std::optional<layout::WindowEvent> PressKey(const Game& game, Cell& cursor, BoardKey key);

// The board's cells as assistive technologies count them: 100 of them, row by
// row from the top-left square, indexed from 0.
inline constexpr std::int32_t CellCount = BoardCells * BoardCells;
constexpr std::int32_t CellIndex(Cell cell) {
    return CellNumberOf(cell) - 1;
}
constexpr Cell CellOfIndex(std::int32_t index) {
    return {FirstPlayable + index % BoardCells, FirstPlayable + index / BoardCells};
}
static_assert(CellIndex({FirstPlayable, FirstPlayable}) == 0 &&
              CellIndex({LastPlayable, LastPlayable}) == CellCount - 1 &&
              CellOfIndex(CellIndex({7, 4})) == Cell{7, 4});

// What the board is to assistive technologies, and how it is played by keys.
inline constexpr std::string_view BoardName = N_("Board");
inline constexpr std::string_view BoardKeysHelp =
    N_("Arrow keys move over the squares; Space or Enter presses the square.");

// The page's key to the board: from anywhere in the page it brings the focus
// to the board, and from the board back to where it was. Alt with a letter
// that neither the browsers nor a screen reader take for themselves: Alt+B
// is a browser's Bookmarks menu, and Orca reading a page takes a letter of
// its own quick keys (K for a link) let go after Alt for its own and leaves
// the focus unsaid. The board's description says it after the keys that
// play it.
inline constexpr std::string_view BoardFocusModifier = "Alt";
inline constexpr std::string_view BoardFocusLetter = "J";
// "Alt+J brings you to the board from anywhere on the page, and back again."
std::string BoardFocusKeyHelp();
// What the page's board says of its keys: BoardKeysHelp, then
// BoardFocusKeyHelp.
std::string PageBoardKeysHelp();

} // namespace tarvex::board
