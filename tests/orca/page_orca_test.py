#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says on the page in a browser, played with keys alone.

The page as a blind player plays it in Debian's Chromium (or Firefox ESR),
with Orca's default settings, in the words of the desktop window:
- Alt+J brings the focus to the board, which says the keys that play it
  and the cursor's cell, and Alt+J again takes it back to where it was;
- the counters say they are read-only;
- Tab reaches Obstacle and Usual, which say which mode is on (toggle
  buttons, pressed or not) and change it with Space;
- Tab reaches the board, which says the keys that play it and the cursor's
  cell; Space on a red knight says it is selected; a move says where the
  knight went, then the computer's answer; each cell says its position
  once, in the game's words, with none of Orca's own "row 7 column 8";
- presses that move nothing spend the turn, and the eleventh loses: the
  answer that led to it comes first, then the result box says the result,
  once; once it is closed, the cursor's cell alone is said;
- in browse mode the board reads as rows of cells, each in its words.

usage: page_orca_test.py SITE [chromium|firefox]
       (the page's folder, build-web/site; Debian's Chromium by default,
       or Firefox ESR)
"""
import functools
import http.server
import json
import os
import re
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402

SITE = os.path.abspath(sys.argv[1])
ANSWER = r"Green knight from column \d+, row \d+ to column \d+, row \d+\.|The green knights do not move\."
RESULT = r"You have lost"
# The board's description: the keys that play it, then the key to it.
KEYS_HELP = r"Arrow keys move over the squares; Space or Enter presses the square\. Alt\+J brings you to the board"
# A cell's words, which end with its position.
CELL = r", column \d+, row \d+"
# A table cell's coordinates as Orca says them itself.
ORCA_POSITION = r"^(row \d+( column \d+)?|column \d+)\.?$"


def position_once(said):
    """Each cell said has its position once: its own words, none of
    Orca's."""
    assert not any(re.search(ORCA_POSITION, line.strip()) for line in said), said
    for line in said:
        assert len(re.findall(CELL, line)) <= 1, said


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    """The page on 127.0.0.1, on a free port, in a thread of its own."""
    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Player:
    """Keys in, and what Orca said of them out."""

    def __init__(self, orca):
        self.orca = orca

    def press(self, *keys, expect, timeout=10):
        """Presses the keys and waits until Orca says each of the expected
        patterns, in any order; returns what it said."""
        self.orca.wait_for_quiet(0.3)
        mark = self.orca.mark()
        self.orca.keys(*keys)
        for pattern in expect:
            self.orca.wait_for_speech(pattern, timeout=timeout, since=mark)
        self.orca.wait_for_quiet(0.5)
        return self.orca.spoken_since(mark)

    def browse_mode(self):
        """Insert+A until Orca says it reads in browse mode: Orca, when
        busy, may miss its own modifier in a quickly pressed key and then
        says nothing."""
        mode = r"^(Browse|Focus) mode"
        for _ in range(3):
            self.orca.wait_for_quiet(0.3)
            mark = self.orca.mark()
            self.orca.keys("Insert+a")
            try:
                self.orca.wait_for_speech(mode, timeout=4, since=mark)
            except orca_session.HarnessError:
                continue
            self.orca.wait_for_quiet(0.5)
            said = [line for line in self.orca.spoken_since(mark) if re.search(mode, line)]
            if said[-1].startswith("Browse"):
                return
        raise AssertionError("Orca never went into browse mode: %r" % self.orca.spoken()[-10:])

    def tab_to(self, pattern, most=12):
        """Tab until Orca names the control `pattern` matches."""
        for _ in range(most):
            said = self.press("Tab", expect=[r"."])
            if any(re.search(pattern, line) for line in said):
                return said
        raise AssertionError("Tab never reached %r: %r" % (pattern, self.orca.spoken()[-20:]))


def chromium(url, profile):
    # The page alone in its window (--app): Tab goes round the page, not
    # the browser's own bars; --test-type keeps the bar that warns of
    # --no-sandbox (root in CI) away.
    return ["/usr/bin/chromium", "--no-sandbox", "--test-type", "--disable-gpu",
            "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-quic",
            "--disable-features=Translate", "--force-renderer-accessibility",
            "--user-data-dir=" + profile, "--app=" + url]


# Firefox ESR's first run, updates and reports left out, and the page in
# the first tab.
FIREFOX_PREFERENCES = {
    "browser.aboutwelcome.enabled": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "startup.homepage_welcome_url": "",
    "startup.homepage_override_url": "",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.enabled": False,
    "browser.sessionstore.resume_from_crash": False,
}


def firefox(url, profile):
    with open(os.path.join(profile, "user.js"), "w") as f:
        for name, value in FIREFOX_PREFERENCES.items():
            f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
    return ["/usr/bin/firefox-esr", "--no-remote", "--profile", profile, url]


BROWSERS = {"chromium": chromium, "firefox": firefox}


