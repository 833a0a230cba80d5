// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestSupport.h"
#include "CellState.h"
#include "Fonts.h"
#include "layout/InfoDialogLayout.h"
#include "layout/MainWindowLayout.h"

#include <QAccessible>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

namespace layout = tarvex::layout;

namespace {
QString NameOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// The names of the menu bar's menus and items, depth first.
void CollectMenuNames(QAccessibleInterface* menu, QStringList& names) {
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        names << item->text(QAccessible::Name);
        CollectMenuNames(item, names);
    }
}

// Every piece is named by the cell the game has it on: a red piece on a cell
// of the human's, a green piece on one of the computer's.
void CheckPieceNamesMatchTheBoard(const Windows& w) {
    static const QRegularExpression pattern(R"(^(Red piece \d+|Green piece) on \((\d+), (\d+)\)$)");
    for (int n = 2; n <= 25; ++n) {
        const QString name = NameOf(w.Main<QWidget>("Image" + std::to_string(n)));
        const auto match = pattern.match(name);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        const int state =
            w.Form1.TheGame().CellState.At(match.captured(2).toInt(), match.captured(3).toInt());
        QCOMPARE(state, int(n >= 14 ? tarvex::csHuman : tarvex::csComputer));
        QCOMPARE(match.captured(1).startsWith("Red"), n >= 14);
    }
}
} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    // Every control of both windows and every menu and menu item has a
    // name; the board, the pieces, the counters and the buttons by what they
    // are or say.
    void everyControlHasAName() {
        Windows w;
        for (const auto& [rows, area] :
             {std::pair{std::span<const layout::Control>(layout::MainControls), w.Form1.Client()},
              std::pair{std::span<const layout::Control>(layout::InfoControls), w.Form2.Client()}})
            for (const auto& row : rows)
                if (row.Kind != layout::ControlKind::Timer)
                    QVERIFY2(!NameOf(area->Find<QWidget>(row.Name)).isEmpty(), row.Name.data());
        QStringList menus;
        CollectMenuNames(QAccessible::queryAccessibleInterface(w.Form1.menuBar()), menus);
        QVERIFY(!menus.contains(QString()));
        for (const auto& item : layout::MainMenu)
            QVERIFY2(menus.contains(tarvex::app::ToQString(item.Caption)), item.Name.data());

        const struct {
            QWidget* Control;
            const char* Name;
        } named[] = {
            {w.Main<QWidget>("Image1"), "Board"},
            {w.Main<QWidget>("Image14"), "Red piece 1 on (9, 8)"},
            {w.Main<QWidget>("Image25"), "Red piece 12 on (11, 11)"},
            {w.Main<QWidget>("Image2"), "Green piece on (2, 2)"},
            {w.Main<QWidget>("Image26"), "Crossed-out mark"},
            {w.Main<QWidget>("Edit1"), "You have won"},
            {w.Main<QWidget>("Edit2"), "You have lost"},
            {w.Main<QWidget>("Edit3"), "It was a draw"},
            {w.Main<QWidget>("Button1"), "New"},
            {w.Main<QWidget>("Button3"), "Obstacle"},
            {w.Info<QWidget>("Image1"), "Tarvex logo"},
            {w.Info<QWidget>("Button1"), "Exit"},
        };
        for (const auto& c : named)
            QCOMPARE(NameOf(c.Control), QString(c.Name));
        CheckPieceNamesMatchTheBoard(w);
    }

    // Red piece 1 moves from (9, 8) to (8, 6); its name follows it, and
    // every piece still names its cell after the computer's answer.
    void pieceNamesFollowTheMoves() {
        Windows w;
        QWidget* piece = w.Main<QWidget>("Image14");
        QTest::mousePress(piece, Qt::LeftButton, {}, QPoint(17, 17));
        QTest::mousePress(w.Main<QWidget>("Image1"), Qt::LeftButton, {}, QPoint(270, 190));
        QCOMPARE(NameOf(piece), QString("Red piece 1 on (8, 6)"));
        QTRY_VERIFY(!w.Form1.TheGame().Timer1.Enabled);
        QCOMPARE(w.Form1.TheGame().ComputerMoved, 1);
        CheckPieceNamesMatchTheBoard(w);
    }
};

int RunAccessibilityTest(int argc, char** argv) {
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AccessibilityTest.moc"
