#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives tarvex.exe under wine on the X display in DISPLAY, where a window
manager (openbox) runs.

Checks screenshots against the headless driver after the same events: every
board pixel that no piece covers equals the driver's board, and every piece
shows where the driver has it. First the start; then red piece 1 moved to
cell (8, 6) by xdotool clicks and the computer's answer; then, after New and
eleven clicks that move nothing, the loss in a message box, which Return
closes. Finally the Exit button ends the program with status 0.

Then the keyboard alone, in a second run: the won golden game played with the
arrow keys and Space on the board (reached with Shift+Tab), to the result;
the information dialog opened from the menu with F10 and worked with Tab,
Shift+Tab, Enter and Escape; and Exit pressed with Tab and Enter.

usage: tarvex_exe_e2e.py WINE TARVEX_EXE TARVEX_SIM SHOT_DIR PROGRAM_VERSION_H
"""
import json
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, "..", "e2e"), os.path.join(HERE, "..", "support")]
import screen  # noqa: E402
from screen import BOARD_LEFT, BOARD_TOP, compare, find_board, read_ppm  # noqa: E402

WINE, TARVEX, SIM, SHOT_DIR, VERSION_HEADER = sys.argv[1:6]


def program_title():
    """The windows' title as the core's configured ProgramVersion.h gives it."""
    with open(VERSION_HEADER, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#define TARVEX_TITLE "):
                return json.loads(line.split(None, 2)[2])
    raise SystemExit("no TARVEX_TITLE in " + VERSION_HEADER)


TITLE = "^" + re.escape(program_title()) + "$"
KEYS_GAME = os.path.join(HERE, "..", "games", "won.tvx")
DIALOG = (496, 405)


def run(args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def simulate(script):
    """The driver's images, board and messages after `script`."""
    ppm = os.path.join(SHOT_DIR, "driver-board.ppm")
    out = subprocess.run([SIM], input=script + "dump\nboard " + ppm + "\n",
                         capture_output=True, text=True, check=True).stdout
    lines = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
    messages = [line["Message"] for line in lines if "Message" in line]
    with open(ppm, "rb") as f:
        return lines[-1]["Images"], read_ppm(f.read()), messages


def screenshot(name):
    return screen.screenshot(os.environ, os.path.join(SHOT_DIR, name + ".png"))


def windows_titled():
    """{X window id: (x, y, width, height)} of the shown windows of the title."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                         capture_output=True, text=True).stdout.split()
    found = {}
    for wid in ids:
        try:
            info = dict(line.strip().split(":", 1) for line in run(["xwininfo", "-id", wid])
                        .splitlines() if ":" in line and "xwininfo" not in line)
        except subprocess.CalledProcessError:
            continue  # gone meanwhile
        found[wid] = tuple(int(info[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                                  "Width", "Height"))
    return found


def wait(what, test, timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        result = test()
        if result:
            return result
        time.sleep(0.1)
    raise AssertionError(what)


def main_window():
    """Screen position of the main window's inside (menu bar and client area)."""
    def find():
        for x, y, w, h in windows_titled().values():
            if (w, h) == (554, 510):
                return x, y
        return None
    return wait("the main window did not appear", find)


def message_box(main):
    """The X window of a shown window of the title other than the main window
    and the dialog (496 x 405)."""
    for wid, (x, y, w, h) in windows_titled().items():
        if (x, y) != main and (w, h) not in ((554, 510), (496, 405)):
            return wid
    return None


def expect_screen(name, origin, script):
    images, board, messages = simulate(script)
    deadline = time.time() + 15
    while True:
        problems = compare(screenshot(name), origin, images, board)
        if not problems:
            return images, messages
        assert time.time() < deadline, (name, problems)
        time.sleep(0.3)


def click(x, y):
    run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"])