def main():
    browser = sys.argv[2] if len(sys.argv) > 2 else "chromium"
    server = serve(SITE)
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    profile = tempfile.mkdtemp(prefix="tarvex-%s-" % browser)
    orca = orca_session.Session(debug=bool(os.environ.get("TARVEX_ORCA_DEBUG")),
                                keep=bool(os.environ.get("TARVEX_ORCA_KEEP")))
    with orca:
        orca.launch(BROWSERS[browser](url, profile), ready=r"^Finished loading Tarvex 1\.7\b",
                    timeout=90)
        play = Player(orca)
        # The page gives its first button the focus once it is built (and
        # Firefox has Orca read it all).
        orca.wait_for_speech(r"\bNew\b", since=0, timeout=30)
        orca.wait_for_quiet(1.5, timeout=60)

        # Alt+J brings the focus to the board, which says the keys that
        # play it and the cursor's cell, and takes it back to where it was.
        # Orca's reading of the whole page as it loads may end by putting
        # its caret in the page's text, which takes the browser's focus off
        # the button Tab had reached after Orca said it; the page then goes
        # back to its first tab stop, as it should. One more round is then
        # played from the button.
        for attempt in range(2):
            play.tab_to(r"\bExit push button\b")
            said = play.press("alt+j", expect=[r"^Board\b", KEYS_HELP, r"red knight 1, column 8, row 7"])
            position_once(said)
            assert len([line for line in said if re.search(KEYS_HELP, line)]) == 1, said
            back = play.press("alt+j", expect=[r"\bpush button\b"])
            if any(re.search(r"\bExit push button\b", line) for line in back):
                break
            assert attempt == 0 and any(re.search(r"\bNew push button\b", line) for line in back), back

        # The counters are read-only.
        play.press("Tab", expect=[r"\bYou have won\b", r"\bread only\b"])

        # The mode buttons say which mode is on, and Space changes it.
        play.tab_to(r"\bObstacle toggle button not pressed\b")
        play.press("space", expect=[r"\bpressed\b", r"Obstacle mode is on\."])
        play.press("Tab", expect=[r"\bUsual toggle button not pressed\b"])
        play.press("space", expect=[r"\bpressed\b", r"Usual mode is on\."])

        # Entered by Tab, the board says the keys that play it and the
        # cursor's cell; a selection, a move, the answer; each cell's
        # position once.
        entered = play.tab_to(r"red knight 1, column 8, row 7")
        assert len([line for line in entered if re.search(KEYS_HELP, line)]) == 1, entered
        position_once(entered)
        play.press("space", expect=[r"Red knight 1 selected\."])
        for key, cell in [("Up", "empty, column 8, row 6"), ("Up", "empty, column 8, row 5"),
                          ("Left", "empty, column 7, row 5")]:
            said = play.press(key, expect=[cell])
            position_once(said)
            assert not any(re.search(KEYS_HELP, line) for line in said), said
        turn = play.press("space", expect=[r"Red knight 1 to column 7, row 5\.", ANSWER])
        move = next(i for i, line in enumerate(turn) if "Red knight 1 to" in line)
        assert any(re.search(ANSWER, line) for line in turn[move:]), turn

        # Presses that move nothing spend the turn; the eleventh loses.
        for press in range(40):
            orca.wait_for_quiet(0.3)
            mark = orca.mark()
            orca.keys("space")
            try:
                orca.wait_for_speech(r"your turn is spent|" + RESULT, timeout=4, since=mark)
            except orca_session.HarnessError:
                # A green knight stands on the cursor's cell: step aside.
                play.press("Left", expect=[r", column \d+, row \d+"])
                continue
            orca.wait_for_quiet(0.8)
            said = orca.spoken_since(mark)
            if any(RESULT in line for line in said):
                break
        else:
            raise AssertionError("no result: %r" % orca.spoken()[-20:])
        # The last press and the answer that led to the result, then the
        # result, once.
        results = [i for i, line in enumerate(said) if RESULT in line]
        assert len(results) == 1, said
        spent = [i for i, line in enumerate(said) if "your turn is spent" in line]
        assert spent and spent[-1] <= results[0], said
        assert re.search(r"(%s).*%s" % (ANSWER, RESULT), " ".join(said[spent[-1]:results[0] + 1])), said
        # Closed, the box gives the board back: its cursor's cell alone.
        closed = play.press("Return", expect=[r", column \d+, row \d+"])
        assert not any(RESULT in line for line in closed), closed
        cells = [line for line in closed if re.search(r"column \d+, row \d+", line)]
        assert len(cells) == 1, closed
        position_once(closed)

        # In browse mode the board reads as rows of cells, each in its own
        # words, its position once.
        above = int(re.search(r"row (\d+)", cells[0]).group(1)) - 1
        play.browse_mode()
        row = play.press("Up", expect=[r", column 1, row %d\.$" % above, r", column 10, row %d\.$" % above])
        position_once(row)
        assert len([line for line in row if re.search(CELL, line)]) == 10, row
        row = play.press("Down", "Down", expect=[r", column 1, row %d\.$" % (above + 2)])
        position_once(row)
        print("Orca said, in all: %r" % orca.spoken())
    server.shutdown()


if __name__ == "__main__":
    main()
