// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CellState.h"
#include "Game.h"

#include <cstdint>

namespace tarvex::random {

// The board as a player reads it off the screen.

// Where the piece's picture (image n) stands, as a cell; {0, 0} if on none.
inline Cell CellOfImageNumber(const Game& game, std::int32_t n) {
    const auto& image = game.Image[static_cast<std::size_t>(n)];
    Cell cell{};
    for (std::int32_t i = FirstPlayable; i <= LastPlayable; ++i) {
        if (PieceLeft(i) == image.Left)
            cell.Col = i;
        if (PieceTop(i) == image.Top)
            cell.Row = i;
    }
    return cell;
}

// Where red piece 1..12 stands.
inline Cell CellOfPiece(const Game& game, std::int32_t piece) {
    return CellOfImageNumber(game, RedImageOf(piece));
}

// The playable cell numbered `number`; {0, 0} if none is.
inline Cell CellNumbered(const Game& game, std::int32_t number) {
    for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
        for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r)
            if (game.CellNumber.At(c, r) == number)
                return {c, r};
    return {};
}

// No piece and no crossed-out mark stands on the cell.
inline bool IsFree(const Game& game, Cell cell) {
    const std::int32_t state = game.CellState[cell];
    return state != csComputer && state != csHuman && !game.MarkStandsOn(cell);
}

// Columns plus rows still to go to the green start block, where the red
// pieces are headed.
inline std::int32_t ToGo(Cell cell) {
    const Cell last = GreenStartBlock.Last();
    return (cell.Col > last.Col ? cell.Col - last.Col : 0) +
           (cell.Row > last.Row ? cell.Row - last.Row : 0);
}

// Columns plus rows still to go to the red start block, where the green
// pieces are headed.
inline std::int32_t GreenToGo(Cell cell) {
    const Cell first = RedStartBlock.First;
    return (cell.Col < first.Col ? first.Col - cell.Col : 0) +
           (cell.Row < first.Row ? first.Row - cell.Row : 0);
}

} // namespace tarvex::random
