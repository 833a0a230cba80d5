// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestSupport.h"
#include "BoardWidget.h"
#include "Fonts.h"
#include "Pixmaps.h"
#include "board/BoardControl.h"
#include "layout/MainWindowLayout.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {
QTimer* Timer(const Windows& w) {
    return w.Form1.findChild<QTimer*>("Timer1");
}

// The board control as painted on screen.
QImage ShownBoard(const Windows& w) {
    return w.Form1.Board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The board control shows the painted board with every picture where the
// game has it, and the focus frame only on `focus`.
bool BoardShowsGame(const Windows& w, std::optional<tarvex::Cell> focus = std::nullopt) {
    const QImage shown = ShownBoard(w);
    const QImage expected =
        tarvex::app::ToImage(tarvex::board::ComposeBoard(w.Form1.TheGame(), focus))
            .convertToFormat(QImage::Format_RGB32);
    if (shown.size() != expected.size())
        return false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                qWarning("board pixel (%d, %d) is %08x, not %08x", x, y, shown.pixel(x, y),
                         expected.pixel(x, y));
                return false;
            }
    return true;
}

// A press on the middle of image n where the game has it: a piece or a mark.
void PressImage(const Windows& w, int n, Qt::MouseButton button = Qt::LeftButton) {
    const auto& placed = w.Form1.TheGame().Image[static_cast<std::size_t>(n)];
    QTest::mousePress(
        w.Form1.Board(), button, {},
        QPoint(placed.Left - tarvex::BoardLeft + 17, placed.Top - tarvex::BoardTop + 17));
}

// A click with `button` on the board at board pixel `point`, then the
// computer's answer on the timer.
void ClickBoardAndWait(const Windows& w, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(w.Form1.Board(), button, {}, point);
    QTRY_VERIFY(!Timer(w)->isActive() && !w.Form1.TheGame().Timer1.Enabled);
}

// The cells of the green pieces that have left their start cells.
int MovedGreen(const tarvex::Game& game) {
    int moved = 0;
    for (int n = tarvex::FirstGreenImage; n <= tarvex::LastGreenImage; ++n)
        moved += game.Image[static_cast<std::size_t>(n)] !=
                 tarvex::PieceImageOn(tarvex::GreenStartCell(n));
    return moved;
}
} // namespace

class PlayTest : public QObject {
    Q_OBJECT
  private slots:
    void firstGameIsOnTheBoardWhenTheWindowAppears() {
        Windows w;
        const auto& game = w.Form1.TheGame();
        QCOMPARE(game.Activated, 1);
        QCOMPARE(game.BoardColor, 2);
        QVERIFY(BoardShowsGame(w));
        QCOMPARE(w.Form1.Board()->geometry(), QRect(8, 32, 435, 441));
        // Red piece 1's fill on (9, 8); a cell no piece stands on shows the board.
        const QImage shown = ShownBoard(w);
        QCOMPARE(shown.pixelColor(300 + 20, 260 + 20), QColor(255, 0, 255));
        QCOMPARE(shown.pixel(190, 190), tarvex::app::ToImage(game.Image1Canvas).pixel(190, 190));
        QVERIFY(!game.Image[26].Visible && !game.Image[27].Visible);
    }

    // Selecting Image14 on (9, 8) and clicking cell (8, 6) with the right
    // button moves the piece; the computer answers on the timer.
    void humanMoveAndTheComputersAnswer() {
        Windows w;
        auto& game = w.Form1.TheGame();
        PressImage(w, 2); // green: nothing
        QCOMPARE(game.SelectedPiece, 0);
        PressImage(w, 14, Qt::MiddleButton);
        QCOMPARE(game.SelectedPiece, 1);
        QCOMPARE(game.MoveCount, 0);
        QVERIFY(!Timer(w)->isActive());

        QTest::mousePress(w.Form1.Board(), Qt::RightButton, {}, QPoint(270, 190));
        QCOMPARE(game.Image[14], (tarvex::ImageData{268, 214, true}));
        QVERIFY(BoardShowsGame(w));
        QCOMPARE(game.MoveCount, 1);
        QVERIFY(Timer(w)->isActive());
        QCOMPARE(Timer(w)->interval(), 10);
        QVERIFY(Timer(w)->isSingleShot());

        QTRY_VERIFY(!Timer(w)->isActive() && !game.Timer1.Enabled);
        QCOMPARE(game.ComputerMoved, 1);
        QVERIFY(BoardShowsGame(w));
        QCOMPARE(MovedGreen(game), 1);
    }

