#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says in the real tarvex window on a German desktop.

The program finds the player's language in the desktop's locale
(LANG=de_DE.UTF-8, nothing asked on its command line) and every word of
the game that Orca reads is German: the buttons, the counters' labels, the
board and its cells, a selection, a move and the computer's answer. No
English word of the game is heard. Orca itself keeps the session's
language for its own words ("push button").

usage: tarvex_orca_german_test.py TARVEX
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402

TARVEX = sys.argv[1]
ANSWER = (r"Grüner Springer von Spalte \d+, Zeile \d+ nach Spalte \d+, Zeile \d+\."
          r"|Die grünen Springer ziehen nicht\.")
# The game's English words, any of which heard would have bypassed the
# German catalogue (Orca's own, "selected" of a text, are Orca's language).
ENGLISH = r"\b(knights?|column|row|Board|New|Exit|Obstacle|Usual|You have|draw|mode is on)\b"


def main():
    orca = orca_session.Session(debug=bool(os.environ.get("TARVEX_ORCA_DEBUG")),
                                keep=bool(os.environ.get("TARVEX_ORCA_KEEP")))
    with orca:
        start = orca.mark()
        orca.launch([TARVEX], ready=r"\bNeues Spiel push button\b", timeout=60,
                    env={"LANG": "de_DE.UTF-8", "LC_ALL": "", "LANGUAGE": ""})

        def press(*keys, expect):
            orca.wait_for_quiet(0.2)
            mark = orca.mark()
            orca.keys(*keys)
            for pattern in expect:
                orca.wait_for_speech(pattern, since=mark)
            orca.wait_for_quiet(0.3)
            return orca.spoken_since(mark)

        # The tab order of the English window, in German words.
        press("Tab", expect=[r"\bBeenden push button\b"])
        press("Tab", expect=[r"\bGewonnen\b"])
        press("Tab", expect=[r"\bVerloren\b"])
        press("Tab", expect=[r"\bHindernisse check box not checked\b"])
        press("space", expect=[r"Modus „Hindernisse“ ist eingeschaltet\."])
        press("Tab", expect=[r"\bNormal check box not checked\b"])
        press("space", expect=[r"Modus „Normal“ ist eingeschaltet\."])
        press("Tab", expect=[r"\bRemis\b"])
        press("Tab", expect=[r"^Spielbrett\b", r"roter Springer 1, Spalte 8, Zeile 7"])

        # A selection, a move and the computer's answer.
        press("space", expect=[r"Roter Springer 1 ausgewählt\."])
        press("Up", "Up", "Left", expect=[r"leer, Spalte 7, Zeile 5"])
        turn = press("space", expect=[r"Roter Springer 1 nach Spalte 7, Zeile 5\.", ANSWER])

        said = orca.spoken_since(start)
        english = [line for line in said if re.search(ENGLISH, line.replace("push button", ""))]
        assert not english, english
        print("Orca said, for one turn: %r" % turn)
        print("Orca said, in all: %r" % said)


if __name__ == "__main__":
    main()
