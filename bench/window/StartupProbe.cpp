// SPDX-License-Identifier: GPL-3.0-or-later
// Times one start of a window program from exec to its main window mapped and
// first painted, then reads its resident memory once settled.
//
// It waits on X events, never polls the screen: before the program starts it
// asks for the creation of every top-level window (SubstructureNotify on the
// root); on a creation it asks for that window's map (StructureNotify) and
// watches its content with a DAMAGE object. "Mapped" is the MapNotify of the
// window whose title is TITLE and whose width is WIDTH (the program may map
// other windows of the same title); "first painted" is the first damage to that
// window after it was mapped, that is the moment the program's first frame
// reached the window. The program itself is not changed in any way.
//
// usage: startup-probe TITLE WIDTH SETTLE_MS PROGRAM [ARGS...]
// prints: {"map_ms": M, "paint_ms": P, "rss_kib": R}

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Windows may vanish between their creation and our requests about them.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::string TitleOf(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &left, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return title;
}

int WidthOf(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 ? attributes.width : -1;
}

long ResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Resident memory once it no longer changes: sampled every 100 ms after
// `settleMs`, until two samples agree (at most two seconds more).
long SettledResidentKib(pid_t pid, int settleMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    long last = ResidentKib(pid);
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long now = ResidentKib(pid);
        if (now == last)
            break;
        last = now;
    }
    return last;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: startup-probe TITLE WIDTH SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    const int width = std::atoi(argv[2]);
    const int settleMs = std::atoi(argv[3]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup-probe: no X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup-probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[4], argv + 4);
        std::perror("startup-probe: exec");
        _exit(127);
    }

    std::set<Window> watched;
    Window main = None;
    double mapMs = -1;
    double paintMs = -1;
    pollfd fd{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
    while (paintMs < 0 && MsSince(start) < 30000) {
        if (XPending(display) == 0) {
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            const Window w = event.xcreatewindow.window;
            XSelectInput(display, w, StructureNotifyMask);
            XDamageCreate(display, w, XDamageReportNonEmpty);
            watched.insert(w);
        } else if (event.type == MapNotify && main == None &&
                   watched.count(event.xmap.window) != 0 &&
                   TitleOf(display, event.xmap.window) == title &&
                   WidthOf(display, event.xmap.window) == width) {
            main = event.xmap.window;
            mapMs = MsSince(start);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (main != None && damage.drawable == main)
                paintMs = MsSince(start);
            XDamageSubtract(display, damage.damage, None, None);
        }
    }

    int code = 0;
    long rss = -1;
    if (paintMs < 0) {
        std::fprintf(stderr, "startup-probe: no window \"%s\" was mapped and painted\n",
                     title.c_str());
        code = 1;
    } else {
        rss = SettledResidentKib(pid, settleMs);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("{\"map_ms\": %.3f, \"paint_ms\": %.3f, \"rss_kib\": %ld}\n", mapMs, paintMs, rss);
    XCloseDisplay(display);
    return code;
}
