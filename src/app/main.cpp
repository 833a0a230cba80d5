#include "Application.h"
#include "Fonts.h"
#include "Gm1.h"
#include "Gm2.h"
#include "Pixmaps.h"
#include "layout/MainWindowLayout.h"
#include "pictures/Pictures.h"

#include <QIcon>
#include <QPixmap>

// Start-up: the application title, the main window (whose creation handler
// runs as it is built), the information dialog (visible from its creation),
// then the message loop, which shows the main window first.
int main(int argc, char** argv) {
    tarvex::app::Application app(argc, argv);
    return tarvex::app::RunGuarded(app, [&] {
        QGuiApplication::setApplicationDisplayName(
            tarvex::app::ToQString(tarvex::layout::ApplicationTitle));
        QApplication::setWindowIcon(
            QIcon(QPixmap::fromImage(tarvex::app::ToImage(tarvex::pictures::IconPicture()))));
        TForm1 form1;
        TForm2 form2(form1.TheGame());
        form1.SetInfoDialog(&form2);
        form1.show();
        return QApplication::exec();
    });
}
