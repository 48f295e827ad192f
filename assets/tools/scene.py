# Building-site scene for Кладомер's start screen and about panel.
#
# Run headless:
#   blender -b --factory-startup -noaudio --python scene.py -- MODE OUT.png SCALE SAMPLES
# MODE is "background" (1072x680 frame) or "about" (105x160 frame, close up);
# SCALE multiplies the frame size (the caller downsamples, which also evens
# out sampling noise, since Debian's Blender has no denoiser).
#
# Everything is generated here from numbers: bricks laid course by course
# with mortar joints, the house gable, the wall being laid, a tower crane, a
# concrete mixer.  All randomness comes from fixed seeds, and the renderer
# runs with a fixed seed and thread count, so the same input gives the same
# pixels.

import math
import random
import sys

import bmesh
import bpy
from mathutils import Matrix, Vector

ARGS = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
MODE = ARGS[0] if len(ARGS) > 0 else "background"
OUT = ARGS[1] if len(ARGS) > 1 else "/tmp/scene.png"
SCALE = float(ARGS[2]) if len(ARGS) > 2 else 1.0
SAMPLES = int(ARGS[3]) if len(ARGS) > 3 else 32

# Russian standard brick, metres: 250 x 120 x 65, joints about 11 mm.
BRICK_L, BRICK_W, BRICK_H, JOINT = 0.25, 0.12, 0.065, 0.011
COURSE = BRICK_H + JOINT

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene


# ---------------------------------------------------------------- materials

def node_material(name):
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    nt = mat.node_tree
    bsdf = nt.nodes["Principled BSDF"]
    return mat, nt, bsdf


def plain(name, color, rough=0.6, metal=0.0, bump=0.0, bump_scale=40.0):
    mat, nt, bsdf = node_material(name)
    bsdf.inputs["Base Color"].default_value = (*color, 1.0)
    bsdf.inputs["Roughness"].default_value = rough
    bsdf.inputs["Metallic"].default_value = metal
    bsdf.inputs["Specular"].default_value = 0.35
    if bump > 0:
        noise = nt.nodes.new("ShaderNodeTexNoise")
        noise.inputs["Scale"].default_value = bump_scale
        noise.inputs["Detail"].default_value = 6
        bmp = nt.nodes.new("ShaderNodeBump")
        bmp.inputs["Strength"].default_value = bump
        bmp.inputs["Distance"].default_value = 0.003
        nt.links.new(noise.outputs["Fac"], bmp.inputs["Height"])
        nt.links.new(bmp.outputs["Normal"], bsdf.inputs["Normal"])
    return mat


def brick_material():
    """Fired clay: every brick gets its own shade from the face attribute
    'shade', plus fine speckle and a rough surface."""
    mat, nt, bsdf = node_material("brick")
    attr = nt.nodes.new("ShaderNodeAttribute")
    attr.attribute_name = "shade"
    ramp = nt.nodes.new("ShaderNodeValToRGB")
    els = ramp.color_ramp.elements
    els[0].position = 0.0
    els[0].color = (0.30, 0.075, 0.035, 1)
    els[1].position = 1.0
    els[1].color = (0.52, 0.17, 0.085, 1)
    mid = els.new(0.55)
    mid.color = (0.43, 0.12, 0.055, 1)
    nt.links.new(attr.outputs["Fac"], ramp.inputs["Fac"])
    speck = nt.nodes.new("ShaderNodeTexNoise")
    speck.inputs["Scale"].default_value = 180
    speck.inputs["Detail"].default_value = 4
    mix = nt.nodes.new("ShaderNodeMixRGB")
    mix.blend_type = "MULTIPLY"
    mix.inputs["Fac"].default_value = 0.35
    nt.links.new(ramp.outputs["Color"], mix.inputs["Color1"])
    nt.links.new(speck.outputs["Fac"], mix.inputs["Color2"])
    nt.links.new(mix.outputs["Color"], bsdf.inputs["Base Color"])
    bsdf.inputs["Roughness"].default_value = 0.85
    bsdf.inputs["Specular"].default_value = 0.3
    bmp = nt.nodes.new("ShaderNodeBump")
    bmp.inputs["Strength"].default_value = 0.35
    bmp.inputs["Distance"].default_value = 0.002
    nt.links.new(speck.outputs["Fac"], bmp.inputs["Height"])
    nt.links.new(bmp.outputs["Normal"], bsdf.inputs["Normal"])
    return mat


