// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

namespace tarvex::app {

// Shows `text` in a modal message box with an OK button and returns once it
// is closed: titled with the application title, in the desktop colours the
// windows were laid out with, and wide enough for a title bar to show the
// whole title beside the window's icon and frame buttons.
void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text);

} // namespace tarvex::app
