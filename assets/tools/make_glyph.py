#!/usr/bin/python3
"""The information glyph: a white letter i on a blue disc, transparent around.

    make_glyph.py OUT.png SIZE      (SIZE 20 for 1x, 40 for 2x)

The shapes are laid out on a 20-unit grid with the letter's edges on whole
units, so at 20 and 40 pixels the stem, serif and foot fall exactly on pixel
boundaries and stay sharp; only the disc's rim and the dot's corners are
antialiased (16 x 16 samples a pixel).  The PNG is written directly (IHDR,
IDAT, IEND only: no time or text chunks), so the same size gives the same
bytes.  Only the Python standard library is used.
"""

import struct
import sys
import zlib

SS = 16  # samples per pixel along each axis


def in_disc(x, y):
    return (x - 10.0) ** 2 + (y - 10.0) ** 2 <= 9.75 ** 2


def in_rect(x, y, x0, y0, x1, y1, r=0.0):
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    if r <= 0:
        return True
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_letter(x, y):
    return (in_rect(x, y, 9.0, 4.0, 11.0, 6.0, 0.55)      # dot
            or in_rect(x, y, 9.0, 8.0, 11.0, 15.0)        # stem
            or in_rect(x, y, 8.0, 8.0, 9.0, 9.0)          # serif, top left
            or in_rect(x, y, 8.0, 14.0, 12.0, 15.0))      # foot


def blue(y):
    """Disc colour: a light top shading to a deeper blue at the bottom."""
    t = min(max(y / 20.0, 0.0), 1.0)
    top, bottom = (64, 132, 230), (24, 86, 186)
    return tuple(a + (b - a) * t for a, b in zip(top, bottom))


def render(size):
    unit = 20.0 / size
    rows = []
    for py in range(size):
        row = bytearray([0])  # filter type: none
        for px in range(size):
            disc = letter = 0
            for sy in range(SS):
                y = (py + (sy + 0.5) / SS) * unit
                for sx in range(SS):
                    x = (px + (sx + 0.5) / SS) * unit
                    if in_disc(x, y):
                        disc += 1
                        if in_letter(x, y):
                            letter += 1
            n = SS * SS
            a = disc / n
            if disc == 0:
                row += bytes(4)
                continue
            w = letter / disc  # white share of the covered part
            b = blue((py + 0.5) * unit)
            rgb = [round(c * (1 - w) + 255 * w) for c in b]
            row += bytes(rgb + [round(255 * a)])
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def main():
    out, size = sys.argv[1], int(sys.argv[2])
    raw = render(size)
    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9))
           + chunk(b"IEND", b""))
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
