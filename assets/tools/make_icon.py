#!/usr/bin/python3
"""The application icon: a piece of brick wall being laid, with a trowel.

    make_icon.py full OUT.svg         the scalable drawing (used from 32 px up)
    make_icon.py small SIZE OUT.svg   a drawing on SIZE x SIZE whole pixels
                                      (16, 22 and 24 px), without the trowel

The wall is laid in running bond: every course is offset by half a brick from
the one below, and the top course is racked back, the way a mason leaves an
unfinished corner.  The small drawings put every edge on a whole pixel, so
after rasterising the bricks stay sharp at 16 px; at that size the trowel
would only be noise and is left out.  The output is plain SVG 1.1 with fixed
numbers and no dates, so the same arguments give the same bytes.  Only the
Python standard library is used.
"""

import sys

BRICK = "#b5482a"
BRICK_LIGHT = "#d8714a"
BRICK_DARK = "#8a3219"
MORTAR = "#e9e0cf"
OUTLINE = "#3f1a0e"
STEEL = "#c9d1d9"
STEEL_LIGHT = "#eef2f5"
STEEL_DARK = "#5d6873"
WOOD = "#9b5f2c"
WOOD_LIGHT = "#c98a4c"


def num(v):
    """A number as short, fixed text: at most two decimals, no trailing zeros."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def rect(x, y, w, h, fill, extra=""):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" '
            f'fill="{fill}"{extra}/>')


def svg(size, view, body, crisp):
    rendering = ' shape-rendering="crispEdges"' if crisp else ""
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {view} {view}"{rendering}>\n'
            + "".join("  " + line + "\n" for line in body)
            + "</svg>\n")


def courses(x0, x1, y_bottom, height, joint, length, rows, top_row_bricks):
    """The bricks of a wall as (x, y, w, h) boxes, bottom course first.

    Even courses start with a whole brick at x0, odd ones with a half brick;
    the last brick of a course is cut to end at x1 (or stretched over a joint
    that would be left there); the top course holds only its first
    top_row_bricks pieces (racked back)."""
    bricks = []
    for row in range(rows):
        y = y_bottom - (row + 1) * height - row * joint
        x = x0
        pieces = []
        width = (length - joint) / 2 if row % 2 else length
        while x < x1:
            w = min(width, x1 - x)
            if x1 - (x + w) <= joint:
                w = x1 - x
            pieces.append((x, y, w, height))
            x += w + joint
            width = length
        if row == rows - 1:
            pieces = pieces[:top_row_bricks]
        bricks.extend(pieces)
    return bricks


def wall_outline(bricks, pad):
    """The wall's outline as one path: the union of its courses, each grown by
    pad on every side, with the joints between the courses filled in."""
    bands = {}
    for x, y, w, h in bricks:
        left, right, top, bottom = bands.get(y, (x, x + w, y, y + h))
        bands[y] = (min(left, x), max(right, x + w), top, bottom)
    rows = [(left - pad, right + pad, top - pad, bottom + pad)
            for left, right, top, bottom in sorted(bands.values(), key=lambda b: -b[2])]

    def side(edge, wider):
        """The points of one side, bottom course first."""
        points = [(rows[0][edge], rows[0][3])]
        for lower, upper in zip(rows, rows[1:]):
            # The step is taken at the top of whichever band is wider there.
            y = upper[3] if wider(upper[edge], lower[edge]) else lower[2]
            points += [(lower[edge], y), (upper[edge], y)]
        points.append((rows[-1][edge], rows[-1][2]))
        return points

    right = side(1, lambda a, b: a > b)
    left = side(0, lambda a, b: a < b)
    points = [(rows[0][0], rows[0][3])] + right + list(reversed(left))
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points) + " Z"


def brick_faces(box, edge):
    """A brick: its face, a lit top edge and a shaded bottom edge."""
    x, y, w, h = box
    return [rect(x, y, w, h, BRICK),
            rect(x, y, w, edge, BRICK_LIGHT),
            rect(x, y + h - edge, w, edge, BRICK_DARK)]


def full():
    """The drawing on a 128-unit square, for 32 px and up and the SVG itself."""
    view = 128
    # Every edge of the wall lies on a multiple of 4 units: whole pixels at 32 px.
    bricks = courses(x0=12, x1=120, y_bottom=112, height=16, joint=4, length=52,
                     rows=5, top_row_bricks=1)
    body = [f'<path d="{wall_outline(bricks, 4)}" fill="{OUTLINE}"/>',
            f'<path d="{wall_outline(bricks, 0)}" fill="{MORTAR}"/>']
    for box in bricks:
        body += brick_faces(box, 4)
    # The trowel lies across the wall, its point to the lower left and its
    # handle rising over the racked corner to the upper right.
    body += [
        '<g transform="translate(80,66) rotate(-38)">',
        # the blade: a long pointed leaf, lit along its upper half
        f'  <path d="M-46,0 C-30,-15 -6,-17 8,-14 L8,14 C-6,17 -30,15 -46,0 Z" '
        f'fill="{STEEL}" stroke="{STEEL_DARK}" stroke-width="3" stroke-linejoin="round"/>',
        f'  <path d="M-40,-1 C-26,-11 -8,-12 4,-10 L4,-1 Z" fill="{STEEL_LIGHT}"/>',
        # the shank: from the heel of the blade up to the handle
        f'  <path d="M6,0 L20,0 L26,-8" fill="none" stroke="{STEEL_DARK}" '
        'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>',
        # the handle
        f'  <rect x="25" y="-14" width="30" height="12" rx="6" fill="{WOOD}" '
        f'stroke="{OUTLINE}" stroke-width="3"/>',
        f'  <rect x="30" y="-11" width="20" height="3" rx="1.5" fill="{WOOD_LIGHT}"/>',
        '</g>',
    ]
    return svg(view, view, body, crisp=False)


# Per pixel size: the wall's courses, brick height, brick length and racking.
# Brick lengths are odd, so a half brick and a joint fill a whole brick exactly.
SMALL = {
    16: dict(rows=3, height=3, length=7, top_row_bricks=1),
    22: dict(rows=4, height=3, length=9, top_row_bricks=1),
    24: dict(rows=4, height=4, length=11, top_row_bricks=1),
}


def small(size):
    """The wall alone on whole pixels: a one-pixel outline, one-pixel joints."""
    p = SMALL[size]
    joint = 1
    wall_height = p["rows"] * p["height"] + (p["rows"] - 1) * joint
    top = (size - wall_height - 2) // 2 + 1  # the wall's top edge, under the outline
    bottom = top + wall_height
    bricks = courses(x0=2, x1=size - 2, y_bottom=bottom, height=p["height"],
                     joint=joint, length=p["length"], rows=p["rows"],
                     top_row_bricks=p["top_row_bricks"])
    # The outline and the joints are filled shapes, not strokes, so they stay on the grid.
    body = [f'<path d="{wall_outline(bricks, 1)}" fill="{OUTLINE}"/>',
            f'<path d="{wall_outline(bricks, 0)}" fill="{MORTAR}"/>']
    for box in bricks:
        x, y, w, h = box
        body += [rect(x, y, w, h, BRICK), rect(x, y, w, 1, BRICK_LIGHT)]
        if h >= 4:
            body.append(rect(x, y + h - 1, w, 1, BRICK_DARK))
    return svg(size, size, body, crisp=True)


def main(argv):
    if len(argv) == 3 and argv[1] == "full":
        text, out = full(), argv[2]
    elif len(argv) == 4 and argv[1] == "small" and int(argv[2]) in SMALL:
        text, out = small(int(argv[2])), argv[3]
    else:
        sys.exit(__doc__)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv)
