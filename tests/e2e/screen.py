# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end window tests share besides their X display
(tests/support/xsession.py): screenshots read as pixels, where the main
window and its board stand on the screen, and the check of a screenshot
against the board and pieces of the headless driver.

The main window is found by its title, which the build passes in the
environment as TARVEX_TITLE."""
import os
import subprocess
import time

from xsession import run

BOARD_LEFT, BOARD_TOP = 8, 32  # the board in the client area below the menu bar
BOARD_W, BOARD_H = 435, 441
PIECE = 35
MAROON = (128, 0, 0)
FILL = {"green": (0, 255, 0), "red": (255, 0, 255), "mark": MAROON}


def read_ppm(data):
    """(width, height, bytes) of a binary PPM with maxval 255."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos : pos + 1].isspace():
            pos += 1
        if data[pos : pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    return int(fields[1]), int(fields[2]), data[pos + 1 :]


def pixel(img, x, y):
    w, _, px = img
    i = 3 * (y * w + x)
    return tuple(px[i : i + 3])


def screenshot(env, png):
    """The whole screen, saved as `png` and returned as read_ppm gives it."""
    run(["import", "-window", "root", png], env)
    return read_ppm(subprocess.run(["convert", png, "-depth", "8", "ppm:-"], check=True,
                                   capture_output=True).stdout)


def window_info(env, wid):
    return dict(line.strip().split(":", 1) for line in run(["xwininfo", "-id", wid], env)
                .splitlines() if ":" in line and "xwininfo" not in line)


def main_window(env, timeout=20):
    """Screen position of the main window's inside (menu bar and client area)."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                              "^" + os.environ["TARVEX_TITLE"] + "$"],
                             env=env, capture_output=True, text=True).stdout.split()
        for wid in ids:
            info = window_info(env, wid)
            if int(info["Width"]) == 554:  # the dialog is 496 wide
                return int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])
        time.sleep(0.1)
    raise AssertionError("the main window did not appear")


def find_board(shot, wx, wy):
    """The board's top-left on screen: its maroon margin starts below the menu bar."""
    x = wx + BOARD_LEFT + 4
    for y in range(wy + BOARD_TOP, wy + BOARD_TOP + 60):
        if pixel(shot, x, y) == MAROON and pixel(shot, x, y - 1) != MAROON:
            return wx + BOARD_LEFT, y
    raise AssertionError("no board in the window")


def compare(shot, origin, images, board):
    """Problems found: uncovered board pixels that differ, pieces not shown."""
    bx, by = origin
    rects = []
    for name, im in images.items():
        if im["Visible"]:
            n = int(name[5:])
            kind = "green" if n <= 13 else "red" if n <= 25 else "mark"
            rects.append((im["Left"] - BOARD_LEFT, im["Top"] - BOARD_TOP, kind, name))
    covered = bytearray(BOARD_W * BOARD_H)
    for left, top, _, _ in rects:
        for y in range(max(top, 0), min(top + PIECE, BOARD_H)):
            for x in range(max(left, 0), min(left + PIECE, BOARD_W)):
                covered[y * BOARD_W + x] = 1
    problems = []
    wrong = sum(1 for y in range(BOARD_H) for x in range(BOARD_W)
                if not covered[y * BOARD_W + x] and pixel(shot, bx + x, by + y) != pixel(board, x, y))
    if wrong:
        problems.append("%d uncovered board pixels differ from the driver's board" % wrong)
    for left, top, kind, name in rects:
        fill = sum(1 for y in range(PIECE) for x in range(PIECE)
                   if pixel(shot, bx + left + x, by + top + y) == FILL[kind])
        if fill < 40:
            problems.append("%s (%s) not shown at %d, %d" % (name, kind, left, top))
    return problems