def ground_material():
    """Trodden sandy soil near the house, fading to grass further out."""
    mat, nt, bsdf = node_material("ground")
    coord = nt.nodes.new("ShaderNodeTexCoord")
    sep = nt.nodes.new("ShaderNodeSeparateXYZ")
    nt.links.new(coord.outputs["Object"], sep.inputs["Vector"])
    # distance from the site centre, stretched so the site is an oval
    mathx = nt.nodes.new("ShaderNodeMath")
    mathx.operation = "MULTIPLY"
    mathx.inputs[1].default_value = 0.55
    nt.links.new(sep.outputs["X"], mathx.inputs[0])
    comb = nt.nodes.new("ShaderNodeCombineXYZ")
    nt.links.new(mathx.outputs["Value"], comb.inputs["X"])
    sub = nt.nodes.new("ShaderNodeMath")
    sub.operation = "SUBTRACT"
    sub.inputs[1].default_value = 14.0
    nt.links.new(sep.outputs["Y"], sub.inputs[0])
    nt.links.new(sub.outputs["Value"], comb.inputs["Y"])
    length = nt.nodes.new("ShaderNodeVectorMath")
    length.operation = "LENGTH"
    nt.links.new(comb.outputs["Vector"], length.inputs[0])
    noise = nt.nodes.new("ShaderNodeTexNoise")
    noise.inputs["Scale"].default_value = 0.15
    noise.inputs["Detail"].default_value = 4
    nt.links.new(coord.outputs["Object"], noise.inputs["Vector"])
    warp = nt.nodes.new("ShaderNodeMath")
    warp.operation = "MULTIPLY_ADD"
    warp.inputs[1].default_value = 14.0
    nt.links.new(noise.outputs["Fac"], warp.inputs[0])
    nt.links.new(length.outputs["Value"], warp.inputs[2])
    ramp = nt.nodes.new("ShaderNodeValToRGB")
    els = ramp.color_ramp.elements
    els[0].position = 0.0
    els[0].color = (0.17, 0.12, 0.075, 1)
    els[1].position = 1.0
    els[1].color = (0.11, 0.16, 0.045, 1)
    e = els.new(0.55)
    e.color = (0.16, 0.12, 0.07, 1)
    e = els.new(0.75)
    e.color = (0.15, 0.17, 0.06, 1)
    mapr = nt.nodes.new("ShaderNodeMapRange")
    mapr.inputs["From Min"].default_value = 10.0
    mapr.inputs["From Max"].default_value = 45.0
    nt.links.new(warp.outputs["Value"], mapr.inputs["Value"])
    nt.links.new(mapr.outputs["Result"], ramp.inputs["Fac"])
    fine = nt.nodes.new("ShaderNodeTexNoise")
    fine.inputs["Scale"].default_value = 9.0
    fine.inputs["Detail"].default_value = 8
    mix = nt.nodes.new("ShaderNodeMixRGB")
    mix.blend_type = "MULTIPLY"
    mix.inputs["Fac"].default_value = 0.45
    nt.links.new(ramp.outputs["Color"], mix.inputs["Color1"])
    nt.links.new(fine.outputs["Fac"], mix.inputs["Color2"])
    patch = nt.nodes.new("ShaderNodeTexNoise")
    patch.inputs["Scale"].default_value = 0.9
    patch.inputs["Detail"].default_value = 3
    mix2 = nt.nodes.new("ShaderNodeMixRGB")
    mix2.blend_type = "MULTIPLY"
    mix2.inputs["Fac"].default_value = 0.5
    nt.links.new(mix.outputs["Color"], mix2.inputs["Color1"])
    nt.links.new(patch.outputs["Fac"], mix2.inputs["Color2"])
    bright = nt.nodes.new("ShaderNodeMixRGB")
    bright.blend_type = "MULTIPLY"
    bright.inputs["Fac"].default_value = 1.0
    bright.inputs["Color2"].default_value = (1.5, 1.5, 1.5, 1)
    nt.links.new(mix2.outputs["Color"], bright.inputs["Color1"])
    nt.links.new(bright.outputs["Color"], bsdf.inputs["Base Color"])
    bsdf.inputs["Roughness"].default_value = 0.95
    bsdf.inputs["Specular"].default_value = 0.2
    bmp = nt.nodes.new("ShaderNodeBump")
    bmp.inputs["Strength"].default_value = 0.5
    bmp.inputs["Distance"].default_value = 0.02
    nt.links.new(fine.outputs["Fac"], bmp.inputs["Height"])
    nt.links.new(bmp.outputs["Normal"], bsdf.inputs["Normal"])
    return mat


MAT = {
    "brick": brick_material(),
    "mortar": plain("mortar", (0.42, 0.40, 0.37), 0.95, bump=0.6, bump_scale=300),
    "concrete": plain("concrete", (0.36, 0.36, 0.34), 0.9, bump=0.4, bump_scale=60),
    "wood": plain("wood", (0.42, 0.27, 0.14), 0.7, bump=0.3, bump_scale=25),
    "plank": plain("plank", (0.36, 0.24, 0.13), 0.8, bump=0.3, bump_scale=25),
    "yellow": plain("yellow", (0.80, 0.50, 0.012), 0.45),
    "steel": plain("steel", (0.55, 0.56, 0.58), 0.35, metal=1.0),
    "darksteel": plain("darksteel", (0.08, 0.085, 0.09), 0.5, metal=0.6),
    "drum": plain("drum", (0.62, 0.10, 0.02), 0.4),
    "rubber": plain("rubber", (0.02, 0.02, 0.02), 0.8),
    "galv": plain("galv", (0.45, 0.46, 0.47), 0.45, metal=0.8),
    "glass": plain("glass", (0.10, 0.12, 0.14), 0.1),
    "tree": plain("tree", (0.05, 0.09, 0.035), 0.9),
    "treefar": plain("treefar", (0.16, 0.20, 0.17), 0.9),
    "ground": ground_material(),
    "sand": plain("sand", (0.45, 0.36, 0.22), 0.95, bump=0.8, bump_scale=40),
    "line": plain("line", (0.75, 0.05, 0.03), 0.6),
}


