#include "Application.h"
#include "Fonts.h"
#include "Gm1.h"
#include "Gm2.h"
#include "Pixmaps.h"
#include "layout/MainWindowLayout.h"

#include <QIcon>
#include <QPixmap>

// Start-up: the application title, the desktop entry and the icon that the
// desktop knows the program by, the main window (whose creation handler runs
// as it is built), the information dialog (visible from its creation), then
// the message loop, which shows the main window first.
int main(int argc, char** argv) {
    tarvex::app::Application app(argc, argv);
    return tarvex::app::RunGuarded(app, [&] {
        QGuiApplication::setApplicationDisplayName(
            tarvex::app::ToQString(tarvex::layout::ApplicationTitle));
        QGuiApplication::setDesktopFileName(QStringLiteral(TARVEX_APP_ID));
        QIcon icon;
        for (const int size : tarvex::app::WindowIconSizes)
            icon.addPixmap(QPixmap::fromImage(tarvex::app::IconImage(size)));
        QApplication::setWindowIcon(icon);
        TForm1 form1;
        TForm2 form2(form1.TheGame());
        form1.SetInfoDialog(&form2);
        form1.show();
        return QApplication::exec();
    });
}
