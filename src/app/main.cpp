// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "CommandLine.h"
#include "DisplayWatch.h"
#include "Fonts.h"
#include "InfoDialog.h"
#include "MainWindow.h"
#include "Pixmaps.h"
#include "layout/MainWindowLayout.h"

#include <QIcon>
#include <QPixmap>

#include <memory>

// Start-up: the command line answered without a display where it asks for
// no game (help, version, a bad option), the application object on the
// display (one clear line where there is none), then the application title,
// the desktop entry and the icon that the desktop knows the program by, the
// main window (whose creation handler runs as it is built), then the message
// loop, which shows the main window first. The information dialog is built
// right after the main window's first paint: built before it, it would only
// delay the board, and the first activation hides it anyway.
int main(int argc, char** argv) {
    if (const auto status = tarvex::app::AnswerWithoutWindow(argc, argv))
        return *status;
    tarvex::app::UsePlayersLanguage(argc, argv);
    tarvex::app::DisplayWatch displayWatch;
    tarvex::app::Application app(argc, argv);
    displayWatch.Stop();
    tarvex::app::UseQtWordsOfPlayersLanguage(app);
    return tarvex::app::RunGuarded(app, [&] {
        QGuiApplication::setApplicationDisplayName(
            tarvex::app::ToQString(tarvex::layout::ApplicationTitle));
        QGuiApplication::setDesktopFileName(QStringLiteral(TARVEX_APP_ID));
        QIcon icon;
        for (const int size : tarvex::app::WindowIconSizes)
            icon.addPixmap(QPixmap::fromImage(tarvex::app::IconImage(size)));
        QApplication::setWindowIcon(icon);
        MainWindow form1;
        std::unique_ptr<InfoDialog> form2;
        form1.BuildInfoDialogLater([&] {
            form2 = std::make_unique<InfoDialog>(form1.TheGame());
            return form2.get();
        });
        form1.show();
        return QApplication::exec();
    });
}
