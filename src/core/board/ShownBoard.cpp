// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownBoard.h"

#include <algorithm>
#include <cmath>

namespace tarvex::board {

namespace {
// A grid line is one board pixel wide, between the margin before the grid
// and the margin after it.
constexpr std::int32_t LinePixels = 1;
static_assert(LinePixels + CellSquareSize == CellPixels);
static_assert(GridEnd + LinePixels < BoardWidth && GridEnd + LinePixels < BoardHeight,
              "a margin lies past the grid's last line on both axes");

std::int32_t Floor(double value) {
    return static_cast<std::int32_t>(std::floor(value));
}
} // namespace

ShownAxis::ShownAxis(std::int32_t boardLength, double scale) {
    // A line as wide as the scale allows in whole screen pixels (one at
    // least), a cell's line and square together as wide as the scale makes
    // a cell, each margin its share, rounded down: the whole never exceeds
    // the board's length at the scale.
    const std::int32_t line = std::max(1, Floor(scale * LinePixels));
    const std::int32_t square = std::max(1, Floor(scale * CellPixels) - line);
    const std::int32_t farMargin = boardLength - (GridEnd + LinePixels);
    std::size_t i = 0;
    std::int32_t board = 0;
    std::int32_t shown = 0;
    const auto add = [&](std::int32_t boardPixels, std::int32_t shownLength) {
        Runs[i++] = {board, boardPixels, shown, shownLength};
        board += boardPixels;
        shown += shownLength;
    };
    add(GridOrigin, Floor(scale * GridOrigin));
    for (std::int32_t cell = 0; cell < BoardCells; ++cell) {
        add(LinePixels, line);
        add(CellSquareSize, square);
    }
    add(LinePixels, line);
    add(farMargin, Floor(scale * farMargin));
}

std::int32_t ShownAxis::BoardPixelAt(std::int32_t shown) const {
    for (const Run& run : Runs)
        if (shown >= run.Shown && shown < run.Shown + run.ShownLength)
            return run.Board + (shown - run.Shown) * run.BoardLength / run.ShownLength;
    return -1;
}

std::int32_t ShownAxis::ShownStart(std::int32_t board) const {
    for (const Run& run : Runs)
        if (board >= run.Board && board < run.Board + run.BoardLength) {
            // The first screen pixel whose board pixel is `board`: the
            // inverse of BoardPixelAt's rounding down.
            const std::int32_t into = board - run.Board;
            return run.Shown + (into * run.ShownLength + run.BoardLength - 1) / run.BoardLength;
        }
    return board < 0 ? 0 : Length();
}

void ShownAxis::RoundUpTo(std::int32_t step) {
    if (step > 1)
        Runs.back().ShownLength += (step - Length() % step) % step;
}

ShownBoard::ShownBoard(double scale) : X(BoardWidth, scale), Y(BoardHeight, scale) {}

ShownBoard ShownBoard::Fitting(std::int32_t width, std::int32_t height, std::int32_t step) {
    if (width <= 0 || height <= 0)
        return ShownBoard(1.0);
    // What rounding up may add is left free in the room.
    const std::int32_t added = std::max(step, 1) - 1;
    ShownBoard shown(std::min(static_cast<double>(width - added) / BoardWidth,
                              static_cast<double>(height - added) / BoardHeight));
    shown.X.RoundUpTo(step);
    shown.Y.RoundUpTo(step);
    return shown;
}

BoardArea ShownBoard::ShownArea(const BoardArea& board) const {
    const std::int32_t left = X.ShownStart(board.Left);
    const std::int32_t top = Y.ShownStart(board.Top);
    return {left, top, X.ShownStart(board.Left + board.Width) - left,
            Y.ShownStart(board.Top + board.Height) - top};
}

void ShownBoard::Draw(std::span<const Color> board, std::vector<Color>& shown) const {
    const auto width = static_cast<std::size_t>(Width());
    std::vector<std::int32_t> columns(width);
    for (std::size_t x = 0; x < width; ++x)
        columns[x] = X.BoardPixelAt(static_cast<std::int32_t>(x));
    shown.resize(width * static_cast<std::size_t>(Height()));
    // A board row shown over several screen rows is drawn once and copied.
    std::int32_t last = -1;
    for (std::int32_t y = 0; y < Height(); ++y) {
        const std::int32_t from = Y.BoardPixelAt(y);
        const auto out =
            shown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * width);
        if (from == last) {
            std::copy(out - static_cast<std::ptrdiff_t>(width), out, out);
            continue;
        }
        last = from;
        const auto row = board.subspan(static_cast<std::size_t>(from) * BoardWidth, BoardWidth);
        std::transform(columns.begin(), columns.end(), out,
                       [&](std::int32_t column) { return row[static_cast<std::size_t>(column)]; });
    }
}

} // namespace tarvex::board
