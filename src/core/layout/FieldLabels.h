// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LayoutTypes.h"

#include <span>

namespace tarvex::layout {

// The label that names a field for a screen reader: the nearest label above
// it (or level with it) that starts at the field's left edge, as the caption
// of a counter stands over it. Null when no label does.
constexpr const Control* LabelOf(std::span<const Control> controls, const Control& field) {
    const Control* label = nullptr;
    for (const Control& row : controls)
        if (row.Kind == ControlKind::Label && row.Left == field.Left && row.Top <= field.Top &&
            (label == nullptr || row.Top > label->Top))
            label = &row;
    return label;
}

} // namespace tarvex::layout
