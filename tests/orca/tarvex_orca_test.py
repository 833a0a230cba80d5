#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says in the real tarvex window, with keys alone.

The window opens with the focus on New, and Orca names it; Tab moves to Exit.
Tab, one stop at a time, reaches the board, which Orca names; the arrows then
move the board's cursor, and Orca says where it stands: down from the first
cell to column 8, row 8, where a red knight stands, then right to column 9.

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

        # On to the board, the last stop, a Tab at a time.
        for _ in range(16):
            mark = orca.mark()
            orca.keys("Tab")
            # Every stop says something besides the key's own name.
            orca.wait_for_speech(r"^(?!tab\b)\S", since=mark)
            orca.wait_for_quiet(0.5)
            if any(line.startswith("Board") for line in orca.spoken_since(mark)):
                break
        else:
            raise AssertionError("Tab never reached the board: %r" % orca.spoken()[-20:])

        # A cell: where it is, and what stands on it.
        mark = orca.mark()
        orca.keys("Down")
        orca.wait_for_speech(r"\bcolumn 8, row 8\b", since=mark)
        said = orca.spoken_since(mark)
        assert any("red knight" in line for line in said), said

        mark = orca.mark()
        orca.keys("Right")
        orca.wait_for_speech(r"\bcolumn 9, row 8\b", since=mark)
        print("Orca said: %r" % orca.spoken())


if __name__ == "__main__":
    main()
