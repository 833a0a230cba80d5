// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/Scaling.h"

#include <gtest/gtest.h>

namespace tarvex::layout {
namespace {

// At 100, 125, 150 and 200 %, every layout pixel covers at least one device
// pixel, the pixels follow each other without gap or overlap, and every
// device pixel maps back to the layout pixel that covers it, so a press lands
// on the pixel drawn under it. Negative positions, left of a window's origin,
// follow the same rule.
TEST(ScalingTest, DevicePixelsMapBackToTheLayoutPixelThatCoversThem) {
    for (const std::int32_t dpi : {96, 120, 144, 192}) {
        SCOPED_TRACE(dpi);
        for (std::int32_t x = -50; x < 700; ++x) {
            const std::int32_t first = ToDevice(x, dpi);
            const std::int32_t next = ToDevice(x + 1, dpi);
            ASSERT_GE(next - first, 1) << x;
            ASSERT_LE(next - first, (dpi + LayoutDpi - 1) / LayoutDpi) << x;
            for (std::int32_t device = first; device < next; ++device)
                ASSERT_EQ(ToLayout(device, dpi), x) << device;
        }
    }
}

TEST(ScalingTest, PositionsRoundToTheNearestDevicePixel) {
    const struct {
        std::int32_t Layout;
        std::int32_t Dpi;
        std::int32_t Device;
    } cases[] = {{435, 96, 435}, {435, 120, 544}, {435, 144, 653}, {435, 192, 870},
                 {1, 120, 1},    {2, 120, 3},     {1, 144, 2},     {-1, 144, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ToDevice(c.Layout, c.Dpi), c.Device) << c.Layout << " at " << c.Dpi;
}

// A rectangle keeps touching its neighbours: its scaled sides are where the
// neighbours' scaled sides are.
TEST(ScalingTest, RectanglesScaleTheirEdges) {
    const Rect left{8, 32, 435, 441};
    const Rect right{443, 32, 13, 441}; // starts where `left` ends
    for (const std::int32_t dpi : {96, 120, 144, 192}) {
        const Rect a = ToDevice(left, dpi);
        const Rect b = ToDevice(right, dpi);
        EXPECT_EQ(a.Left + a.Width, b.Left) << dpi;
        EXPECT_EQ(a.Top, b.Top) << dpi;
        EXPECT_EQ(a.Height, b.Height) << dpi;
    }
    EXPECT_EQ(ToDevice(left, 96), left);
    EXPECT_EQ(ToDevice(left, 192), (Rect{16, 64, 870, 882}));
}

} // namespace
} // namespace tarvex::layout
