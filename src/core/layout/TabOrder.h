// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LayoutTypes.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tarvex::layout {

// The controls that take the focus by the Tab key, in their tab order.
inline std::vector<const Control*> TabStops(std::span<const Control> controls) {
    std::vector<const Control*> stops;
    for (const Control& row : controls)
        if (row.TabOrder >= 0)
            stops.push_back(&row);
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Control* a, const Control* b) { return a->TabOrder < b->TabOrder; });
    return stops;
}

} // namespace tarvex::layout
