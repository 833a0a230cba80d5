// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppTestSupport.h"
#include "layout/CaptionFit.h"
#include "layout/InfoDialogLayout.h"
#include "layout/MainWindowLayout.h"
#include "words/Words.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace layout = tarvex::layout;
namespace words = tarvex::words;

namespace {
// The pseudo-language brackets every text it translates: an unbracketed
// caption came past the catalogue.
constexpr const char* PseudoLanguage = "qps";

bool Bracketed(const QString& text) {
    return text.startsWith(QChar(u'[')) && text.endsWith(QChar(u']'));
}

QRect RectOf(const layout::Control& row) {
    return {row.Left, row.Top, row.Width, row.Height};
}

// Every caption of the area shows whole in its control, in the control's
// own font; every control lies inside the area; two controls overlap only
// where they do as laid out.
void CheckCaptionsFit(std::span<const layout::Control> rows, tarvex::app::ClientArea* area) {
    std::vector<std::pair<const layout::Control*, QWidget*>> shown;
    for (const auto& row : rows) {
        auto* widget = area->Find<QWidget>(row.Name);
        if (widget == nullptr)
            continue;
        shown.emplace_back(&row, widget);
        const QByteArray name(row.Name.data(), static_cast<qsizetype>(row.Name.size()));
        QVERIFY2(area->rect().contains(widget->geometry()), name);
        const QFontMetrics metrics(widget->font());
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QVERIFY2(layout::WidthFor(row, metrics.horizontalAdvance(button->text())) <=
                         button->width(),
                     name + " " + button->text().toUtf8());
        if (auto* label = qobject_cast<QLabel*>(widget))
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                     name + " " + label->text().toUtf8());
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const bool laidOut = RectOf(*shown[i].first).intersects(RectOf(*shown[j].first));
            const bool now = shown[i].second->geometry().intersects(shown[j].second->geometry());
            QVERIFY2(!now || laidOut, (QByteArray(shown[i].first->Name.data()) + " over " +
                                       QByteArray(shown[j].first->Name.data())));
        }
}

QStringList MenuTexts(const QMenuBar* bar) {
    QStringList texts;
    for (const QAction* action : bar->actions()) {
        texts << action->text();
        if (const QMenu* menu = action->menu())
            for (const QAction* item : menu->actions()) {
                texts << item->text();
                if (const QMenu* sub = item->menu())
                    for (const QAction* subItem : sub->actions())
                        texts << subItem->text();
            }
    }
    return texts;
}
} // namespace

// Both windows in each language the game speaks: every caption whole, the
// windows widened where a caption needs it, and in the pseudo-language no
// word that did not come through the catalogue.
class LanguagesTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { words::UseLanguage("en"); }

    void captionsFitTheirControls_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"ru", "de", "fr", "es", "pt_BR", PseudoLanguage})
            QTest::newRow(language) << QString(language);
    }
    void captionsFitTheirControls() {
        QFETCH(QString, language);
        QVERIFY(words::UseLanguage(language.toStdString()));
        Windows w;
        CheckCaptionsFit(layout::MainControls, w.Form1.Client());
        CheckCaptionsFit(layout::InfoControls, w.Form2.Client());
        // The windows are as tall as laid out and at least as wide.
        QCOMPARE(w.Form1.height(), layout::MainContentHeight);
        QVERIFY(w.Form1.width() >= layout::MainContentWidth);
        QCOMPARE(w.Form2.height(), layout::InfoDialog.ClientHeight);
        QVERIFY(w.Form2.width() >= layout::InfoDialog.ClientWidth);
        QCOMPARE(w.Form2.Client()->width(), w.Form2.width());
    }

    void pseudoLanguageLeavesNoWordUntranslated() {
        QVERIFY(words::UseLanguage(PseudoLanguage));
        Windows w;
        QStringList texts = MenuTexts(w.Form1.menuBar());
        for (auto* area : {w.Form1.Client(), w.Form2.Client()}) {
            for (const auto* button : area->findChildren<QPushButton*>())
                texts << button->text();
            for (const auto* label : area->findChildren<QLabel*>())
                texts << label->text();
        }
        for (const QString& text : texts)
            QVERIFY2(Bracketed(text), text.toUtf8());
        // The rules, opened from the Info menu.
        w.Form1.findChild<QAction*>("Help1")->trigger();
        const auto* memo = w.Info<QPlainTextEdit>("Memo1");
        QTRY_VERIFY(!memo->toPlainText().isEmpty());
        QVERIFY2(Bracketed(memo->toPlainText().trimmed()), memo->toPlainText().left(80).toUtf8());
    }
};

int RunLanguagesTest(int argc, char** argv) {
    LanguagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguagesTest.moc"
