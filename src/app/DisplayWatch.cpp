// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayWatch.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace tarvex::app {

namespace {

// Points descriptor 2 at a temporary file while Qt starts, so that a fatal Qt message can be
// replaced by one plain line on the real standard error. The constructor swaps the descriptor and
// installs Watch as the message handler; on a fatal message Watch asks Cause for the reason, which
// may search the text held so far. Stop undoes both steps and replays that text. The variables
// here belong to the whole process, so two watches must not be on at once.
QtMessageHandler PreviousHandler = nullptr;
int RealStderr = -1;       // standard error while the watch holds it back
std::FILE* Held = nullptr; // what was written to standard error meanwhile

// Held and descriptor 2 share one file offset after dup2, so the rewind moves both, and reading to
// the end puts later writes after the existing text again.
QByteArray HeldText() {
    std::fflush(stderr);
    QByteArray text;
    std::rewind(Held);
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, Held)) > 0;)
        text.append(chunk, static_cast<qsizetype>(n));
    return text;
}

QString Cause() {
    const QByteArray x = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (x.isEmpty() && wayland.isEmpty())
        return QStringLiteral("no display to open the window on: neither DISPLAY nor "
                              "WAYLAND_DISPLAY is set; start the game in a desktop session, "
                              "or set DISPLAY to a running X server");
    if (!x.isEmpty() && HeldText().contains("could not connect to display"))
        return QStringLiteral("cannot open a window on the X display %1: no X server is "
                              "running there or it refused the connection; check DISPLAY, "
                              "and XAUTHORITY for the server's permission")
            .arg(QString::fromLocal8Bit(x));
    // With DISPLAY empty, WAYLAND_DISPLAY must be set here, as the first test has returned
    // otherwise: wayland-0 alone ends in this message.
    if (x.isEmpty())
        return QStringLiteral("cannot open a window on the Wayland display %1 and DISPLAY is not "
                              "set; set DISPLAY to an X server, or install Qt's Wayland "
                              "platform (qt6-wayland)")
            .arg(QString::fromLocal8Bit(wayland));
    return QStringLiteral("cannot open a window: no Qt platform could be started; check "
                          "QT_QPA_PLATFORM, or install Qt's platforms (qt6-qpa-plugins)");
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (PreviousHandler)
            PreviousHandler(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        return;
    }
    const QByteArray line = "tarvex: " + Cause().toUtf8() + '\n';
    // Descriptor 2 still leads to the temporary file, so the line goes to the saved descriptor
    // instead.
    const ssize_t written = write(RealStderr, line.constData(), static_cast<size_t>(line.size()));
    static_cast<void>(written); // nothing more to tell where that fails
    // Returning would let Qt abort; _Exit ends the process at once, without exit handlers or
    // static destructors.
    std::_Exit(1);
}

} // namespace

DisplayWatch::DisplayWatch() {
    std::fflush(stderr);
    Held = std::tmpfile();
    RealStderr = dup(STDERR_FILENO);
    if (!Held || RealStderr < 0 || dup2(fileno(Held), STDERR_FILENO) < 0) {
        Watching = false; // a full disk: Qt's own words then
        return;
    }
    PreviousHandler = qInstallMessageHandler(Watch);
}

void DisplayWatch::Stop() {
    if (!Watching)
        return;
    // Cleared first, so that the destructor's call after an explicit Stop does not close Held a
    // second time.
    Watching = false;
    qInstallMessageHandler(PreviousHandler);
    const QByteArray held = HeldText();
    dup2(RealStderr, STDERR_FILENO);
    close(RealStderr);
    std::fclose(Held);
    std::fwrite(held.constData(), 1, static_cast<size_t>(held.size()), stderr);
}

} // namespace tarvex::app
