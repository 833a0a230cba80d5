#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import screen  # noqa: E402
from screen import BOARD_LEFT, BOARD_TOP, compare, find_board, main_window, read_ppm  # noqa: E402
from xsession import run, start, start_xvfb, stop_all  # noqa: E402

TARVEX, SIM, SHOT_DIR = sys.argv[1], sys.argv[2], sys.argv[3]


def simulate(script):
    """The driver's images and board after `script` (its commands, one a line)."""
    ppm = os.path.join(SHOT_DIR, "driver-board.ppm")
    out = subprocess.run(
        [SIM], input=script + "dump\nboard " + ppm + "\n", capture_output=True, text=True, check=True
    ).stdout
    state = json.loads([line for line in out.splitlines() if line.startswith("{")][-1])
    return state["Images"], read_ppm(open(ppm, "rb").read())


def screenshot(env, name):
    return screen.screenshot(env, os.path.join(SHOT_DIR, name + ".png"))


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
    env = start_xvfb(window_manager=True)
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
