// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace tarvex::app {

namespace {
// Long enough for a screen reader to have asked for the words.
constexpr int AnnouncementLifeMs = 5000;

class AnnouncementAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncementAccessible(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        // The name comes straight from Words, set in the constructor, so it is already there when
        // show() makes the notification appear.
        if (t == QAccessible::Name)
            return static_cast<const Announcement*>(widget())->Words;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AccessibleAnnouncement(const QString& className, QObject* object) {
    auto* announcement = qobject_cast<Announcement*>(object);
    // Qt asks its factories about objects of other classes too; null leaves those to another
    // factory.
    return className == QLatin1String(Announcement::staticMetaObject.className()) &&
                   announcement != nullptr
               ? new AnnouncementAccessible(announcement)
               : nullptr;
}
} // namespace

Announcement::Announcement(const QString& words, QWidget* window) : QWidget(window), Words(words) {
    // The static makes the first announcement install the factory, once, before Qt can ask for
    // that announcement's interface.
    static const bool accessibleNotification =
        (QAccessible::installFactory(AccessibleAnnouncement), true);
    (void)accessibleNotification;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

Announcer::Announcer(QWidget* window) : QObject(window), Window(window) {
    setObjectName(QStringLiteral("Announcer"));
}

void Announcer::Announce(const QString& text) {
    // Stored even when empty: Announce("") clears what Said() returns but shows nothing.
    Text = text;
    if (text.isEmpty())
        return;
    auto* announcement = new Announcement(text, Window);
    announcement->show();
    // The announcement is the timer's context object, so if the window deletes it first, the timer
    // does not fire. Announcements made 10 ms apart live side by side and go 10 ms apart.
    QTimer::singleShot(AnnouncementLifeMs, announcement, &QObject::deleteLater);
}

} // namespace tarvex::app
