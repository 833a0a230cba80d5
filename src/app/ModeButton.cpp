// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tarvex::app {

namespace {
// Presents a mode button to assistive technologies as a check box, while it stays a push button on
// screen. The factory below creates this interface for a ModeButton, and state() reads the
// button's mode afresh at each query. SetOn stores the mode and sends the event that tells
// listeners to query again. A press through the interface becomes an ordinary click, which does
// not itself change the mode.
class ModeButtonAccessible : public QAccessibleWidget {
  public:
    explicit ModeButtonAccessible(ModeButton* button)
        : QAccessibleWidget(button, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Button()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->On();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

  private:
    ModeButton* Button() const { return static_cast<ModeButton*>(widget()); }
};

QAccessibleInterface* AccessibleModeButton(const QString& className, QObject* object) {
    auto* button = qobject_cast<ModeButton*>(object);
    // Qt may also ask with the name of a base class, so both the name and the object must match.
    return className == QLatin1String(ModeButton::staticMetaObject.className()) && button != nullptr
               ? new ModeButtonAccessible(button)
               : nullptr;
}
} // namespace

ModeButton::ModeButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // The static's initializer runs once, so the factory is installed with the first button and
    // not again for later ones.
    static const bool accessibleCheckBox =
        (QAccessible::installFactory(AccessibleModeButton), true);
    (void)accessibleCheckBox;
}

void ModeButton::SetOn(bool on) {
    if (on == ModeOn)
        return;
    ModeOn = on;
    QAccessible::State changed;
    // In this event a set bit means that the state has changed, not its new value, so it is true
    // for switching off too.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace tarvex::app
