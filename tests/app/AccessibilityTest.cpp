// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"
#include "AppTestSupport.h"
#include "BoardWidget.h"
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

// The board's accessible table: 10 x 10 cells, each named by what stands on
// it as the grids have it, then by its place.
void CheckCellsMatchTheBoard(const Windows& w) {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w.Form1.Board());
    QVERIFY(board != nullptr);
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->text(QAccessible::Name), QString("Board"));
    QCOMPARE(board->text(QAccessible::Description),
             QString("Arrow keys move over the squares; Space or Enter presses the square."));
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 10);
    QCOMPARE(table->columnCount(), 10);
    QCOMPARE(board->childCount(), 100);
    static const QRegularExpression red(R"(^red knight \d+(, selected)?$)");
    auto content = [](const QString& name, int column, int row) {
        const QString place = QString(", column %1, row %2").arg(column + 1).arg(row + 1);
        return name.endsWith(place) ? name.chopped(place.size()) : QString("(no place) ") + name;
    };
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            QCOMPARE(cell->role(), QAccessible::ListItem);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            const QString name = content(cell->text(QAccessible::Name), column, row);
            switch (w.Form1.TheGame().CellState.At(column + 2, row + 2)) {
            case tarvex::csHuman:
                QVERIFY2(red.match(name).hasMatch(), qPrintable(name));
                break;
            case tarvex::csComputer:
                QCOMPARE(name, QString("green knight"));
                break;
            default:
                QVERIFY2(name == "empty" || name == "crossed out", qPrintable(name));
            }
        }
}
} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    // Every control of both windows and every menu and menu item has a
    // name; the board, the counters and the buttons by what they are or say,
    // the board's cells by what stands on them.
    void everyControlHasAName() {
        Windows w;
        for (const auto& [rows, area] :
             {std::pair{std::span<const layout::Control>(layout::MainControls), w.Form1.Client()},
              std::pair{std::span<const layout::Control>(layout::InfoControls), w.Form2.Client()}})
            for (const auto& row : rows)
                if (row.Kind != layout::ControlKind::Timer && !row.PlacedByGame) // cells below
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
        CheckCellsMatchTheBoard(w);
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(w.Form1.Board())->tableInterface();
        QCOMPARE(table->cellAt(6, 9)->text(QAccessible::Name),
                 QString("red knight 3, column 10, row 7"));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name),
                 QString("green knight, column 1, row 1"));
        QCOMPARE(table->cellAt(4, 4)->text(QAccessible::Name), QString("empty, column 5, row 5"));
        // The information dialog is a dialog to assistive tools.
        QCOMPARE(QAccessible::queryAccessibleInterface(&w.Form2)->role(), QAccessible::Dialog);
    }

    // Red piece 1 moves from (9, 8) to (8, 6) by keys: the cursor's cell has
    // the focus, the selected knight says so, the cells follow the move, and
    // the move and the computer's answer are told through the announcer.
    void cellsAndAnnouncementsFollowTheMoves() {
        Windows w;
        auto* board = w.Form1.Board();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
        board->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(board->hasFocus());
        QAccessibleInterface* focused = table->focusChild();
        QVERIFY(focused != nullptr);
        QCOMPARE(focused->tableCellInterface()->rowIndex(), 6);
        QCOMPARE(focused->tableCellInterface()->columnIndex(), 7);
        QVERIFY(focused->state().focused);
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(focused->text(QAccessible::Name),
                 QString("red knight 1, selected, column 8, row 7"));
        QCOMPARE(w.Form1.Speaker()->Said(), QString("Red knight 1 selected."));
        QVERIFY(focused->state().selected);
        QCOMPARE(table->tableInterface()->selectedCellCount(), 1);

        for (const auto key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Left})
            QTest::keyClick(board, key);
        QCOMPARE(table->focusChild()->text(QAccessible::Name), QString("empty, column 7, row 5"));
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(table->focusChild()->text(QAccessible::Name),
                 QString("red knight 1, column 7, row 5"));
        QCOMPARE(w.Form1.Speaker()->Said(), QString("Red knight 1 to column 7, row 5."));
        QTRY_VERIFY(!w.Form1.TheGame().Timer1.Enabled);
        QCOMPARE(w.Form1.TheGame().ComputerMoved, 1);
        static const QRegularExpression answer(
            R"(^Green knight from column \d+, row \d+ to column \d+, row \d+\.$)");
        QVERIFY2(answer.match(w.Form1.Speaker()->Said()).hasMatch(),
                 qPrintable(w.Form1.Speaker()->Said()));
        CheckCellsMatchTheBoard(w);
        // Each announcement is a notification of its own, shown with its
        // words, so that the move and the answer right after it are both
        // spoken.
        QStringList shown;
        for (auto* said : w.Form1.Client()->findChildren<tarvex::app::Announcement*>()) {
            QAccessibleInterface* voice = QAccessible::queryAccessibleInterface(said);
            QCOMPARE(voice->role(), QAccessible::Notification);
            QVERIFY(said->isVisible());
            shown << voice->text(QAccessible::Name);
        }
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.mid(0, 2),
                 QStringList({"Red knight 1 selected.", "Red knight 1 to column 7, row 5."}));
        QCOMPARE(shown.last(), w.Form1.Speaker()->Said());
    }

    // The mode buttons look and act as buttons and tell assistive tools, as
    // check boxes, which mode is on.
    void theModeButtonsSayWhichModeIsOn() {
        Windows w;
        QAccessibleInterface* obstacle =
            QAccessible::queryAccessibleInterface(w.Main<QWidget>("Button3"));
        QAccessibleInterface* usual =
            QAccessible::queryAccessibleInterface(w.Main<QWidget>("Button4"));
        QCOMPARE(obstacle->role(), QAccessible::CheckBox);
        QCOMPARE(obstacle->text(QAccessible::Name), QString("Obstacle"));
        QVERIFY(!obstacle->state().checked);
        QVERIFY(usual->state().checked);
        obstacle->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w.Form1.TheGame().UsualMode, 0);
        QVERIFY(obstacle->state().checked);
        QVERIFY(!usual->state().checked);
        QCOMPARE(w.Form1.Speaker()->Said(), QString("Obstacle mode is on."));
        QTest::mouseClick(w.Main<QWidget>("Button4"), Qt::LeftButton);
        QVERIFY(usual->state().checked);
        QCOMPARE(w.Form1.Speaker()->Said(), QString("Usual mode is on."));
    }

    // A press that spends the turn says so, and an arrow at a side of the
    // board says that the side is reached.
    void spentTurnsAndEdgesAreAnnounced() {
        Windows w;
        auto* board = w.Form1.Board();
        board->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(board->hasFocus());
        QTest::keyClick(board, Qt::Key_Left); // (8, 8): empty
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(w.Form1.Speaker()->Said(), QString("No knight selected: your turn is spent."));
        QTRY_VERIFY(!w.Form1.TheGame().Timer1.Enabled);
        for (int step = 0; step < 10; ++step)
            QTest::keyClick(board, Qt::Key_Down);
        QCOMPARE(w.Form1.Speaker()->Said(), QString("Bottom edge of the board."));
    }

    // A mouse press on the board takes the keyboard focus there, without the
    // focus frame, and moves the cursor to the pressed square: Space next
    // presses that square, not the New button that had the focus.
    void aPressOnTheBoardTakesTheFocus() {
        Windows w;
        auto* board = w.Form1.Board();
        QVERIFY(!board->hasFocus());
        const auto& game = w.Form1.TheGame();
        const QImage before = board->grab().toImage();
        const tarvex::Cell red{9, 9}; // red knight 4
        QTest::mousePress(board, Qt::LeftButton, {},
                          QPoint(tarvex::board::CellMiddleX(red), tarvex::board::CellMiddleY(red)));
        QTRY_VERIFY(board->hasFocus());
        QCOMPARE(board->Control()->Cursor(), red);
        QCOMPARE(game.SelectedPiece, 4);
        QCOMPARE(board->grab().toImage(), before); // no frame after a press
        QTest::keyClick(board, Qt::Key_Up);
        QTest::keyClick(board, Qt::Key_Up);
        QTest::keyClick(board, Qt::Key_Left);       // (8, 7): a knight's step
        QVERIFY(board->grab().toImage() != before); // the frame, once a key is used
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(game.CellState.At(8, 7), tarvex::csHuman);
        QCOMPARE(game.MoveCount, 1);
    }

    // A result is told as well as shown: the computer's answer before the
    // box, which a screen reader reads as an alert, and the result after it.
    void resultsAreAnnounced() {
        Windows w;
        QString toldAtMessage;
        MessageBoxCloser closer([&] { toldAtMessage = w.Form1.Speaker()->Said(); });
        for (int click = 1; click <= 11; ++click) {
            QTest::mousePress(w.Form1.Board(), Qt::LeftButton, {}, QPoint(190, 190));
            QTRY_VERIFY(!w.Form1.TheGame().Timer1.Enabled);
        }
        QTRY_COMPARE(closer.Texts, QStringList({"You have lost"}));
        static const QRegularExpression answer(R"(^Green knight from .*\.$)");
        QVERIFY2(answer.match(toldAtMessage).hasMatch(), qPrintable(toldAtMessage));
        QCOMPARE(w.Form1.Speaker()->Said(), QString("You have lost."));
    }
};

int RunAccessibilityTest(int argc, char** argv) {
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AccessibilityTest.moc"
