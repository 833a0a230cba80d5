// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Anchoring.h"

#include <cstdint>

namespace tarvex::layout {

// The layout's pixels are those of a screen of 96 dots per inch. A front end
// that draws on a denser screen scales the layout itself: every position to
// the nearest device pixel, and every length as the difference of its scaled
// edges, so that what touches in the layout touches on the screen. Layout
// pixel x then covers the device pixels from ToDevice(x) up to, not including,
// ToDevice(x + 1), and ToLayout finds it again from any of them: a picture
// drawn pixel by pixel through ToLayout and a press mapped back through it
// agree on every point.
inline constexpr std::int32_t LayoutDpi = 96;

namespace detail {
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}
} // namespace detail

// A layout position in device pixels at `dpi`, halves rounded up.
constexpr std::int32_t ToDevice(std::int32_t layout, std::int32_t dpi) {
    return static_cast<std::int32_t>(
        detail::FloorDiv(std::int64_t{layout} * dpi + LayoutDpi / 2, LayoutDpi));
}

// The layout pixel that device pixel `device` shows at `dpi`.
constexpr std::int32_t ToLayout(std::int32_t device, std::int32_t dpi) {
    return static_cast<std::int32_t>(
        detail::FloorDiv(std::int64_t{device} * LayoutDpi + LayoutDpi / 2 - 1, dpi));
}

// A rectangle of the layout on the device: its edges scaled.
constexpr Rect ToDevice(const Rect& r, std::int32_t dpi) {
    const std::int32_t left = ToDevice(r.Left, dpi);
    const std::int32_t top = ToDevice(r.Top, dpi);
    return {left, top, ToDevice(r.Left + r.Width, dpi) - left,
            ToDevice(r.Top + r.Height, dpi) - top};
}

static_assert(ToDevice(435, 96) == 435 && ToDevice(435, 192) == 870);
static_assert(ToDevice(1, 120) == 1 && ToDevice(2, 120) == 3 && ToLayout(2, 120) == 1);

} // namespace tarvex::layout
