#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real window under stress: a few thousand random clicks, then checks.

Under Xvfb with openbox, tarvex-checked (the real program with the game
invariant checked before every event it handles) takes random clicks with
xdotool: on red pieces (found on screenshots), on knight targets of the piece
just clicked, anywhere on the board (cells, lines, margin, green pieces,
marks), on the New, Obstacle and Usual buttons and on the colour items of the
Game menu. A result's message box is closed with Return. Exit is never
clicked until the end. Then:
  (a) the window still answers: xdotool finds it, and a red piece moved to a
      free knight cell shows there within a few seconds;
  (b) the Exit button ends the program, and the invariant held before every
      event it handled and at the end.

usage: window_stress.py TARVEX_CHECKED SHOT_DIR [CLICKS]
The seed is random; TARVEX_STRESS_SEED=N replays one. It is printed first and
with every failure.
"""
import os
import random
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import screen  # noqa: E402
import xsession  # noqa: E402
from screen import BOARD_LEFT, BOARD_TOP, find_board, main_window, pixel  # noqa: E402
from xsession import run, start, start_xvfb  # noqa: E402

PROGRAM, SHOT_DIR = sys.argv[1], sys.argv[2]
CLICKS = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
SEED = int(os.environ.get("TARVEX_STRESS_SEED", random.randrange(1 << 31)))
BATCH = 25  # clicks per xdotool run

LIME, FUCHSIA, MAROON = (0, 255, 0), (255, 0, 255), (128, 0, 0)
BUTTONS = {"New": (456, 40), "Obstacle": (456, 288), "Usual": (456, 320), "Exit": (456, 400)}
KNIGHT = [(1, 2), (2, 1), (-1, 2), (-2, 1), (1, -2), (2, -1), (-1, -2), (-2, -1)]


def fail(message):
    raise AssertionError("%s (seed %d; replay with TARVEX_STRESS_SEED=%d)" % (message, SEED, SEED))


def piece_corner(cell):
    """Client pixels of the image of a piece on the cell."""
    return 28 + 40 * (cell[0] - 2), 54 + 40 * (cell[1] - 2)


def read_board(shot, client):
    """What stands on each cell, seen on the screen: 'red', 'green', 'mark' or None."""
    cells = {}
    for c in range(2, 12):
        for r in range(2, 12):
            x0, y0 = piece_corner((c, r))
            count = {LIME: 0, FUCHSIA: 0, MAROON: 0}
            for y in range(y0 + 2, y0 + 33, 2):
                for x in range(x0 + 2, x0 + 33, 2):
                    p = pixel(shot, client[0] + x, client[1] + y)
                    if p in count:
                        count[p] += 1
            cells[(c, r)] = ("red" if count[FUCHSIA] > 10 else "green" if count[LIME] > 10
                             else "mark" if count[MAROON] > 40 else None)
    return cells


class Window:
    def __init__(self, env, process):
        self.env, self.process = env, process
        wx, wy = main_window(env)
        self.wid = self.visible_windows()[0]
        self.board = find_board(self.shot("start"), wx, wy)
        self.client = (self.board[0] - BOARD_LEFT, self.board[1] - BOARD_TOP)
        self.menu_y = (wy + self.client[1]) // 2  # the middle of the menu bar
        self.game_x = wx + 20  # "Game", the first menu of the bar
        self.colour_items = self.find_colour_items()
        self.boxes_closed = 0
        self.restored = 0

    def shot(self, name):
        return screen.screenshot(self.env, os.path.join(SHOT_DIR, name + ".png"))

    def visible_windows(self):
        """The program's visible windows, the main window first."""
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                              str(self.process.pid)], env=self.env, capture_output=True,
                             text=True).stdout.split()
        main = [w for w in out if int(screen.window_info(self.env, w)["Width"]) == 554]
        return main + [w for w in out if w not in main]

    def xdotool(self, *commands):
        run(["xdotool"] + [str(c) for c in commands], self.env)

    def find_colour_items(self):
        """Screen points of Green, Gray and Blue: opens Game, then Color, and
        measures the two popups (rows of equal height), then closes them."""
        def new_popup(known):
            for _ in range(50):
                for w in self.visible_windows():
                    if w not in known:
                        info = screen.window_info(self.env, w)
                        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                                int(info["Width"]), int(info["Height"]))
                time.sleep(0.05)
            fail("a menu did not open")
        known = self.visible_windows()
        self.xdotool("mousemove", self.game_x, self.menu_y, "click", "--delay", 0, 1)
        x, y, w, h = new_popup(known)  # New, Modes, Color, Exit
        self.colour_item = (x + w // 2, y + h * 5 // 8)
        known = self.visible_windows()
        self.xdotool("mousemove", *self.colour_item, "click", "--delay", 0, 1)
        x, y, w, h = new_popup(known)  # Green, Gray, Blue
        self.xdotool("key", "Escape", "sleep", 0.1, "key", "Escape")
        return [(x + w // 2, y + h * (2 * i + 1) // 6) for i in range(3)]

    def restore_iconified(self):
        """A random click may land on a message box's minimize button, which
        takes the main window down with it: both are restored, as a player
        would from the taskbar. Returns the number restored."""
        if self.visible_windows():
            return 0
        hidden = subprocess.run(["xdotool", "search", "--pid", str(self.process.pid)], env=self.env,
                                capture_output=True, text=True).stdout.split()
        restored = 0
        for w in hidden:
            if "Hidden" in run(["xwininfo", "-id", w, "-wm"], self.env):
                self.xdotool("windowactivate", "--sync", w)
                restored += 1
        self.restored += restored
        return restored

    def close_extra_windows(self):
        """Closes an open menu with Escape and a result's message box with Return."""
        self.restore_iconified()
        for attempt in range(10):
            extra = self.visible_windows()[1:]
            if not extra:
                return
            if "Override Redirect State: yes" in run(["xwininfo", "-id", extra[0]], self.env):
                self.xdotool("key", "Escape")
            else:
                self.xdotool("windowactivate", "--sync", extra[0], "key", "Return")
                self.boxes_closed += attempt == 0
            time.sleep(0.1)
        fail("a menu or message box stays open")

    def client_point(self, x, y):
        return self.client[0] + x, self.client[1] + y


def random_actions(rng, window, cells, count):
    """xdotool commands for `count` clicks."""
    reds = [cell for cell, what in cells.items() if what == "red"]
    commands, selected = [], None

    def click(x, y, pause=0.01):
        commands.extend(["mousemove", x, y, "click", "--delay", 0, 1, "sleep", pause])

    for _ in range(count):
        roll = rng.random()
        if roll < 0.30 and reds:
            selected = rng.choice(reds)
            x0, y0 = piece_corner(selected)
            click(*window.client_point(x0 + rng.randrange(35), y0 + rng.randrange(35)))
        elif roll < 0.55 and selected:
            dc, dr = rng.choice(KNIGHT)
            target = (selected[0] + dc, selected[1] + dr)
            selected = None
            click(window.board[0] + 20 + 40 * (target[0] - 2) + 20,
                  window.board[1] + 20 + 40 * (target[1] - 2) + 20)
        elif roll < 0.93:
            click(window.board[0] + rng.randrange(435), window.board[1] + rng.randrange(441))
        elif roll < 0.97:
            name = rng.choice(["New", "Obstacle", "Usual", "Obstacle", "Usual"])
            x, y = BUTTONS[name]
            click(*window.client_point(x + 5 + rng.randrange(65), y + 3 + rng.randrange(19)))
        else:
            click(window.game_x, window.menu_y, 0.1)
            click(*window.colour_item, 0.1)
            click(*rng.choice(window.colour_items), 0.05)
            commands.extend(["key", "Escape", "key", "Escape"])  # in case a menu stayed open
    return commands


def check_answers(window, rng):
    """(a): a red piece moved to a free knight cell shows there."""
    if not window.visible_windows():
        fail("xdotool no longer finds the window")
    cells = read_board(window.shot("before-move"), window.client)
    moves = [(cell, (cell[0] + dc, cell[1] + dr)) for cell, what in cells.items() if what == "red"
             for dc, dr in KNIGHT if cells.get((cell[0] + dc, cell[1] + dr), "off") is None]
    if not moves:
        fail("no red piece has a free knight cell to move to")
    source, target = rng.choice(moves)
    x0, y0 = piece_corner(source)
    window.xdotool("mousemove", *window.client_point(x0 + 17, y0 + 17), "click", "--delay", 0, 1, "sleep", 0.05,
                   "mousemove", window.board[0] + 40 + 40 * (target[0] - 2),
                   window.board[1] + 40 + 40 * (target[1] - 2), "click", "--delay", 0, 1)
    deadline = time.time() + 5
    while True:
        window.close_extra_windows()  # the move may end the game
        seen = read_board(window.shot("after-move"), window.client)
        if seen[target] == "red" and seen[source] != "red":
            return
        if time.time() > deadline:
            fail("the red piece on %s did not show on %s within 5 seconds" % (source, target))
        time.sleep(0.2)


def main():
    print("seed %d" % SEED, flush=True)
    os.makedirs(SHOT_DIR, exist_ok=True)
    rng = random.Random(SEED)
    env = start_xvfb(window_manager=True)
    log_path = os.path.join(SHOT_DIR, "tarvex-checked.log")
    with open(log_path, "w") as log:
        process = start([PROGRAM], env, stderr=log)
    window = Window(env, process)

    began, done = time.time(), 0
    while done < CLICKS:
        window.close_extra_windows()
        cells = read_board(window.shot("stress"), window.client)
        count = min(BATCH, CLICKS - done)
        window.xdotool(*random_actions(rng, window, cells, count))
        done += count
        if process.poll() is not None:
            fail("the program ended after %d clicks" % done)
    print("%d clicks in %.1f s, %d message boxes closed with Return, %d minimized windows restored"
          % (done, time.time() - began, window.boxes_closed, window.restored), flush=True)

    window.close_extra_windows()
    check_answers(window, rng)
    print("the window answers: a red piece moved and showed", flush=True)

    x, y = BUTTONS["Exit"]
    window.xdotool("mousemove", *window.client_point(x + 37, y + 12), "click", "--delay", 0, 1)
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        fail("the Exit button did not end the program")
    report = open(log_path).read()
    if "invariant broken" in report or "invariant held" not in report:
        fail("the game's invariant: " + report.strip())
    print([line for line in report.splitlines() if "invariant" in line][-1], flush=True)


if __name__ == "__main__":
    try:
        main()
    finally:
        xsession.stop_all()
