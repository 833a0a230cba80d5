// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestSupport.h"
#include "Application.h"
#include "Fonts.h"
#include "layout/InfoDialogLayout.h"
#include "layout/MainWindowLayout.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>
#include <QtTest>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace layout = tarvex::layout;
using tarvex::app::ToQString;

namespace {
const QColor Silver(192, 192, 192);
const QColor Teal(0, 128, 128);
const QColor White(255, 255, 255);
const QColor Navy(0, 0, 128);

// Palettes a desktop theme may hand the program: dark (Breeze Dark's
// colours) and high-contrast black, each with light text everywhere, so that
// a role left to the desktop shows as light text on silver or white, or as a
// dark face.
QPalette ForcedPalette(const QString& name) {
    const bool dark = name == "dark";
    const QColor face = dark ? QColor(49, 54, 59) : QColor(0, 0, 0);
    const QColor area = dark ? QColor(35, 38, 41) : QColor(0, 0, 0);
    const QColor text = dark ? QColor(239, 240, 241) : QColor(255, 255, 255);
    QPalette palette(text, face, face.lighter(150), face.darker(150), face.darker(120), text, text,
                     area, face);
    palette.setColor(QPalette::Highlight, dark ? QColor(61, 174, 233) : QColor(26, 235, 255));
    palette.setColor(QPalette::HighlightedText, dark ? text : QColor(0, 0, 0));
    palette.setColor(QPalette::PlaceholderText, text.darker(150));
    palette.setColor(QPalette::ToolTipBase, face);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

bool Near(QColor a, QColor b, int tolerance) {
    return a.isValid() && qAbs(a.red() - b.red()) <= tolerance &&
           qAbs(a.green() - b.green()) <= tolerance && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString Describe(QColor c) {
    if (!c.isValid())
        return QStringLiteral("nothing (the part is empty)");
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// What a part of a picture shows: its background, the colour of middle
// lightness (most pixels are background, also where a style shades it a
// little), and its darkest and lightest pixels (the ink of its text).
struct Seen {
    QColor Background;
    QColor Darkest;
    QColor Lightest;
};

Seen Look(const QImage& picture, QRect part) {
    part &= picture.rect();
    if (part.isEmpty())
        return {}; // nothing shows: no colour matches an invalid one
    std::vector<QColor> pixels;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            pixels.push_back(picture.pixelColor(x, y));
    const auto lighter = [](QColor a, QColor b) { return a.lightness() < b.lightness(); };
    const auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(), lighter);
    return {*middle, *std::min_element(pixels.begin(), pixels.end(), lighter),
            *std::max_element(pixels.begin(), pixels.end(), lighter)};
}

// `widget` as it shows in a grab of its window.
QRect PartOf(const QWidget* widget) {
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

// Black (or nearly, where it is smoothed) text on a background of `face`.
void CheckDarkOnFace(const Seen& seen, QColor face, int tolerance, const QString& what) {
    QVERIFY2(Near(seen.Background, face, tolerance),
             qPrintable(what + " has the background " + Describe(seen.Background)));
    QVERIFY2(
        seen.Darkest.lightness() <= 64,
        qPrintable(what + " has no black text, its darkest pixel is " + Describe(seen.Darkest)));
}

// White text on a background of `face`.
void CheckLightOnFace(const Seen& seen, QColor face, int tolerance, const QString& what) {
    QVERIFY2(Near(seen.Background, face, tolerance),
             qPrintable(what + " has the background " + Describe(seen.Background)));
    QVERIFY2(
        seen.Lightest.lightness() >= 230,
        qPrintable(what + " has no white text, its lightest pixel is " + Describe(seen.Lightest)));
}

// The bounding box of the pixels darker than mid grey: a caption's ink.
QRect InkOf(const QImage& picture) {
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).lightness() < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A label shows its whole caption: what it shows is what the same caption
// shows in a label beside it with room to spare to its right and below it.
void CheckWholeCaption(QLabel* label) {
    QLabel roomy(label->text(), label->parentWidget());
    roomy.setFont(label->font());
    roomy.setPalette(label->palette());
    roomy.setAlignment(label->alignment());
    roomy.resize(label->sizeHint() + QSize(40, 10));
    const QImage whole = roomy.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect ink = InkOf(whole);
    QVERIFY2(!ink.isEmpty(), qPrintable(label->objectName()));
    QVERIFY2(InkOf(shown) == ink && shown.copy(ink) == whole.copy(ink),
             qPrintable(label->objectName() + " shows \"" + label->text() + "\" clipped to " +
                        QString::number(label->width()) + " pixels"));
    const QFontMetrics metrics(label->font());
    QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
             qPrintable(label->objectName()));
    QVERIFY2(label->parentWidget()->rect().contains(label->geometry()),
             qPrintable(label->objectName()));
}

// How much of a title bar as wide as `window` the style leaves for the
// title, beside the window icon and the minimize, maximize and close boxes.
int TitleRoom(const QWidget* window) {
    QStyleOptionTitleBar bar;
    bar.initFrom(window);
    bar.text = window->windowTitle();
    bar.icon = QApplication::windowIcon();
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    const QStyle* style = window->style();
    bar.rect =
        QRect(0, 0, window->width(), style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, window));
    return style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, window)
        .width();
}

void ChooseInfoPage(Windows& w, const char* item) {
    w.Form1.findChild<QAction*>(item)->trigger();
    QTRY_VERIFY(w.Form2.isVisible() && w.Form2.isActiveWindow());
}
} // namespace

