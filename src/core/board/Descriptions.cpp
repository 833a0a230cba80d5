// SPDX-License-Identifier: GPL-3.0-or-later
#include "Descriptions.h"

#include "BoardControl.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace tarvex::board {

std::string CellName(Cell cell) {
    std::string text = "column ";
    text += std::to_string(cell.Col - FirstPlayable + 1);
    text += ", row ";
    text += std::to_string(cell.Row - FirstPlayable + 1);
    return text;
}

namespace {
bool IsSelected(const Game& game, std::int32_t piece) {
    return game.SelectedPiece == piece &&
           std::any_of(game.KnightTargets.begin(), game.KnightTargets.end(),
                       [](std::int32_t target) { return target != 0; });
}

std::string OnCell(const ImageData& image) {
    const auto cell = CellOfImage(image);
    return cell ? CellName(*cell) : std::string("beside the board");
}
} // namespace

std::string DescribeCell(const Game& game, Cell cell) {
    const Press press = PressAt(game, CellMiddleX(cell), CellMiddleY(cell));
    if (press.Handler == layout::Handler::RedPieceClicked) {
        const std::int32_t piece = RedPieceOf(press.X);
        std::string text = "red knight ";
        text += std::to_string(piece);
        if (IsSelected(game, piece))
            text += ", selected";
        return text;
    }
    if (press.Handler == layout::Handler::BoardClicked)
        return "empty";
    for (std::int32_t n = ColumnMarkImage; n <= RowMarkImage; ++n)
        if (game.Image[static_cast<std::size_t>(n)] == PieceImageOn(cell))
            return "crossed out";
    return "green knight";
}

std::string DescribeChanges(const Images& before, const Images& after) {
    std::int32_t moved = 0;
    for (std::int32_t n = FirstGreenImage; n <= LastRedImage; ++n)
        if (before[static_cast<std::size_t>(n)] != after[static_cast<std::size_t>(n)])
            ++moved;
    // One move changes one picture per side; more than that is a new game.
    if (moved > 2)
        return "New game: every knight on its start square.";
    std::string text;
    auto say = [&text](std::initializer_list<std::string_view> words) {
        if (!text.empty())
            text += ' ';
        for (const std::string_view word : words)
            text += word;
    };
    for (std::int32_t n = FirstRedImage; n <= LastRedImage; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (before[i] != after[i])
            say({"Red knight ", std::to_string(RedPieceOf(n)), " to ", OnCell(after[i]), "."});
    }
    for (std::int32_t n = FirstGreenImage; n <= LastGreenImage; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (before[i] != after[i])
            say({"Green knight from ", OnCell(before[i]), " to ", OnCell(after[i]), "."});
    }
    for (std::int32_t n = ColumnMarkImage; n <= RowMarkImage; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (before[i] != after[i] && after[i].Visible)
            say({"Crossed out: ", OnCell(after[i]), "."});
    }
    return text;
}

} // namespace tarvex::board
