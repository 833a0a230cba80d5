// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestSupport.h"
#include "BoardWidget.h"
#include "Fonts.h"
#include "layout/InfoDialogLayout.h"
#include "layout/MainWindowLayout.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace layout = tarvex::layout;
using tarvex::app::ToQString;

namespace {
QRect RectOf(const layout::Control& row) {
    return {row.Left, row.Top, row.Width, row.Height};
}

// Every control of a table stands where the table puts it, with its caption;
// captions fit their boxes in the stand-in font. A label takes the table's
// place and sizes itself to its caption.
void CheckControls(std::span<const layout::Control> rows, tarvex::app::ClientArea* area,
                   const tarvex::Game* game) {
    // A failed QVERIFY2 or QCOMPARE by default returns only from this function, so the calling
    // slot still goes on to its next table, with the failure recorded.
    for (const auto& row : rows) {
        if (row.Kind == layout::ControlKind::Timer)
            continue;
        auto* widget = area->Find<QWidget>(row.Name);
        // A row placed by the game must have no widget of its own, and it may stand only in a
        // table checked together with a game: with a null game the same row fails.
        if (row.PlacedByGame) { // drawn by the board control
            QVERIFY2(widget == nullptr && game != nullptr, row.Name.data());
            continue;
        }
        // Must come before the lines below, which dereference the widget; on null the macro
        // returns.
        QVERIFY2(widget != nullptr, row.Name.data());
        QCOMPARE(widget->objectName(), ToQString(row.Name));
        if (row.Kind == layout::ControlKind::Label)
            QCOMPARE(widget->pos(), RectOf(row).topLeft());
        else
            QCOMPARE(widget->geometry(), RectOf(row));
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(button->text(), ToQString(tarvex::words::Tr(row.Caption)));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), ToQString(tarvex::words::Tr(row.Caption)));
            // QFontInfo tells which font was really matched, where QFont would only repeat the
            // family asked for.
            QCOMPARE(QFontInfo(label->font()).family(), QString(tarvex::app::StandInFamily));
            QCOMPARE(QFontInfo(label->font()).pixelSize(), 11);
            QCOMPARE(label->font().bold(), row.Bold);
            const QFontMetrics metrics(label->font());
            // The caption is measured against the table's box and then against the label's real
            // size, because the label sizes itself and either one could be too small alone.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= row.Width, row.Name.data());
            QVERIFY2(metrics.height() <= row.Height, row.Name.data());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), row.Name.data());
            QVERIFY2(metrics.height() <= label->height(), row.Name.data());
        }
    }
}
} // namespace

