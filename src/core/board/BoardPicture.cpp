// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardPicture.h"

#include "../layout/MainWindowLayout.h"
#include "../pictures/Pictures.h"
#include "ImageStack.h"

namespace tarvex::board {

namespace {
// Outline's one-pixel sides rely on x2 and y2 lying just past the filled area. The canvas keeps
// `color` as its BrushColor afterwards.
void Fill(Canvas& canvas, Color color, std::int32_t x1, std::int32_t y1, std::int32_t x2,
          std::int32_t y2) {
    canvas.BrushColor = color;
    canvas.FillRect(x1, y1, x2, y2);
}

// A one-pixel outline of the square from (left, top) of `size` pixels.
void Outline(Canvas& canvas, Color color, std::int32_t left, std::int32_t top, std::int32_t size) {
    const std::int32_t right = left + size;
    const std::int32_t bottom = top + size;
    // The sides meet in shared corner pixels, painted twice in one colour. With left 10 and size
    // 5, right is 15 and the right side fills x 14 up to 15.
    Fill(canvas, color, left, top, right, top + 1);
    Fill(canvas, color, left, bottom - 1, right, bottom);
    Fill(canvas, color, left, top, left + 1, bottom);
    Fill(canvas, color, right - 1, top, right, bottom);
}

void DrawPicture(Canvas& canvas, const pictures::Picture& picture, std::int32_t left,
                 std::int32_t top, bool transparent) {
    for (std::int32_t y = 0; y < picture.Height; ++y)
        for (std::int32_t x = 0; x < picture.Width; ++x) {
            const pictures::Rgba p = picture.At(x, y);
            // Alpha is all or nothing: a pixel with any alpha above 0 is painted in its full
            // colour, without blending.
            if (transparent && p.A == 0)
                continue;
            canvas.SetPixel(left + x, top + y, RgbColor(p.R, p.G, p.B));
        }
}
} // namespace

std::vector<ShownPicture> PicturesShown(const Game& game) {
    std::vector<ShownPicture> shown;
    // The table's order is the stacking order: ComposeBoard paints in it, and ImageAt searches it
    // backwards, so the picture seen on top also takes the press.
    for (const auto& row : layout::MainControls) {
        // ComposeBoard starts from the painted board itself, so the Board row is left out here.
        if (row.Kind != layout::ControlKind::Image || row.Picture == layout::PictureKind::Board)
            continue;
        const ImagePlace place = PlaceOf(row, game.Image);
        if (place.Visible)
            shown.push_back({row.Picture, place.Area.Left - BoardLeft, place.Area.Top - BoardTop,
                             row.Transparent});
    }
    return shown;
}

std::array<FrameRing, FocusFrameWidth> FocusFrame(Cell cell) {
    const std::int32_t left = CellSquareLeft(cell);
    const std::int32_t top = CellSquareTop(cell);
    // Each ring starts one pixel further in and is two pixels smaller, one for each side, so the
    // rings touch without overlapping.
    return {{{clWhite, left, top, CellSquareSize},
             {clBlack, left + 1, top + 1, CellSquareSize - 2},
             {clBlack, left + 2, top + 2, CellSquareSize - 4},
             {clWhite, left + 3, top + 3, CellSquareSize - 6}}};
}

Canvas ComposeBoard(const Game& game, std::optional<Cell> focus) {
    // Drawing goes to a copy; the game's own canvas stays free of pictures and focus frame.
    Canvas canvas = game.Image1Canvas;
    for (const ShownPicture& shown : PicturesShown(game))
        DrawPicture(canvas, pictures::PictureOf(shown.Picture), shown.Left, shown.Top,
                    shown.Transparent);
    // Drawn last, so that no picture hides the frame. A focus outside the playable cells gets
    // none.
    if (focus && IsPlayable(*focus))
        for (const FrameRing& ring : FocusFrame(*focus))
            Outline(canvas, ring.Colour, ring.Left, ring.Top, ring.Size);
    return canvas;
}

} // namespace tarvex::board
