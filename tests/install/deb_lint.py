#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the .deb with cpack and checks it as a distribution would: the
program under /usr/games, the manual page, the copyright file and the
changelog in their places, the dependencies the window needs, and lintian
reporting no error, no warning and no hardening missing from the program.

usage: deb_lint.py BUILD_DIR APP_ID WORK_DIR
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from deb_package import make_deb, run  # noqa: E402

BUILD, APP_ID, WORK = sys.argv[1:4]

FILES = {
    "/usr/games/tarvex",
    f"/usr/share/applications/{APP_ID}.desktop",
    f"/usr/share/metainfo/{APP_ID}.metainfo.xml",
    "/usr/share/man/man6/tarvex.6.gz",
    "/usr/share/doc/tarvex/copyright",
    "/usr/share/doc/tarvex/changelog.gz",
} | {f"/usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in (32, 64, 128, 256)}
# the shared libraries' packages, the layout's font and Qt's platforms
DEPENDS = {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "fonts-liberation",
           "qt6-qpa-plugins"}


def main():
    deb = make_deb(BUILD, WORK)
    files = {line.split(None, 5)[-1].lstrip(".") for line in
             run(["dpkg-deb", "--contents", deb]).splitlines() if not line.endswith("/")}
    assert files == FILES, f"unexpected: {files - FILES}, missing: {FILES - files}"
    depends = {d.split()[0] for d in run(["dpkg-deb", "--field", deb, "Depends"]).split(",")}
    assert DEPENDS <= depends, f"Depends lacks {DEPENDS - depends}"
    assert run(["dpkg-deb", "--field", deb, "Section"]).strip() == "games"

    lintian = ["lintian", "--display-info"] + (["--allow-root"] if os.geteuid() == 0 else [])
    result = subprocess.run(lintian + [deb], capture_output=True, text=True)
    print(f"lintian {os.path.basename(deb)}:\n{result.stdout}{result.stderr}")
    tags = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
    assert not tags, "lintian reports errors or warnings:\n" + "\n".join(tags)
    # The hardening tags are only informational (I:), but the program is built
    # as Debian's are: none may appear.
    hardening = [line for line in result.stdout.splitlines() if " hardening-" in line]
    assert not hardening, "lintian finds the program not hardened:\n" + "\n".join(hardening)
    assert result.returncode == 0, result.returncode
    print("lintian reports no error and no warning")


if __name__ == "__main__":
    main()
