#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says in the real tarvex window, with keys alone.

The window opens with the focus on New, and Orca names it; Tab moves to Exit
and Shift+Tab back to New. Shift+Tab once more goes round to the last stop,
the board, which Orca names; the arrows then move the board's cursor, and
Orca says where it stands: down from the first cell to column 8, row 8, where
a red knight stands, then right to column 9.

usage: tarvex_orca_test.py TARVEX
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402

TARVEX = sys.argv[1]


def main():
    orca = orca_session.Session(debug=bool(os.environ.get("TARVEX_ORCA_DEBUG")),
                                keep=bool(os.environ.get("TARVEX_ORCA_KEEP")))
    with orca:
        # The window, then its first tab stop: Orca is ready for keys.
        start = orca.mark()
        orca.launch([TARVEX], ready=r"\bNew push button\b", timeout=60)
        orca.wait_for_speech(r"^Tarvex 1\.7\b", since=start)

        mark = orca.mark()
        orca.keys("Tab")
        orca.wait_for_speech(r"\bExit push button\b", since=mark)
        mark = orca.mark()
        orca.keys("shift+Tab")
        orca.wait_for_speech(r"\bNew push button\b", since=mark)

        # Back once more, round to the last stop: the board.
        mark = orca.mark()
        orca.keys("shift+Tab")
        orca.wait_for_speech(r"^Board\b", since=mark)

        # A cell: where it is, and what stands on it.
        mark = orca.mark()
        orca.keys("Down")
        orca.wait_for_speech(r"\bcolumn 8, row 8\b", since=mark)
        said = orca.spoken_since(mark)
        assert any("red knight" in line for line in said), said

        # Column 9 of row 8 may be in what Down read: the next words only.
        orca.wait_for_quiet(0.3)
        mark = orca.mark()
        orca.keys("Right")
        orca.wait_for_speech(r"\bcolumn 9, row 8\b", since=mark)
        print("Orca said: %r" % orca.spoken())


if __name__ == "__main__":
    main()
