// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../ImageData.h"
#include "../layout/Anchoring.h"
#include "../layout/LayoutTypes.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarvex::board {

// The main window's images are drawn by one board control in every front end
// rather than being controls of their own. Where an image stands, in the
// window's client pixels, and whether it shows: its own place from the
// layout, or the game's for the images that the game places.
struct ImagePlace {
    layout::Rect Area;
    bool Visible = true;
};

inline ImagePlace PlaceOf(const layout::Control& row, const Images& images) {
    if (!row.PlacedByGame)
        return {{row.Left, row.Top, row.Width, row.Height}, row.Visible};
    const ImageData& placed = images[static_cast<std::size_t>(row.ImageNumber)];
    return {{placed.Left, placed.Top, row.Width, row.Height}, placed.Visible};
}

// The image that takes a mouse-down at (x, y) of the client area: the
// uppermost shown image whose rectangle holds the point, where a later image
// of the layout lies above an earlier one. A transparent pixel of an image
// still belongs to it. Null when no image is there.
inline const layout::Control* ImageAt(std::span<const layout::Control> controls,
                                      const Images& images, std::int32_t x, std::int32_t y) {
    for (auto row = controls.rbegin(); row != controls.rend(); ++row) {
        if (row->Kind != layout::ControlKind::Image)
            continue;
        const ImagePlace place = PlaceOf(*row, images);
        const layout::Rect& r = place.Area;
        if (place.Visible && x >= r.Left && y >= r.Top && x < r.Left + r.Width &&
            y < r.Top + r.Height)
            return &*row;
    }
    return nullptr;
}

} // namespace tarvex::board
