// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestSupport.h"
#include "ImageControl.h"
#include "Pixmaps.h"
#include "layout/MainWindowLayout.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
QWidget* Image(const Windows& w, int n) {
    return w.Main<QWidget>("Image" + std::to_string(n));
}

QTimer* Timer(const Windows& w) {
    return w.Form1.findChild<QTimer*>("Timer1");
}

// The images stand and show where the game has them.
bool ImagesShowGame(const Windows& w) {
    for (int n = 2; n <= 27; ++n) {
        const auto& placed = w.Form1.TheGame().Image[static_cast<std::size_t>(n)];
        const QWidget* image = Image(w, n);
        if (image->pos() != QPoint(placed.Left, placed.Top) ||
            image->isVisibleTo(w.Form1.Client()) != placed.Visible)
            return false;
    }
    return true;
}

// A click with `button` on the board image at board pixel `point`, then the
// computer's answer on the timer.
void ClickBoardAndWait(const Windows& w, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Image(w, 1), button, {}, point);
    QTRY_VERIFY(!Timer(w)->isActive() && !w.Form1.TheGame().Timer1.Enabled);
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
        QVERIFY(ImagesShowGame(w));
        QCOMPARE(Image(w, 14)->pos(), QPoint(308, 294));
        QVERIFY(!Image(w, 26)->isVisible());
        const QImage board = static_cast<tarvex::app::ImageControl*>(Image(w, 1))->Picture();
        QCOMPARE(board, tarvex::app::ToImage(game.Image1Canvas));
    }

    // Selecting Image14 on (9, 8) and clicking cell (8, 6) with the right
    // button moves the piece; the computer answers on the timer.
    void humanMoveAndTheComputersAnswer() {
        Windows w;
        auto& game = w.Form1.TheGame();
        QTest::mousePress(Image(w, 2), Qt::LeftButton, {}, QPoint(17, 17)); // green: nothing
        QTest::mousePress(Image(w, 14), Qt::MiddleButton, {}, QPoint(17, 17));
        QCOMPARE(game.SelectedPiece, 1);
        QCOMPARE(game.MoveCount, 0);
        QVERIFY(!Timer(w)->isActive());

        QTest::mousePress(Image(w, 1), Qt::RightButton, {}, QPoint(270, 190));
        QCOMPARE(Image(w, 14)->pos(), QPoint(268, 214));
        QCOMPARE(game.MoveCount, 1);
        QVERIFY(Timer(w)->isActive());
        QCOMPARE(Timer(w)->interval(), 10);
        QVERIFY(Timer(w)->isSingleShot());

        QTRY_VERIFY(!Timer(w)->isActive() && !game.Timer1.Enabled);
        QCOMPARE(game.ComputerMoved, 1);
        QVERIFY(ImagesShowGame(w));
        int movedGreen = 0;
        for (int n = 2; n <= 13; ++n)
            movedGreen +=
                Image(w, n)->pos() != QPoint(28 + 40 * ((n - 2) % 3), 54 + 40 * ((n - 2) / 3));
        QCOMPARE(movedGreen, 1);
    }

    // Eleven board clicks without moving a piece lose the game: the box shows
    // the board as the computer left it, and the losses counter goes up.
    void lossIsAnnouncedAndCounted() {
        Windows w;
        bool boardShownAtMessage = false;
        MessageBoxCloser closer([&] { boardShownAtMessage = ImagesShowGame(w); });
        for (int click = 1; click <= 11; ++click)
            ClickBoardAndWait(w, QPoint(190, 190));
        QTRY_COMPARE(closer.Texts, QStringList({"You have lost"}));
        QCOMPARE(closer.Titles, QStringList({"Tarvex 1.7"}));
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
        QTest::mousePress(Image(w, 14), Qt::LeftButton, {}, QPoint(17, 17));
        ClickBoardAndWait(w, QPoint(270, 190));
        const auto& game = w.Form1.TheGame();
        const struct {
            const char* Item;
            QColor Back;
        } schemes[] = {{"Li1", QColor(63, 223, 175)},
                       {"Dark1", QColor(127, 175, 239)},
                       {"Light1", QColor(127, 175, 175)}};
        for (const auto& scheme : schemes) {
            QList<QPoint> before;
            for (int n = 2; n <= 27; ++n)
                before << Image(w, n)->pos();
            w.Form1.findChild<QAction*>(scheme.Item)->trigger();
            const QImage shown =
                Image(w, 1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, tarvex::app::ToImage(game.Image1Canvas));
            QCOMPARE(shown.pixelColor(60, 25), scheme.Back);         // cell (3, 2)
            QCOMPARE(shown.pixelColor(25, 25), QColor(0, 255, 255)); // cell (2, 2)
            QCOMPARE(shown.pixelColor(5, 5), QColor(128, 0, 0));
            QList<QPoint> after;
            for (int n = 2; n <= 27; ++n)
                after << Image(w, n)->pos();
            QCOMPARE(after, before);
        }
    }
};

int RunPlayTest(int argc, char** argv) {
    PlayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PlayTest.moc"
