// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

namespace tarvex {

Game::Game(GameHost& host) : Host(host) {
    // Until the first new game places them, the pictures stand where the
    // window's layout has them: the pieces on their start cells and the marks
    // beside the board.
    for (std::int32_t n = FirstGreenImage; n <= LastGreenImage; ++n)
        Image[static_cast<std::size_t>(n)] = PieceImageOn(GreenStartCell(n));
    for (std::int32_t k = 1; k <= PiecesPerSide; ++k)
        Image[static_cast<std::size_t>(RedImageOf(k))] = PieceImageOn(RedStartCell(k));
    Image[ColumnMarkImage] = {352, 96, true};
    Image[RowMarkImage] = {312, 96, true};
    Image[0].Visible = false;
    Image[1] = {BoardLeft, BoardTop, true};
}

} // namespace tarvex
