#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a program of the Windows build under wine with the display's density
set to DPI dots per inch: LogPixels of the wine prefix's user, which wine
reads when a program starts. TARVEX_TEST_DPI=DPI tells the program what to
expect. The old value is put back afterwards, whatever the program did.

usage: at_dpi.py DPI WINE PROGRAM [ARG...]
"""
import os
import subprocess
import sys

KEY = r"HKCU\Control Panel\Desktop"


def reg(wine, *args):
    return subprocess.run([wine, "reg", *args], capture_output=True, text=True,
                          stdin=subprocess.DEVNULL)


def main(argv):
    if len(argv) < 3:
        sys.exit("usage: at_dpi.py DPI WINE PROGRAM [ARG...]")
    dpi, wine, program = argv[0], argv[1], argv[2:]
    old = None
    for line in reg(wine, "query", KEY, "/v", "LogPixels").stdout.splitlines():
        fields = line.split()
        if fields[:2] == ["LogPixels", "REG_DWORD"]:
            old = str(int(fields[2], 16))
    if reg(wine, "add", KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", dpi, "/f").returncode:
        sys.exit("cannot set LogPixels")
    try:
        env = dict(os.environ, TARVEX_TEST_DPI=dpi)
        return subprocess.run([wine, *program], env=env).returncode
    finally:
        if old is None:
            reg(wine, "delete", KEY, "/v", "LogPixels", "/f")
        else:
            reg(wine, "add", KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", old, "/f")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
