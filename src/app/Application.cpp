// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "MessageBox.h"

#include <string>

namespace tarvex::app {

// An exception from an event handler is recorded in Policy, and RunGuarded runs body through that
// same Policy, so both kinds of failure end in one report.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Policy.RecordCurrentException();
        // QCoreApplication::exit only asks the loop to end and returns here.
        exit(1);
    }
    return false;
}

int RunGuarded(Application& app, const std::function<int()>& body) {
    return app.Failures().Run(body, [](const std::string& text) {
        ShowMessageBox(nullptr, QMessageBox::Critical, QString::fromStdString(text));
    });
}

} // namespace tarvex::app
