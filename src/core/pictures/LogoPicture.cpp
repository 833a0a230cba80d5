// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PixelArt.h"

namespace tarvex::pictures {

namespace {

// A fuchsia knight beside the word TARVEX in maroon block letters over a
// teal and silver checker strip, on white in a silver frame. The logo is
// opaque: here '.' is white, not transparent.
// clang-format off
constexpr Art<50> LogoArt{
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..............M...M...............................................................................S",
    "S..............MM.MFM..............................................................................S",
    "S.............MFMMFFM..........MMMMMMMMMM...MMMMMM...MMMMMMMM...MM......MM.MMMMMMMMMM.MM......MM...S",
    "S............MMFFFFFFM.........MMMMMMMMMM...MMMMMM...MMMMMMMM...MM......MM.MMMMMMMMMM.MM......MM...S",
    "S..........MMMFFFFFFFMM............MM.....MM......MM.MM......MM.MM......MM.MM.........MM......MM...S",
    "S........MMMFFFFFFFFFM.............MM.....MM......MM.MM......MM.MM......MM.MM.........MM......MM...S",
    "S.......MMFFFFFFFFFFFMM............MM.....MM......MM.MM......MM.MM......MM.MM...........MM..MM.....S",
    "S.....MMMFMMFFFFFFFFFFM............MM.....MM......MM.MM......MM.MM......MM.MM...........MM..MM.....S",
    "S....MMFFFMMFFFFFFFFFMMM...........MM.....MMMMMMMMMM.MMMMMMMM...MM......MM.MMMMMMMM.......MM.......S",
    "S...MMFFFFFFFFFFFFFFMFFM...........MM.....MMMMMMMMMM.MMMMMMMM...MM......MM.MMMMMMMM.......MM.......S",
    "S...MMFFFFFFFFFFFFFFFFFM...........MM.....MM......MM.MM..MM.......MM..MM...MM...........MM..MM.....S",
    "S..MMFFFFFFFFFFFFFFFFFFM...........MM.....MM......MM.MM..MM.......MM..MM...MM...........MM..MM.....S",
    "S.MMFFFFFFFFFFFFFFFFFFMMM..........MM.....MM......MM.MM....MM.....MM..MM...MM.........MM......MM...S",
    "S.MMMMFFFFFMMMFFFFFFFMFFM..........MM.....MM......MM.MM....MM.....MM..MM...MM.........MM......MM...S",
    "S.MMFFFFFFMM.MMFFFFFFFFFM..........MM.....MM......MM.MM......MM.....MM.....MMMMMMMMMM.MM......MM...S",
    "S..MMMMMMMM...MFFFFFFFFFM..........MM.....MM......MM.MM......MM.....MM.....MMMMMMMMMM.MM......MM...S",
    "S.............MFFFFFFFFFM..........................................................................S",
    "S............MMFFFFFFFMMM..........................................................................S",
    "S...........MMFFFFFFFMFM...........................................................................S",
    "S..........MMFFFFFFFFFFM...........................................................................S",
    "S.........MMFFFFFFFFFFFM.......TTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTT...S",
    "S......MMMMMMMMMMMMMMMMMM......TTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTT...S",
    "S......MFFFFFFFFFFFFFFFFM......TTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTT...S",
    "S....MMMMMMMMMMMMMMMMMMMM......SSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSS...S",
    "S...MMFFFFFFFFFFFFFFFFFFMM.....SSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSS...S",
    "S...MMMMMMMMMMMMMMMMMMMMMM.....SSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSSTTTTTSSSSS...S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "S..................................................................................................S",
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
};
// clang-format on

constexpr auto LogoPalette = std::to_array<PaletteEntry>(
    {{'.', White}, {'M', Maroon}, {'F', Fuchsia}, {'T', Teal}, {'S', Silver}});

// The 50 in the array's type and the two size constants are written separately, and this line
// holds them together: changing LogoHeight alone stops the build. It also compares each row with
// LogoWidth, which matters because Decode takes the width from the first row and appends the
// others without padding. A later row of 99 characters would pull everything after it one pixel to
// the left, and the last row would come up short.
static_assert(HasSize(LogoArt, LogoWidth, LogoHeight));
// Stops the build on a mistyped character, say a small 'm' for 'M'. Decode would give such a
// character the transparent colour and so leave a hole in a picture whose five palette colours all
// have opacity 255. The check runs one way: a palette entry that no row uses still passes. A new
// colour in the drawing therefore needs its letter in the palette in the same change. 'S' serves
// both the frame and the checker strip, so recolouring it alters both.
static_assert(UsesOnly(LogoArt, LogoPalette));

} // namespace

// Takes no colour, unlike KnightPicture, since the palette is fixed. Each call decodes the whole
// drawing again and hands the caller a picture that owns its pixels. PictureOf calls this once and
// keeps the result in a static, so code that draws the logo repeatedly does better to ask there.
Picture LogoPicture() {
    // Yields 100 * 50 = 5000 pixels, with the one at x, y stored at index y * 100 + x. Index 0 is
    // the frame's top-left corner, silver; index 100 starts the second row and is silver too;
    // index 101 is the first white pixel inside the frame; index 4999 is the bottom-right corner,
    // silver again. Both arguments are passed as views of constants, and nothing in the result
    // points back to them.
    return Decode(LogoArt, LogoPalette);
}

} // namespace tarvex::pictures
