#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""`cmake --install` into a scratch prefix: the program, the desktop entry,
the metainfo, the icon at every size, the manual page, the copyright file and
the changelog land in their standard places under
the prefix, are found there by the id, the desktop entry and the metainfo
speak every language of po/LINGUAS, and the larger icons repeat the pixels
of the 32 x 32 one.

usage: install_tree.py BUILD_DIR APP_ID WORK_DIR
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_lookup  # noqa: E402
import icon_pixels  # noqa: E402

BUILD, APP_ID, WORK = sys.argv[1:4]
PO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po")


def languages():
    with open(os.path.join(PO, "LINGUAS")) as f:
        return [word for line in f if not line.startswith("#") for word in line.split()]


def main():
    prefix = os.path.join(WORK, "prefix")
    shutil.rmtree(WORK, ignore_errors=True)
    subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True,
                   stdout=subprocess.DEVNULL)

    share = os.path.join(prefix, "share")
    expected = [
        "bin/tarvex",
        f"share/applications/{APP_ID}.desktop",
        f"share/metainfo/{APP_ID}.metainfo.xml",
        "share/man/man6/tarvex.6.gz",
        "share/doc/tarvex/copyright",
        "share/doc/tarvex/changelog.gz",
    ] + [f"share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in desktop_lookup.ICON_SIZES]
    installed = sorted(os.path.relpath(os.path.join(d, f), prefix)
                       for d, _, files in os.walk(prefix) for f in files)
    assert installed == sorted(expected), installed
    assert os.access(os.path.join(prefix, "bin/tarvex"), os.X_OK)

    command = desktop_lookup.check_entry(APP_ID, [share], os.path.join(prefix, "bin"))
    assert command == [os.path.join(prefix, "bin", "tarvex")], command
    metainfo = open(os.path.join(share, "metainfo", APP_ID + ".metainfo.xml"),
                    encoding="utf-8").read()
    assert f"<id>{APP_ID}</id>" in metainfo
    assert f'<launchable type="desktop-id">{APP_ID}.desktop</launchable>' in metainfo
    # Both in every language the game speaks, from its PO file: the entry's
    # name for the menu and what it says, the metainfo's summary.
    entry = open(os.path.join(share, "applications", APP_ID + ".desktop"), encoding="utf-8").read()
    for code in languages():
        for key in ("GenericName", "Comment", "Keywords"):
            assert f"\n{key}[{code}]=" in entry, (code, key, entry)
        assert f'<summary xml:lang="{code}">' in metainfo, (code, metainfo)
    assert "GenericName[de]=Springerrennen\n" in entry, entry

    icons = [desktop_lookup.icon(APP_ID, s, [share]) for s in desktop_lookup.ICON_SIZES]
    assert icon_pixels.rgba(icons[0])[:2] == (32, 32)
    for larger in icons[1:]:
        icon_pixels.check_crisp(icons[0], larger)
    print(f"installed under {prefix}: " + ", ".join(installed))


if __name__ == "__main__":
    main()
