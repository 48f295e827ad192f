#!/usr/bin/python3
"""Derive schematic snow-region zones from the settlement table.

    derive_zones.py SETTLEMENTS.csv RUSSIA_MASK.xyz OUTDIR

SETTLEMENTS.csv  settlement,subject,lat,lon,snow_region (regions I..VIII)
RUSSIA_MASK.xyz  binary float32 triples lon,lat,inside (0/1) on a regular
                 0.1-degree geographic grid, as written by
                 `gmt grd2xyz -bo3f` from a `gmt grdmask` of Russia's outline.

Writes into OUTDIR:
  snow_zones.gmt         closed outlines of the areas where the region is at
                         least k (k = 2..8), lon/lat, one "-Z<k>" header per
                         polygon, holes marked "-Ph" (GMT multisegment text)
  snow_zone_labels.txt   lon lat roman-numeral label, one per sizeable zone
  snow_zone_labels_sakhalin.txt   the same for Sakhalin, for the map's inset

Method (schematic, not authoritative):
 1. Settlements without coordinates get approximate ones from a short table
    below; a settlement whose region none of its eight nearest neighbours
    shares, while most of them agree on another region, takes that region
    (so a single outlier cannot make an island).
 2. On a 15 km grid in an Albers conic projection every node takes the
    region of its nearest settlement, then a majority filter over the
    neighbouring nodes smooths the boundaries.
 3. For k = 2..8 the indicator "region >= k" is blurred (Gaussian, 33 km) and
    contoured at one half with marching squares; outlines are simplified
    (Douglas-Peucker, 4 km) and turned back into longitude and latitude.
Everything is deterministic: no random numbers, fixed iteration order.
"""

import csv
import math
import sys

import numpy as np

ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"]

# Approximate coordinates (lat, lon) for the table's settlements that have
# none; good to a few kilometres, which is plenty for a schematic map.
SUPPLEMENT = {
    "Унеча": (52.85, 32.68), "Новоаннинский": (50.53, 42.67),
    "Биробиджан": (48.79, 132.92), "Черкесск": (44.23, 42.06),
    "Святогорск": (61.07, 28.93), "Троицк": (55.48, 37.30),
    "Нарьян-Мар": (67.64, 53.01), "Заволжск": (57.49, 42.14),
    "Урень": (57.46, 45.79), "Болотное": (55.67, 84.39),
    "Горно-Алтайск": (51.96, 85.96), "Нижнекамск": (55.64, 51.82),
    "Зеленогорск": (60.20, 29.70), "Колпино": (59.75, 30.60),
    "Пушкин": (59.72, 30.41), "Санкт-Петербург": (59.94, 30.31),
    "Сестрорецк": (60.10, 29.96), "Велиж": (55.60, 31.19),
    "Болохово": (54.08, 37.83), "Когалым": (62.26, 74.48),
    "Лянтор": (61.62, 72.16), "Мегион": (61.03, 76.11),
    "Нефтеюганск": (61.10, 72.60), "Нижневартовск": (60.94, 76.57),
    "Покачи": (61.74, 75.59), "Пыть-Ях": (60.75, 72.84),
    "Радужный": (62.13, 77.47), "Советский": (61.37, 63.58),
    "Урай": (60.13, 64.78), "Ханты-Мансийск": (61.00, 69.02),
    "Югорск": (61.31, 63.33), "Анадырь": (64.73, 177.51),
    "Билибино": (68.05, 166.44), "Певек": (69.70, 170.31),
    "Губкинский": (64.43, 76.50), "Муравленко": (63.79, 74.50),
    "Надым": (65.53, 72.52), "Новый Уренгой": (66.08, 76.68),
    "Ноябрьск": (63.20, 75.45), "Салехард": (66.53, 66.61),
    "Данилов": (58.19, 40.17),
}

# Albers equal-area conic on a sphere, kilometres; the map uses the same one.
R = 6371.0
LON0, LAT0, LAT1, LAT2 = 100.0, 60.0, 52.0, 68.0
_n = (math.sin(math.radians(LAT1)) + math.sin(math.radians(LAT2))) / 2
_C = math.cos(math.radians(LAT1)) ** 2 + 2 * _n * math.sin(math.radians(LAT1))
_rho0 = R * math.sqrt(_C - 2 * _n * math.sin(math.radians(LAT0))) / _n


