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

TARVEX, SIM, SHOT_DIR = sys.argv[1], sys.argv[2], sys.argv[3]
BOARD_W, BOARD_H = 435, 441
BOARD_LEFT, BOARD_TOP = 8, 32  # the board in the client area below the menu bar
PIECE = 35
MAROON = (128, 0, 0)
FILL = {"green": (0, 255, 0), "red": (255, 0, 255), "mark": MAROON}

started = []  # every process this test starts, ended in reverse order


def start(args, env=None, **kw):
    p = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)
    started.append(p)
    return p


def stop_all():
    for p in reversed(started):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


def start_xvfb():
    """Starts Xvfb on a display number it picks itself; returns the env for it."""
    read_fd, write_fd = os.pipe()
    start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
          pass_fds=(write_fd,))
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
    env["DISPLAY"] = ":" + number.decode().strip()
    return env


def run(args, env):
    return subprocess.run(args, env=env, check=True, capture_output=True, text=True).stdout


def simulate(script):
    """The driver's images and board after `script` (its commands, one a line)."""
    ppm = os.path.join(SHOT_DIR, "driver-board.ppm")
    out = subprocess.run(
        [SIM], input=script + "dump\nboard " + ppm + "\n", capture_output=True, text=True, check=True
    ).stdout
    state = json.loads([line for line in out.splitlines() if line.startswith("{")][-1])
    return state["Images"], read_ppm(open(ppm, "rb").read())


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


def screenshot(env, name):
    png = os.path.join(SHOT_DIR, name + ".png")
    run(["import", "-window", "root", png], env)
    return read_ppm(subprocess.run(["convert", png, "-depth", "8", "ppm:-"], check=True,
                                   capture_output=True).stdout)


def main_window(env, timeout=20):
    """Screen position of the main window's inside (menu bar and client area)."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tarvex 1.7$"],
                             env=env, capture_output=True, text=True).stdout.split()
        for wid in ids:
            info = dict(line.strip().split(":", 1) for line in run(["xwininfo", "-id", wid], env)
                        .splitlines() if ":" in line and "xwininfo" not in line)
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
        started.clear()
        without_window_manager()
        print("without a window manager: the first game is on the board")
    finally:
        stop_all()
