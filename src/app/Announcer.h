// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace tarvex::app {

// Says what happened on the board to assistive technologies. Each
// announcement is a notification of its own that appears with its words: a
// screen reader speaks a notification when it is shown, and two in quick
// succession (a move and the computer's answer 10 ms later) are both heard,
// one after the other. A notification that only changed its text would not
// be spoken. Nothing of it takes room, focus or clicks.
class Announcer : public QObject {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* window);

    void Announce(const QString& text);
    // The last thing said.
    const QString& Said() const { return Text; }

  private:
    QWidget* Window;
    QString Text;
};

// One announcement: an invisible notification named by its words, which
// never change. It goes away a while after it has been spoken.
class Announcement : public QWidget {
    Q_OBJECT
  public:
    Announcement(const QString& words, QWidget* window);
    const QString Words;
};

} // namespace tarvex::app
