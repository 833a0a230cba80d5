// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CellState.h"
#include "Game.h"

#include <cstdint>

namespace tarvex::random {

// The board as a player reads it off the screen.

// Where the piece's picture (image n) stands, as a cell; {0, 0} if on none.
inline Cell CellOfImage(const Game& game, std::int32_t n) {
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
    return CellOfImage(game, RedImageOf(piece));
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
// pieces are headed: columns 2..4, rows 2..5.
inline std::int32_t ToGo(Cell cell) {
    return (cell.Col > 4 ? cell.Col - 4 : 0) + (cell.Row > 5 ? cell.Row - 5 : 0);
}

// Columns plus rows still to go to the red start block, where the green
// pieces are headed: columns 9..11, rows 8..11.
inline std::int32_t GreenToGo(Cell cell) {
    return (cell.Col < 9 ? 9 - cell.Col : 0) + (cell.Row < 8 ? 8 - cell.Row : 0);
}

} // namespace tarvex::random
