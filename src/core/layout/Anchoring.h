// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LayoutTypes.h"

#include <cstdint>

namespace tarvex::layout {

struct Rect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

namespace detail {
// One axis: the control's start and length when its parent's length changes
// from `from` to `to`. Anchored to both edges it stretches; to the far edge
// only it keeps its distance to that edge; to neither it keeps its centre at
// the same proportion (rounded to the nearest pixel).
constexpr void AnchorAxis(bool nearEdge, bool farEdge, std::int32_t from, std::int32_t to,
                          std::int32_t& start, std::int32_t& length) {
    if (nearEdge && farEdge) {
        length += to - from;
    } else if (farEdge) {
        start += to - from;
    } else if (!nearEdge && from > 0) {
        const std::int64_t centre = start + length / 2;
        start = static_cast<std::int32_t>((centre * to * 2 + from) / (2 * from)) - length / 2;
    }
}
} // namespace detail

// Where `control` stands when its parent's client area, laid out as
// fromWidth x fromHeight, is now toWidth x toHeight.
constexpr Rect AnchoredRect(const Control& control, std::int32_t fromWidth, std::int32_t fromHeight,
                            std::int32_t toWidth, std::int32_t toHeight) {
    Rect r{control.Left, control.Top, control.Width, control.Height};
    detail::AnchorAxis((control.Anchors & AnchorLeft) != 0, (control.Anchors & AnchorRight) != 0,
                       fromWidth, toWidth, r.Left, r.Width);
    detail::AnchorAxis((control.Anchors & AnchorTop) != 0, (control.Anchors & AnchorBottom) != 0,
                       fromHeight, toHeight, r.Top, r.Height);
    return r;
}

} // namespace tarvex::layout
