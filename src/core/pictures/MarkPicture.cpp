// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageData.h"
#include "pictures/PixelArt.h"

namespace tarvex::pictures {

namespace {

// A saltire of two strokes about six pixels wide, ending a little short of
// the corners.
// clang-format off
constexpr Art<PieceSize> MarkArt{
    "...................................",
    "...................................",
    "....MMM.....................MMM....",
    "...MMMMM...................MMMMM...",
    "..MMMMMMM.................MMMMMMM..",
    "..MMMMMMMM...............MMMMMMMM..",
    "..MMMMMMMMM.............MMMMMMMMM..",
    "...MMMMMMMMM...........MMMMMMMMM...",
    "....MMMMMMMMM.........MMMMMMMMM....",
    ".....MMMMMMMMM.......MMMMMMMMM.....",
    "......MMMMMMMMM.....MMMMMMMMM......",
    ".......MMMMMMMMM...MMMMMMMMM.......",
    "........MMMMMMMMM.MMMMMMMMM........",
    ".........MMMMMMMMMMMMMMMMM.........",
    "..........MMMMMMMMMMMMMMM..........",
    "...........MMMMMMMMMMMMM...........",
    "............MMMMMMMMMMM............",
    ".............MMMMMMMMM.............",
    "............MMMMMMMMMMM............",
    "...........MMMMMMMMMMMMM...........",
    "..........MMMMMMMMMMMMMMM..........",
    ".........MMMMMMMMMMMMMMMMM.........",
    "........MMMMMMMMM.MMMMMMMMM........",
    ".......MMMMMMMMM...MMMMMMMMM.......",
    "......MMMMMMMMM.....MMMMMMMMM......",
    ".....MMMMMMMMM.......MMMMMMMMM.....",
    "....MMMMMMMMM.........MMMMMMMMM....",
    "...MMMMMMMMM...........MMMMMMMMM...",
    "..MMMMMMMMM.............MMMMMMMMM..",
    "..MMMMMMMM...............MMMMMMMM..",
    "..MMMMMMM.................MMMMMMM..",
    "...MMMMM...................MMMMM...",
    "....MMM.....................MMM....",
    "...................................",
    "...................................",
};
// clang-format on

constexpr auto MarkPalette = std::to_array<PaletteEntry>({{'.', Transparent}, {'M', Maroon}});

// Keeps the mark at the same size as the knights, both being checked against PieceSize, so the two
// pictures match pixel for pixel when laid over each other at one position.
static_assert(HasSize(MarkArt, PieceSize, PieceSize));
// With two symbols in use, a stray character would otherwise decode as transparent and show up as
// a gap in a stroke.
static_assert(UsesOnly(MarkArt, MarkPalette));

} // namespace

Picture MarkPicture() {
    // The first two rows are blank, so pixels 0 to 69 are transparent. The third row opens with
    // four dots, which makes pixel 2 * 35 + 4 = 74 the first maroon one. Transparent pixels have
    // opacity 0 though their colour values are white, so drawing code must heed the opacity.
    return Decode(MarkArt, MarkPalette);
}

} // namespace tarvex::pictures
