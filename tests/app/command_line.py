#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tarvex as a command: --help, --version and a bad argument answered without
a display or a window, and one clear line with the exit status 1 where no
display can be reached: none named, no X server at the named one, and an X
server that refuses the connection.

usage: command_line.py TARVEX, with TARVEX_TITLE (the name and version) from the build
in the environment
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import xsession  # noqa: E402

TARVEX = sys.argv[1]
VERSION_LINE = os.environ["TARVEX_TITLE"] + "\n"
NO_DISPLAY = {k: v for k, v in os.environ.items()
              if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY")}
DESCRIPTION = "A race of knights on a 10 x 10 board"

# arguments, exit status, what standard output holds, what the one line on
# standard error starts with (None: nothing on standard error)
ANSWERED = [
    (["--version"], 0, [VERSION_LINE], None),
    (["-v"], 0, [VERSION_LINE], None),
    (["--help"], 0, ["Usage: ", DESCRIPTION, "-h, --help", "-v, --version", "--help-all"], None),
    (["-h", "-reverse"], 0, ["Usage: "], None),
    (["--help-all"], 0, ["Usage: ", "--platform", "--qwindowgeometry"], None),
    (["-reverse", "--version"], 0, [VERSION_LINE], None),
    (["--bogus"], 2, [], "tarvex: Unknown option 'bogus'. See 'tarvex --help'."),
    (["--help", "--bogus"], 2, [], "tarvex: Unknown option 'bogus'."),
    (["-platform", "xcb", "-x"], 2, [], "tarvex: Unknown option 'x'."),
    (["game.txt"], 2, [], "tarvex: Unexpected argument 'game.txt'"),
]


def run(args, env, timeout=30):
    return subprocess.run([TARVEX] + args, env=env, capture_output=True, text=True,
                          timeout=timeout)


def check(result, status, stdout, stderr_start, what):
    assert result.returncode == status, (what, result.returncode, result.stdout, result.stderr)
    for text in stdout:
        assert text in result.stdout, (what, text, result.stdout)
    if not stdout:
        assert result.stdout == "", (what, result.stdout)
    if stderr_start is None:
        assert result.stderr == "", (what, result.stderr)
    else:
        lines = result.stderr.splitlines()
        assert len(lines) == 1 and lines[0].startswith(stderr_start), (what, result.stderr)
    print(f"ok: {what}: {result.returncode} {(result.stderr or result.stdout).splitlines()[0]}")


def free_display():
    number = 90
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def refusing_xvfb(cookie_dir):
    """An Xvfb that admits only the holders of a cookie nobody else has."""
    cookie = os.path.join(cookie_dir, "cookie")
    key = subprocess.run(["mcookie"], capture_output=True, text=True, check=True).stdout.strip()
    subprocess.run(["xauth", "-f", cookie, "add", ":0", ".", key], check=True,
                   capture_output=True)
    return xsession.start_xvfb(extra_args=["-auth", cookie])["DISPLAY"], cookie


def main():
    for args, status, stdout, stderr_start in ANSWERED:
        check(run(args, NO_DISPLAY), status, stdout, stderr_start, f"{args} without a display")

    check(run([], NO_DISPLAY), 1, [], "tarvex: no display to open the window on: neither "
          "DISPLAY nor WAYLAND_DISPLAY is set", "no display named")
    display = free_display()
    check(run([], dict(NO_DISPLAY, DISPLAY=display)), 1, [],
          f"tarvex: cannot open a window on the X display {display}: no X server", "no X server")

    with tempfile.TemporaryDirectory() as home:
        try:
            display, cookie = refusing_xvfb(home)
            check(run([], dict(NO_DISPLAY, DISPLAY=display, HOME=home)), 1, [],
                  f"tarvex: cannot open a window on the X display {display}:",
                  "an X server that refuses")
            # With the cookie, a bad option still opens no window: the program
            # ends at once instead of running its message loop.
            check(run(["--bogus"], dict(NO_DISPLAY, DISPLAY=display, XAUTHORITY=cookie),
                      timeout=10), 2, [], "tarvex: Unknown option 'bogus'.",
                  "--bogus with a display")
        finally:
            xsession.stop_all()
    print("the command line behaves")


if __name__ == "__main__":
    main()
