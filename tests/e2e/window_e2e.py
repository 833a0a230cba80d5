#!/usr/bin/env python3
"""Drives the real tarvex window under Xvfb.

With openbox: clicks red piece 1 and the cell (8, 6) with xdotool, then checks
a screenshot: every board pixel that no piece covers equals the board the
headless driver paints after the same moves, and every piece shows at the
place the driver has it (so the red piece has moved). Without any window
manager: the first game is on the board as soon as the window appears.

usage: window_e2e.py TARVEX TARVEX_SIM SHOT_DIR
"""
import json
import os
import subprocess
import sys
import time

from xsession import (BOARD_LEFT, BOARD_TOP, MAROON, find_board, main_window, pixel, read_ppm,
                      run, start, start_xvfb, stop_all)
import xsession

TARVEX, SIM, SHOT_DIR = sys.argv[1], sys.argv[2], sys.argv[3]
BOARD_W, BOARD_H = 435, 441
PIECE = 35
FILL = {"green": (0, 255, 0), "red": (255, 0, 255), "mark": MAROON}


def simulate(script):
    """The driver's images and board after `script` (its commands, one a line)."""
    ppm = os.path.join(SHOT_DIR, "driver-board.ppm")
    out = subprocess.run(
        [SIM], input=script + "dump\nboard " + ppm + "\n", capture_output=True, text=True, check=True
    ).stdout
    state = json.loads([line for line in out.splitlines() if line.startswith("{")][-1])
    return state["Images"], read_ppm(open(ppm, "rb").read())


def screenshot(env, name):
    return xsession.screenshot(env, os.path.join(SHOT_DIR, name + ".png"))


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


def wait_for(env, name, origin_of, images, board, timeout=10):
    deadline = time.time() + timeout
    while True:
        shot = screenshot(env, name)
        origin = origin_of(shot)
        problems = compare(shot, origin, images, board)
        if not problems or time.time() > deadline:
            return origin, problems
        time.sleep(0.2)


def with_window_manager():
    env = start_xvfb()
    start(["openbox"], env)
    time.sleep(0.5)
    start([TARVEX], env)
    wx, wy = main_window(env)
    images, board = simulate("activate\n")
    origin, problems = wait_for(env, "openbox-start", lambda s: find_board(s, wx, wy), images, board)
    assert not problems, problems
    bx, by = origin
    # Red piece 1 (Image14) at 308, 294 in the client area, then cell (8, 6).
    client_x, client_y = bx - BOARD_LEFT, by - BOARD_TOP
    run(["xdotool", "mousemove", "--sync", str(client_x + 308 + 17), str(client_y + 294 + 17),
         "click", "1"], env)
    run(["xdotool", "mousemove", "--sync", str(bx + 270), str(by + 190), "click", "1"], env)
    images, board = simulate("activate\nselect 1\nclick 270 190\ntick\n")
    assert images["Image14"]["Left"] == 268 and images["Image14"]["Top"] == 214, images["Image14"]
    _, problems = wait_for(env, "openbox-moved", lambda s: origin, images, board)
    assert not problems, problems


def without_window_manager():
    env = start_xvfb()
    start([TARVEX], env)
    wx, wy = main_window(env)
    images, board = simulate("activate\n")
    _, problems = wait_for(env, "no-wm-start", lambda s: find_board(s, wx, wy), images, board)
    assert not problems, problems


if __name__ == "__main__":
    os.makedirs(SHOT_DIR, exist_ok=True)
    try:
        with_window_manager()
        print("with openbox: the move shows and the board equals the driver's")
        stop_all()
        without_window_manager()
        print("without a window manager: the first game is on the board")
    finally:
        stop_all()
