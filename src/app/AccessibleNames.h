// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ImageData.h"
#include "layout/LayoutTypes.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <utility>
#include <vector>

namespace tarvex::app {

// Sets the name only when it changes, so that assistive technologies hear of
// real changes only.
void SetAccessibleName(QWidget* widget, const QString& name);

// Names the controls of a window whose captions do not name them: the board,
// the logo and the text area by what they show, each counter field by the
// label that names it (which also becomes the field's buddy). Buttons and
// labels are named by their captions already; the board's cells name what
// stands on them. `controls` are the widgets made of the window's rows.
void NameControls(const std::vector<std::pair<const layout::Control*, QWidget*>>& controls);

} // namespace tarvex::app
