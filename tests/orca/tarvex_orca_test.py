#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says in the real tarvex window, played with keys alone.

A whole game as a blind player plays it, with Orca's default settings:
- the window opens on New; Tab reaches the counters, each named by its own
  label, Obstacle and Usual, which say which mode is on and change it with
  Space, and last the board, which says the cursor's cell;
- a step up or down says the one cell reached, not the whole row;
- Space on a red knight says it is selected; a move says where the knight
  went, followed by the computer's answer; a press that moves nothing says
  the turn is spent, followed by the answer;
- the eleventh spent press loses: Orca reads the result box, and once it is
  closed the result is said again;
- Info > Help (F10, then round to the Info menu) opens the Rules as a
  dialog whose text the arrows read line by line.

usage: tarvex_orca_test.py TARVEX
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402

TARVEX = sys.argv[1]
ANSWER = r"Green knight from column \d+, row \d+ to column \d+, row \d+\.|The green knights do not move\."


class Player:
    """Keys in, and what Orca said of them out."""

    def __init__(self, orca):
        self.orca = orca
        self.turn = []  # what Orca said in the last whole turn

    def press(self, *keys, expect, timeout=10):
        """Presses the keys and waits until Orca says each of the
        expected patterns, in any order; returns what it said."""
        self.orca.wait_for_quiet(0.2)
        mark = self.orca.mark()
        self.orca.keys(*keys)
        for pattern in expect:
            self.orca.wait_for_speech(pattern, timeout=timeout, since=mark)
        self.orca.wait_for_quiet(0.3)
        return self.orca.spoken_since(mark)


def main():
    orca = orca_session.Session(debug=bool(os.environ.get("TARVEX_ORCA_DEBUG")),
                                keep=bool(os.environ.get("TARVEX_ORCA_KEEP")))
    with orca:
        start = orca.mark()
        orca.launch([TARVEX], ready=r"\bNew push button\b", timeout=60)
        orca.wait_for_speech(r"^Tarvex 1\.7\b", since=start)
        play = Player(orca)

        # Tab goes New, Exit, the won and lost counters, Obstacle, Usual, the
        # draw counter, the board. The counters are named by their own
        # labels; the mode buttons say which mode is on, and Space changes it.
        play.press("Tab", expect=[r"\bExit push button\b"])
        play.press("Tab", expect=[r"\bYou have won\b"])
        play.press("Tab", expect=[r"\bYou have lost\b"])
        play.press("Tab", expect=[r"\bObstacle check box not checked\b"])
        play.press("space", expect=[r"\bchecked\b", r"Obstacle mode is on\."])
        play.press("Tab", expect=[r"\bUsual check box not checked\b"])
        play.press("space", expect=[r"Usual mode is on\."])
        play.press("Tab", expect=[r"\bIt was a draw\b"])
        play.press("Tab", expect=[r"^Board\b", r"red knight 1, column 8, row 7"])

        # A vertical step says the cell reached, not the row around it.
        said = play.press("Up", expect=[r"empty, column 8, row 6"])
        others = [line for line in said if re.search(r"column (?!8\b)\d+, row", line)]
        assert not others, said
        play.press("Down", expect=[r"red knight 1, column 8, row 7"])

        # A selection, then a move and the answer.
        play.press("space", expect=[r"Red knight 1 selected\."])
        play.press("Up", "Up", "Left", expect=[r"empty, column 7, row 5"])
        play.turn = play.press("space", expect=[r"Red knight 1 to column 7, row 5\.", ANSWER])

        # And back home, so that the start block is full again.
        play.press("space", expect=[r"Red knight 1 selected\."])
        play.press("Right", "Down", "Down", expect=[r"empty, column 8, row 7"])
        play.press("space", expect=[r"Red knight 1 to column 8, row 7\.", ANSWER])

        # Presses that move nothing spend the turn; the eleventh press loses.
        play.press("Left", expect=[r", column 7, row 7"])
        for press in range(3, 40):
            orca.wait_for_quiet(0.2)
            mark = orca.mark()
            orca.keys("space")
            try:
                said = orca.wait_for_speech(r"your turn is spent|You have lost", timeout=3,
                                            since=mark)
            except orca_session.HarnessError:
                # A green knight stands on the cursor's cell: a press there
                # does nothing. Step aside.
                play.press("Left", expect=[r", column \d+, row 7"])
                continue
            if "You have lost" not in said:
                orca.wait_for_speech(ANSWER, since=mark)
                # The result box follows the answer that led to it.
                orca.wait_for_quiet(0.5)
            if any("You have lost" in line for line in orca.spoken_since(mark)):
                break
        else:
            raise AssertionError("no result: %r" % orca.spoken()[-20:])
        said = orca.spoken()
        assert any("No knight selected: your turn is spent." in line for line in said), said
        alert = next(i for i, line in enumerate(said) if line.startswith("alert "))
        assert said[alert + 1] == "You have lost.", said[alert:]
        play.press("Return", expect=[r"\bYou have lost\.$"])

        # The Rules: a dialog whose text the arrows read line by line.
        play.press("F10", expect=[r"\bGame\b"])
        # Left goes round to the Info menu (Orca does not name the menu it
        # reaches so); its items are About, and Help above it.
        play.press("Left", "Down", expect=[r"\bAbout\b"])
        play.press("Up", expect=[r"\bHelp\b"])
        play.press("Return", expect=[r"^Tarvex 1\.7 dialog\b"])
        play.press("Down", "Down", expect=[r"Your task - to move red figures on a place of green\."])

        print("Orca said, for one whole turn: %r" % play.turn)
        print("Orca said, in all: %r" % orca.spoken())


if __name__ == "__main__":
    main()
