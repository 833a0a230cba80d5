// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FailurePolicy.h"

#include <QApplication>
#include <QString>

#include <functional>

namespace tarvex::app {

// The application object. An exception that escapes an event handler is
// caught here, remembered, and ends the message loop with a non-zero code.
class Application : public QApplication {
  public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
    FailurePolicy& Failures() { return Policy; }

  private:
    FailurePolicy Policy;
};

// Runs start-up and the message loop in `body`. An exception that escapes it,
// or one that ended the loop, is shown in an error box; the result is then 1,
// otherwise body's result.
int RunGuarded(Application& app, const std::function<int()>& body);

} // namespace tarvex::app