// Compares freshly built windows with the layout tables and with literal sizes, colours, captions
// and menu entries. Each slot builds its own Windows, so a resize or a moved picture in one slot
// does not carry over into the next.
class LayoutTest : public QObject {
    Q_OBJECT
  private slots:
    // The client size follows from the outer one: 562 less two 4-pixel borders is 554, and 537
    // less two borders and the 19-pixel caption is 510.
    void mainWindowFrameAndClientArea() {
        Windows w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.Form1));
        QCOMPARE(w.Form1.windowTitle(), ToQString(tarvex::layout::ApplicationTitle));
        const auto flags = w.Form1.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // 562 x 537 outside a frame of 4-pixel borders and a 19-pixel caption.
        QCOMPARE(w.Form1.size(), QSize(554, 510));
        // The client positions count from just below the menu bar.
        auto* bar = w.Form1.menuBar();
        QCOMPARE(w.Form1.centralWidget(), w.Form1.Client());
        // The 510 pixels include the menu bar, so the client area gets what is left: a bar 20
        // pixels high would leave 490.
        QCOMPARE(w.Form1.Client()->geometry(), QRect(0, bar->height(), 554, 510 - bar->height()));
        QCOMPARE(w.Form1.palette().color(QPalette::Window), QColor(192, 192, 192));
    }

    void controlsStandWhereTheTablesPutThem() {
        Windows w;
        CheckControls(layout::MainControls, w.Form1.Client(), &w.Form1.TheGame());
        CheckControls(layout::InfoControls, w.Form2.Client(), nullptr);
        // The table checks would still pass if a table and its window changed together; these
        // literal values pin a few entries independently.
        QCOMPARE(w.Main<QWidget>("Image1")->geometry(), QRect(8, 32, 435, 441));
        QCOMPARE(w.Main<QPushButton>("Button3")->text(), QString("Obstacle"));
        QCOMPARE(w.Main<QLabel>("Label2")->text(), QString("You have won"));
        QCOMPARE(w.Form2.size(), QSize(496, 405));
    }

    void counterFieldsAreTealWithWhiteBoldText() {
        Windows w;
        for (const char* name : {"Edit1", "Edit2", "Edit3"}) {
            auto* edit = w.Main<QLineEdit>(name);
            QCOMPARE(edit->text(), QString("0"));
            QCOMPARE(edit->palette().color(QPalette::Base), QColor(0, 128, 128));
            QCOMPARE(edit->palette().color(QPalette::Text), QColor(255, 255, 255));
            QVERIFY(edit->font().bold());
            QCOMPARE(edit->font().pixelSize(), 16);
            QVERIFY(!edit->isReadOnly());
        }
    }

    // The board control draws the board, then the 24 pieces, then the two
    // marks: a mark on a red piece's cell shows above it, and takes its press.
    void picturesAreStackedBoardPiecesMarks() {
        Windows w;
        auto& game = w.Form1.TheGame();
        QCOMPARE(w.Form1.Board(), w.Main<QWidget>("Image1"));
        // Copying the whole entry puts the mark exactly over red piece 5, so both cover the same
        // pixels.
        game.Image[tarvex::RowMarkImage] = game.Image[tarvex::RedImageOf(5)];
        tarvex::board::BoardChanges moved;
        // The game's data was changed directly, so the board is told to redraw everything before
        // it is grabbed.
        moved.WholeBoard = true;
        w.Form1.Board()->Show(moved);
        const QImage shown = w.Form1.Board()->grab().toImage();
        // Left and Top count from the client area; taking off the board's corner gives positions
        // within the board control. 17 is the middle of a 35-pixel picture, whose pixels run from
        // 0 to 34.
        const auto& mark = game.Image[tarvex::RowMarkImage];
        // The middle of the saltire is maroon where the knight would be fuchsia.
        const QPoint middle(mark.Left - tarvex::BoardLeft + 17, mark.Top - tarvex::BoardTop + 17);
        // The point serves both as a pixel index here and as a widget position in the press below,
        // which agree at a device pixel ratio of 1.
        QCOMPARE(shown.pixelColor(middle), QColor(128, 0, 0));
        QTest::mousePress(w.Form1.Board(), Qt::LeftButton, {}, middle);
        QCOMPARE(game.SelectedPiece, 0);
    }

    void tabOrder() {
        Windows w;
        QStringList order;
        QWidget* widget = w.Main<QWidget>("Button1");
        // The focus chain is a ring, so the walk ends when it is back at Button1; the test stands
        // at the end because the walk also starts there.
        do {
            // The chain also holds widgets outside the client area and ones that Tab skips;
            // neither belongs in the order.
            if (widget->parentWidget() == w.Form1.Client() &&
                (widget->focusPolicy() & Qt::TabFocus) != 0)
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != w.Main<QWidget>("Button1"));
        // The layout's tab order, then the board for keyboard play.
        QCOMPARE(order, QStringList({"Button1", "Button2", "Edit1", "Edit2", "Button3", "Button4",
                                     "Edit3", "Image1"}));
    }

    void menuTree() {
        Windows w;
        QStringList bar;
        for (QAction* a : w.Form1.menuBar()->actions())
            bar << a->objectName() + "=" + a->text();
        QCOMPARE(bar, QStringList({"Game1=Game", "Info1=Info"}));
        auto itemsOf = [&](const char* menu) {
            QStringList items;
            // A submenu and the action that opens it share an object name, such as Exit1, so the
            // lookup asks for a QMenu.
            for (QAction* a : w.Form1.findChild<QMenu*>(menu)->actions()) {
                // A checkable item or one with a shortcut gets a star; the expected lists hold no
                // star, so either one fails the comparison.
                const bool marked = a->isCheckable() || !a->shortcut().isEmpty();
                items << a->objectName() + "=" + a->text() + (marked ? "*" : "");
            }
            return items;
        };
        QCOMPARE(itemsOf("Game1"),
                 QStringList({"New1=New", "Exit1=Modes", "Color1=Color", "Exit2=Exit"}));
        QCOMPARE(itemsOf("Exit1"), QStringList({"Yes1=Obstacle", "No1=Usual"}));
        QCOMPARE(itemsOf("Color1"), QStringList({"Li1=Green", "Light1=Gray", "Dark1=Blue"}));
        QCOMPARE(itemsOf("Info1"), QStringList({"Help1=Help", "About1=About"}));
    }

    // Edit1 keeps its distance to the right edge; the others stay put.
    void widerWindowMovesOnlyTheRightAnchoredField() {
        Windows w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.Form1));
        const int top = w.Main<QWidget>("Edit1")->y();
        w.Form1.resize(w.Form1.width() + 40, w.Form1.height());
        // The resize may reach the layout only through the event loop, so this waits for the move.
        // The 40 added pixels take Edit1 from 456 to 496; once it has moved, the plain comparisons
        // below see the new layout.
        QTRY_COMPARE(w.Main<QWidget>("Edit1")->x(), 456 + 40);
        QCOMPARE(w.Main<QWidget>("Edit1")->y(), top);
        QCOMPARE(w.Main<QWidget>("Edit2")->x(), 456);
        QCOMPARE(w.Main<QWidget>("Button1")->x(), 456);
    }
};

// Returns the number of failed tests, 0 when all pass.
int RunLayoutTest(int argc, char** argv) {
    LayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LayoutTest.moc"
