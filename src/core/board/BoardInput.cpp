// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardInput.h"

#include "../layout/MainWindowLayout.h"
#include "BoardPicture.h"
#include "ImageStack.h"

#include <algorithm>

namespace tarvex::board {

layout::WindowEvent PressAt(const Game& game, std::int32_t x, std::int32_t y) {
    // The pictures' places are in window pixels, so the point is shifted by the board's corner for
    // the search. The event for a board click still carries the unshifted x and y.
    const layout::Control* row =
        ImageAt(layout::MainControls, game.Image, x + BoardLeft, y + BoardTop);
    if (row == nullptr)
        return {};
    if (row->Runs == layout::Command::BoardClicked)
        return {row->Runs, x, y};
    if (row->Runs == layout::Command::None)
        return {};
    // Here the event's first number is the red piece, not a coordinate, and the second is unused
    // and 0.
    return {row->Runs, RedPieceOf(row->ImageNumber), 0};
}

Cell CursorMoved(Cell at, BoardKey key) {
    switch (key) {
    case BoardKey::Left:
        at.Col = std::max(FirstPlayable, at.Col - 1);
        break;
    case BoardKey::Right:
        at.Col = std::min(LastPlayable, at.Col + 1);
        break;
    case BoardKey::Up:
        at.Row = std::max(FirstPlayable, at.Row - 1);
        break;
    case BoardKey::Down:
        at.Row = std::min(LastPlayable, at.Row + 1);
        break;
    case BoardKey::Press:
        break;
    }
    return at;
}

Cell CursorAfterPress(Cell cursor, std::int32_t x, std::int32_t y) {
    // This test must come before the division, which rounds toward zero: a point one pixel left of
    // the first square would give -1 / CellPixels = 0 and pass for the first column.
    if (x < CellSquareLeft({FirstPlayable, FirstPlayable}) ||
        y < CellSquareTop({FirstPlayable, FirstPlayable}))
        return cursor;
    const Cell pressed{
        FirstPlayable + (x - CellSquareLeft({FirstPlayable, FirstPlayable})) / CellPixels,
        FirstPlayable + (y - CellSquareTop({FirstPlayable, FirstPlayable})) / CellPixels};
    // Beyond the last square the division gives a column or row above LastPlayable, so this check
    // covers the right and bottom margins.
    return IsPlayable(pressed) ? pressed : cursor;
}

std::optional<layout::WindowEvent> PressKey(const Game& game, Cell& cursor, BoardKey key) {
    if (key != BoardKey::Press) {
        cursor = CursorMoved(cursor, key);
        return std::nullopt;
    }
    // A key press takes the same path as the mouse, so a picture standing on the cell gets it
    // before the board does.
    return PressAt(game, CellMiddleX(cursor), CellMiddleY(cursor));
}

std::string BoardFocusKeyHelp() {
    std::string key(BoardFocusModifier);
    key += '+';
    key += BoardFocusLetter;
    // TRANSLATORS: %1$s is the key, "Alt+J".
    constexpr std::string_view help =
        N_("%1$s brings you to the board from anywhere on the page, and back again.");
    return words::Format(help, {key});
}

std::string PageBoardKeysHelp() {
    // N_ only marks BoardKeysHelp for translation, so it is looked up here, before the second
    // sentence is added.
    std::string text(words::Tr(BoardKeysHelp));
    text += ' ';
    text += BoardFocusKeyHelp();
    return text;
}

} // namespace tarvex::board
