#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual page tarvex(6) as man shows it: no warning from man or groff,
the sections a manual page has, and every option `tarvex --help-all` names
for the game described.

usage: man_page.py PAGE TARVEX
"""
import os
import re
import subprocess
import sys

PAGE, TARVEX = sys.argv[1:3]
SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "HOW TO PLAY", "OPTIONS", "EXIT STATUS",
            "ENVIRONMENT", "FILES", "COPYRIGHT"]


def main():
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
    shown = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", PAGE], env=env,
                           capture_output=True, text=True)
    assert shown.returncode == 0 and shown.stderr == "", shown.stderr
    text = shown.stdout
    assert text.startswith("tarvex(6)"), text[:80]
    headings = [line for line in text.splitlines() if re.fullmatch(r"[A-Z][A-Z ]+", line)]
    assert headings == SECTIONS, headings
    assert re.search(r"^NAME\n\s+tarvex - ", text, re.M), "no whatis line"

    # The game's options, not Qt's: those the help lists before Qt's first.
    help_text = subprocess.run([TARVEX, "--help"], capture_output=True, text=True,
                               check=True).stdout
    options = set(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", help_text.split("Options:")[1]))
    assert {"-h", "--help", "--help-all", "-v", "--version"} <= options, options
    missing = [o for o in sorted(options) if not re.search(rf"(?<![\w-]){o}(?![\w-])", text)]
    assert not missing, f"the page does not describe {missing}"
    print(f"{PAGE}: {len(text.splitlines())} lines, no warnings, options {sorted(options)}")


if __name__ == "__main__":
    main()