# ---------------------------------------------------------------- geometry

class Geo:
    """Collects geometry per material and turns it into objects."""

    def __init__(self):
        self.bms = {}

    def bm(self, mat):
        if mat not in self.bms:
            self.bms[mat] = bmesh.new()
        return self.bms[mat]

    def box(self, mat, lo, hi, m=Matrix()):
        bm = self.bm(mat)
        x0, y0, z0 = lo
        x1, y1, z1 = hi
        pts = [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0),
               (x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)]
        v = [bm.verts.new(m @ Vector(p)) for p in pts]
        for f in ((0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4),
                  (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)):
            bm.faces.new([v[i] for i in f])

    def beam(self, mat, p, q, w, h=None):
        """Square (w x h) bar from p to q."""
        h = w if h is None else h
        p, q = Vector(p), Vector(q)
        d = q - p
        length = d.length
        if length < 1e-6:
            return
        z = d.normalized()
        up = Vector((0, 0, 1)) if abs(z.z) < 0.95 else Vector((1, 0, 0))
        x = up.cross(z).normalized()
        y = z.cross(x)
        m = Matrix((
            (x.x, y.x, z.x, p.x),
            (x.y, y.y, z.y, p.y),
            (x.z, y.z, z.z, p.z),
            (0, 0, 0, 1)))
        self.box(mat, (-w / 2, -h / 2, 0), (w / 2, h / 2, length), m)

    def cone(self, mat, r1, r2, depth, m, segments=32):
        bmesh.ops.create_cone(self.bm(mat), cap_ends=True, cap_tris=False,
                              segments=segments, radius1=r1, radius2=r2,
                              depth=depth, matrix=m)

    def torus(self, mat, r_major, r_minor, m, seg=40, ring=12):
        bm = self.bm(mat)
        rows = []
        for i in range(seg):
            a = 2 * math.pi * i / seg
            row = []
            for j in range(ring):
                b = 2 * math.pi * j / ring
                r = r_major + r_minor * math.cos(b)
                row.append(bm.verts.new(m @ Vector((r * math.cos(a), r * math.sin(a),
                                                    r_minor * math.sin(b)))))
            rows.append(row)
        for i in range(seg):
            for j in range(ring):
                a, b = rows[i], rows[(i + 1) % seg]
                bm.faces.new((a[j], b[j], b[(j + 1) % ring], a[(j + 1) % ring]))

    def build(self, smooth=()):
        for mat, bm in self.bms.items():
            mesh = bpy.data.meshes.new(mat)
            bm.to_mesh(mesh)
            bm.free()
            obj = bpy.data.objects.new(mat, mesh)
            mesh.materials.append(MAT[mat])
            if mat in smooth:
                for p in mesh.polygons:
                    p.use_smooth = True
            scene.collection.objects.link(obj)
        self.bms = {}


class Masonry:
    """Bricks, laid course by course, each a slightly bevelled box with its
    own shade; mortar sits a few millimetres back from the face so every
    bed and head joint reads as a shadowed groove."""

    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.bm = bmesh.new()
        self.shade = self.bm.faces.layers.float.new("shade")
        self.mortar = Geo()

    def _brick(self, lo, hi, m):
        r = self.rng
        j = 0.0015
        lo = (lo[0], lo[1] + r.uniform(-j, j), lo[2])
        v = [self.bm.verts.new(m @ Vector(p)) for p in (
            (lo[0], lo[1], lo[2]), (hi[0], lo[1], lo[2]), (hi[0], hi[1], lo[2]), (lo[0], hi[1], lo[2]),
            (lo[0], lo[1], hi[2]), (hi[0], lo[1], hi[2]), (hi[0], hi[1], hi[2]), (lo[0], hi[1], hi[2]))]
        s = r.random() ** 0.8
        if r.random() < 0.06:
            s = r.uniform(0.0, 0.2)  # the odd overburnt brick
        for f in ((0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4),
                  (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)):
            face = self.bm.faces.new([v[i] for i in f])
            face[self.shade] = s

    def wall(self, m, thick, courses, spans, header_every=5, z0=0.0, top_mortar=True):
        """A wall along local +x with its face at y=0, back at y=thick.
        courses: number of courses; spans(i) -> list of (xa, xb) for course i."""
        for i in range(courses):
            zb = z0 + i * COURSE + JOINT
            header = header_every and (i % header_every == header_every - 1)
            length = BRICK_W if header else BRICK_L
            step = length + JOINT
            off = -((i % 2) * (BRICK_L + JOINT) / 2) if not header else -BRICK_W / 2
            for xa, xb in spans(i):
                if xb - xa < 0.05:
                    continue
                # mortar bed and head joints of this course
                self.mortar.box("mortar", (xa + 0.004, 0.005, zb - JOINT),
                                (xb - 0.004, thick - 0.005, zb + BRICK_H - 0.004), m)
                k = math.floor((xa - off) / step)
                while True:
                    bx0 = off + k * step
                    bx1 = bx0 + length
                    k += 1
                    if bx0 >= xb:
                        break
                    a, b = max(bx0, xa), min(bx1, xb)
                    if b - a < 0.05:
                        continue
                    self._brick((a, 0.0, zb), (b, thick, zb + BRICK_H), m)
            if top_mortar and i == courses - 1:
                pass

    def build(self):
        mesh = bpy.data.meshes.new("bricks")
        self.bm.to_mesh(mesh)
        self.bm.free()
        obj = bpy.data.objects.new("bricks", mesh)
        mesh.materials.append(MAT["brick"])
        mod = obj.modifiers.new("bevel", "BEVEL")
        mod.width = 0.004
        mod.segments = 2
        mod.limit_method = "ANGLE"
        scene.collection.objects.link(obj)
        self.mortar.build()