def forward(lon, lat):
    lon = np.asarray(lon, float)
    lat = np.asarray(lat, float)
    rho = R * np.sqrt(_C - 2 * _n * np.sin(np.radians(lat))) / _n
    th = _n * np.radians(lon - LON0)
    return rho * np.sin(th), _rho0 - rho * np.cos(th)


def inverse(x, y):
    x = np.asarray(x, float)
    y = np.asarray(y, float)
    rho = np.hypot(x, _rho0 - y)
    th = np.arctan2(x, _rho0 - y)
    lat = np.degrees(np.arcsin(np.clip((_C - (rho * _n / R) ** 2) / (2 * _n), -1, 1)))
    lon = LON0 + np.degrees(th) / _n
    return lon, lat


def read_points(path):
    pts = []
    with open(path, encoding="utf-8") as f:
        for row in csv.DictReader(f):
            k = ROMAN.index(row["snow_region"].strip()) + 1
            if row["lat"] and row["lon"]:
                lat, lon = float(row["lat"]), float(row["lon"])
            elif row["settlement"] in SUPPLEMENT:
                lat, lon = SUPPLEMENT[row["settlement"]]
            else:
                continue
            if lon < 0:
                lon += 360.0
            pts.append((lon, lat, k, row["settlement"]))
    return pts


def clean_outliers(x, y, k, names):
    """A point none of whose 8 nearest neighbours shares its region, while at
    least 5 of them agree on one other region, takes that region."""
    k = k.copy()
    d = np.hypot(x[:, None] - x[None, :], y[:, None] - y[None, :])
    np.fill_diagonal(d, np.inf)
    order = np.argsort(d, axis=1, kind="stable")[:, :8]
    changed = []
    orig = k.copy()
    for i in range(len(k)):
        nb = orig[order[i]]
        if np.any(nb == orig[i]):
            continue
        counts = np.bincount(nb, minlength=9)
        best = int(np.argmax(counts))
        if counts[best] >= 5:
            k[i] = best
            changed.append((names[i], ROMAN[orig[i] - 1], ROMAN[best - 1]))
    for c in changed:
        print("outlier: %s %s -> %s" % c, file=sys.stderr)
    return k


def majority(grid, active, passes=2, radius=2):
    """Each active node takes the most common value in its (2r+1)^2 window
    (ties keep the current value)."""
    h, w = grid.shape
    for _ in range(passes):
        counts = np.zeros((9, h, w), np.int32)
        pad = np.pad(grid, radius, mode="edge")
        for dy in range(-radius, radius + 1):
            for dx in range(-radius, radius + 1):
                win = pad[radius + dy:radius + dy + h, radius + dx:radius + dx + w]
                for v in range(1, 9):
                    counts[v] += (win == v)
        best = np.argmax(counts, axis=0)
        keep = counts[best, np.arange(h)[:, None], np.arange(w)[None, :]] == \
            counts[grid, np.arange(h)[:, None], np.arange(w)[None, :]]
        new = np.where(keep, grid, best)
        grid = np.where(active, new, grid)
    return grid


def blur(a, sigma=2.2):
    r = int(math.ceil(3 * sigma))
    t = np.arange(-r, r + 1)
    kern = np.exp(-t * t / (2 * sigma * sigma))
    kern /= kern.sum()
    out = np.pad(a, r, mode="constant")
    out = np.apply_along_axis(lambda v: np.convolve(v, kern, mode="same"), 1, out)
    out = np.apply_along_axis(lambda v: np.convolve(v, kern, mode="same"), 0, out)
    return out[r:-r, r:-r]


def contour_rings(f, level):
    """Closed iso-lines of f at level (f must be below level on its border),
    oriented with the high side on the left. Vertices in grid coordinates
    (column, row)."""
    h, w = f.shape
    hi = f > level

    def cross(e):
        kind, i, j = e
        if kind == "h":   # between (i, j) and (i, j + 1)
            v0, v1 = f[i, j], f[i, j + 1]
            t = (level - v0) / (v1 - v0)
            return (j + t, i)
        v0, v1 = f[i, j], f[i + 1, j]
        t = (level - v0) / (v1 - v0)
        return (j, i + t)

    nxt = {}
    idx = hi[:-1, :-1].astype(int) + 2 * hi[:-1, 1:] + 4 * hi[1:, 1:] + 8 * hi[1:, :-1]
    for i, j in zip(*np.nonzero((idx != 0) & (idx != 15))):
        i, j = int(i), int(j)
        corners = [hi[i, j], hi[i, j + 1], hi[i + 1, j + 1], hi[i + 1, j]]
        edges = [("h", i, j), ("v", i, j + 1), ("h", i + 1, j), ("v", i, j)]
        xs = []   # crossings walking the cell boundary counter-clockwise
        for e in range(4):
            a, b = corners[e], corners[(e + 1) % 4]
            if a != b:
                xs.append((edges[e], bool(a)))   # True: high -> low
        n = len(xs)
        centre_low = n == 4 and (f[i, j] + f[i, j + 1] + f[i + 1, j + 1] + f[i + 1, j]) / 4 <= level
        for m, (e, h2l) in enumerate(xs):
            if not h2l:
                continue
            other = xs[(m - 1) % n][0] if centre_low else xs[(m + 1) % n][0]
            nxt[e] = other
    rings = []
    seen = set()
    for start in sorted(nxt):
        if start in seen:
            continue
        ring = []
        e = start
        while e not in seen:
            seen.add(e)
            ring.append(cross(e))
            e = nxt[e]
        ring.append(ring[0])
        rings.append(ring)
    return rings


