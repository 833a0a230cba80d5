// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include "Fonts.h"
#include "Palette.h"
#include "layout/MainWindowLayout.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace tarvex::app {

namespace {
// The least width of a window whose title bar shows all of `title`: the
// title in the desktop's title font, in bold as window managers mostly
// draw it, with room at its ends and beside it four squares as high as the
// title bar: the window icon, minimize, maximize and close, which a window
// manager may show on a dialog too.
int TitleBarWidth(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int barHeight = metrics.height() + 8;
    return metrics.horizontalAdvance(title) + 2 * metrics.height() + 4 * barHeight;
}
} // namespace

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(parent);
    box.setPalette(DesktopPalette()); // a window of its own inherits no palette
    box.setWindowTitle(ToQString(layout::ApplicationTitle));
    box.setIcon(icon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    // A message box sizes itself to its layout and ignores a minimum width
    // of its own; a spacer across the bottom of the layout widens it. Added
    // last, so that nothing set on the box afterwards can rebuild the layout
    // without it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

} // namespace tarvex::app
