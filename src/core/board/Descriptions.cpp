// SPDX-License-Identifier: GPL-3.0-or-later
#include "Descriptions.h"

#include "../words/Words.h"
#include "BoardInput.h"

#include <algorithm>

namespace tarvex::board {

// Cells count from FirstPlayable, players from 1: a cell whose Col is FirstPlayable + 7 is named
// column 8.
std::string CellName(Cell cell) {
    return words::Format(N_("column %1$s, row %2$s"),
                         {std::to_string(cell.Col - FirstPlayable + 1),
                          std::to_string(cell.Row - FirstPlayable + 1)});
}

bool SelectionInForce(const Game& game) {
    return std::any_of(game.KnightTargets.begin(), game.KnightTargets.end(),
                       [](std::int32_t target) { return target != 0; });
}

std::optional<Cell> SelectedKnightCell(const Game& game) {
    const std::int32_t piece = game.SelectedPiece;
    // The range is checked before the piece number becomes an index into game.Image. A number in
    // range is still no selection once all knight targets are 0.
    if (piece < 1 || piece > LastRedImage - FirstRedImage + 1 || !SelectionInForce(game))
        return std::nullopt;
    const std::int32_t image = RedImageOf(piece);
    const auto cell = CellOfImage(game.Image[static_cast<std::size_t>(image)]);
    // The knight counts only if a press on the middle of its cell would select this very piece.
    if (!cell || PressAt(game, CellMiddleX(*cell), CellMiddleY(*cell)) !=
                     layout::WindowEvent{layout::Command::RedPieceClicked, piece, 0})
        return std::nullopt;
    return cell;
}

// Asks what a press on the middle of the cell would do, so the words agree with what the player
// can press there.
std::string DescribeCell(const Game& game, Cell cell) {
    const layout::WindowEvent press = PressAt(game, CellMiddleX(cell), CellMiddleY(cell));
    if (press.What == layout::Command::RedPieceClicked) {
        const std::int32_t piece = press.A;
        // An empty optional equals no cell, so without a selection the plain wording is used.
        return words::Format(SelectedKnightCell(game) == cell ? N_("red knight %1$s, selected")
                                                              : N_("red knight %1$s"),
                             {std::to_string(piece)});
    }
    if (press.What == layout::Command::BoardClicked)
        return std::string(words::Tr(N_("empty")));
    // The press hit neither a red knight nor the bare board. A mark must match a piece's image on
    // this cell exactly; whatever is left is called a green knight.
    for (std::int32_t n = ColumnMarkImage; n <= RowMarkImage; ++n)
        if (game.Image[static_cast<std::size_t>(n)] == PieceImageOn(cell))
            return std::string(words::Tr(N_("crossed out")));
    return std::string(words::Tr(N_("green knight")));
}

} // namespace tarvex::board
