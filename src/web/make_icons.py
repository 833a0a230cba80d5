#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Scales the program icon's pixel art (raw RGBA, 32 x 32) by whole factors,
nearest-neighbour, into the page's PNG icons, so every pixel stays a sharp
square; and the maskable icon, which a phone may crop to a circle or a
rounded square: the art in the middle of the page's teal, wholly inside the
circle of 80 % of its side that every crop keeps.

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


def scaled(rgba, scale):
    size = SIDE * scale
    rows = []
    for y in range(size):
        src = (y // scale) * SIDE * 4
        rows.append(b"".join(rgba[src + 4 * (x // scale):src + 4 * (x // scale) + 4] for x in range(size)))
    return rows


def encode(rows):
    size = len(rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in rows), 9))
            + chunk(b"IEND", b""))


def png(rgba, scale):
    return encode(scaled(rgba, scale))


TEAL = (0, 128, 128)


def maskable(rgba, size):
    # The largest whole scale whose square fits in the safe circle.
    scale = max(s for s in range(1, size // SIDE + 1) if SIDE * s * 2 ** 0.5 <= 0.8 * size)
    art = scaled(rgba, scale)
    at = (size - SIDE * scale) // 2
    rows = []
    for y in range(size):
        row = bytearray(bytes(TEAL) + b"\xff") * size
        if at <= y < at + len(art):
            line = art[y - at]
            for x in range(len(art)):
                r, g, b, a = line[4 * x:4 * x + 4]
                row[4 * (at + x):4 * (at + x) + 3] = bytes(
                    (c * a + t * (255 - a)) // 255 for c, t in zip((r, g, b), TEAL))
        rows.append(bytes(row))
    return encode(rows)


art = open(ART, "rb").read()
assert len(art) == SIDE * SIDE * 4, len(art)
os.makedirs(OUT, exist_ok=True)
for size in (32, 192, 512):
    with open(os.path.join(OUT, "icon-%d.png" % size), "wb") as f:
        f.write(png(art, size // SIDE))
with open(os.path.join(OUT, "icon-maskable-512.png"), "wb") as f:
    f.write(maskable(art, 512))
