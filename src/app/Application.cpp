// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "Fonts.h"
#include "layout/MainWindowLayout.h"

#include <QMessageBox>

#include <exception>

namespace tarvex::app {

namespace {
void ShowExceptionBox(const QString& text) {
    QMessageBox::critical(nullptr, ToQString(layout::ApplicationTitle), text);
}
} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Fail(QString::fromUtf8(e.what()));
    } catch (...) {
        Fail(QStringLiteral("Unknown exception"));
    }
    return false;
}

void Application::Fail(const QString& text) {
    if (FailureText.isEmpty())
        FailureText = text.isEmpty() ? QStringLiteral("Unknown exception") : text;
    exit(1);
}

int RunGuarded(Application& app, const std::function<int()>& body) {
    QString failure;
    int result = 0;
    try {
        result = body();
        failure = app.Failure();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("Unknown exception");
    }
    if (failure.isEmpty())
        return result;
    ShowExceptionBox(failure);
    return result != 0 ? result : 1;
}

} // namespace tarvex::app