def placed(x, y, z=0.0, rot_deg=0.0):
    return Matrix.Translation((x, y, z)) @ Matrix.Rotation(math.radians(rot_deg), 4, "Z")


def cut(spans, holes):
    """Remove the intervals in holes from the list of spans."""
    out = list(spans)
    for ha, hb in holes:
        nxt = []
        for a, b in out:
            if hb <= a or ha >= b:
                nxt.append((a, b))
            else:
                if ha > a:
                    nxt.append((a, ha))
                if hb < b:
                    nxt.append((hb, b))
        out = nxt
    return out


def openings_at(z, openings):
    return [(x0, x1) for x0, x1, z0, z1 in openings if z0 < z < z1]


# ---------------------------------------------------------------- the house

def house(mas, geo, m):
    """Two-storey brick house, 9 x 8 m, with the front gable being built."""
    W, D, T = 9.0, 8.0, 0.38
    plinth = 0.45
    eave_courses = 68                     # about 5.2 m of wall above the plinth
    eave = eave_courses * COURSE
    pitch = math.radians(38)
    ridge = (W / 2) * math.tan(pitch)
    gable_courses = eave_courses + int(ridge / COURSE * 0.72)
    geo.box("concrete", (-0.05, -0.05, -0.3), (W + 0.05, D + 0.05, plinth), m)
    base = m @ Matrix.Translation((0, 0, plinth))

    win_front = [(1.3, 2.8, 0.9, 2.4), (6.2, 7.7, 0.9, 2.4),
                 (1.3, 2.8, 3.6, 5.0), (6.2, 7.7, 3.6, 5.0), (3.9, 5.1, 0.0, 2.2)]
    win_gable = [(3.95, 5.05, eave + 0.7, eave + 1.9)]

    def front(i):
        z = (i + 0.5) * COURSE
        if z < eave:
            spans = [(0.0, W)]
        else:
            h = z - eave
            inset = h / math.tan(pitch)
            # the last few courses are racked back from the right-hand side
            extra = max(0, i - (gable_courses - 9)) * 0.13
            spans = [(inset, W - inset - extra)]
        return cut(spans, openings_at(z, win_front + win_gable))

    mas.wall(base, T, gable_courses, front)
    for x0, x1, z0, z1 in win_front + win_gable:
        # precast lintel over every opening, dark window frame inside
        geo.box("concrete", (x0 - 0.25, -0.002, z1), (x1 + 0.25, T, z1 + 0.22), base)
        if z0 > 0:
            geo.box("glass", (x0, 0.12, z0), (x1, 0.2, z1), base)
        else:
            geo.box("glass", (x0, 0.3, 0), (x1, 0.36, z1), base)

    # right side wall (towards the camera's centre), running back along +y
    side = base @ Matrix.Translation((W, 0, 0)) @ Matrix.Rotation(math.radians(90), 4, "Z")
    win_side = [(1.4, 2.9, 0.9, 2.4), (5.0, 6.5, 0.9, 2.4),
                (1.4, 2.9, 3.6, 5.0), (5.0, 6.5, 3.6, 5.0)]
    # the side wall is one course behind the front, stepping down at the far end
    mas.wall(side, T, eave_courses,
             lambda i: cut([(T, D)], openings_at((i + 0.5) * COURSE, win_side)))
    for x0, x1, z0, z1 in win_side:
        geo.box("concrete", (x0 - 0.25, -0.002, z1), (x1 + 0.25, T, z1 + 0.22), side)
        geo.box("glass", (x0, 0.12, z0), (x1, 0.2, z1), side)
    left = base @ Matrix.Translation((T, 0, 0)) @ Matrix.Rotation(math.radians(90), 4, "Z")
    mas.wall(left, T, eave_courses, lambda i: [(T, D)])
    back = base @ Matrix.Translation((0, D - T, 0))
    mas.wall(back, T, eave_courses, lambda i: [(T, W - T)])

    # floor slab edge and a reinforced-concrete ring beam at the eaves
    zf = 3.0
    geo.box("concrete", (T, T, zf - 0.22), (W - T, D - T, zf), base)
    geo.box("concrete", (0, T, eave), (T, D, eave + 0.2), base)
    geo.box("concrete", (W - T, T, eave), (W, D, eave + 0.2), base)

    # scaffold along the front gable: tubes, ledgers and planks
    sc = base @ Matrix.Translation((0, -1.35, -plinth))
    xs = [0.4, 2.4, 4.4, 6.4]
    top = eave - 0.6
    for x in xs:
        for y in (0.0, 1.0):
            geo.beam("galv", (x, y, 0), (x, y, top + plinth + 1.0), 0.048)
    for lvl in (2.0, 4.0, top + plinth - 0.05, top + plinth + 0.95):
        for y in (0.0, 1.0):
            geo.beam("galv", (xs[0] - 0.2, y, lvl), (xs[-1] + 0.2, y, lvl), 0.048)
        for x in xs:
            geo.beam("galv", (x, -0.1, lvl), (x, 1.1, lvl), 0.048)
        if lvl < top:
            geo.box("plank", (xs[0], 0.05, lvl + 0.03), (xs[-1], 0.95, lvl + 0.08), sc)
    for x0, x1 in zip(xs[:-1], xs[1:]):
        geo.beam("galv", (x0, 0.0, 0.2), (x1, 0.0, 2.0), 0.04)
    # ledgers and tubes were given in site coordinates relative to sc
    for mat in ("galv",):
        pass
    # top working deck
    geo.box("plank", (xs[0], 0.05, top + plinth - 0.02), (xs[-1], 0.95, top + plinth + 0.03), sc)
    return sc


