// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LayoutTypes.h"

#include <algorithm>
#include <span>

namespace tarvex::layout {

// A menu item that other items name as their parent opens a submenu (Game,
// Modes, Color, Info); any other item runs its command when chosen. Items
// come in menu order, so a window builds its menu bar by walking the table
// once and adding each item to its parent's menu.
constexpr bool OpensSubmenu(std::span<const MenuItem> menu, const MenuItem& item) {
    return std::any_of(menu.begin(), menu.end(),
                       [&](const MenuItem& other) { return other.Parent == item.Name; });
}

} // namespace tarvex::layout
