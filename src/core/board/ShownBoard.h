// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../BoardGeometry.h"
#include "../Canvas.h"
#include "BoardControl.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tarvex::board {

// The board drawn for a screen at another size than its own (a phone's
// board as wide as the screen, at the screen's own device pixels). Each grid
// line is the same whole number of screen pixels wide, each square the same
// size, the margins keep their share; within a square every screen pixel
// shows the one board pixel nearest it, as pixel art is scaled, so nothing
// blurs. A press on a screen pixel is a press on the board pixel it shows:
// the edges of every square and picture stay where the board has them.

// One of the board's axes (across or down) at a screen size: its runs of
// board pixels, the margin, then a line and a square for each cell, the last
// line and the far margin, each drawn over its own count of screen pixels.
class ShownAxis {
  public:
    // The board's axis of `boardLength` pixels (BoardWidth or BoardHeight)
    // at `scale` screen pixels a board pixel.
    ShownAxis(std::int32_t boardLength, double scale);

    // Its length on the screen.
    std::int32_t Length() const { return Runs.back().Shown + Runs.back().ShownLength; }
    // The board pixel that screen pixel `shown` shows, or -1 off the board.
    std::int32_t BoardPixelAt(std::int32_t shown) const;
    // The first screen pixel that shows board pixel `board` or one past it;
    // Length() for the board's own length.
    std::int32_t ShownStart(std::int32_t board) const;
    // A grid line's width and a square's side (between its lines), in screen
    // pixels.
    std::int32_t LineWidth() const { return Runs[1].ShownLength; }
    std::int32_t SquareSide() const { return Runs[2].ShownLength; }
    // Widens the far margin to make the length a whole multiple of `step`.
    void RoundUpTo(std::int32_t step);

  private:
    struct Run {
        std::int32_t Board = 0;
        std::int32_t BoardLength = 0;
        std::int32_t Shown = 0;
        std::int32_t ShownLength = 0;
    };
    // The near margin, a line and a square for each cell, the last line, the
    // far margin.
    static constexpr std::size_t RunCount = 1 + 2 * BoardCells + 1 + 1;
    std::array<Run, RunCount> Runs{};
};

// The board as a screen shows it: both axes at one scale, so that squares
// stay square.
class ShownBoard {
  public:
    // The largest board that fits a room of `width` x `height` screen
    // pixels; at its own size where the room is not given (0 x 0). Its
    // width and height are whole multiples of `step` screen pixels, its far
    // margins taking what that adds: a page shows it over a whole number of
    // CSS pixels so (at 2.625 device pixels a CSS pixel, a step of 21).
    static ShownBoard Fitting(std::int32_t width, std::int32_t height, std::int32_t step = 1);

    const ShownAxis& Across() const { return X; }
    const ShownAxis& Down() const { return Y; }
    std::int32_t Width() const { return X.Length(); }
    std::int32_t Height() const { return Y.Length(); }

    // The screen pixels that show a board area, whole.
    BoardArea ShownArea(const BoardArea& board) const;
    // The board's picture at this size: `board` is the board's own picture
    // (its pixels, BoardWidth a row), `shown` receives Width() x Height()
    // pixels, row by row.
    void Draw(std::span<const Color> board, std::vector<Color>& shown) const;
    void Draw(const Canvas& board, std::vector<Color>& shown) const { Draw(board.Pixels(), shown); }

  private:
    explicit ShownBoard(double scale);
    ShownAxis X;
    ShownAxis Y;
};

} // namespace tarvex::board