def scaffold_transform(geo, m):
    """Bake the scaffold's local coordinates into site coordinates."""
    bm = geo.bms.get("galv")
    if bm is not None:
        bmesh.ops.transform(bm, matrix=m, verts=bm.verts)


# ---------------------------------------------------------------- the crane

def lattice(geo, mat, a, b, w, chord=0.12, lace=0.05, panels=None, tri=False):
    """Lattice boom from a to b, square (or triangular) section of width w."""
    a, b = Vector(a), Vector(b)
    d = b - a
    z = d.normalized()
    up = Vector((0, 0, 1)) if abs(z.z) < 0.95 else Vector((0, 1, 0))
    x = up.cross(z).normalized()
    y = z.cross(x)
    if tri:
        corners = [(-w / 2) * x, (w / 2) * x, (w * 0.87) * y]
    else:
        corners = [(-w / 2) * x - (w / 2) * y, (w / 2) * x - (w / 2) * y,
                   (w / 2) * x + (w / 2) * y, (-w / 2) * x + (w / 2) * y]
    n = panels or max(1, int(d.length / w))
    for c in corners:
        geo.beam(mat, a + c, b + c, chord)
    for k in range(n):
        p0 = a + d * (k / n)
        p1 = a + d * ((k + 1) / n)
        for j in range(len(corners)):
            c0, c1 = corners[j], corners[(j + 1) % len(corners)]
            geo.beam(mat, p0 + c0, p0 + c1, lace)
            if k % 2 == 0:
                geo.beam(mat, p0 + c0, p1 + c1, lace)
            else:
                geo.beam(mat, p0 + c1, p1 + c0, lace)


def crane(geo, base, height, jib_dir_deg, jib_len):
    bx, by = base
    lattice(geo, "yellow", (bx, by, 0), (bx, by, height), 1.6, chord=0.14, lace=0.06)
    geo.box("concrete", (bx - 2.5, by - 2.5, -0.2), (bx + 2.5, by + 2.5, 0.6))
    a = math.radians(jib_dir_deg)
    dx, dy = math.cos(a), math.sin(a)
    top = Vector((bx, by, height))
    # slewing unit and cab
    geo.box("yellow", (bx - 1.0, by - 1.0, height), (bx + 1.0, by + 1.0, height + 1.2))
    cab = Vector((bx + 1.1 * dy, by - 1.1 * dx, height + 0.2))
    geo.box("darksteel", cab - Vector((0.8, 0.8, 0)), cab + Vector((0.8, 0.8, 1.9)))
    jb = top + Vector((0, 0, 1.2))
    tip = jb + Vector((dx * jib_len, dy * jib_len, 0))
    lattice(geo, "yellow", jb, tip, 1.3, chord=0.11, lace=0.05, tri=True)
    # counter-jib with ballast
    cj = jb - Vector((dx * 12, dy * 12, 0))
    lattice(geo, "yellow", jb, cj, 1.2, chord=0.11, lace=0.05, panels=6)
    bal = cj + Vector((dx * 1.5, dy * 1.5, -1.8))
    geo.box("concrete", bal - Vector((1.1, 1.1, 0)), bal + Vector((1.1, 1.1, 1.6)))
    # tower head and pendant ties
    peak = jb + Vector((0, 0, 6.5))
    lattice(geo, "yellow", jb, peak, 1.0, chord=0.1, lace=0.045, panels=4)
    geo.beam("darksteel", peak, jb + Vector((dx * jib_len * 0.62, dy * jib_len * 0.62, 1.1)), 0.05)
    geo.beam("darksteel", peak, cj + Vector((0, 0, 0.6)), 0.05)
    # trolley and hook with a load of bricks on a pallet
    tr = jb + Vector((dx * jib_len * 0.45, dy * jib_len * 0.45, -0.2))
    geo.box("darksteel", tr - Vector((0.7, 0.7, 0.5)), tr + Vector((0.7, 0.7, 0.0)))
    hook = tr - Vector((0, 0, height * 0.55))
    geo.beam("darksteel", tr, hook, 0.03)
    return hook


