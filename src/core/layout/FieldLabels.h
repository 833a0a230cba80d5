// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LayoutTypes.h"

#include <cstddef>
#include <span>

namespace tarvex::layout {

// The label that names a field for a screen reader: the nearest label above
// it (or level with it) that starts at the field's left edge, as the caption
// of a counter stands over it. Its index in `controls`, or controls.size()
// when no label does. (Indices rather than pointers, so that the compile-time
// checks of the tables also hold in the sanitizers' build, where a pointer
// into a table cannot be compared with null at compile time.)
constexpr std::size_t LabelIndexOf(std::span<const Control> controls, const Control& field) {
    std::size_t label = controls.size();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& row = controls[i];
        if (row.Kind == ControlKind::Label && row.Left == field.Left && row.Top <= field.Top &&
            (label == controls.size() || row.Top > controls[label].Top))
            label = i;
    }
    return label;
}

// The same label as a row; null when no label names the field.
constexpr const Control* LabelOf(std::span<const Control> controls, const Control& field) {
    const std::size_t label = LabelIndexOf(controls, field);
    return label < controls.size() ? &controls[label] : nullptr;
}

} // namespace tarvex::layout
