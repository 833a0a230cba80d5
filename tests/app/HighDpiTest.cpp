// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestSupport.h"
#include "BoardWidget.h"
#include "Pixmaps.h"
#include "board/BoardControl.h"
#include "pictures/Pictures.h"

#include <QAction>
#include <QtTest>

#include <optional>
#include <vector>

namespace {
// A picture of the window as it should appear on the device: `Picture`
// nearest-neighbour scaled to `Device` pixels, its top-left corner at device
// pixel `Origin` of the client area. At a whole factor k every pixel of the
// picture covers k x k device pixels; at 1.5 one or two in each direction.
struct OnDevice {
    QImage Picture;
    QPoint Origin;
    QSize Device;

    QRect Rect() const { return {Origin, Device}; }
    QRgb At(QPoint device) const {
        const QPoint p = device - Origin;
        return Picture.pixel(static_cast<int>(qint64{p.x()} * Picture.width() / Device.width()),
                             static_cast<int>(qint64{p.y()} * Picture.height() / Device.height()));
    }
};

OnDevice Place(const QImage& picture, QPoint pos, qreal ratio) {
    const QPointF origin = QPointF(pos) * ratio;
    return {picture.convertToFormat(QImage::Format_ARGB32),
            QPoint(qRound(origin.x()), qRound(origin.y())),
            QSize(qRound(picture.width() * ratio), qRound(picture.height() * ratio))};
}

// The first device pixel of `area` in `grab` that differs from `expected`, or
// an empty string; `compared` counts the pixels compared.
template <class Expected>
QString FirstMismatch(const QImage& grab, const QRect& area, Expected expected, int& compared) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const auto want = expected(QPoint(x, y));
            compared += want ? 1 : 0;
            if (want && grab.pixel(x, y) != *want)
                return QStringLiteral("device pixel (%1, %2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(grab.pixel(x, y), 8, 16)
                    .arg(*want, 8, 16);
        }
    return {};
}
} // namespace

// Runs at the scale factor the test is started with (QT_SCALE_FACTOR 1.5, 2
// or 3): a grab of the main window's client area shows the board and the
// pieces as their factor-1 pictures scaled nearest-neighbour, never blurred.
class HighDpiTest : public QObject {
    Q_OBJECT
  private slots:
    void boardAndPiecesAreTheirPicturesScaledWithoutBlur() {
        Windows w;
        const qreal ratio = w.Form1.devicePixelRatioF();
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
        const auto& game = w.Form1.TheGame();
        const QImage redPiece = tarvex::app::ToImage(tarvex::pictures::RedKnight());

        // The board in the gray scheme it starts in, then after a repaint in green.
        for (const char* scheme : {"start", "Li1"}) {
            if (QString(scheme) != "start")
                w.Form1.findChild<QAction*>(scheme)->trigger();
            const QImage grab =
                w.Form1.Client()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(grab.devicePixelRatio(), ratio);
            // The board control shows the painted board with the pieces above
            // it, every pixel of it nearest-neighbour on the device.
            const OnDevice board =
                Place(tarvex::app::ToImage(tarvex::board::ComposeBoard(game, std::nullopt)),
                      w.Form1.Board()->pos(), ratio);
            int compared = 0;
            const auto expected = [&](QPoint p) -> std::optional<QRgb> { return board.At(p); };
            const QString mismatch = FirstMismatch(grab, board.Rect(), expected, compared);
            QVERIFY2(mismatch.isEmpty(), qPrintable(QString(scheme) + ": board " + mismatch));
            qInfo("%s: board %d x %d pixels on %d x %d device pixels, %d equal", scheme,
                  board.Picture.width(), board.Picture.height(), board.Device.width(),
                  board.Device.height(), compared);

            // Red piece 1's knight is in it, opaque pixels and all.
            const auto& red = game.Image[tarvex::RedImageOf(1)];
            int knightPixels = 0;
            for (int y = 0; y < 35; ++y)
                for (int x = 0; x < 35; ++x)
                    if (qAlpha(redPiece.pixel(x, y)) == 255)
                        knightPixels += board.Picture.pixel(red.Left - tarvex::BoardLeft + x,
                                                            red.Top - tarvex::BoardTop + y) ==
                                        redPiece.pixel(x, y);
            QVERIFY(knightPixels > 200);
        }
    }
};

int RunHighDpiTest(int argc, char** argv) {
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HighDpiTest.moc"
