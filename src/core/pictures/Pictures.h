// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../layout/LayoutTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvex::pictures {

// One pixel: red, green, blue and opacity (0 transparent, 255 opaque).
struct Rgba {
    std::uint8_t R;
    std::uint8_t G;
    std::uint8_t B;
    std::uint8_t A;

    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

inline constexpr Rgba Transparent{255, 255, 255, 0};
inline constexpr Rgba White{255, 255, 255, 255};
inline constexpr Rgba Maroon{128, 0, 0, 255};
inline constexpr Rgba Lime{0, 255, 0, 255};
inline constexpr Rgba Fuchsia{255, 0, 255, 255};
inline constexpr Rgba Teal{0, 128, 128, 255};
inline constexpr Rgba Silver{192, 192, 192, 255};

// A decoded picture: Width x Height pixels, row by row from the top-left.
struct Picture {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<Rgba> Pixels;

    Rgba At(std::int32_t x, std::int32_t y) const {
        return Pixels[static_cast<std::size_t>(y * Width + x)];
    }
};

inline constexpr std::int32_t IconSize = 32;
inline constexpr std::int32_t LogoWidth = 100;
inline constexpr std::int32_t LogoHeight = 50;

// The knight head of the pieces, facing left, maroon outline, filled with
// `fill`; its white background is transparent.
Picture KnightPicture(Rgba fill);
Picture GreenKnight(); // filled lime
Picture RedKnight();   // filled fuchsia

// The crossed-out mark: a maroon saltire on a transparent background.
Picture MarkPicture();

// The program icon of both windows: a knight on a small checker board.
Picture IconPicture();

// The logo of the information dialog: a knight beside the game's name.
Picture LogoPicture();

// The picture redrawn at width x height without blending any colours: each
// pixel takes the colour that covers the largest part of the picture beneath
// it, the darker one on a tie (transparent counting as the lightest). An
// outline one pixel wide thus stays closed down to half the picture's size,
// since somewhere along it it covers at least as much as anything else. At a
// whole multiple of the picture's size this is nearest-neighbour scaling:
// each pixel becomes a block of its colour.
Picture Resized(const Picture& picture, std::int32_t width, std::int32_t height);

// The picture an image of this kind shows; an empty one for the board, which
// the game paints, and for None.
const Picture& PictureOf(layout::PictureKind kind);

} // namespace tarvex::pictures
