// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon into a hicolor icon theme tree at every size it is
// made in: DIR/<size>x<size>/apps/ID.png.
//
// usage: tarvex-icons DIR ID

#include "Pixmaps.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarvex-icons DIR ID\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (const int size : tarvex::app::IconSizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, id);
        if (!QDir().mkpath(dir) || !tarvex::app::IconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "tarvex-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
