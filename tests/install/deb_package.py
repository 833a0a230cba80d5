#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the .deb with cpack, installs it on this machine with dpkg, finds the
desktop entry and the icon by their id in the standard places, starts the
installed program from the entry's Exec line under Xvfb until its window
maps with the icon at the sizes the window carries, and removes the package again, leaving the
machine as it was.

Needs root: exits with 77 (skipped) otherwise. Refuses to run when the
package or any of its files is already on the machine.

usage: deb_package.py BUILD_DIR APP_ID WORK_DIR, with TARVEX_TITLE (the main window's title)
from the build in the environment
"""
import glob
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(HERE, "..", "support")]
import desktop_lookup  # noqa: E402
import xsession  # noqa: E402

PACKAGE = "tarvex"
SKIP = 77
# Debian's PATH for users, from /etc/profile: games are in /usr/games.
USER_PATH = "/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games"


def run(args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kw).stdout


def package_status():
    """dpkg's status of the package: "installed", "not-installed", "config-files", ..."""
    r = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", PACKAGE],
                       capture_output=True, text=True)
    return r.stdout.strip() if r.returncode == 0 and r.stdout.strip() else "not-installed"


def make_deb(build, work):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    run(["cpack", "-G", "DEB", "-B", work, "--config", os.path.join(build, "CPackConfig.cmake")])
    debs = glob.glob(os.path.join(work, "*.deb"))
    assert len(debs) == 1, debs
    return debs[0]


def start_installed_program(command):
    """Runs the program under Xvfb until its main window maps, then ends it."""
    try:
        env = xsession.start_xvfb()
        program = xsession.start(command, env, stderr=subprocess.PIPE, text=True)
        title = "^" + os.environ["TARVEX_TITLE"] + "$"
        windows = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
                      env=env, timeout=30).split()
        assert windows, "no window of the installed program mapped"
        assert program.poll() is None, program.stderr.read()
        icons = run(["xprop", "-len", "1000000", "-id", windows[0], "_NET_WM_ICON"], env=env)
        for size in desktop_lookup.WINDOW_ICON_SIZES:
            assert f"Icon ({size} x {size})" in icons, f"the window has no {size} x {size} icon"
        print(f"{command[0]} mapped window {windows[0]} under {env['DISPLAY']}")
    finally:
        xsession.stop_all()


def main():
    build, app_id, work = sys.argv[1:4]
    if os.geteuid() != 0:
        print("install.deb skipped: installing a package needs root (CI runs as root)")
        return SKIP
    deb = make_deb(build, work)
    files = [line.split(None, 5)[-1].lstrip(".") for line in
             run(["dpkg-deb", "--contents", deb]).splitlines() if not line.endswith("/")]
    depends = run(["dpkg-deb", "--field", deb, "Depends"]).strip()
    print(f"{os.path.basename(deb)}\nDepends: {depends}\nFiles: {' '.join(files)}")
    assert "libqt6widgets6" in depends and "libc6" in depends, depends
    assert f"/usr/share/applications/{app_id}.desktop" in files, files

    assert package_status() == "not-installed", f"{PACKAGE} is already installed"
    present = [f for f in files if os.path.lexists(f)]
    assert not present, f"files of the package are already on the machine: {present}"

    try:
        run(["dpkg", "-i", deb])
        assert package_status() == "installed", package_status()
        command = desktop_lookup.check_entry(app_id, desktop_lookup.STANDARD_DATA_DIRS, USER_PATH)
        assert command == ["/usr/games/tarvex"], command
        run(["desktop-file-validate", f"/usr/share/applications/{app_id}.desktop"])
        run(["appstreamcli", "validate", "--no-net", f"/usr/share/metainfo/{app_id}.metainfo.xml"])
        run(["man", "--where", "6", "tarvex"])
        start_installed_program(command)
    finally:
        removed = subprocess.run(["dpkg", "-r", PACKAGE], capture_output=True, text=True)
        print(removed.stdout + removed.stderr)

    assert package_status() == "not-installed", package_status()
    left = [f for f in files if os.path.lexists(f)]
    assert not left, f"files left after removing the package: {left}"
    print("installed, started and removed cleanly")
    return 0


if __name__ == "__main__":
    sys.exit(main())
