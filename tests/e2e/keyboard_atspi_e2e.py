#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game with the keyboard alone, heard through the accessibility bus.

Runs the real tarvex window under Xvfb with openbox, on a D-Bus session of
its own (started by the caller with dbus-run-session) with AT-SPI, and reads
it as a screen reader would, with pyatspi: the board is a 10 x 10 table whose
cells say what stands on them and where; the keyboard cursor's cell takes the
focus.

Only keys reach the window (xdotool): Tab to the board, the arrows and Space
select red knight 1 and move it, then Space on empty cells (found by reading
the table) until the result box shows; Return closes it. Every move and the
computer's answers arrive as announcements, and so does the result once the
box is closed; the losses counter reads 1. The driver replays the same events, and the final
screen equals its board and pieces.

usage: keyboard_atspi_e2e.py TARVEX TARVEX_SIM SHOT_DIR
"""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import screen  # noqa: E402
from screen import compare, find_board, main_window, read_ppm  # noqa: E402
from xsession import run, start, start_xvfb, stop_all  # noqa: E402

TARVEX, SIM, SHOT_DIR = sys.argv[1], sys.argv[2], sys.argv[3]
RESULTS = ("You have won ", "You have lost", "It was a draw")

heard = []  # (event type, role name, accessible name) as they arrive


def listen(event):
    try:
        heard.append((event.type, event.source.getRoleName(), event.source.name))
    except Exception:  # the source may be gone already
        pass


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def pump_until(found, timeout=5.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        pump(0.05)
        if found():
            return True
    return False


def find(node, role, name=None, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if node.getRole() == role and (name is None or node.name == name):
            return node
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except GLib.GError:
        # Gone while the tree was walked: each announcement is an object of
        # its own that goes away a while after it was said.
        return None
    for child in children:
        hit = find(child, role, name, depth + 1)
        if hit is not None:
            return hit
    return None


def application():
    deadline = time.time() + 20
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == os.path.basename(TARVEX):
                return app
        time.sleep(0.2)
    raise AssertionError("tarvex is not on the accessibility bus")


def said():
    # Each announcement is a notification of its own that appears with its
    # words, as a screen reader presents it.
    return [words for (kind, role, words) in heard
            if kind.startswith("object:state-changed:showing") and role == "notification"]


def key(env, *keys):
    run(["xdotool", "key", "--delay", "30", *keys], env)


def main():
    env = start_xvfb(window_manager=True)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    start([TARVEX], env)
    wx, wy = main_window(env)
    app = application()
    board = find(app, pyatspi.ROLE_TABLE, "Board")
    assert board is not None, "no board table"
    table = board.queryTable()
    assert (table.nRows, table.nColumns) == (10, 10), (table.nRows, table.nColumns)

    def cell(col, row):  # board columns and rows 1..10
        return table.getAccessibleAt(row - 1, col - 1)

    assert cell(8, 7).name == "red knight 1, column 8, row 7", cell(8, 7).name
    assert cell(1, 1).name == "green knight, column 1, row 1", cell(1, 1).name
    assert cell(5, 5).name == "empty, column 5, row 5", cell(5, 5).name

    for kind in ("object:property-change:accessible-name", "object:state-changed:focused",
                 "object:state-changed:showing"):
        pyatspi.Registry.registerEventListener(listen, kind)

    # Tab from the first stop (New) past the layout's seven tab stops to the board.
    key(env, *["Tab"] * 7)
    assert pump_until(lambda: any(k.startswith("object:state-changed:focused") and r == "list item"
                                  and n == "red knight 1, column 8, row 7"
                                  for (k, r, n) in heard)), heard
    events = ["activate"]
    key(env, "space")
    events.append("select 1")
    assert pump_until(lambda: cell(8, 7).name == "red knight 1, selected, column 8, row 7"), \
        cell(8, 7).name
    assert pump_until(lambda: "Red knight 1 selected." in said()), said()
    key(env, "Up", "Up", "Left")
    assert pump_until(lambda: any(n == "empty, column 7, row 5"
                                  and k.startswith("object:state-changed:focused")
                                  for (k, r, n) in heard[-3:])), heard[-3:]
    key(env, "space")
    events += ["click %d %d" % (20 + 40 * 6 + 20, 20 + 40 * 4 + 20), "tick"]
    assert pump_until(lambda: "Red knight 1 to column 7, row 5." in said()), said()
    assert pump_until(lambda: any(s.startswith("Green knight from") for s in said())), said()
    assert cell(7, 5).name == "red knight 1, column 7, row 5", cell(7, 5).name

    # The rest of the game: Space on an empty cell is a board click, a move
    # that moves nothing; the cursor walks to one the table says is empty.
    cursor = [7, 5]
    for turn in range(60):
        if find(app, pyatspi.ROLE_ALERT) is not None:
            break
        target = next((c, r) for r in range(10, 0, -1) for c in range(1, 11)
                      if (c + r) % 3 == turn % 3 and cell(c, r).name.startswith("empty,"))
        moves = []
        moves += ["Right" if target[0] > cursor[0] else "Left"] * abs(target[0] - cursor[0])
        moves += ["Down" if target[1] > cursor[1] else "Up"] * abs(target[1] - cursor[1])
        cursor = list(target)
        before = len(said())
        if moves:
            key(env, *moves)
        key(env, "space")
        events += ["click %d %d" % (20 + 40 * (target[0] - 1) + 20, 20 + 40 * (target[1] - 1) + 20),
                   "tick"]
        pump_until(lambda: len(said()) > before, timeout=2.0)
        pump(0.1)
    alert = find(app, pyatspi.ROLE_ALERT)
    assert alert is not None, said()[-5:]
    shown = [n.name for n in (alert.getChildAtIndex(i) for i in range(alert.childCount))
             if n is not None and n.name in RESULTS]
    assert shown == ["You have lost"], shown
    # The result box is modal; Return closes it, and the result is said.
    pump(0.3)
    key(env, "Return")
    assert pump_until(lambda: "You have lost." in said()), said()[-5:]
    counter = find(app, pyatspi.ROLE_TEXT, "You have lost")
    assert counter is not None, "no losses counter"
    assert pump_until(lambda: counter.queryText().getText(0, -1) == "1"), \
        counter.queryText().getText(0, -1)

    # The same events in the driver leave the same board and pieces.
    ppm = os.path.join(SHOT_DIR, "keyboard-driver-board.ppm")
    out = subprocess.run([SIM], input="\n".join(events) + "\ndump\nboard " + ppm + "\n",
                         capture_output=True, text=True, check=True).stdout
    state = json.loads([line for line in out.splitlines() if line.startswith("{")][-1])
    assert state["Edit2"] == "1", state["Edit2"]
    images, driver_board = state["Images"], read_ppm(open(ppm, "rb").read())
    # The board keeps the focus frame on the cursor's cell: leave the board.
    key(env, "Tab")
    pump(0.5)
    shot = screen.screenshot(env, os.path.join(SHOT_DIR, "keyboard-end.png"))
    problems = compare(shot, find_board(shot, wx, wy), images, driver_board)
    assert not problems, problems[:5]
    print("keys alone: %d turns to \"You have lost\", %d announcements, the screen equals the "
          "driver's board" % (len([e for e in events if e == "tick"]), len(said())))


if __name__ == "__main__":
    os.makedirs(SHOT_DIR, exist_ok=True)
    try:
        main()
    finally:
        stop_all()
