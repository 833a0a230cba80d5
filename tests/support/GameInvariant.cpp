// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameInvariant.h"

#include "CellState.h"
#include "GameStateFields.h"

#include <sstream>

namespace tarvex::check {

namespace {

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "(" + string.
std::string CellText(Cell c) {
    std::string text = "(";
    text += std::to_string(c.Col) + ", " + std::to_string(c.Row) + ")";
    return text;
}

// A hidden image stands nowhere, and the position must match to the pixel, so a piece drawn
// slightly off its cell counts as missing from it.
bool StandsOn(const ImageData& image, Cell cell) {
    return image.Visible && image.Left == PieceLeft(cell.Col) && image.Top == PieceTop(cell.Row);
}

// The cell a piece image stands on, if it stands exactly on a playable one.
bool CellOf(const ImageData& image, Cell& cell) {
    // When there is no such cell, `cell` keeps its old value, so callers test the result before
    // they use it. They also test Visible themselves.
    const auto found = CellOfImage(image);
    if (found)
        cell = *found;
    return found.has_value();
}

// The cells (5, 2) to (5, 5). The row path, (2, 6) to (5, 6), starts one row lower, so the two
// share no cell.
bool OnColumnPath(Cell c) {
    return c.Col == 5 && c.Row >= 2 && c.Row <= 5;
}
bool OnRowPath(Cell c) {
    return c.Row == 6 && c.Col >= 2 && c.Col <= 5;
}

} // namespace

// Goes from cells to images and returns the first disagreement. An image that stands on no cell is
// not noticed here, which is what lets a position with hidden pieces pass; Check looks for those
// itself.
std::string CheckImagesMatchGrids(const Game& game) {
    for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
        for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r) {
            const Cell cell{c, r};
            const std::int32_t state = game.CellState[cell];
            const std::int32_t piece = game.CellPiece[cell];
            int images = 0;
            for (std::int32_t n = FirstGreenImage; n <= LastRedImage; ++n) {
                if (!StandsOn(game.Image[static_cast<std::size_t>(n)], cell))
                    continue;
                ++images;
                const bool green = n <= LastGreenImage;
                const std::int32_t k = RedPieceOf(n);
                if (green && (state != csComputer || piece != n))
                    return "green Image" + std::to_string(n) + " stands on " + CellText(cell) +
                           " with CellState " + std::to_string(state) + " and CellPiece " +
                           std::to_string(piece);
                // A red piece may have 0 in CellPiece only on its own start cell. Piece 4 on (8,
                // 7), away from its start at (9, 9), must have 4 there.
                if (!green &&
                    (state != csHuman || (piece != k && !(piece == 0 && cell == RedStartCell(k)))))
                    return "red piece " + std::to_string(k) + " stands on " + CellText(cell) +
                           " with CellState " + std::to_string(state) + " and CellPiece " +
                           std::to_string(piece);
            }
            if (images > 1)
                return std::to_string(images) + " piece images stand on " + CellText(cell);
            // The loop above has caught images on a cell of the wrong state, so what is left to
            // find is a state that claims a piece where no image stands.
            if ((state == csComputer || state == csHuman) && images != 1)
                return CellText(cell) + " holds a piece (CellState " + std::to_string(state) +
                       ") with no image on it";
            if (state == csBorder)
                return "playable cell " + CellText(cell) + " is marked as border";
            if (piece == MarkPiece && !OnColumnPath(cell) && !OnRowPath(cell))
                return "a crossed-out mark's 34 in CellPiece of " + CellText(cell);
        }
    for (std::int32_t c = 0; c < GridSize; ++c)
        for (std::int32_t r = 0; r < GridSize; ++r)
            if (!IsPlayable({c, r}) &&
                (game.CellState.At(c, r) != csBorder || game.CellPiece.At(c, r) != 1))
                return "border cell " + CellText({c, r}) + " changed";
    return {};
}

// Call it after every event with the same object: the counters are compared with those of the last
// passing call and start at 0, so a new game needs a new object.
std::string GameInvariant::Check(const Game& game) {
    if (auto error = CheckImagesMatchGrids(game); !error.empty())
        return error;

    int greens = 0;
    int reds = 0;
    for (std::int32_t c = FirstPlayable; c <= LastPlayable; ++c)
        for (std::int32_t r = FirstPlayable; r <= LastPlayable; ++r) {
            greens += game.CellState.At(c, r) == csComputer;
            reds += game.CellState.At(c, r) == csHuman;
        }
    if (greens != PiecesPerSide || reds != PiecesPerSide)
        return std::to_string(greens) + " green and " + std::to_string(reds) +
               " red pieces on the board";
    // The cells have at most one image each by now; this adds that no image is hidden or off the
    // board, so all stand on distinct cells.
    for (std::int32_t n = FirstGreenImage; n <= LastRedImage; ++n) {
        Cell cell;
        if (!CellOf(game.Image[static_cast<std::size_t>(n)], cell) ||
            !game.Image[static_cast<std::size_t>(n)].Visible)
            return "Image" + std::to_string(n) + " stands on no cell";
    }

    const auto& columnMark = game.Image[ColumnMarkImage];
    const auto& rowMark = game.Image[RowMarkImage];
    Cell cell;
    // A hidden mark may be anywhere. CellOf has to come before OnColumnPath, as it fills in the
    // cell that is then tested.
    if (columnMark.Visible && !(columnMark.Left == 352 && columnMark.Top == 96) &&
        !(CellOf(columnMark, cell) && OnColumnPath(cell)))
        return "the column mark stands off its path";
    if (rowMark.Visible && !(rowMark.Left == 312 && rowMark.Top == 96) &&
        !(CellOf(rowMark, cell) && OnRowPath(cell)))
        return "the row mark stands off its path";

    int flags = 0;
    for (const std::int32_t value : game.Manoeuvre) {
        if (value < 0 || value > 2)
            return "a manoeuvre flag holds " + std::to_string(value);
        // Counts flags, not their values: a single flag at 2 adds 1.
        flags += value != 0;
    }
    if (flags > 1)
        return std::to_string(flags) + " manoeuvre flags are set at once";

    const std::int32_t counters[] = {game.Wins, game.Losses, game.Draws};
    const std::int32_t last[] = {LastWins, LastLosses, LastDraws};
    int risen = 0;
    for (int i = 0; i < 3; ++i) {
        // With 4 at the last call, 4 and 5 pass while 3 and 6 fail.
        if (counters[i] < last[i] || counters[i] > last[i] + 1)
            return "a result counter went from " + std::to_string(last[i]) + " to " +
                   std::to_string(counters[i]);
        risen += counters[i] != last[i];
    }
    // Needed besides the test of each counter: Wins and Losses both going from 0 to 1 pass that
    // one, but give 2 here.
    if (risen > 1)
        return "two result counters rose in one event";
    // Reached only when everything holds, so a failed call leaves the old values to compare with.
    LastWins = game.Wins;
    LastLosses = game.Losses;
    LastDraws = game.Draws;
    return {};
}

} // namespace tarvex::check
