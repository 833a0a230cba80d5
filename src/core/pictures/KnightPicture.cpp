// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageData.h"
#include "pictures/PixelArt.h"

namespace tarvex::pictures {

namespace {

// A chess knight's head facing left on a flat base: maroon outline, eye,
// nostril, mouth and mane locks; 'F' is the piece's fill colour.
// clang-format off
constexpr Art<PieceSize> KnightArt{
    "...................................",
    ".....................M.............",
    ".................M..MFM............",
    ".................MM.MFFM...........",
    "................MFFMMFFFM..........",
    "...............MFFFFFFFFM..........",
    ".............MMFFFFFFFFFMM.........",
    "...........MMMFFFFFFFFFFFM.........",
    ".........MMMFFFFFFFFFFFFFMM........",
    "........MMFFFFFFFFFFFFFFFMM........",
    ".......MMFFMMFFFFFFFFFFFMFMM.......",
    "......MMFFFMMFFFFFFFFFFFFFFM.......",
    ".....MMFFFFFFFFFFFFFFFFFFFFM.......",
    "....MMFFFFFFFFFFFFFFFFFFFFMMM......",
    "...MMFFFFFFFFFFFFFFFFFFFFMFFM......",
    "..MMFFFFFFFFFFFFFFFFFFFFFFFFM......",
    "..MFMFFFFFFFFFFFFFFFFFFFFFFFMM.....",
    "..MFFMFFFFFFFFFFFFFFFFFFFFFFMM.....",
    "..MMMMMFFFFFMMMMMFFFFFFFFFFMFM.....",
    "..MFFFFFFFFMM...MFFFFFFFFFFFFM.....",
    "...MMMMMMMMM....MFFFFFFFFFFFFM.....",
    "................MFFFFFFFFFFFMM.....",
    "...............MMFFFFFFFFFFMFM.....",
    "..............MMFFFFFFFFFFFFMM.....",
    ".............MMFFFFFFFFFFFFFM......",
    "............MMFFFFFFFFFFFFFMM......",
    "...........MMFFFFFFFFFFFFFMFM......",
    ".......MMMMMMMMMMMMMMMMMMMMMM......",
    ".......MFFFFFFFFFFFFFFFFFFFFM......",
    ".......MFFFFFFFFFFFFFFFFFFFFM......",
    "....MMMMMMMMMMMMMMMMMMMMMMMMMMM....",
    "....MFFFFFFFFFFFFFFFFFFFFFFFFFM....",
    "....MFFFFFFFFFFFFFFFFFFFFFFFFFM....",
    "....MMMMMMMMMMMMMMMMMMMMMMMMMMM....",
    "...................................",
};
// clang-format on

constexpr auto KnightPalette(Rgba fill) {
    // Built afresh on each call because `fill` varies: 'F' takes whatever colour is passed,
    // opacity included, while outline and background stay the same for both sides.
    return std::to_array<PaletteEntry>({{'.', Transparent}, {'M', Maroon}, {'F', fill}});
}

// A 35 by 35 square passes. If a row were missing from the list, the array would hold an empty
// string in its place, and its length of 0 would fail here.
static_assert(HasSize(KnightArt, PieceSize, PieceSize));
// White is an arbitrary choice: the check compares symbols and ignores colours, so passing once
// covers every fill.
static_assert(UsesOnly(KnightArt, KnightPalette(White)));

} // namespace

Picture KnightPicture(Rgba fill) {
    // The palette is a temporary that lasts until this call ends, which is enough, as Decode
    // copies colours into the picture. In the row two above the last, pixel 32 * 35 + 4 = 1124 is
    // maroon and 1125 has the fill.
    return Decode(KnightArt, KnightPalette(fill));
}
Picture GreenKnight() {
    return KnightPicture(Lime);
}
Picture RedKnight() {
    return KnightPicture(Fuchsia);
}

} // namespace tarvex::pictures
