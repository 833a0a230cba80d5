#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A real screen reader for tests: what Orca says about a program, read from a
log, with the keyboard driven by xdotool.

Everything runs in a folder and on a display of its own, so that nothing of
the machine's own desktop is used or touched, as root in CI as well:

    Xvfb              a display of its own (-displayfd picks a free number)
    openbox           to activate windows, as a desktop would
    dbus-daemon       a private session bus
    at-spi-bus-launcher and at-spi2-registryd
                      the accessibility bus (at-spi2-core)
    speech-dispatcher with one output module, a generic one whose command
                      appends each utterance to spoken.log, one line each
    orca              Debian's Orca with HOME and a settings folder of its
                      own, default settings, speaking through
                      speech-dispatcher

Orca is ready once it has said "Screen reader on."; the program under test
then starts like any program on that desktop (accessibility switched on by
Orca through the bus, as for a user). At the end every process is ended, in
reverse order, and any process that still carries this session's mark in its
environment (a daemon started on demand) is ended too.

As a module, with one session at a time:

    import orca_session as orca
    orca.start(["build/src/app/tarvex"], ready=r"Tarvex")
    mark = orca.mark()
    orca.keys("Tab")
    orca.wait_for_speech(r"Exit push button", since=mark)
    print(orca.spoken_since(mark))
    orca.stop()

or with a Session object (a context manager) for more than one at a time.

spoken.log has an utterance when speech-dispatcher starts to speak it. By
default each is over at once, so every utterance Orca sends is logged. With
speech_seconds each lasts that long, as with a real voice: what Orca cuts
short (it stops speech at each key press) is then missing from finished.log,
and what was still waiting in speech-dispatcher's queue is not spoken at all.

As a command, for trying things out: it starts PROGRAM, sends each --keys
argument (xdotool key names, separated by spaces) after a quiet moment, and
prints what Orca said; --debug keeps Orca's own debug log, --keep the folder.

    orca_session.py [--keys "Tab Tab"]... [--debug] [--keep] -- PROGRAM [ARG...]

Only Debian's own Python has pyatspi and gi; this module itself needs only the
standard library.
"""
import atexit
import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

MARK_VARIABLE = "ORCA_SESSION_MARK"


class HarnessError(RuntimeError):
    pass


_libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1


def _end_with_parent():
    """In each child before it runs: SIGTERM when this process ends, even by
    SIGKILL (a test runner's time-out), so that no desktop is left behind."""
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)


_running = set()  # sessions to stop when the interpreter exits