# ---------------------------------------------------------------- the mixer

def mixer(geo, m):
    """Site concrete mixer: tilted drum on a two-wheeled frame."""
    drum = m @ Matrix.Translation((0, 0, 1.05)) @ Matrix.Rotation(math.radians(-32), 4, "X")
    geo.cone("drum", 0.28, 0.45, 0.30, drum @ Matrix.Translation((0, 0, -0.40)), 40)
    geo.cone("drum", 0.45, 0.45, 0.34, drum @ Matrix.Translation((0, 0, -0.08)), 40)
    geo.cone("drum", 0.45, 0.25, 0.42, drum @ Matrix.Translation((0, 0, 0.30)), 40)
    geo.torus("drum", 0.47, 0.03, drum @ Matrix.Translation((0, 0, 0.08)))
    geo.torus("darksteel", 0.475, 0.045, drum @ Matrix.Translation((0, 0, -0.2)))
    geo.torus("darksteel", 0.25, 0.03, drum @ Matrix.Translation((0, 0, 0.51)))
    # frame: axle, A-legs, cradle, motor box, handwheel
    geo.beam("darksteel", m @ Vector((-0.55, 0, 0.32)), m @ Vector((0.55, 0, 0.32)), 0.05)
    for sx in (-0.45, 0.45):
        geo.beam("drum", m @ Vector((sx, 0, 0.32)), m @ Vector((sx * 0.7, 0.1, 0.95)), 0.06)
        geo.beam("drum", m @ Vector((sx, 0, 0.32)), m @ Vector((sx * 0.8, -0.8, 0.0)), 0.06)
        geo.cone("rubber", 0.31, 0.31, 0.14,
                 m @ Matrix.Translation((sx * 1.35, 0, 0.32)) @ Matrix.Rotation(math.radians(90), 4, "Y"), 32)
        geo.cone("galv", 0.16, 0.16, 0.16,
                 m @ Matrix.Translation((sx * 1.35, 0, 0.32)) @ Matrix.Rotation(math.radians(90), 4, "Y"), 24)
    geo.beam("drum", m @ Vector((-0.4, -0.8, 0.02)), m @ Vector((0.4, -0.8, 0.02)), 0.06)
    geo.box("drum", (-0.25, 0.15, 0.5), (0.25, 0.55, 0.85), m)
    geo.torus("darksteel", 0.2, 0.02, m @ Matrix.Translation((0.5, -0.2, 1.0)) @ Matrix.Rotation(math.radians(90), 4, "Y"))


# ---------------------------------------------------------------- wall being laid

def laid_wall(mas, geo, m, length, courses, rack_from):
    """A one-and-a-half-brick wall in progress: full height up to rack_from,
    then racked back half a brick per course; a mason's line above it."""
    T = 0.38
    geo.box("concrete", (-0.1, -0.05, -0.3), (length + 0.6, T + 0.05, 0.3), m)
    base = m @ Matrix.Translation((0, 0, 0.3))

    def spans(i):
        end = length - max(0, courses - 1 - i) * 0.0  # left end is a finished corner
        right = rack_from + (courses - 1 - i) * 0.13
        return [(0.0, min(length, right if i >= courses - 6 else length))]
    mas.wall(base, T, courses, spans, header_every=6)
    top = courses * COURSE + 0.3
    # mortar spread on the top course, ready for the next one
    geo.box("mortar", (0.0, 0.03, top - 0.002), (rack_from - 0.3, T - 0.03, top + 0.012), m)
    # profile posts and the line
    for x in (-0.25, length + 0.45):
        geo.beam("galv", m @ Vector((x, -0.1, 0)), m @ Vector((x, -0.1, top + 0.9)), 0.05)
    geo.beam("line", m @ Vector((-0.25, -0.085, top + COURSE + 0.01)),
             m @ Vector((length + 0.45, -0.085, top + COURSE + 0.01)), 0.004)
    return top


