// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace tarvex::pictures {
namespace {

// Checks the drawn pictures pixel by pixel, then how Resized scales them. The first tests hold
// each picture to its size and palette and probe the shapes of the knights, the mark and the icon
// at chosen points. The resizing tests compare small pictures, spelled as rows of letters by
// FromRows, with the expected result, and then run the real icon through a range of sizes. Opaque
// means an alpha of exactly 255, so a half-transparent pixel does not count.
bool Opaque(const Picture& p, std::int32_t x, std::int32_t y) {
    return p.At(x, y).A == 255;
}

bool Contains(const Picture& p, Rgba colour) {
    return std::find(p.Pixels.begin(), p.Pixels.end(), colour) != p.Pixels.end();
}

// The classic 16 colours: every channel 0 or 128, every channel 0 or 255, or
// silver.
bool InSixteenColours(Rgba c) {
    // All three channels must pass the same test, so (128, 0, 128) is accepted but (128, 255, 0),
    // which mixes the two levels, is not.
    auto all = [&](auto ok) { return ok(c.R) && ok(c.G) && ok(c.B); };
    return all([](int v) { return v == 0 || v == 128; }) ||
           all([](int v) { return v == 0 || v == 255; }) || c == Silver;
}

TEST(PicturesTest, EveryPictureHasItsSizeAndOnlyTheSixteenColours) {
    struct Case {
        const char* Name;
        std::function<Picture()> Make;
        std::int32_t Width;
        std::int32_t Height;
    };
    const Case cases[] = {{"green knight", GreenKnight, 35, 35},
                          {"red knight", RedKnight, 35, 35},
                          {"mark", MarkPicture, 35, 35},
                          {"icon", IconPicture, 32, 32},
                          {"logo", LogoPicture, 100, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Picture p = c.Make();
        EXPECT_EQ(p.Width, c.Width);
        EXPECT_EQ(p.Height, c.Height);
        ASSERT_EQ(p.Pixels.size(), static_cast<std::size_t>(c.Width * c.Height));
        for (const Rgba& px : p.Pixels) {
            // The colour stored in a fully transparent pixel does not matter here.
            if (px.A != 0) {
                // An ASSERT ends the whole test at the first wrong pixel; a 35 x 35 picture could
                // otherwise report 1225 failures.
                ASSERT_TRUE(InSixteenColours(px));
            }
        }
    }
}

TEST(PicturesTest, KnightsShareOneMaroonOutlinedShapeAndDifferInFill) {
    const Picture green = GreenKnight();
    const Picture red = RedKnight();
    for (const Picture* p : {&green, &red}) {
        for (auto [x, y] : {std::pair{0, 0}, {34, 0}, {0, 34}, {34, 34}}) {
            EXPECT_EQ(p->At(x, y), Transparent);
        }
        EXPECT_TRUE(Contains(*p, Maroon));
    }
    EXPECT_TRUE(Contains(green, Lime));
    EXPECT_FALSE(Contains(green, Fuchsia));
    EXPECT_TRUE(Contains(red, Fuchsia));
    EXPECT_FALSE(Contains(red, Lime));
    // Lime and fuchsia must fall on the same pixels and all others must be equal, which covers
    // outline and background alike. One index serves both pictures, so they must have the same
    // size.
    for (std::size_t i = 0; i < green.Pixels.size(); ++i) {
        const bool filled = green.Pixels[i] == Lime;
        EXPECT_EQ(filled, red.Pixels[i] == Fuchsia);
        if (!filled) {
            EXPECT_EQ(green.Pixels[i], red.Pixels[i]);
        }
    }
}

TEST(PicturesTest, KnightFacesLeftOnAFlatBase) {
    const Picture k = GreenKnight();
    // The muzzle reaches nearer the left edge than the mane does the right.
    std::int32_t left = k.Width;
    std::int32_t right = -1;
    // Only the upper two thirds are measured, rows 0 to 22 of 35, so that the wide base does not
    // set the extents.
    for (std::int32_t y = 0; y < k.Height * 2 / 3; ++y) {
        for (std::int32_t x = 0; x < k.Width; ++x) {
            if (Opaque(k, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_LE(left, 3);
    // The right-hand side is the number of empty columns right of the drawing: with right at 30 it
    // is 35 - 1 - 30 = 4, so a left of 3 passes.
    EXPECT_LT(left, k.Width - 1 - right);
    // Below the muzzle, at the throat, the left side is empty.
    EXPECT_FALSE(Opaque(k, left, k.Height * 2 / 3));
    // The bottom row of the drawing is a solid base across most of the width.
    std::int32_t bottom = k.Height - 1;
    // Climbs the middle column from the last row to the first opaque pixel, so empty rows under
    // the drawing are allowed.
    while (bottom > 0 && !Opaque(k, k.Width / 2, bottom)) {
        --bottom;
    }
    std::int32_t base = 0;
    for (std::int32_t x = 0; x < k.Width; ++x) {
        base += Opaque(k, x, bottom) ? 1 : 0;
    }
    // At least 23 of the 35 pixels; they are counted, not required to be in one run.
    EXPECT_GE(base, k.Width * 2 / 3);
}

TEST(PicturesTest, MarkIsASaltireNearlyToTheCorners) {
    const Picture m = MarkPicture();
    const std::int32_t last = m.Width - 1;
    // With a width of 35, last is 34 and (17,17) is the exact centre, where the arms cross. The
    // width serves for both axes, so the picture must be square.
    EXPECT_EQ(m.At(last / 2, last / 2), Maroon);
    for (auto [x, y] : {std::pair{3, 3}, {last - 3, 3}, {3, last - 3}, {last - 3, last - 3}}) {
        EXPECT_EQ(m.At(x, y), Maroon) << x << "," << y;
    }
    // Transparent at the very corners and between the arms (not a cross).
    for (auto [x, y] : {std::pair{0, 0},
                        {last, last},
                        {last / 2, 2},
                        {2, last / 2},
                        {last / 2, last - 2},
                        {last - 2, last / 2}}) {
        EXPECT_EQ(m.At(x, y), Transparent) << x << "," << y;
    }
}

TEST(PicturesTest, IconHasATransparentCornerAndAnOpaqueBody) {
    const Picture icon = IconPicture();
    EXPECT_EQ(icon.At(0, 0).A, 0);
    EXPECT_EQ(icon.At(icon.Width / 2, icon.Height / 2).A, 255);
}

// A picture from rows of palette letters, for small cases.
Picture FromRows(std::initializer_list<const char*> rows) {
    // The first row sets the width, so there must be at least one row and all must be equally
    // long. Pixels are stored row by row, and a letter other than M, S or F becomes transparent.
    Picture p{static_cast<std::int32_t>(std::string_view(*rows.begin()).size()),
              static_cast<std::int32_t>(rows.size()),
              {}};
    for (const char* row : rows)
        for (const char* c = row; *c != '\0'; ++c)
            p.Pixels.push_back(*c == 'M'   ? Maroon
                               : *c == 'S' ? Silver
                               : *c == 'F' ? Fuchsia
                                           : Transparent);
    return p;
}

TEST(ResizedTest, SmallCases) {
    // The shrinking cases can be worked out by the area each new pixel covers. From "SMSS" to
    // three pixels, each covers 4/3 columns: the first is mostly S, the second takes 2/3 of M and
    // 2/3 of S, a tie that the darker M wins, and the third is all S. From "MSF" to two, each
    // covers one and a half columns, so M and F outweigh their half of S.
    const struct {
        const char* Case;
        Picture From;
        std::int32_t Width;
        std::int32_t Height;
        Picture To;
    } cases[] = {
        {"doubled: each pixel a block", FromRows({"MS", ".F"}), 4, 4,
         FromRows({"MMSS", "MMSS", "..FF", "..FF"})},
        {"halved: the colour of most of each block", FromRows({"MMSF", "MSFF"}), 2, 1,
         FromRows({"MF"})},
        {"halved: a tie goes to the darker colour", FromRows({"MS", "SM"}), 1, 1, FromRows({"M"})},
        {"halved: transparent loses a tie", FromRows({"..", "SS"}), 1, 1, FromRows({"S"})},
        {"a one-pixel line survives shrinking by a quarter", FromRows({"SMSS", "SMSS"}), 3, 1,
         FromRows({"SMS"})},
        {"three to two, the middle shared", FromRows({"MSF"}), 2, 1, FromRows({"MF"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const Picture got = Resized(c.From, c.Width, c.Height);
        // The sizes are compared as well because the pixel list alone cannot tell a 4 x 1 picture
        // from a 2 x 2 one.
        EXPECT_EQ(got.Width, c.To.Width);
        EXPECT_EQ(got.Height, c.To.Height);
        EXPECT_EQ(got.Pixels, c.To.Pixels);
    }
}

// The program icon at every size the Windows icon holds: only the art's own
// colours, the maroon frame closed on every side, and at whole multiples
// exactly the art's pixels as blocks.
TEST(ResizedTest, IconStaysCrispAtEverySize) {
    const Picture art = IconPicture();
    for (const std::int32_t size : {16, 20, 24, 32, 40, 48, 64, 256}) {
        SCOPED_TRACE(size);
        const Picture icon = Resized(art, size, size);
        ASSERT_EQ(icon.Pixels.size(), static_cast<std::size_t>(size * size));
        for (const Rgba& p : icon.Pixels)
            ASSERT_TRUE(Contains(art, p));
        // The art's one-pixel corner grows with whole multiples: 1 at sizes up to 48, 2 at 64 and
        // 8 at 256. The max keeps it at 1 below 32, where the division gives 0.
        const std::int32_t corner = std::max(1, size / art.Width); // transparent corners
        for (std::int32_t i = corner; i < size - corner; ++i)
            for (auto [x, y] : {std::pair{i, 0}, {i, size - 1}, {0, i}, {size - 1, i}})
                ASSERT_EQ(icon.At(x, y), Maroon) << x << "," << y;
        // Holds for 32, 64 and 256, with factors 1, 2 and 8; at 256, column 255 must show the
        // art's column 31.
        if (size % art.Width == 0) {
            const std::int32_t factor = size / art.Width;
            for (std::int32_t y = 0; y < size; ++y)
                for (std::int32_t x = 0; x < size; ++x)
                    ASSERT_EQ(icon.At(x, y), art.At(x / factor, y / factor)) << x << "," << y;
        }
    }
}

} // namespace
} // namespace tarvex::pictures
