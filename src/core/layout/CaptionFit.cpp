// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionFit.h"

#include <algorithm>

namespace tarvex::layout {

namespace {
std::int32_t RightOf(const Rect& r) {
    return r.Left + r.Width;
}

// Controls that only touch share no rows: one with Top 0 and Height 10 does not meet one with Top
// 10.
bool SharesRows(const Rect& a, const Rect& b) {
    return a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}
} // namespace

FittedWindow FitCaptions(std::span<const Control> controls, std::int32_t clientWidth,
                         const CaptionWidth& captionWidth) {
    FittedWindow fitted;
    fitted.ClientWidth = clientWidth;
    fitted.Places.reserve(controls.size());
    std::int32_t laidOutRight = 0;
    // Places runs parallel to controls, and is filled completely before any widening, because the
    // search for neighbours below reads every entry.
    for (const Control& row : controls) {
        fitted.Places.push_back({row.Left, row.Top, row.Width, row.Height});
        if (PlacedByWindow(row))
            laidOutRight = std::max(laidOutRight, row.Left + row.Width);
    }
    const std::int32_t rightMargin = std::max(0, clientWidth - laidOutRight);

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& row = controls[i];
        if (!PlacedByWindow(row) || !ShowsCaption(row))
            continue;
        Rect& place = fitted.Places[i];
        const std::int32_t needed = WidthFor(row, captionWidth(row));
        // A control is only ever widened, never narrowed to a shorter caption.
        if (needed <= place.Width)
            continue;
        // As far as the next control to the right on the same rows.
        std::int32_t room = needed;
        // With Left 10, 90 pixels needed and a neighbour at Left 80, the room is 70. Neighbours
        // start at or past the right edge, so the room is never below the present width. Widening
        // leaves every Left alone, so the order of the controls does not change the result.
        for (std::size_t j = 0; j < controls.size(); ++j) {
            const Rect& other = fitted.Places[j];
            if (j != i && PlacedByWindow(controls[j]) && SharesRows(place, other) &&
                other.Left >= RightOf(place))
                room = std::min(room, other.Left - place.Left);
        }
        place.Width = room;
        // The window grows to keep its right margin: laid out 200 wide with controls ending at
        // 190, a control now ending at 215 makes it 225.
        fitted.ClientWidth = std::max(fitted.ClientWidth, RightOf(place) + rightMargin);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& row = controls[i];
        if (fitted.Places[i] != Rect{row.Left, row.Top, row.Width, row.Height})
            fitted.AsLaidOut = false;
    }
    fitted.AsLaidOut = fitted.AsLaidOut && fitted.ClientWidth == clientWidth;
    return fitted;
}

} // namespace tarvex::layout