def trowel(geo, m):
    """Mason's trowel: pointed steel blade, cranked shank, wooden handle."""
    bm = geo.bm("steel")
    pts = [(0, -0.09, 0), (0.20, -0.075, 0), (0.30, 0, 0), (0.20, 0.075, 0), (0, 0.09, 0)]
    top = [bm.verts.new(m @ Vector((x, y, 0.003))) for x, y, _ in pts]
    bot = [bm.verts.new(m @ Vector((x, y, 0.0))) for x, y, _ in pts]
    bm.faces.new(top)
    bm.faces.new(list(reversed(bot)))
    for i in range(len(pts)):
        j = (i + 1) % len(pts)
        bm.faces.new((bot[i], bot[j], top[j], top[i]))
    geo.beam("steel", m @ Vector((0.02, 0, 0.003)), m @ Vector((-0.04, 0, 0.06)), 0.012)
    geo.beam("wood", m @ Vector((-0.04, 0, 0.06)), m @ Vector((-0.17, 0, 0.075)), 0.032)


def brick_pallet(mas, geo, m, rows=5, cols=3, layers=7):
    geo.box("wood", (0, 0, 0), (1.0, 1.0, 0.14), m)
    for layer in range(layers):
        z = 0.14 + layer * (BRICK_H + 0.002)
        for r in range(rows if layer % 2 == 0 else cols):
            for c in range(cols if layer % 2 == 0 else rows):
                if layer % 2 == 0:
                    lo = (0.02 + c * (BRICK_L + 0.08) / 1.0 * 1.0, 0.02 + r * (BRICK_W + 0.075), z)
                    hi = (lo[0] + BRICK_L, lo[1] + BRICK_W, z + BRICK_H)
                else:
                    lo = (0.02 + c * (BRICK_W + 0.075), 0.02 + r * (BRICK_L + 0.08), z)
                    hi = (lo[0] + BRICK_W, lo[1] + BRICK_L, z + BRICK_H)
                mas._brick(lo, hi, m)


def tub(geo, m, r=0.33, h=0.32):
    geo.cone("rubber", r * 0.8, r, h, m @ Matrix.Translation((0, 0, h / 2)), 36)
    geo.cone("mortar", r * 0.95, r * 0.95, 0.02, m @ Matrix.Translation((0, 0, h - 0.03)), 36)


def sand_heap(geo, m, r=1.6, h=0.9, seg=48, rings=10, seed=7):
    rng = random.Random(seed)
    bm = geo.bm("sand")
    rows = []
    jitter = [1.0 + 0.08 * math.sin(3 * a) + 0.05 * rng.uniform(-1, 1) for a in range(seg)]
    for k in range(rings + 1):
        t = k / rings
        rr = r * (1 - t) + 0.02
        z = h * (1 - (1 - t) ** 1.6)
        rows.append([bm.verts.new(m @ Vector((rr * jitter[i] * math.cos(2 * math.pi * i / seg),
                                               rr * jitter[i] * math.sin(2 * math.pi * i / seg), z)))
                     for i in range(seg)])
    for k in range(rings):
        for i in range(seg):
            j = (i + 1) % seg
            bm.faces.new((rows[k][i], rows[k][j], rows[k + 1][j], rows[k + 1][i]))
    bm.faces.new(rows[-1])


def trees(geo, seed, x_range, y_range, count, mat, size=(4, 8)):
    rng = random.Random(seed)
    bm = geo.bm(mat)
    for _ in range(count):
        x = rng.uniform(*x_range)
        y = rng.uniform(*y_range)
        s = rng.uniform(*size)
        bmesh.ops.create_icosphere(bm, subdivisions=2, radius=1.0,
                                   matrix=Matrix.Translation((x, y, s * 0.8)) @ Matrix.Diagonal(
                                       (s * rng.uniform(0.5, 0.9), s * 0.6, s * rng.uniform(0.75, 1.0), 1)))


# ---------------------------------------------------------------- assemble

mas = Masonry(seed=1953)
geo = Geo()
scaf = Geo()

HOUSE = placed(-12.5, 11.0, 0.0, 16.0)
sc = house(mas, scaf, HOUSE)
scaffold_transform(scaf, sc)
for mat in list(scaf.bms.keys()):
    if mat != "galv":
        pass
scaf.build()

WALL = placed(2.3, 4.2, 0.0, 14.0)
LEN = 4.2
wall_top = laid_wall(mas, geo, WALL, LEN, 15, 2.6)
trowel(geo, WALL @ Matrix.Translation((2.45, 0.12, wall_top + 0.012)) @ Matrix.Rotation(math.radians(-35), 4, "Z")
       @ Matrix.Rotation(math.radians(-4), 4, "Y"))
# a freshly placed brick on its mortar bed near the racking
mas._brick((2.02, 0.0, wall_top + JOINT), (2.27, 0.12, wall_top + JOINT + BRICK_H),
           WALL @ Matrix.Translation((0, 0, 0)))
