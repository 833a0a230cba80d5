// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestSupport.h"
#include "Application.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <stdexcept>

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    // An exception that escapes start-up or the message loop is shown in an
    // error box, and the program's result is not 0.
    void exceptionsEndTheProgramWithAnErrorBox() {
        auto& app = *static_cast<tarvex::app::Application*>(QCoreApplication::instance());
        const struct {
            const char* Case;
            std::function<int()> Body;
            int Result;
            QStringList Boxes;
        } cases[] = {
            {"normal end", [] { return 0; }, 0, {}},
            {"start-up",
             []() -> int { throw std::runtime_error("start-up failed"); },
             1,
             {"start-up failed"}},
            {"message loop",
             [] {
                 QTimer::singleShot(0, [] { throw std::runtime_error("handler failed"); });
                 return QApplication::exec();
             },
             1,
             {"handler failed"}},
        };
        for (const auto& c : cases) {
            MessageBoxCloser closer;
            QCOMPARE(tarvex::app::RunGuarded(app, c.Body), c.Result);
            QCOMPARE(closer.Texts, c.Boxes);
        }
    }

    // As the program starts: the dialog is built once the board has been
    // painted, hidden as the first activation leaves it; Help shows it.
    // Help before that builds it at once.
    void infoDialogIsBuiltAfterTheFirstPaint() {
        for (const bool helpFirst : {false, true}) {
            MainWindow form1;
            std::unique_ptr<InfoDialog> form2;
            form1.BuildInfoDialogLater([&] {
                form2 = std::make_unique<InfoDialog>(form1.TheGame());
                return form2.get();
            });
            if (helpFirst) {
                form1.findChild<QAction*>("Help1")->trigger();
                QVERIFY(form2 != nullptr && form2->isVisible());
                continue;
            }
            QVERIFY(form2 == nullptr);
            form1.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form1));
            QTRY_VERIFY(form2 != nullptr);
            QVERIFY(!form2->isVisible());
            QCOMPARE(form1.TheGame().Activated, 1);
            form1.findChild<QAction*>("Help1")->trigger();
            QTRY_VERIFY(form2->isVisible());
            QCOMPARE(form1.TheGame().InfoPage, 2);
        }
    }

    // Exit closes the main window, which ends the message loop even while the
    // information dialog is open.
    void closingTheMainWindowEndsTheProgram() {
        Windows w;
        w.Form1.findChild<QAction*>("Help1")->trigger();
        QTRY_VERIFY(w.Form2.isVisible());
        QTimer::singleShot(0, w.Main<QPushButton>("Button2"), &QPushButton::click);
        QTimer guard; // ends a loop that would otherwise go on
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!w.Form1.isVisible());
    }
};

int RunStartupTest(int argc, char** argv) {
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StartupTest.moc"
