#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Scales the program icon's pixel art (raw RGBA, 32 x 32) by whole factors,
nearest-neighbour, into the page's PNG icons, so every pixel stays a sharp
square.

usage: make_icons.py ART_FILE OUT_DIR
"""
import os
import struct
import sys
import zlib

ART, OUT = sys.argv[1], sys.argv[2]
SIDE = 32


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(rgba, scale):
    size = SIDE * scale
    rows = []
    for y in range(size):
        src = (y // scale) * SIDE * 4
        row = b"".join(rgba[src + 4 * (x // scale):src + 4 * (x // scale) + 4] for x in range(size))
        rows.append(b"\0" + row)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


art = open(ART, "rb").read()
assert len(art) == SIDE * SIDE * 4, len(art)
os.makedirs(OUT, exist_ok=True)
for size in (32, 192, 512):
    with open(os.path.join(OUT, "icon-%d.png" % size), "wb") as f:
        f.write(png(art, size // SIDE))
