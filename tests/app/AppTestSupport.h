// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClientArea.h"
#include "InfoDialog.h"
#include "MainWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

// The two windows as start-up makes them: the main window, then the dialog,
// then the main window is shown.
struct Windows {
    MainWindow Form1;
    InfoDialog Form2{Form1.TheGame()};

    explicit Windows(bool show = true) {
        Form1.SetInfoDialog(&Form2);
        if (show) {
            Form1.show();
            if (!QTest::qWaitForWindowActive(&Form1))
                qWarning("the main window did not become active");
        }
    }
    template <class W> W* Main(std::string_view name) const {
        return Form1.Client()->Find<W>(name);
    }
    template <class W> W* Info(std::string_view name) const {
        return Form2.Client()->Find<W>(name);
    }
};

// Closes every modal message box that opens, keeping its text; `onOpen` runs
// first, while the box is still open. It waits until the box is on the
// screen: before that, on a display with a window manager, the box may still
// be at a size the window system had not confirmed, its contents squeezed.
class MessageBoxCloser : public QObject {
  public:
    explicit MessageBoxCloser(std::function<void()> onOpen = {}) : OnOpen(std::move(onOpen)) {
        Poll.setInterval(5);
        QObject::connect(&Poll, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || !box->windowHandle()->isExposed())
                return;
            Texts << box->text();
            Titles << box->windowTitle();
            if (OnOpen)
                OnOpen();
            box->accept();
        });
        Poll.start();
    }
    QStringList Texts;
    QStringList Titles;

  private:
    std::function<void()> OnOpen;
    QTimer Poll;
};

// The runners of the test classes, one per file.
int RunLayoutTest(int argc, char** argv);
int RunPlayTest(int argc, char** argv);
int RunDialogTest(int argc, char** argv);
int RunStartupTest(int argc, char** argv);
int RunHighDpiTest(int argc, char** argv);
int RunAccessibilityTest(int argc, char** argv);
int RunLanguagesTest(int argc, char** argv);
// The look test runs on whatever desktop the test command sets up, and makes
// sure of the one it names: a dark desktop theme, or a font set without
// Liberation Sans.
enum class LookDesktop { Any, DarkTheme, WithoutLiberation };
int RunLookTest(int argc, char** argv, LookDesktop desktop);
