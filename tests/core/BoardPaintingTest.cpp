// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "tables/ColorSchemes.h"

#include <string_view>

namespace tarvex::testing {
namespace {

// Checks the painted board in three colour schemes, then what a later scheme change does to a
// running game. The parameterised test picks its scheme through the menu item, compares sample
// points and then sweeps the interiors of all 100 cells. The two fixture tests call
// ChooseColorScheme directly and compare paint counts, picture positions and whole canvases taken
// before and after.
struct Scheme {
    std::string_view MenuItem; // of Game > Color
    std::int32_t Number;
    Color Back;
    // GoogleTest prints the parameter of a failing case through this; without it the report would
    // show the struct's raw bytes.
    friend std::ostream& operator<<(std::ostream& os, const Scheme& s) { return os << s.Number; }
};

class BoardPaintingTest : public GameFixture, public ::testing::WithParamInterface<Scheme> {};

// Pixels that tell a faithful board: grid lines on 18 + 40k that stop short of
// their end point, 39 x 39 cell interiors, aqua where column + row is even.
TEST_P(BoardPaintingTest, PaintsTheBoardPixelForPixel) {
    const Scheme scheme = GetParam();
    RunControl(scheme.MenuItem);
    EXPECT_EQ(game.BoardColor, scheme.Number);
    EXPECT_EQ(game.ChosenColor, scheme.Number);
    EXPECT_EQ(game.BackColor, scheme.Back);
    const Canvas& board = game.Image1Canvas;
    // Asserted rather than expected, because the reads below go as far as the last pixel, (434,
    // 440).
    ASSERT_EQ(board.Width(), 435);
    ASSERT_EQ(board.Height(), 441);

    struct Point {
        std::int32_t X, Y;
        Color Expected;
    };
    const Color back = scheme.Back;
    // A pixel x lies in column (x - 18) / 40 + 2 at offset (x - 18) % 40, and rows work alike. So
    // (219, 179) is the first interior pixel of cell (7, 6), whose odd sum gives the back colour,
    // and (259, 179) that of (8, 6), which is aqua.
    const Point points[] = {
        {0, 0, clMaroon},     {8, 8, clMaroon},
        {17, 17, clMaroon},   {434, 440, clMaroon},
        {419, 200, clMaroon}, {200, 419, clMaroon},
        {434, 0, clMaroon},   {0, 440, clMaroon},
        {418, 418, clMaroon}, // neither line reaches the frame's corner
        {18, 18, clBlack},    {418, 417, clBlack},
        {417, 418, clBlack},  {58, 30, clBlack},
        {30, 58, clBlack},    {18, 417, clBlack},
        {417, 18, clBlack},   {19, 19, clAqua},
        {57, 57, clAqua},     {379, 379, clAqua},
        {417, 417, clAqua}, // (2,2), (11,11)
        {59, 19, back},       {97, 57, back},
        {19, 59, back},       {379, 19, back}, // (3,2), (2,3), (11,2)
        {99, 19, clAqua},     {59, 59, clAqua},
        {219, 179, back},     {259, 179, clAqua},
    };
    for (const Point& p : points)
        EXPECT_EQ(board.Pixel(p.X, p.Y), p.Expected) << "pixel (" << p.X << ", " << p.Y << ")";

    // Every cell interior is uniform: aqua on the even squares, else the back colour.
    for (std::int32_t c = 2; c <= 11; ++c)
        for (std::int32_t r = 2; r <= 11; ++r) {
            const Color expected = (c + r) % 2 == 0 ? clAqua : back;
            // Offsets 0 and 40 are the grid lines on either side, so the interior runs from 1 to
            // 39.
            for (std::int32_t dx = 1; dx <= 39; ++dx)
                for (std::int32_t dy = 1; dy <= 39; ++dy)
                    if (board.Pixel(18 + 40 * (c - 2) + dx, 18 + 40 * (r - 2) + dy) != expected) {
                        ADD_FAILURE()
                            << "cell (" << c << ", " << r << ") at +" << dx << ", +" << dy;
                        // Leaves the whole test at the first wrong pixel, since one wrong cell
                        // could otherwise report 1521 failures.
                        return;
                    }
        }
}

INSTANTIATE_TEST_SUITE_P(EveryScheme, BoardPaintingTest,
                         ::testing::Values(Scheme{"Li1", 1, RgbColor(63, 223, 175)},
                                           Scheme{"Light1", 2, RgbColor(127, 175, 175)},
                                           Scheme{"Dark1", 3, RgbColor(127, 175, 239)}),
                         [](const auto& p) { return std::to_string(p.param.Number); });

TEST_F(GameFixture, ColourChangeRepaintsAtOnceAndLeavesEveryPicture) {
    MoveRed(1, {8, 6});
    game.TimerTicked();
    const Images before = game.Image;
    // Counted after the move and the computer's answer, so the difference below belongs to the
    // colour change alone.
    const auto paints = game.BoardPaintings();
    game.ChooseColorScheme(3);
    EXPECT_EQ(game.BoardPaintings(), paints + 1);
    for (std::size_t n = 2; n < before.size(); ++n) {
        EXPECT_EQ(game.Image[n].Left, before[n].Left);
        EXPECT_EQ(game.Image[n].Top, before[n].Top);
        EXPECT_EQ(game.Image[n].Visible, before[n].Visible);
    }
    EXPECT_EQ(game.MoveCount, 1);
}

TEST_F(GameFixture, SameSchemeRepaintsIdenticallyAndNewKeepsTheChosenScheme) {
    const auto gray = game.Image1Canvas.Pixels();
    game.ChooseColorScheme(2);
    EXPECT_EQ(game.Image1Canvas.Pixels(), gray);
    game.ChooseColorScheme(3);
    const auto blue = game.Image1Canvas.Pixels();
    // Without this difference the last comparison could not tell a kept scheme 3 from a return to
    // scheme 2.
    EXPECT_NE(blue, gray);
    game.StartNewGame();
    EXPECT_EQ(game.BoardColor, 3);
    EXPECT_EQ(game.Image1Canvas.Pixels(), blue);
}

} // namespace
} // namespace tarvex::testing
