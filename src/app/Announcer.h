// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace tarvex::app {

// Says what happened on the board to assistive technologies: an invisible
// notification whose name and text are the last thing said, each change
// told to them with the new words. It takes no room and no focus.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent = nullptr);

    void Announce(const QString& text);
    const QString& Said() const { return Text; }

    // Makes its accessible interface, a notification, the one Qt gives out.
    static void Install();

  private:
    QString Text;
};

} // namespace tarvex::app