def _wait(condition, timeout, what, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise HarnessError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(interval)


# Runs Debian's /usr/bin/orca as it is, save its refusal to start while another
# Orca of the same user runs (it looks for any process named "orca"): each
# session is a desktop of its own, and tests may run side by side.
ORCA_LAUNCHER = r"""
import sys
path = "/usr/bin/orca"
code = compile(open(path, encoding="utf-8").read(), path, "exec")
scope = {"__name__": "orca_launcher", "__file__": path}
exec(code, scope)
scope["otherOrcas"] = lambda: []
sys.argv[0] = path
sys.exit(scope["main"]())
"""

# The output module: a command that appends the utterance, on one line, to the
# log. speech-dispatcher puts the text, its quotes escaped, for $DATA.
SPEAK_SCRIPT = """#!/bin/sh
printf '%s\\n' "$(printf '%s' "$1" | tr '\\n\\r' '  ')" >> "$0.log"
"""
# With a length for each utterance: it ends here unless speech is stopped.
FINISHED_SCRIPT = """sleep %s
printf '%%s\\n' "$(printf '%%s' "$1" | tr '\\n\\r' '  ')" >> "%s"
"""


class Session:
    """One desktop with Orca on it. `start()` brings it up, `launch()` starts
    the program under test, `stop()` ends everything."""

    def __init__(self, debug=False, keep=False, screen="1024x768", speech_seconds=0.0):
        self.debug = debug  # Orca's own debug log in orca-debug.log
        self.keep = keep  # keep the folder after stop()
        self.screen = screen
        # How long each utterance "lasts" after it is logged: 0 speaks at once;
        # more lets Orca's interruptions cut speech, as with a real voice, and
        # a finished utterance is then also logged in finished.log.
        self.speech_seconds = speech_seconds
        self.dir = None
        self.env = None
        self.processes = []  # (name, Popen), ended in reverse order
        self.program = None

    # -- the desktop -------------------------------------------------------

    def start(self):
        _running.add(self)
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def _start(self):
        self.dir = tempfile.mkdtemp(prefix="orca-session-")
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "runtime")
        for d in (home, runtime, os.path.join(self.dir, "orca-prefs")):
            os.makedirs(d, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "AT_SPI", "QT_", "SPEECHD_", "XDG_", "GTK_",
                                    "GNOME_", "WAYLAND", "SESSION_MANAGER"))
               and k not in ("DISPLAY", "XAUTHORITY", "NO_AT_BRIDGE", "GSETTINGS_BACKEND")}
        env.update({
            MARK_VARIABLE: self.dir,
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_CURRENT_DESKTOP": "openbox",
            "XDG_SESSION_TYPE": "x11",
            # Orca's GNOME settings (is a screen reader wanted, and so on) at
            # their defaults, without a dconf service to write them.
            "GSETTINGS_BACKEND": "memory",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        })
        self.env = env

        # The display, and a window manager on it.
        read_fd, write_fd = os.pipe()
        self._spawn("Xvfb", ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                             self.screen + "x24", "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_fd,))
        os.close(write_fd)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_fd, 16)
            if not chunk:
                os.close(read_fd)
                raise HarnessError("Xvfb did not start")
            number += chunk
        os.close(read_fd)
        env["DISPLAY"] = ":" + number.decode().strip()
        self._spawn("openbox", ["openbox", "--sm-disable"])
        _wait(lambda: "window id" in self._output(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
              10, "openbox")

        # The session bus, and the accessibility bus announced on it.
        read_fd, write_fd = os.pipe()
        self._spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                    "--address=unix:path=" + os.path.join(runtime, "bus"),
                                    "--print-address=%d" % write_fd], pass_fds=(write_fd,))
        os.close(write_fd)
        with os.fdopen(read_fd, "rb") as pipe:
            address = pipe.readline().decode().strip()
        if not address:
            raise HarnessError("dbus-daemon did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        self._spawn("at-spi-bus-launcher",
                    ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        _wait(lambda: "org.a11y.Bus" in self._bus_names(), 10, "the accessibility bus launcher")
        a11y_address = _wait(self._a11y_address, 10, "the accessibility bus")
        self._spawn("at-spi2-registryd", ["/usr/libexec/at-spi2-registryd"],
                    env=dict(env, AT_SPI_BUS_ADDRESS=a11y_address))
        _wait(lambda: "org.a11y.atspi.Registry" in self._a11y_names(a11y_address), 10,
              "at-spi2-registryd")

        # Speech into a log.
        self._start_speech()

        # Orca, in a home and a settings folder of its own, with Debian's own
        # Python, which has its modules.
        orca = ["/usr/bin/python3", "-c", ORCA_LAUNCHER,
                "--user-prefs", os.path.join(self.dir, "orca-prefs")]
        if self.debug:
            orca += ["--debug-file", os.path.join(self.dir, "orca-debug.log")]
        self._spawn("orca", orca, log="orca.out")
        self.wait_for_speech(r"^Screen reader on\.", timeout=60, since=0)

    def _start_speech(self):
        conf = os.path.join(self.dir, "speechd")
        os.makedirs(os.path.join(conf, "modules"))
        speak = os.path.join(self.dir, "spoken")
        with open(speak, "w") as f:
            f.write(SPEAK_SCRIPT)
            if self.speech_seconds > 0:
                f.write(FINISHED_SCRIPT % (self.speech_seconds,
                                           os.path.join(self.dir, "finished.log")))
        os.chmod(speak, 0o755)
        self.log = speak + ".log"
        open(self.log, "w").close()
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            # The module opens an audio output it never plays to: libao's
            # opens without a sound device (Pulse and ALSA fail without one).
            f.write('LogLevel 3\nLogDir "%s"\nAudioOutputMethod "libao"\n'
                    'AddModule "log" "sd_generic" "log.conf"\n'
                    'DefaultModule log\nDefaultLanguage "en"\n' % self.dir)
        with open(os.path.join(conf, "modules", "log.conf"), "w") as f:
            # One call for a whole utterance: no splitting into sentences
            # (the delimiter is a character no text has).
            f.write('GenericExecuteSynth "%s \\\'$DATA\\\'"\n' % speak)
            f.write('GenericMaxChunkLength 1000000\n')
            f.write('GenericDelimiters "\x1f"\n')
            # The text goes to the log in UTF-8 whatever its language (the
            # module's default for a language it is not told of is Latin-1,
            # which has no "„" and writes "ä" as a byte no UTF-8 reader reads).
            for language in ("en", "de", "fr", "es", "ru", "pt"):
                f.write('GenericLanguage "%s" "%s" "utf-8"\n' % (language, language))
            f.write('AddVoice "en" "MALE1" "default"\n')
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speechd.sock")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self._spawn("speech-dispatcher",
                    ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", conf,
                     "--communication-method", "unix_socket", "--socket-path", socket,
                     "--log-dir", self.dir], log="speech-dispatcher.out")
        _wait(lambda: os.path.exists(socket), 10, "speech-dispatcher")

    def _spawn(self, name, args, env=None, log=None, **kw):
        out = subprocess.DEVNULL
        if log is not None:
            out = open(os.path.join(self.dir, log), "wb")
        try:
            p = subprocess.Popen(args, env=env or self.env, stdin=subprocess.DEVNULL, stdout=out,
                                 stderr=subprocess.STDOUT if log else subprocess.DEVNULL,
                                 preexec_fn=_end_with_parent, **kw)
        finally:
            if log is not None:
                out.close()
        self.processes.append((name, p))
        return p

    def _output(self, args, env=None):
        return subprocess.run(args, env=env or self.env, capture_output=True, text=True,
                              stdin=subprocess.DEVNULL).stdout

    def _bus_names(self, address=None):
        env = dict(self.env)
        if address:
            env["DBUS_SESSION_BUS_ADDRESS"] = address
        return self._output(["dbus-send", "--session", "--print-reply",
                             "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus.ListNames"], env)

    def _a11y_names(self, address):
        return self._bus_names(address)

    def _a11y_address(self):
        out = self._output(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"])
        found = re.search(r'string "([^"]+)"', out)
        return found.group(1) if found else None

    # -- the program under test -------------------------------------------

    def launch(self, args, ready=None, timeout=30, env=None):
        """Starts the program under test on the desktop; with `ready` (a
        regular expression), returns once Orca has said something that
        matches it, such as the window's title, and is then ready for keys.
        `env` adds or changes variables for the program alone."""
        mark = self.mark()
        program_env = dict(self.env)
        program_env.update(env or {})
        self.program = self._spawn("program", list(args), env=program_env, log="program.out")
        if ready is not None:
            try:
                self.wait_for_speech(ready, timeout=timeout, since=mark)
            except HarnessError:
                if self.program.poll() is not None:
                    raise HarnessError("the program ended with status %d: %s" % (
                        self.program.returncode, self.program_output()[-2000:]))
                raise
        return self.program

    def program_output(self):
        try:
            with open(os.path.join(self.dir, "program.out"), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def keys(self, *names, delay_ms=30):
        """Presses and releases keys, given as xdotool names ("Tab",
        "shift+Tab", "Down", "space", "alt+g"), on the focused window."""
        if not names:
            return
        subprocess.run(["xdotool", "key", "--delay", str(delay_ms), *names], env=self.env,
                       check=True, stdin=subprocess.DEVNULL)

    # -- what was said -----------------------------------------------------

    def spoken(self):
        """Every utterance so far, oldest first."""
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f]

    def mark(self):
        """A point in the speech: spoken_since(mark) is what came after it."""
        return len(self.spoken())

    def spoken_since(self, mark):
        return self.spoken()[mark:]

    def wait_for_speech(self, pattern, timeout=10, since=None):
        """Waits until an utterance said after `since` (a mark; by default
        the speech so far is skipped) matches the regular expression, and
        returns that utterance."""
        regex = re.compile(pattern)
        if since is None:
            since = self.mark()

        def heard():
            return next((line for line in self.spoken_since(since) if regex.search(line)), None)
        try:
            return _wait(heard, timeout, "Orca to say %r" % pattern)
        except HarnessError as e:
            raise HarnessError("%s; it said since: %r" % (e, self.spoken_since(since))) from None

    def wait_for_quiet(self, seconds=0.5, timeout=10):
        """Waits until Orca has said nothing for `seconds`."""
        deadline = time.monotonic() + timeout
        count, since = self.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.mark()
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return
        raise HarnessError("Orca did not fall quiet within %.0f s" % timeout)

    def debug_log(self):
        path = os.path.join(self.dir, "orca-debug.log")
        if not os.path.exists(path):
            return ""
        with open(path, errors="replace") as f:
            return f.read()

    # -- the end -----------------------------------------------------------

    def stop(self):
        """Ends the program, Orca and the desktop, and removes the folder
        (unless `keep`)."""
        _running.discard(self)
        for name, p in reversed(self.processes):
            if p.poll() is None:
                try:
                    p.terminate()
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        self.processes.clear()
        if self.dir is not None:
            _end_marked(self.dir)
            if not self.keep:
                shutil.rmtree(self.dir, ignore_errors=True)
            self.dir = None if not self.keep else self.dir

    def __enter__(self):
        return self.start()

    def __exit__(self, kind, value, traceback):
        if kind is not None and self.dir is not None:
            self.report(sys.stderr)
        self.stop()
        return False

    def report(self, out):
        """Writes what was said, and what Orca and the program printed, for a
        failed test."""
        out.write("---- Orca said:\n")
        try:
            for line in self.spoken():
                out.write("  %s\n" % line)
        except (OSError, AttributeError):
            pass
        for name in ("orca.out", "program.out"):
            try:
                with open(os.path.join(self.dir, name), errors="replace") as f:
                    text = f.read()[-3000:]
            except OSError:
                continue
            if text.strip():
                out.write("---- %s:\n%s\n" % (name, text))
        if self.keep:
            out.write("---- the session's folder: %s\n" % self.dir)
        out.flush()


@atexit.register
def _stop_running():
    for s in list(_running):
        s.stop()


def _marked_processes(mark):
    """The processes whose environment carries this session's mark: what the
    buses started on demand, or what a program left behind."""
    needle = ("%s=%s\0" % (MARK_VARIABLE, mark)).encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as f:
                if needle in f.read() + b"\0":
                    found.append(int(entry))
        except OSError:
            pass
    return found


def _end_marked(mark, timeout=5):
    pids = _marked_processes(mark)
    for pid in pids:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + timeout
    while pids and time.monotonic() < deadline:
        time.sleep(0.05)
        pids = [pid for pid in pids if _alive(pid)]
    for pid in pids:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def _alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split(") ")[-1][:1] != "Z"
    except OSError:
        return False


# -- one session for the module-level functions ---------------------------

_session = None


def start(program=None, ready=None, timeout=30, **options):
    """Starts the desktop with Orca and, when given, the program under test
    (a list of arguments), waiting for Orca to say `ready`."""
    global _session
    if _session is not None:
        raise HarnessError("a session is running already")
    _session = Session(**options).start()
    if program is not None:
        try:
            _session.launch(program, ready=ready, timeout=timeout)
        except BaseException:
            stop()
            raise
    return _session


def session():
    if _session is None:
        raise HarnessError("no session: call start() first")
    return _session


def keys(*names, **kw):
    session().keys(*names, **kw)


def mark():
    return session().mark()


def spoken():
    return session().spoken()


def spoken_since(mark_):
    return session().spoken_since(mark_)


def wait_for_speech(pattern, timeout=10, since=None):
    return session().wait_for_speech(pattern, timeout=timeout, since=since)


def wait_for_quiet(seconds=0.5, timeout=10):
    session().wait_for_quiet(seconds, timeout)


def stop():
    global _session
    if _session is not None:
        s, _session = _session, None
        s.stop()


def main(argv):
    import argparse
    parser = argparse.ArgumentParser(description="What Orca says about a program.")
    parser.add_argument("--keys", action="append", default=[],
                        help="xdotool key names separated by spaces; one --keys a step")
    parser.add_argument("--ready", default=None,
                        help="a regular expression Orca says once the program is up")
    parser.add_argument("--quiet", type=float, default=1.0,
                        help="seconds of silence awaited before each step and the end")
    parser.add_argument("--speech-seconds", type=float, default=0.0)
    parser.add_argument("--debug", action="store_true", help="keep Orca's debug log")
    parser.add_argument("--keep", action="store_true", help="keep the session's folder")
    parser.add_argument("program", nargs=argparse.REMAINDER)
    args = parser.parse_args(argv)
    program = args.program[1:] if args.program[:1] == ["--"] else args.program
    if not program:
        parser.error("no program")
    s = Session(debug=args.debug, keep=args.keep or args.debug,
                speech_seconds=args.speech_seconds)
    with s:
        s.launch(program, ready=args.ready)
        s.wait_for_quiet(args.quiet, timeout=60)
        for step in args.keys:
            print("## keys: %s" % step, flush=True)
            before = s.mark()
            s.keys(*step.split())
            s.wait_for_quiet(args.quiet, timeout=60)
            for line in s.spoken_since(before):
                print(line, flush=True)
        print("## all:")
        for line in s.spoken():
            print(line)
        if s.keep:
            print("## folder: %s" % s.dir)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
