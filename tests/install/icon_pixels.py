# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a PNG's pixels with ImageMagick and checks that the larger renderings
of the icon repeat every pixel of the 32 x 32 one, with no blended pixels."""
import subprocess


def rgba(path):
    """(width, height, RGBA bytes) of the image file."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    data = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True,
                          capture_output=True).stdout
    return int(size[0]), int(size[1]), data


def check_crisp(small_path, large_path):
    sw, sh, small = rgba(small_path)
    lw, lh, large = rgba(large_path)
    assert lw % sw == 0 and lh % sh == 0 and lw // sw == lh // sh, (small_path, large_path)
    k = lw // sw
    for y in range(lh):
        for x in range(lw):
            i, j = 4 * (y * lw + x), 4 * ((y // k) * sw + x // k)
            if large[i : i + 4] != small[j : j + 4]:
                raise AssertionError(f"{large_path}: pixel ({x}, {y}) is not pixel "
                                     f"({x // k}, {y // k}) of {small_path}")
    opaque = sum(1 for a in small[3::4] if a == 255)
    assert 0 < opaque < sw * sh and all(a in (0, 255) for a in small[3::4]), small_path
