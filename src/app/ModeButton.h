// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace tarvex::app {

// The Obstacle and Usual buttons: push buttons that look and act like any
// other, and tell assistive technologies whether their mode is on, as a
// check box does ("Obstacle check box checked").
class ModeButton : public QPushButton {
    Q_OBJECT
  public:
    ModeButton(const QString& caption, QWidget* parent);

    bool On() const { return ModeOn; }
    void SetOn(bool on);

  private:
    bool ModeOn = false;
};

} // namespace tarvex::app