// The windows, their menus and message boxes keep the colours they were laid
// out with under any desktop theme, in either style: the desktop's own
// palette, and a dark and a high-contrast palette forced on the application
// before the windows are built. Every caption shows whole in whatever font
// stands in for the laid-out one, and a message box shows its whole title.
class LookTest : public QObject {
    Q_OBJECT
  public:
    explicit LookTest(LookDesktop desktop) : Desktop(desktop) {}

  private:
    LookDesktop Desktop;
    QString DesktopStyle;
    QPalette DesktopPalette;

    static void Looks() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("palette");
        for (const char* style : {"Fusion", "Windows"})
            for (const char* palette : {"desktop", "dark", "high contrast"})
                QTest::addRow("%s, %s palette", style, palette) << style << palette;
    }

    // Sets the row's style and palette as a desktop would, before the
    // windows are built.
    static void TakeLook() {
        QFETCH(QString, style);
        QFETCH(QString, palette);
        QApplication::setStyle(QStyleFactory::create(style));
        if (palette != "desktop")
            QApplication::setPalette(ForcedPalette(palette));
    }

  private slots:
    void initTestCase() {
        DesktopStyle = QApplication::style()->name();
        DesktopPalette = QApplication::palette();
        // The test command sets the desktop up; these make sure it did.
        if (Desktop == LookDesktop::DarkTheme) {
            QVERIFY2(DesktopPalette.color(QPalette::Window).lightness() < 96 &&
                         DesktopPalette.color(QPalette::WindowText).lightness() > 160,
                     "the desktop theme is not dark");
        }
        if (Desktop == LookDesktop::WithoutLiberation) {
            const Windows w(false);
            auto* label = w.Main<QLabel>("Label2");
            QVERIFY2(QFontInfo(label->font()).family() != tarvex::app::StandInFamily,
                     "Liberation Sans is there");
            qInfo() << "the captions are in" << QFontInfo(label->font()).family();
            // The stand-in is wider than the boxes the captions were laid out in.
            bool wider = false;
            for (const auto& row : layout::MainControls)
                if (row.Kind == layout::ControlKind::Label)
                    wider |= QFontMetrics(label->font()).horizontalAdvance(ToQString(row.Caption)) >
                             row.Width;
            QVERIFY2(wider, "every caption fits its laid-out box in this font");
        }
    }

    void cleanup() {
        QApplication::setStyle(QStyleFactory::create(DesktopStyle));
        QApplication::setPalette(DesktopPalette);
    }

    void windowsShowTheirLaidOutColours_data() { Looks(); }
    void windowsShowTheirLaidOutColours() {
        TakeLook();
        Windows w;
        ChooseInfoPage(w, "Help1"); // the Rules: black text on white
        const QImage main = w.Form1.grab().toImage();
        const QImage info = w.Form2.grab().toImage();

        CheckDarkOnFace(Look(main, PartOf(w.Form1.menuBar())), Silver, 12, "the menu bar");
        for (const auto& [rows, picture, area] :
             {std::tuple{std::span<const layout::Control>(layout::MainControls), &main,
                         w.Form1.Client()},
              std::tuple{std::span<const layout::Control>(layout::InfoControls), &info,
                         w.Form2.Client()}}) {
            for (const auto& row : rows) {
                if (row.Kind == layout::ControlKind::Image ||
                    row.Kind == layout::ControlKind::Timer)
                    continue;
                const QString name = ToQString(row.Name);
                const Seen seen = Look(*picture, PartOf(area->Find<QWidget>(row.Name)));
                switch (row.Kind) {
                case layout::ControlKind::Label:
                    CheckDarkOnFace(seen, Silver, 0, name);
                    break;
                case layout::ControlKind::Button:
                    // The style may shade the face a little.
                    CheckDarkOnFace(seen, Silver, 24, name);
                    break;
                case layout::ControlKind::Edit:
                    CheckLightOnFace(seen, Teal, 0, name);
                    break;
                case layout::ControlKind::Memo:
                    CheckDarkOnFace(
                        Look(*picture, PartOf(w.Info<QPlainTextEdit>("Memo1")->viewport())), White,
                        0, name);
                    break;
                default:
                    break;
                }
            }
        }
    }

    // Each menu silver with black items, the item under the pointer navy with
    // white text.
    void menusShowTheLaidOutColours_data() { Looks(); }
    void menusShowTheLaidOutColours() {
        TakeLook();
        Windows w;
        for (QMenu* menu : w.Form1.findChildren<QMenu*>()) {
            menu->popup(w.Form1.mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QAction* first = menu->actions().constFirst();
            menu->setActiveAction(first);
            const QImage picture = menu->grab().toImage();
            const QRect item = menu->actionGeometry(first);
            QRect rest = menu->rect();
            rest.setTop(item.bottom() + 1);
            // Fusion draws a menu a little lighter than its face colour.
            CheckDarkOnFace(Look(picture, rest), Silver, 16, menu->objectName());
            CheckLightOnFace(Look(picture, item.adjusted(2, 2, -2, -2)), Navy, 12,
                             menu->objectName() + "'s chosen item");
            menu->hide();
        }
    }

    // The result box and the error box: black text on silver, an OK button
    // with a silver face, and room in a title bar for the whole title.
    void messageBoxesShowTheLaidOutLook_data() { Looks(); }
    void messageBoxesShowTheLaidOutLook() {
        TakeLook();
        Windows w;
        const std::function<void()> showBox[] = {
            [&w] { w.Form1.ShowMessage("You have won "); },
            [] {
                auto& app = *static_cast<tarvex::app::Application*>(QCoreApplication::instance());
                tarvex::app::RunGuarded(app, []() -> int { throw std::runtime_error("failed"); });
            },
        };
        for (const auto& show : showBox) {
            MessageBoxCloser closer([] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                const QImage picture = box->grab().toImage();
                CheckDarkOnFace(Look(picture, box->rect()), Silver, 0, box->text());
                auto* ok = box->button(QMessageBox::Ok);
                CheckDarkOnFace(Look(picture, PartOf(ok)), Silver, 24, "its OK button");
                QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
                title.setBold(true);
                QVERIFY2(QFontMetrics(title).horizontalAdvance(box->windowTitle()) <=
                             TitleRoom(box),
                         qPrintable(QStringLiteral("a box %1 pixels wide").arg(box->width())));
            });
            show();
            QCOMPARE(closer.Titles, QStringList{ToQString(tarvex::layout::ApplicationTitle)});
        }
    }

    // Whole in the font the captions have, also after the window is resized.
    void captionsShowWhole() {
        Windows w;
        ChooseInfoPage(w, "Help1");
        for (int widen : {0, 40}) {
            w.Form1.resize(layout::MainContentWidth + widen, layout::MainContentHeight);
            QTRY_COMPARE(w.Form1.Client()->width(), layout::MainContentWidth + widen);
            for (const QWidget* area :
                 {static_cast<QWidget*>(w.Form1.Client()), static_cast<QWidget*>(w.Form2.Client())})
                for (QLabel* label : area->findChildren<QLabel*>())
                    CheckWholeCaption(label);
        }
        QCOMPARE(w.Main<QLabel>("Label2")->text(), QString("You have won"));
        QCOMPARE(w.Main<QLabel>("Label3")->text(), QString("You have lost"));
        QCOMPARE(w.Main<QLabel>("Label1")->text(), QString("It was a draw"));
    }
};

int RunLookTest(int argc, char** argv, LookDesktop desktop) {
    LookTest test(desktop);
    return QTest::qExec(&test, argc, argv);
}

#include "LookTest.moc"
