// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tarvex::app {

namespace {
class AnnouncerAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->Said();
        return QAccessibleWidget::text(t);
    }
};
} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool accessibleNotification = (Install(), true);
    (void)accessibleNotification;
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void Announcer::Announce(const QString& text) {
    Text = text;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void Announcer::Install() {
    QAccessible::installFactory([](const QString& className, QObject* object) {
        auto* announcer = qobject_cast<Announcer*>(object);
        return className == QLatin1String(Announcer::staticMetaObject.className()) &&
                       announcer != nullptr
                   ? static_cast<QAccessibleInterface*>(new AnnouncerAccessible(announcer))
                   : nullptr;
    });
}

} // namespace tarvex::app
