#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""An X display of its own for every test and benchmark that needs one: Xvfb
on a display number it picks itself, openbox on it when a window manager is
wanted, and every process started on it ended again, in reverse order.

As a module:
    env = xsession.start_xvfb(window_manager=True)
    xsession.start([program], env)
    ...
    xsession.stop_all()

As a command, it runs COMMAND on such a display and ends the display with it,
passing on the command's exit status; the screen is 1024 x 768 unless
--screen gives another size:
    xsession.py [--window-manager] [--screen WxH] -- COMMAND [ARG...]
"""
import os
import signal
import subprocess
import sys
import time

started = []  # every process started here, ended in reverse order


def start(args, env=None, **kw):
    kw.setdefault("stdout", subprocess.DEVNULL)
    kw.setdefault("stderr", subprocess.DEVNULL)
    p = subprocess.Popen(args, env=env, **kw)
    started.append(p)
    return p


def stop_all():
    for p in reversed(started):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
    started.clear()


def run(args, env):
    return subprocess.run(args, env=env, check=True, capture_output=True, text=True).stdout


def wait_for_window_manager(env, timeout=10):
    """Returns once a window manager announces itself on the root window."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                             capture_output=True, text=True).stdout
        if "window id" in out:
            return
        time.sleep(0.1)
    raise RuntimeError("the window manager did not start")


def start_xvfb(window_manager=False, extra_args=(), screen="1024x768"):
    """Starts Xvfb on a display number it picks itself, with a screen of
    `screen` pixels, and openbox on it when `window_manager`; returns the
    environment for programs on it."""
    read_fd, write_fd = os.pipe()
    start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen + "x24", "-nolisten", "tcp",
           *extra_args], pass_fds=(write_fd,))
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    env = {k: v for k, v in os.environ.items()
           if k not in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY")}
    env["DISPLAY"] = ":" + number.decode().strip()
    # Qt wants a runtime directory of the user's own and says so on every start.
    env.setdefault("XDG_RUNTIME_DIR", "/tmp/runtime-" + str(os.getuid()))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    if window_manager:
        start(["openbox", "--sm-disable"], env)
        wait_for_window_manager(env)
    return env


def main(argv):
    window_manager = False
    screen = "1024x768"
    while argv[:1] in (["--window-manager"], ["--screen"]):
        if argv[0] == "--window-manager":
            window_manager, argv = True, argv[1:]
        elif len(argv) > 1:
            screen, argv = argv[1], argv[2:]
        else:
            break
    if len(argv) < 2 or argv[0] != "--":
        print("usage: xsession.py [--window-manager] [--screen WxH] -- COMMAND [ARG...]",
              file=sys.stderr)
        return 2

    def terminated(signum, _frame):
        raise SystemExit(128 + signum)

    signal.signal(signal.SIGTERM, terminated)
    signal.signal(signal.SIGHUP, terminated)
    try:
        env = start_xvfb(window_manager, screen=screen)
        command = subprocess.Popen(argv[1:], env=env)
        try:
            status = command.wait()
        except BaseException:
            command.terminate()
            command.wait()
            raise
        return status if status >= 0 else 128 - status
    finally:
        stop_all()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
