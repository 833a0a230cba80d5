// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tarvex::layout {

struct ScreenRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

struct ScreenPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The top-left corner of a window of the given outer size centred on a screen.
constexpr ScreenPoint CentredOn(const ScreenRect& screen, std::int32_t width, std::int32_t height) {
    return {screen.Left + (screen.Width - width) / 2, screen.Top + (screen.Height - height) / 2};
}

} // namespace tarvex::layout
