// SPDX-License-Identifier: GPL-3.0-or-later
#include "InfoDialog.h"

#include "ClientArea.h"
#include "Fonts.h"
#include "Palette.h"
#include "layout/Placement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace layout = tarvex::layout;
namespace app = tarvex::app;

namespace {
// Assistive technologies see the information dialog as a dialog: a window
// of its own with a title, not a pane of the main window.
QAccessibleInterface* DialogAccessible(const QString& className, QObject* object) {
    auto* dialog = qobject_cast<InfoDialog*>(object);
    return className == QLatin1String(InfoDialog::staticMetaObject.className()) && dialog != nullptr
               ? new QAccessibleWidget(dialog, QAccessible::Dialog)
               : nullptr;
}
} // namespace

InfoDialog::InfoDialog(const tarvex::GameState& state, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      State(state) {
    static const bool accessibleDialog = (QAccessible::installFactory(DialogAccessible), true);
    (void)accessibleDialog;
    const auto& window = layout::InfoDialog;
    setObjectName(app::ToQString(window.Name));
    setWindowTitle(app::ToQString(window.Caption));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(app::ToFont(window.WindowFont));
    setPalette(app::WindowPalette(window));
    setAutoFillBackground(true);

    // As laid out, or wider where a caption in the player's language needs it.
    Area = new app::ClientArea(layout::InfoControls, window.WindowFont, window.ClientWidth, this);
    Area->setGeometry(0, 0, Area->FittedWidth(), window.ClientHeight);
    setFixedSize(Area->FittedWidth(), window.ClientHeight);
    Memo1 = Area->Find<QPlainTextEdit>("Memo1");
    // Tab leaves the text for Exit, as in any dialog; the text takes none.
    Memo1->setTabChangesFocus(true);
    // A caret in the read-only text, so that the arrow keys move through it
    // and a screen reader reads it line by line.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Labels = {Area->Find<QLabel>("Label1"), Area->Find<QLabel>("Label2"),
              Area->Find<QLabel>("Label3")};
    for (const auto& row : layout::InfoControls)
        if (row.Runs == layout::Command::CloseInfoDialog)
            connect(Area->Find<QPushButton>(row.Name), &QPushButton::clicked, this,
                    &QWidget::close);
    // Escape closes the dialog wherever the focus is, like its Exit button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    if (const QScreen* s = screen()) {
        const QRect g = s->geometry();
        const auto at = layout::CentredOn({g.x(), g.y(), g.width(), g.height()},
                                          Area->FittedWidth(), window.ClientHeight);
        move(at.X, at.Y);
    }
    // Visible from creation, but not put on the screen: the main window's
    // first activation hides the dialog before the message loop runs, so
    // mapping it would only make the window manager take it on and drop it
    // again while the program starts. Its first hiding ends that.
    if (window.VisibleAtCreation) {
        setAttribute(Qt::WA_DontShowOnScreen);
        show();
    }
}

bool InfoDialog::event(QEvent* event) {
    if (event->type() == QEvent::Hide)
        setAttribute(Qt::WA_DontShowOnScreen, false);
    if (event->type() == QEvent::WindowActivate)
        layout::OnInfoDialogActivate(State.InfoPage, *this);
    return QWidget::event(event);
}

void InfoDialog::ClearText() {
    Memo1->clear();
}

void InfoDialog::SetTextFontPoints(std::int32_t points) {
    Memo1->setFont(app::ToFont({.Family = layout::WindowFont.Family, .Points = points}));
}

void InfoDialog::SetFirstLine(std::string_view line) {
    Memo1->setPlainText(app::ToQString(line));
}

void InfoDialog::AppendLine(std::string_view line) {
    Memo1->appendPlainText(app::ToQString(line));
}

void InfoDialog::SetLabelsVisible(bool visible) {
    for (QLabel* label : Labels)
        label->setVisible(visible);
}