def area(ring):
    s = 0.0
    for (x0, y0), (x1, y1) in zip(ring[:-1], ring[1:]):
        s += x0 * y1 - x1 * y0
    return s / 2


def inside(pt, ring):
    x, y = pt
    c = False
    for (x0, y0), (x1, y1) in zip(ring[:-1], ring[1:]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            c = not c
    return c


def simplify(ring, tol):
    pts = ring[:-1]
    if len(pts) < 8:
        return ring
    # split the closed ring at its two mutually farthest-ish points
    a = 0
    b = max(range(len(pts)), key=lambda i: (pts[i][0] - pts[0][0]) ** 2 + (pts[i][1] - pts[0][1]) ** 2)

    def dp(seq):
        if len(seq) < 3:
            return seq
        (x0, y0), (x1, y1) = seq[0], seq[-1]
        dx, dy = x1 - x0, y1 - y0
        nrm = math.hypot(dx, dy) or 1e-12
        best, bi = -1.0, 0
        for i in range(1, len(seq) - 1):
            d = abs(dy * (seq[i][0] - x0) - dx * (seq[i][1] - y0)) / nrm
            if d > best:
                best, bi = d, i
        if best <= tol:
            return [seq[0], seq[-1]]
        return dp(seq[:bi + 1])[:-1] + dp(seq[bi:])

    first = dp(pts[a:b + 1])
    second = dp(pts[b:] + pts[:1])
    out = first[:-1] + second
    return out if len(out) >= 4 else ring


def label_points(grid, inside_mask, min_cells):
    """One label per connected zone of min_cells or more, at the node
    farthest from the zone's edge."""
    h, w = grid.shape
    comp = -np.ones((h, w), np.int32)
    labels = []
    for v in range(1, 9):
        sel = (grid == v) & inside_mask
        for i0, j0 in zip(*np.nonzero(sel)):
            if comp[i0, j0] >= 0:
                continue
            cid = len(labels)
            stack = [(int(i0), int(j0))]
            comp[i0, j0] = cid
            cells = []
            while stack:
                i, j = stack.pop()
                cells.append((i, j))
                for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    a, b = i + di, j + dj
                    if 0 <= a < h and 0 <= b < w and comp[a, b] < 0 and sel[a, b]:
                        comp[a, b] = cid
                        stack.append((a, b))
            labels.append((v, cells))
    out = []
    for cid, (v, cells) in enumerate(labels):
        if len(cells) < min_cells:
            continue
        zone = comp == cid
        dist = np.zeros((h, w), np.int32)
        cur = zone.copy()
        step = 0
        while cur.any():
            step += 1
            dist[cur] = step
            p = np.pad(cur, 1)
            cur = cur & p[:-2, 1:-1] & p[2:, 1:-1] & p[1:-1, :-2] & p[1:-1, 2:]
        best = np.argwhere(dist == dist.max())
        i, j = best[len(best) // 2]
        out.append((v, int(i), int(j), len(cells)))
    return out


def main():
    csv_path, mask_path, outdir = sys.argv[1:4]
    pts = read_points(csv_path)
    lon = np.array([p[0] for p in pts])
    lat = np.array([p[1] for p in pts])
    reg = np.array([p[2] for p in pts])
    names = [p[3] for p in pts]
    px, py = forward(lon, lat)
    reg = clean_outliers(px, py, reg, names)

    # Russia mask on the 0.1 degree geographic grid
    m = np.fromfile(mask_path, dtype=np.float32).reshape(-1, 3)
    mlon = np.unique(m[:, 0])
    mlat = np.unique(m[:, 1])
    mgrid = np.zeros((len(mlat), len(mlon)), bool)
    ii = np.rint((m[:, 1] - mlat[0]) / 0.1).astype(int)
    jj = np.rint((m[:, 0] - mlon[0]) / 0.1).astype(int)
    mgrid[ii, jj] = m[:, 2] > 0.5

    cell = 15.0
    x0, x1, y0, y1 = -4300.0, 4400.0, -2600.0, 2900.0
    xs = np.arange(x0, x1 + cell / 2, cell)
    ys = np.arange(y0, y1 + cell / 2, cell)
    gx, gy = np.meshgrid(xs, ys)
    glon, glat = inverse(gx, gy)
    gi = np.rint((glat - mlat[0]) / 0.1).astype(int)
    gj = np.rint((glon - mlon[0]) / 0.1).astype(int)
    ok = (gi >= 0) & (gi < len(mlat)) & (gj >= 0) & (gj < len(mlon))
    russia = np.zeros(gx.shape, bool)
    russia[ok] = mgrid[gi[ok], gj[ok]]
    # grown by a few nodes so the zones reach past the coast and the border;
    # the map clips them to the exact outline
    active = russia.copy()
    for _ in range(3):
        p = np.pad(active, 1)
        active = active | p[:-2, 1:-1] | p[2:, 1:-1] | p[1:-1, :-2] | p[1:-1, 2:]

    # nearest settlement for every node
    flat_x, flat_y = gx.ravel(), gy.ravel()
    grid = np.zeros(flat_x.shape, np.int64)
    for s in range(0, len(flat_x), 4096):
        d = (flat_x[s:s + 4096, None] - px[None, :]) ** 2 + (flat_y[s:s + 4096, None] - py[None, :]) ** 2
        grid[s:s + 4096] = reg[np.argmin(d, axis=1)]
    grid = grid.reshape(gx.shape)
    grid = majority(grid, active, passes=3, radius=2)
    grid = np.where(active, grid, 0)

    with open(f"{outdir}/snow_zones.gmt", "w") as out:
        out.write("# Schematic snow-region zones derived from settlement points"
                  " (derive_zones.py); -Z<k>: region at least k\n")
        for k in range(2, 9):
            f = blur((grid >= k).astype(float))
            f[0, :] = f[-1, :] = 0
            f[:, 0] = f[:, -1] = 0
            rings = contour_rings(f, 0.5)
            rings = [simplify(r, 4.0 / cell) for r in rings]
            outer = [r for r in rings if area(r) > 12]
            holes = [r for r in rings if area(r) < -12]
            for r in outer:
                own = [h for h in holes if inside(h[0], r)
                       and not any(o is not r and inside(h[0], o) and inside(o[0], r) for o in outer)]
                for ring, hdr in [(r, f"> -Z{k}")] + [(h, "> -Ph") for h in own]:
                    out.write(hdr + "\n")
                    cx = np.array([p[0] for p in ring]) * cell + x0
                    cy = np.array([p[1] for p in ring]) * cell + y0
                    lo, la = inverse(cx, cy)
                    for a, b in zip(lo, la):
                        out.write(f"{a:.3f}\t{b:.3f}\n")

    with open(f"{outdir}/snow_zone_labels.txt", "w") as out:
        out.write("# lon lat label: one per sizeable zone (derive_zones.py)\n")
        for v, i, j, n in sorted(label_points(grid, russia, 60), key=lambda t: (t[0], t[1], t[2])):
            lo, la = inverse(xs[j], ys[i])
            out.write(f"{float(lo):.2f}\t{float(la):.2f}\t{ROMAN[v - 1]}\n")

    # the Sakhalin inset is drawn larger, so smaller zones get a number there
    sakhalin = russia & (glon >= 141.6) & (glon <= 145.5) & (glat >= 45.6) & (glat <= 53.9)
    with open(f"{outdir}/snow_zone_labels_sakhalin.txt", "w") as out:
        out.write("# lon lat label: zones on Sakhalin, for the inset (derive_zones.py)\n")
        for v, i, j, n in sorted(label_points(grid, sakhalin, 6), key=lambda t: (t[0], t[1], t[2])):
            lo, la = inverse(xs[j], ys[i])
            out.write(f"{float(lo):.2f}\t{float(la):.2f}\t{ROMAN[v - 1]}\n")


if __name__ == "__main__":
    main()