    // The keyboard alone: Tab through the seven stops to the board, the
    // arrows to a red knight, Space selects it, the arrows to a knight's
    // step away, Enter moves it; the computer answers as to a click. The
    // focus frame follows the cursor and goes when the board loses focus.
    void keysAloneMakeAMove() {
        Windows w;
        auto& game = w.Form1.TheGame();
        auto* board = w.Form1.Board();
        w.Main<QWidget>("Edit3")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), board);
        QCOMPARE(board->Control()->Cursor(), (tarvex::Cell{9, 8}));
        QVERIFY(BoardShowsGame(w, tarvex::Cell{9, 8}));
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(game.SelectedPiece, 1);
        for (const auto key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Left})
            QTest::keyClick(board, key);
        QCOMPARE(board->Control()->Cursor(), (tarvex::Cell{8, 6}));
        QVERIFY(BoardShowsGame(w, tarvex::Cell{8, 6}));
        QTest::keyClick(board, Qt::Key_Return);
        QCOMPARE(game.CellState.At(8, 6), 3);
        QTRY_VERIFY(!Timer(w)->isActive() && !game.Timer1.Enabled);
        QCOMPARE(MovedGreen(game), 1);
        // Space on a green knight does nothing; on an empty cell it is a move.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(board, Qt::Key_Up);
            QTest::keyClick(board, Qt::Key_Left);
        }
        QCOMPARE(board->Control()->Cursor(), (tarvex::Cell{2, 2}));
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(game.MoveCount, 1);
        QTest::keyClick(board, Qt::Key_Down);
        QTest::keyClick(board, Qt::Key_Down);
        QTest::keyClick(board, Qt::Key_Down);
        QTest::keyClick(board, Qt::Key_Down);
        QTest::keyClick(board, Qt::Key_Space); // (2, 6), empty
        QCOMPARE(game.MoveCount, 2);
        QTest::keyClick(board, Qt::Key_Tab);
        QVERIFY(!board->hasFocus());
        QVERIFY(BoardShowsGame(w));
    }

    // F10 opens the Game menu; the arrows and Enter reach Color > Blue.
    void menusAreInKeyboardReach() {
        Windows w;
        QTest::keyClick(&w.Form1, Qt::Key_F10);
        auto* game = w.Form1.findChild<QMenu*>("Game1");
        QTRY_VERIFY(game->isVisible());
        for (int i = 0; i < 4 && (game->activeAction() == nullptr ||
                                  game->activeAction()->objectName() != "Color1");
             ++i)
            QTest::keyClick(game, Qt::Key_Down);
        QCOMPARE(game->activeAction()->objectName(), QString("Color1"));
        QTest::keyClick(game, Qt::Key_Right);
        auto* color = w.Form1.findChild<QMenu*>("Color1");
        QTRY_VERIFY(color->isVisible());
        QTest::keyClick(color, Qt::Key_Up); // Blue, the last
        QTest::keyClick(color, Qt::Key_Return);
        QTRY_COMPARE(w.Form1.TheGame().ChosenColor, 3);
    }

    // Eleven board clicks without moving a piece lose the game: the box shows
    // the board as the computer left it, and the losses counter goes up.
    void lossIsAnnouncedAndCounted() {
        Windows w;
        bool boardShownAtMessage = false;
        MessageBoxCloser closer([&] { boardShownAtMessage = BoardShowsGame(w); });
        for (int click = 1; click <= 11; ++click)
            ClickBoardAndWait(w, QPoint(190, 190));
        QTRY_COMPARE(closer.Texts, QStringList({"You have lost"}));
        QCOMPARE(closer.Titles,
                 QStringList({tarvex::app::ToQString(tarvex::layout::ApplicationTitle)}));
        QVERIFY(boardShownAtMessage);
        QCOMPARE(w.Main<QLineEdit>("Edit2")->text(), QString("1"));
        QCOMPARE(w.Main<QLineEdit>("Edit1")->text(), QString("0"));

        ClickBoardAndWait(w, QPoint(190, 190)); // no second result in the same game
        w.Main<QPushButton>("Button1")->click();
        for (int click = 1; click <= 11; ++click)
            ClickBoardAndWait(w, QPoint(190, 190));
        QTRY_COMPARE(closer.Texts.size(), 2);
        QCOMPARE(w.Main<QLineEdit>("Edit2")->text(), QString("2"));
    }

    // Each colour repaints the board at once, in the middle of a game, and
    // leaves every piece where it stands.
    void colourMenuRepaintsTheBoardOnly() {
        Windows w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.Form1));
        PressImage(w, 14);
        ClickBoardAndWait(w, QPoint(270, 190));
        const auto& game = w.Form1.TheGame();
        const struct {
            const char* Item;
            QColor Back;
        } schemes[] = {{"Li1", QColor(63, 223, 175)},
                       {"Dark1", QColor(127, 175, 239)},
                       {"Light1", QColor(127, 175, 175)}};
        for (const auto& scheme : schemes) {
            const tarvex::Images before = game.Image;
            w.Form1.findChild<QAction*>(scheme.Item)->trigger();
            QVERIFY(BoardShowsGame(w));
            const QImage shown = ShownBoard(w);
            QCOMPARE(shown.pixelColor(185, 305), scheme.Back);         // cell (6, 9)
            QCOMPARE(shown.pixelColor(145, 305), QColor(0, 255, 255)); // cell (5, 9)
            QCOMPARE(shown.pixelColor(5, 5), QColor(128, 0, 0));
            QVERIFY(game.Image == before);
        }
    }
};

int RunPlayTest(int argc, char** argv) {
    PlayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PlayTest.moc"
