// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestSupport.h"
#include "Fonts.h"
#include "layout/InfoDialogLayout.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace layout = tarvex::layout;

namespace {
QString PageText(const layout::InfoPage& page) {
    QStringList lines;
    for (const std::string& line : layout::InfoPageLines(page))
        lines << tarvex::app::ToQString(line);
    return lines.join('\n');
}

bool LabelsVisible(const Windows& w) {
    return w.Info<QLabel>("Label1")->isVisible() && w.Info<QLabel>("Label2")->isVisible() &&
           w.Info<QLabel>("Label3")->isVisible();
}

void Choose(Windows& w, const char* item) {
    w.Form1.findChild<QAction*>(item)->trigger();
    QTRY_VERIFY(w.Form2.isVisible() && w.Form2.isActiveWindow());
}
} // namespace

class DialogTest : public QObject {
    Q_OBJECT
  private slots:
    // Visible from its creation with the labels and an empty text area, until
    // the main window appears.
    void visibleFromCreationUntilTheMainWindowAppears() {
        Windows w(false);
        QVERIFY(w.Form2.isVisible());
        QVERIFY(LabelsVisible(w));
        QVERIFY(w.Info<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
        QCOMPARE(w.Form1.TheGame().Activated, 0);
        w.Form1.show();
        QVERIFY(!w.Form2.isVisible());
        QCOMPARE(w.Form1.TheGame().Activated, 1);
    }

    // About, Exit, Help, About: each page replaces the last one completely.
    void pagesWithTheirFontSizesAndLabels() {
        Windows w;
        auto* memo = w.Info<QPlainTextEdit>("Memo1");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        Choose(w, "About1");
        QTRY_COMPARE(memo->toPlainText(), PageText(layout::AboutPage));
        QCOMPARE(memo->font().pixelSize(), 24); // 18 points
        QVERIFY(!w.Info<QLabel>("Label1")->isVisible());

        w.Info<QPushButton>("Button1")->click();
        QVERIFY(!w.Form2.isVisible());

        Choose(w, "Help1");
        QTRY_COMPARE(memo->toPlainText(), PageText(layout::RulesPage));
        QCOMPARE(memo->font().pixelSize(), 13); // 10 points
        QVERIFY(LabelsVisible(w));
        QVERIFY(memo->toPlainText().startsWith("RULES OF  THE GAME. \n    \nYour task"));

        w.Form2.close();
        QVERIFY(!w.Form2.isVisible());
        Choose(w, "About1");
        QTRY_COMPARE(memo->toPlainText(), PageText(layout::AboutPage));
        QVERIFY(!w.Info<QLabel>("Label2")->isVisible());
    }

    // Turning to the main window from the dialog hides the dialog; coming
    // back from another application does not, and starts no game either.
    void mainWindowActivationHidesTheDialog() {
        Windows w;
        Choose(w, "Help1");
        w.Form1.activateWindow();
        QTRY_VERIFY(!w.Form2.isVisible());

        Choose(w, "Help1");
        QApplication::setActiveWindow(nullptr); // another application is active
        w.Form1.activateWindow();
        QTRY_VERIFY(w.Form1.isActiveWindow());
        QVERIFY(w.Form2.isVisible());
        QCOMPARE(w.Form1.TheGame().MoveCount, 0);
    }

    // The dialog by keyboard: Tab and Shift+Tab go between the text and
    // Exit, Enter presses the focused Exit, Escape closes it from anywhere.
    void keyboardMovesBetweenTextAndExitAndCloses() {
        Windows w;
        auto* memo = w.Info<QPlainTextEdit>("Memo1");
        auto* exit = w.Info<QPushButton>("Button1");
        for (QWidget* start : {static_cast<QWidget*>(memo), static_cast<QWidget*>(exit)}) {
            Choose(w, "Help1");
            start->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), start);
            QTest::keyClick(start, Qt::Key_Escape);
            QTRY_VERIFY(!w.Form2.isVisible());
        }
        Choose(w, "About1");
        memo->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(memo));
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(exit));
        QTest::keyClick(exit, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(memo));
        QCOMPARE(memo->toPlainText(), PageText(layout::AboutPage)); // Tab typed nothing
        QTest::keyClick(memo, Qt::Key_Tab);
        QTest::keyClick(exit, Qt::Key_Return);
        QTRY_VERIFY(!w.Form2.isVisible());
    }
};

int RunDialogTest(int argc, char** argv) {
    DialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DialogTest.moc"
