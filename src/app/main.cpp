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

// Start-up: the command line answered without a display where it asks for
// no game (help, version, a bad option), the application object on the
// display (one clear line where there is none), then the application title,
// the desktop entry and the icon that the desktop knows the program by, the
// main window (whose creation handler runs as it is built), the information
// dialog (visible from its creation), then the message loop, which shows the
// main window first.
int main(int argc, char** argv) {
    if (const auto status = tarvex::app::AnswerWithoutWindow(argc, argv))
        return *status;
    tarvex::app::DisplayWatch displayWatch;
    tarvex::app::Application app(argc, argv);
    displayWatch.Stop();
    return tarvex::app::RunGuarded(app, [&] {
        QGuiApplication::setApplicationDisplayName(
            tarvex::app::ToQString(tarvex::layout::ApplicationTitle));
        QGuiApplication::setDesktopFileName(QStringLiteral(TARVEX_APP_ID));
        QIcon icon;
        for (const int size : tarvex::app::WindowIconSizes)
            icon.addPixmap(QPixmap::fromImage(tarvex::app::IconImage(size)));
        QApplication::setWindowIcon(icon);
        MainWindow form1;
        InfoDialog form2(form1.TheGame());
        form1.SetInfoDialog(&form2);
        form1.show();
        return QApplication::exec();
    });
}