def play():
    program = subprocess.Popen([WINE, TARVEX], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wx, wy = main_window()
        bx, by = wait("no board in the window",
                      lambda: _try(lambda: find_board(screenshot("start"), wx, wy)))
        cx, cy = bx - BOARD_LEFT, by - BOARD_TOP  # the client area on screen
        script = "activate\n"
        expect_screen("start", (bx, by), script)

        # Red piece 1 (Image14) at 308, 294, then cell (8, 6).
        click(cx + 308 + 17, cy + 294 + 17)
        click(bx + 270, by + 190)
        script += "select 1\nclick 270 190\ntick\n"
        images, _ = expect_screen("moved", (bx, by), script)
        assert (images["Image14"]["Left"], images["Image14"]["Top"]) == (268, 214)

        # New, then eleven clicks on the margin: the computer's eleventh answer
        # finds the game lost.
        click(cx + 456 + 37, cy + 40 + 12)
        script += "new\n"
        for i in range(11):
            time.sleep(0.5)  # the computer answers each click before the next
            x = 5 + i % 2  # the pointer moves each time, as xdotool's --sync waits for
            click(bx + x, by + 5)
            script += "click %d 5\ntick\n" % x
        box = wait("no message box", lambda: message_box((wx, wy)))
        screenshot("result")
        run(["xdotool", "key", "Return"])
        wait("Return did not close the message box", lambda: message_box((wx, wy)) is None)
        _, messages = expect_screen("after-result", (bx, by), script)
        assert messages == ["You have lost"], messages
        del box

        # Exit ends the program.
        click(cx + 456 + 37, cy + 400 + 12)
        assert program.wait(30) == 0, program.returncode
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(10)


def _try(f):
    try:
        return f()
    except AssertionError:
        return None


def key(*names):
    run(["xdotool", "key", "--delay", "30", *names])


def cell_of_click(x, y):
    """The playable cell whose window holds board pixel (x, y), as (column,
    row) counted as the game counts them (2..11), or None."""
    col, row = (x - 20) // 40 + 2, (y - 20) // 40 + 2
    inside = 20 + 40 * (col - 2) < x < 20 + 40 * (col - 2) + 39 and \
        20 + 40 * (row - 2) < y < 20 + 40 * (row - 2) + 39
    return (col, row) if inside and 2 <= col <= 11 and 2 <= row <= 11 else None


def cell_of_image(image):
    return (image["Left"] - 28) // 40 + 2, (image["Top"] - 54) // 40 + 2


def key_presses(script):
    """A game's events as presses of cells, as the keys make them: each
    `select K` the cell where red piece K stands then, each `click X Y` the
    cell whose window holds the point. A click on no cell, a move that moves
    nothing, becomes a press on an empty cell that no knight step of the
    selected piece reaches, which moves nothing either. Returns the cells, each
    with whether it is a move, and the driver's script of the same presses (a
    press is a click in the cell's middle)."""
    events = [line.split() for line in script.splitlines()
              if line.strip() and not line.startswith("#") and line.split()[0] != "dump"]
    out = subprocess.run([SIM], input="".join("dump\n" + " ".join(e) + "\n" for e in events),
                         capture_output=True, text=True, check=True).stdout
    lines = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
    shown = [line["Images"] for line in lines if "Images" in line]
    presses, driver, selected = [], "", None
    for e, images in zip(events, shown):
        taken = {cell_of_image(im) for im in images.values() if im["Visible"]}
        if e[0] == "select":
            selected = cell_of_image(images["Image%d" % (13 + int(e[1]))])
            presses.append((selected, False))
            driver += "select %s\n" % e[1]
        elif e[0] == "click":
            cell = cell_of_click(int(e[1]), int(e[2]))
            if cell is None:
                cell = next((c, r) for r in range(11, 1, -1) for c in range(2, 12)
                            if (c, r) not in taken and
                            sorted((abs(c - selected[0]), abs(r - selected[1]))) != [1, 2])
            assert cell not in taken, ("a piece stands where the game clicks", e)
            presses.append((cell, True))
            driver += "click %d %d\n" % (40 * (cell[0] - 2) + 40, 40 * (cell[1] - 2) + 40)
        else:
            assert e[0] in ("tick", "activate"), e
            driver += e[0] + "\n"
    return presses, driver


def arrows(at, to):
    dx, dy = to[0] - at[0], to[1] - at[1]
    return ["Right" if dx > 0 else "Left"] * abs(dx) + ["Down" if dy > 0 else "Up"] * abs(dy)


def dialog_shown():
    return any((w, h) == DIALOG for _, _, w, h in windows_titled().values())


def play_with_keys():
    with open(KEYS_GAME) as f:
        golden = f.read()
    presses, script = key_presses("activate\n" + golden)
    program = subprocess.Popen([WINE, TARVEX], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wx, wy = main_window()
        bx, by = wait("no board in the window",
                      lambda: _try(lambda: find_board(screenshot("keys-start"), wx, wy)))
        key("shift+Tab")  # from New, the first stop, back to the board, the last
        cursor = (9, 8)
        for target, move in presses:
            key(*arrows(cursor, target), "space")
            cursor = target
            if move:
                time.sleep(0.3)  # the computer answers before the next press
        wait("no result", lambda: message_box((wx, wy)))
        key("Return")
        wait("Return did not close the result", lambda: message_box((wx, wy)) is None)
        key("Tab")  # the focus frame goes with the focus
        _, messages = expect_screen("keys-result", (bx, by), script)
        assert messages == ["You have won "], messages

        # The information dialog by keys: F10 opens the menu bar.
        def open_help():
            key("F10", "Right", "Down", "Return")
            wait("Help did not open the dialog", dialog_shown)

        for keys, closes in ((["Tab", "Return"], True),  # Enter presses Exit
                             (["Tab", "Tab", "Return"], False),  # not on the text
                             (["shift+Tab", "Return"], True),
                             (["Escape"], True),  # on the text
                             (["Tab", "Escape"], True)):  # on Exit
            open_help()
            key(*keys)
            if closes:
                wait("%s did not close the dialog" % keys, lambda: not dialog_shown())
            else:
                time.sleep(1)
                assert dialog_shown(), "%s closed the dialog" % keys
                key("Escape")
                wait("Escape did not close the dialog", lambda: not dialog_shown())

        # Exit, the second stop, pressed with Enter.
        key("Tab", "Return")
        assert program.wait(30) == 0, program.returncode
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(10)


if __name__ == "__main__":
    if not os.environ.get("DISPLAY"):
        sys.exit("needs DISPLAY: an X display with a window manager (scripts/test-windows starts one)")
    os.makedirs(SHOT_DIR, exist_ok=True)
    play()
    print("tarvex.exe: the start, a move and the answer, a result closed with Return, and Exit")
    play_with_keys()
    print("tarvex.exe by keys: a whole game won, the information dialog, and Exit")