brick_pallet(mas, geo, placed(6.9, 3.6, 0.0, 20.0))
brick_pallet(mas, geo, placed(7.5, 9.0, 0.0, -8.0), layers=9)
tub(geo, placed(2.6, 2.9, 0.0))
mixer(geo, placed(3.7, 2.2, 0.0, 25.0))
sand_heap(geo, placed(9.5, 7.0, 0.0), r=2.0, h=1.1)
sand_heap(geo, placed(-3.5, 6.0, 0.0), r=1.1, h=0.5, seed=11)

hook = crane(geo, (21.0, 44.0), 26.0, 172.0, 40.0)
brick_pallet(mas, geo, Matrix.Translation(hook - Vector((0.5, 0.5, 1.6))), layers=6)
for cx, cy in ((-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)):
    geo.beam("darksteel", hook, hook + Vector((cx, cy, -1.5)), 0.012)

trees(geo, 5, (-260, 260), (170, 215), 420, "treefar", size=(4, 7))
trees(geo, 6, (-70, -26), (45, 80), 22, "tree", size=(4, 7))
trees(geo, 8, (34, 80), (50, 85), 18, "tree", size=(4, 7))

mas.build()
geo.build(smooth=("drum", "rubber", "treefar", "tree", "sand", "darksteel", "galv"))

bpy.ops.mesh.primitive_plane_add(size=600, location=(0, 0, 0))
g = bpy.context.active_object
g.data.materials.append(MAT["ground"])

# ---------------------------------------------------------------- light, sky

sun_dir = Vector((-0.62, -0.55, 0.56)).normalized()       # towards the sun
sun = bpy.data.lights.new("sun", "SUN")
sun.energy = 4.2
sun.angle = math.radians(1.2)
sun_obj = bpy.data.objects.new("sun", sun)
sun_obj.rotation_euler = sun_dir.to_track_quat("Z", "Y").to_euler()
scene.collection.objects.link(sun_obj)

world = bpy.data.worlds.new("sky")
scene.world = world
world.use_nodes = True
wn = world.node_tree
sky = wn.nodes.new("ShaderNodeTexSky")
sky.sky_type = "NISHITA"
sky.sun_disc = False
sky.sun_elevation = math.asin(sun_dir.z)
sky.sun_rotation = math.atan2(sun_dir.x, sun_dir.y) * -1 + math.pi / 2
sky.altitude = 200
sky.air_density = 1.2
sky.dust_density = 1.6
bg = wn.nodes["Background"]
bg.inputs["Strength"].default_value = 0.32
wn.links.new(sky.outputs["Color"], bg.inputs["Color"])

# ---------------------------------------------------------------- camera, render

cam_data = bpy.data.cameras.new("cam")
cam = bpy.data.objects.new("cam", cam_data)
scene.collection.objects.link(cam)
scene.camera = cam


def aim(obj, eye, target):
    obj.location = eye
    obj.rotation_euler = (Vector(target) - Vector(eye)).to_track_quat("-Z", "Y").to_euler()


r = scene.render
if MODE == "about":
    r.resolution_x, r.resolution_y = int(105 * SCALE), int(160 * SCALE)
    cam_data.lens = 60
    eye = WALL @ Vector((3.55, -0.95, wall_top + 0.42))
    target = WALL @ Vector((2.55, 0.1, wall_top - 0.18))
    aim(cam, eye, target)
    cam_data.dof.use_dof = True
    cam_data.dof.focus_distance = (Vector(target) - Vector(eye)).length
    cam_data.dof.aperture_fstop = 4.0
else:
    r.resolution_x, r.resolution_y = int(1072 * SCALE), int(680 * SCALE)
    cam_data.lens = 24
    aim(cam, (0.0, -5.5, 1.35), (0.0, 20.0, 3.6))
r.resolution_percentage = 100
r.engine = "CYCLES"
r.threads_mode = "FIXED"
r.threads = 2
r.use_persistent_data = False
r.image_settings.file_format = "PNG"
r.image_settings.color_depth = "8"
r.image_settings.color_mode = "RGB"
r.filepath = OUT
scene.view_settings.view_transform = "Filmic"
scene.view_settings.look = "Medium Contrast"
scene.view_settings.exposure = 0.0
c = scene.cycles
c.device = "CPU"
c.samples = SAMPLES
c.use_adaptive_sampling = False
c.use_denoising = False
c.seed = 4242
c.use_animated_seed = False
c.max_bounces = 4
c.diffuse_bounces = 3
c.glossy_bounces = 2
c.transmission_bounces = 2
c.transparent_max_bounces = 2
c.sample_clamp_indirect = 3.0
c.blur_glossy = 1.0
c.caustics_reflective = False
c.caustics_refractive = False
c.pixel_filter_type = "BLACKMAN_HARRIS"
c.filter_width = 1.5
r.use_border = False
bpy.ops.render.render(write_still=True)
