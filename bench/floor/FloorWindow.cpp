// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the window benchmarks: a plain Qt 6 main window with the same
// widgets as Tarvex's main window and no game. A menu bar with the same menu
// tree, four buttons, three counter fields, three labels, a 435 x 441 picture
// and 26 small 35 x 35 pictures with transparent corners (two of them hidden),
// in the same places, fonts and colours. What it costs to start and to keep
// in memory is what the toolkit costs.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

QFont PixelFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A square with a filled disc on a transparent background.
QPixmap SmallPicture(QColor fill) {
    QImage image(35, 35, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(128, 0, 0));
    painter.setBrush(fill);
    painter.drawEllipse(3, 3, 28, 28);
    return QPixmap::fromImage(image);
}

QPixmap BoardPicture() {
    QImage image(435, 441, QImage::Format_RGB32);
    image.fill(QColor(128, 0, 0));
    QPainter painter(&image);
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            painter.fillRect(20 + 40 * c, 20 + 40 * r, 39, 39,
                             (c + r) % 2 == 0 ? QColor(192, 192, 192) : QColor(128, 128, 128));
    return QPixmap::fromImage(image);
}

QLabel* Picture(QWidget* parent, const QPixmap& pixmap, int left, int top) {
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setGeometry(left, top, pixmap.width(), pixmap.height());
    return label;
}

void BuildMenu(QMenuBar* bar) {
    QMenu* game = bar->addMenu(QStringLiteral("Game"));
    game->addAction(QStringLiteral("New"));
    QMenu* modes = game->addMenu(QStringLiteral("Modes"));
    modes->addAction(QStringLiteral("Obstacle"));
    modes->addAction(QStringLiteral("Usual"));
    QMenu* color = game->addMenu(QStringLiteral("Color"));
    color->addAction(QStringLiteral("Green"));
    color->addAction(QStringLiteral("Gray"));
    color->addAction(QStringLiteral("Blue"));
    game->addAction(QStringLiteral("Exit"), qApp, &QApplication::quit);
    QMenu* info = bar->addMenu(QStringLiteral("Info"));
    info->addAction(QStringLiteral("Help"));
    info->addAction(QStringLiteral("About"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(QColor(0, 128, 0));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarvex floor"));
    window.setFont(PixelFont(11, false));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    BuildMenu(window.menuBar());

    auto* area = new QWidget(&window);
    window.setCentralWidget(area);
    Picture(area, BoardPicture(), 8, 32);
    const QPixmap green = SmallPicture(QColor(0, 255, 0));
    const QPixmap red = SmallPicture(QColor(255, 0, 255));
    const QPixmap mark = SmallPicture(QColor(128, 0, 0));
    for (int n = 0; n < 12; ++n) {
        Picture(area, green, 28 + 40 * (n % 3), 54 + 40 * (n / 3));
        Picture(area, red, 308 + 40 * (n % 3), 334 + 40 * (n / 3));
    }
    Picture(area, mark, 352, 96)->hide();
    Picture(area, mark, 312, 96)->hide();

    const struct {
        const char* caption;
        int top;
    } buttons[] = {{"New", 40}, {"Obstacle", 288}, {"Usual", 320}, {"Exit", 400}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), area);
        button->setFont(PixelFont(11, false));
        button->setGeometry(456, b.top, 75, 25);
    }
    const struct {
        const char* caption;
        int top;
    } counters[] = {{"You have won", 96}, {"You have lost", 144}, {"It was a draw", 192}};
    for (const auto& c : counters) {
        auto* label = new QLabel(QString::fromLatin1(c.caption), area);
        label->setFont(PixelFont(11, true));
        label->setGeometry(456, c.top, 82, 13);
        auto* edit = new QLineEdit(QStringLiteral("0"), area);
        edit->setFont(PixelFont(16, true));
        QPalette editPalette = edit->palette();
        editPalette.setColor(QPalette::Base, QColor(0, 128, 128));
        editPalette.setColor(QPalette::Text, Qt::white);
        edit->setPalette(editPalette);
        edit->setGeometry(456, c.top + 16, 81, 28);
    }

    window.resize(554, 510);
    window.show();
    return QApplication::exec();
}
