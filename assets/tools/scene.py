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
        bmp.inputs["Distance"].default_value = 0.003 if bump_scale > 20 else 0.012
        nt.links.new(noise.outputs["Fac"], bmp.inputs["Height"])
        nt.links.new(bmp.outputs["Normal"], bsdf.inputs["Normal"])
    return mat


def brick_material():
    """Fired clay: every brick gets its own shade from the face attribute
    'shade', plus fine grain and a rough surface."""
    mat, nt, bsdf = node_material("brick")
    attr = nt.nodes.new("ShaderNodeAttribute")
    attr.attribute_name = "shade"
    ramp = nt.nodes.new("ShaderNodeValToRGB")
    els = ramp.color_ramp.elements
    els[0].position = 0.0
    els[0].color = (0.26, 0.075, 0.045, 1)
    els[1].position = 1.0
    els[1].color = (0.47, 0.165, 0.095, 1)
    mid = els.new(0.55)
    mid.color = (0.38, 0.115, 0.065, 1)
    nt.links.new(attr.outputs["Fac"], ramp.inputs["Fac"])
    grain = nt.nodes.new("ShaderNodeTexNoise")
    grain.inputs["Scale"].default_value = 180
    grain.inputs["Detail"].default_value = 4
    mix = nt.nodes.new("ShaderNodeMixRGB")
    mix.blend_type = "MULTIPLY"
    mix.inputs["Fac"].default_value = 0.35
    nt.links.new(ramp.outputs["Color"], mix.inputs["Color1"])
    nt.links.new(grain.outputs["Fac"], mix.inputs["Color2"])
    nt.links.new(mix.outputs["Color"], bsdf.inputs["Base Color"])
    bsdf.inputs["Roughness"].default_value = 0.85
    bsdf.inputs["Specular"].default_value = 0.3
    bmp = nt.nodes.new("ShaderNodeBump")
    bmp.inputs["Strength"].default_value = 0.35
    bmp.inputs["Distance"].default_value = 0.002
    nt.links.new(grain.outputs["Fac"], bmp.inputs["Height"])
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
    fine.inputs["Scale"].default_value = 2.5
    fine.inputs["Detail"].default_value = 8
    mix = nt.nodes.new("ShaderNodeMixRGB")
    mix.blend_type = "MULTIPLY"
    mix.inputs["Fac"].default_value = 0.45
    nt.links.new(ramp.outputs["Color"], mix.inputs["Color1"])
    nt.links.new(fine.outputs["Fac"], mix.inputs["Color2"])
    patch = nt.nodes.new("ShaderNodeTexNoise")
    patch.inputs["Scale"].default_value = 0.3
    patch.inputs["Detail"].default_value = 5
    nt.links.new(coord.outputs["Object"], patch.inputs["Vector"])
    nt.links.new(coord.outputs["Object"], fine.inputs["Vector"])
    # dry, light patches and damp, dark ones
    pramp = nt.nodes.new("ShaderNodeValToRGB")
    pe = pramp.color_ramp.elements
    pe[0].position = 0.42
    pe[0].color = (0.62, 0.58, 0.55, 1)
    pe[1].position = 0.62
    pe[1].color = (1.25, 1.18, 1.05, 1)
    nt.links.new(patch.outputs["Fac"], pramp.inputs["Fac"])
    mix2 = nt.nodes.new("ShaderNodeMixRGB")
    mix2.blend_type = "MULTIPLY"
    mix2.inputs["Fac"].default_value = 1.0
    nt.links.new(mix.outputs["Color"], mix2.inputs["Color1"])
    nt.links.new(pramp.outputs["Color"], mix2.inputs["Color2"])
    # a pair of tyre tracks curving from the foreground to the house
    yoff = nt.nodes.new("ShaderNodeMath")
    yoff.operation = "ADD"
    yoff.inputs[1].default_value = 6.0
    nt.links.new(sep.outputs["Y"], yoff.inputs[0])
    curve = nt.nodes.new("ShaderNodeMath")
    curve.operation = "MULTIPLY"
    curve.inputs[1].default_value = -0.012
    nt.links.new(yoff.outputs["Value"], curve.inputs[0])
    curve2 = nt.nodes.new("ShaderNodeMath")
    curve2.operation = "ADD"
    curve2.inputs[1].default_value = -0.12
    nt.links.new(curve.outputs["Value"], curve2.inputs[0])
    path = nt.nodes.new("ShaderNodeMath")
    path.operation = "MULTIPLY_ADD"
    path.inputs[2].default_value = -1.0
    nt.links.new(curve2.outputs["Value"], path.inputs[0])
    nt.links.new(yoff.outputs["Value"], path.inputs[1])
    dx = nt.nodes.new("ShaderNodeMath")
    dx.operation = "SUBTRACT"
    nt.links.new(sep.outputs["X"], dx.inputs[0])
    nt.links.new(path.outputs["Value"], dx.inputs[1])
    adx = nt.nodes.new("ShaderNodeMath")
    adx.operation = "ABSOLUTE"
    nt.links.new(dx.outputs["Value"], adx.inputs[0])
    off = nt.nodes.new("ShaderNodeMath")
    off.operation = "SUBTRACT"
    off.inputs[1].default_value = 0.85
    nt.links.new(adx.outputs["Value"], off.inputs[0])
    aoff = nt.nodes.new("ShaderNodeMath")
    aoff.operation = "ABSOLUTE"
    nt.links.new(off.outputs["Value"], aoff.inputs[0])
    track = nt.nodes.new("ShaderNodeMapRange")
    track.interpolation_type = "SMOOTHSTEP"
    track.inputs["From Min"].default_value = 0.42
    track.inputs["From Max"].default_value = 0.10
    nt.links.new(aoff.outputs["Value"], track.inputs["Value"])
    near = nt.nodes.new("ShaderNodeMapRange")
    near.inputs["From Min"].default_value = 16.0
    near.inputs["From Max"].default_value = 8.0
    nt.links.new(sep.outputs["Y"], near.inputs["Value"])
    tmask = nt.nodes.new("ShaderNodeMath")
    tmask.operation = "MULTIPLY"
    nt.links.new(track.outputs["Result"], tmask.inputs[0])
    nt.links.new(near.outputs["Result"], tmask.inputs[1])
    dark = nt.nodes.new("ShaderNodeMixRGB")
    dark.blend_type = "MULTIPLY"
    dark.inputs["Color2"].default_value = (0.72, 0.68, 0.64, 1)
    nt.links.new(tmask.outputs["Value"], dark.inputs["Fac"])
    nt.links.new(mix2.outputs["Color"], dark.inputs["Color1"])
    bright = nt.nodes.new("ShaderNodeMixRGB")
    bright.blend_type = "MULTIPLY"
    bright.inputs["Fac"].default_value = 1.0
    bright.inputs["Color2"].default_value = (1.5, 1.5, 1.5, 1)
    nt.links.new(dark.outputs["Color"], bright.inputs["Color1"])
    nt.links.new(bright.outputs["Color"], bsdf.inputs["Base Color"])
    bsdf.inputs["Roughness"].default_value = 0.95
    bsdf.inputs["Specular"].default_value = 0.2
    bmp = nt.nodes.new("ShaderNodeBump")
    pebbles = nt.nodes.new("ShaderNodeTexVoronoi")
    pebbles.feature = "SMOOTH_F1"
    pebbles.inputs["Scale"].default_value = 28.0
    nt.links.new(coord.outputs["Object"], pebbles.inputs["Vector"])
    pebmath = nt.nodes.new("ShaderNodeMath")
    pebmath.operation = "ADD"
    nt.links.new(pebbles.outputs["Distance"], pebmath.inputs[0])
    nt.links.new(fine.outputs["Fac"], pebmath.inputs[1])
    bmp.inputs["Strength"].default_value = 0.6
    bmp.inputs["Distance"].default_value = 0.02
    nt.links.new(pebmath.outputs["Value"], bmp.inputs["Height"])
    nt.links.new(bmp.outputs["Normal"], bsdf.inputs["Normal"])
    return mat


def leaf_material(name, dark, light, haze=0.0):
    """Foliage: clumps of light and shade from noise, strong bump."""
    mat, nt, bsdf = node_material(name)
    noise = nt.nodes.new("ShaderNodeTexNoise")
    noise.inputs["Scale"].default_value = 1.6
    noise.inputs["Detail"].default_value = 8
    noise.inputs["Roughness"].default_value = 0.65
    ramp = nt.nodes.new("ShaderNodeValToRGB")
    els = ramp.color_ramp.elements
    els[0].position = 0.35
    els[0].color = (*dark, 1)
    els[1].position = 0.7
    els[1].color = (*light, 1)
    nt.links.new(noise.outputs["Fac"], ramp.inputs["Fac"])
    nt.links.new(ramp.outputs["Color"], bsdf.inputs["Base Color"])
    bsdf.inputs["Roughness"].default_value = 0.8
    bsdf.inputs["Specular"].default_value = 0.25
    fine = nt.nodes.new("ShaderNodeTexNoise")
    fine.inputs["Scale"].default_value = 6.0
    fine.inputs["Detail"].default_value = 6
    bmp = nt.nodes.new("ShaderNodeBump")
    bmp.inputs["Strength"].default_value = 0.9
    bmp.inputs["Distance"].default_value = 0.4
    nt.links.new(fine.outputs["Fac"], bmp.inputs["Height"])
    nt.links.new(bmp.outputs["Normal"], bsdf.inputs["Normal"])
    return mat


MAT = {
    "brick": brick_material(),
    "mortar": plain("mortar", (0.42, 0.40, 0.37), 0.95, bump=0.6, bump_scale=300),
    "wetmortar": plain("wetmortar", (0.25, 0.24, 0.215), 0.65, bump=1.0, bump_scale=14),
    "concrete": plain("concrete", (0.36, 0.36, 0.34), 0.9, bump=0.4, bump_scale=60),
    "wood": plain("wood", (0.42, 0.27, 0.14), 0.7, bump=0.3, bump_scale=25),
    "plank": plain("plank", (0.36, 0.24, 0.13), 0.8, bump=0.3, bump_scale=25),
    "yellow": plain("yellow", (0.80, 0.50, 0.012), 0.45),
    "steel": plain("steel", (0.55, 0.56, 0.58), 0.35, metal=1.0),
    "darksteel": plain("darksteel", (0.08, 0.085, 0.09), 0.5, metal=0.6),
    "drum": plain("drum", (0.62, 0.10, 0.02), 0.4),
    "rubber": plain("rubber", (0.02, 0.02, 0.02), 0.8),
    "galv": plain("galv", (0.45, 0.46, 0.47), 0.45, metal=0.8),
    "glass": plain("glass", (0.035, 0.035, 0.04), 0.9),
    "tree": leaf_material("tree", (0.025, 0.05, 0.018), (0.09, 0.15, 0.04)),
    "treefar": leaf_material("treefar", (0.07, 0.10, 0.085), (0.13, 0.17, 0.13)),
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

    def wall(self, m, thick, courses, spans, header_every=5, z0=0.0):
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
    # tubes and ledgers above are in the scaffold's own frame (see
    # scaffold_transform); planks and everything else in site coordinates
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
    tr = jb + Vector((dx * jib_len * 0.8, dy * jib_len * 0.8, -0.2))
    geo.box("darksteel", tr - Vector((0.7, 0.7, 0.5)), tr + Vector((0.7, 0.7, 0.0)))
    hook = tr - Vector((0, 0, height * 0.35))
    geo.beam("darksteel", tr, hook, 0.03)
    return hook


# ---------------------------------------------------------------- the mixer

def lathe(geo, mat, profile, m, seg=48):
    """Surface of revolution about local z; profile is [(radius, z), ...]."""
    bm = geo.bm(mat)
    rings = []
    for r, z in profile:
        rings.append([bm.verts.new(m @ Vector((r * math.cos(2 * math.pi * i / seg),
                                               r * math.sin(2 * math.pi * i / seg), z)))
                      for i in range(seg)])
    for k in range(len(rings) - 1):
        for i in range(seg):
            j = (i + 1) % seg
            bm.faces.new((rings[k][i], rings[k][j], rings[k + 1][j], rings[k + 1][i]))
    return rings


def mixer(geo, m):
    """Site concrete mixer: a tilted drum with its mouth up, a gear ring,
    a yoke on a two-wheeled frame, a motor box and a handwheel."""
    drum = m @ Matrix.Translation((0, 0, 0.98)) @ Matrix.Rotation(math.radians(-38), 4, "X")
    outer = [(0.02, -0.50), (0.20, -0.49), (0.34, -0.42), (0.43, -0.28), (0.45, -0.10),
             (0.45, 0.06), (0.40, 0.22), (0.30, 0.38), (0.25, 0.46), (0.26, 0.50)]
    inner = [(0.235, 0.50), (0.235, 0.46), (0.28, 0.38), (0.37, 0.22), (0.40, 0.05), (0.02, -0.20)]
    lathe(geo, "drum", outer + inner, drum, 56)
    geo.torus("darksteel", 0.455, 0.035, drum @ Matrix.Translation((0, 0, -0.16)), 56, 10)
    geo.torus("drum", 0.255, 0.025, drum @ Matrix.Translation((0, 0, 0.5)), 48, 10)
    for z in (0.0, 0.12):
        geo.torus("drum", 0.445 - z * 0.2, 0.012, drum @ Matrix.Translation((0, 0, z)), 56, 8)
    # yoke: pivots on both sides of the drum, down to the axle
    for sx in (-1, 1):
        piv = m @ Vector((sx * 0.56, 0.05, 0.98))
        geo.beam("drum", m @ Vector((sx * 0.50, 0.05, 0.30)), piv, 0.06)
        geo.beam("darksteel", piv, m @ Vector((sx * 0.44, 0.05, 0.98)), 0.05)
        hub = m @ Matrix.Translation((sx * 0.66, 0.05, 0.29)) @ Matrix.Rotation(math.radians(90), 4, "Y")
        geo.torus("rubber", 0.22, 0.07, hub, 40, 12)
        geo.cone("galv", 0.17, 0.17, 0.08, hub, 24)
    geo.beam("darksteel", m @ Vector((-0.66, 0.05, 0.29)), m @ Vector((0.66, 0.05, 0.29)), 0.045)
    # tow bar and its stand
    geo.beam("drum", m @ Vector((-0.35, 0.05, 0.30)), m @ Vector((0.0, 0.95, 0.32)), 0.05)
    geo.beam("drum", m @ Vector((0.35, 0.05, 0.30)), m @ Vector((0.0, 0.95, 0.32)), 0.05)
    geo.beam("drum", m @ Vector((0.0, 0.95, 0.32)), m @ Vector((0.0, 1.15, 0.30)), 0.05)
    geo.beam("drum", m @ Vector((0.0, 1.05, 0.32)), m @ Vector((0.0, 1.05, 0.0)), 0.04)
    # motor box behind the drum and the tipping handwheel on the side
    geo.box("drum", (-0.22, 0.30, 0.50), (0.22, 0.62, 0.80), m)
    geo.box("darksteel", (-0.16, 0.62, 0.55), (0.16, 0.66, 0.75), m)
    wheel = m @ Matrix.Translation((0.70, 0.05, 1.05)) @ Matrix.Rotation(math.radians(90), 4, "Y")
    geo.torus("darksteel", 0.18, 0.015, wheel, 32, 8)
    for k in range(3):
        a = 2 * math.pi * k / 3
        geo.beam("darksteel", wheel @ Vector((0, 0, 0)),
                 wheel @ Vector((0.18 * math.cos(a), 0.18 * math.sin(a), 0)), 0.015)


# ---------------------------------------------------------------- wall being laid

RACK = 8   # courses racked back at the wall's open (left) end


def laid_wall(mas, geo, m, length, courses, rack_left):
    """A one-and-a-half-brick wall in progress: a finished corner lead on the
    right, the top courses racked back half a brick each towards the left,
    a fresh mortar bed on top, profile posts and a mason's line."""
    T = 0.38
    geo.box("concrete", (-0.3, -0.05, -0.3), (length + 0.1, T + 0.05, 0.3), m)
    base = m @ Matrix.Translation((0, 0, 0.3))

    def spans(i):
        below = courses - 1 - i
        left = max(0.0, rack_left - below * 0.13) if below < RACK else 0.0
        return [(left, length)]
    mas.wall(base, T, courses, spans, header_every=6)
    top = courses * COURSE + 0.3
    geo.box("wetmortar", (rack_left + 0.25, 0.03, top - 0.002), (length - 0.2, T - 0.03, top + 0.013), m)
    for x in (-0.45, length + 0.3):
        geo.beam("galv", m @ Vector((x, -0.12, 0)), m @ Vector((x, -0.12, top + 0.7)), 0.05)
    geo.beam("line", m @ Vector((-0.45, -0.105, top + COURSE + 0.01)),
             m @ Vector((length + 0.3, -0.105, top + COURSE + 0.01)), 0.003)
    return top


def trowel(geo, m):
    """Mason's trowel: pointed steel blade, cranked shank, wooden handle."""
    bm = geo.bm("steel")
    pts = [(0.0, -0.085), (0.17, -0.07), (0.27, -0.02), (0.29, 0.0), (0.27, 0.02), (0.17, 0.07), (0.0, 0.085)]
    top = [bm.verts.new(m @ Vector((x, y, 0.003))) for x, y in pts]
    bot = [bm.verts.new(m @ Vector((x, y, 0.0))) for x, y in pts]
    bm.faces.new(top)
    bm.faces.new(list(reversed(bot)))
    for i in range(len(pts)):
        j = (i + 1) % len(pts)
        bm.faces.new((bot[i], bot[j], top[j], top[i]))
    geo.beam("darksteel", m @ Vector((0.05, 0, 0.003)), m @ Vector((-0.015, 0, 0.07)), 0.01)
    geo.beam("darksteel", m @ Vector((-0.015, 0, 0.07)), m @ Vector((-0.045, 0, 0.07)), 0.01)
    hm = m @ Matrix.Translation((-0.045, 0, 0.07)) @ Matrix.Rotation(math.radians(-90), 4, "Y")
    lathe(geo, "wood", [(0.0, 0.0), (0.012, 0.0), (0.016, 0.02), (0.017, 0.09), (0.013, 0.12), (0.0, 0.125)],
          hm, 16)


def mortar_blob(geo, m, r=0.09, h=0.05):
    lathe(geo, "wetmortar", [(r, 0.0), (r * 0.9, h * 0.4), (r * 0.6, h * 0.8), (r * 0.25, h), (0.0, h * 1.02)], m, 20)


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


def forest(geo, seed, y, x_range, height=(11, 19), mat="treefar"):
    """A distant forest edge: one curtain whose top follows overlapping
    crowns, so only a lumpy silhouette is left to read at that range."""
    rng = random.Random(seed)
    crowns = []
    x = x_range[0]
    while x < x_range[1]:
        spruce = rng.random() < 0.45
        crowns.append((x, rng.uniform(*height) * (1.15 if spruce else 1.0),
                       rng.uniform(1.6, 2.6) if spruce else rng.uniform(2.2, 4.5), spruce))
        x += rng.uniform(1.5, 4.0)
    bm = geo.bm(mat)
    xs = [x_range[0] + 0.4 * k for k in range(int((x_range[1] - x_range[0]) / 0.4) + 1)]
    prev = None
    for x in xs:
        h = 0.0
        for cx, ch, cr, spruce in crowns:
            if abs(x - cx) < cr:
                if spruce:
                    h = max(h, ch - abs(x - cx) * 2.6)
                else:
                    h = max(h, ch - cr + cr * math.sqrt(1 - ((x - cx) / cr) ** 2) * 1.4)
        yy = y + 6 * math.sin(x * 0.013) + 3 * math.sin(x * 0.041)
        pair = (bm.verts.new((x, yy, -0.5)), bm.verts.new((x, yy, max(h, 3.0))))
        if prev:
            bm.faces.new((prev[0], pair[0], pair[1], prev[1]))
        prev = pair


def tree(geo, rng, x, y, h):
    """Deciduous tree: trunk and a crown of overlapping leafy lumps."""
    geo.cone("wood", 0.18 * h / 10, 0.10 * h / 10, h * 0.55,
             Matrix.Translation((x, y, h * 0.275)), 10)
    for _ in range(9):
        cx = x + rng.uniform(-0.22, 0.22) * h
        cy = y + rng.uniform(-0.22, 0.22) * h
        cz = h * rng.uniform(0.55, 0.85)
        r = h * rng.uniform(0.17, 0.26)
        bmesh.ops.create_icosphere(geo.bm("tree"), subdivisions=2, radius=1.0,
                                   matrix=Matrix.Translation((cx, cy, cz)) @ Matrix.Diagonal((r, r, r * 0.85, 1)))


def spruce(geo, rng, x, y, h):
    """Spruce: a short trunk under tiers of drooping cones."""
    geo.cone("wood", 0.12 * h / 10, 0.06 * h / 10, h * 0.3, Matrix.Translation((x, y, h * 0.15)), 8)
    tiers = 6
    for k in range(tiers):
        t = k / tiers
        r = h * 0.24 * (1 - t) * rng.uniform(0.9, 1.1) + 0.25
        z0 = h * (0.12 + 0.8 * t)
        geo.cone("tree", r, 0.05, h * 0.3, Matrix.Translation((x, y, z0 + h * 0.15)), 14)


def trees(geo, seed, spots):
    rng = random.Random(seed)
    for x, y, h, kind in spots:
        (spruce if kind == "s" else tree)(geo, rng, x, y, h)


# ---------------------------------------------------------------- assemble

mas = Masonry(seed=1953)
geo = Geo()
scaf = Geo()

HOUSE = placed(-12.5, 11.0, 0.0, 16.0)
sc = house(mas, scaf, HOUSE)
scaffold_transform(scaf, sc)
scaf.build()

WALL = placed(1.9, 5.6, 0.0, 10.0)
LEN = 5.2
wall_top = laid_wall(mas, geo, WALL, LEN, 18, 1.5)
# the mason's kit on the top course: trowel on the mortar, a fresh brick
trowel(geo, WALL @ Matrix.Translation((2.36, 0.21, wall_top + 0.016)) @ Matrix.Rotation(math.radians(-152), 4, "Z"))
mortar_blob(geo, WALL @ Matrix.Translation((1.98, 0.26, wall_top + 0.01)) @ Matrix.Diagonal((1.3, 0.8, 1.0, 1.0)),
            r=0.07, h=0.03)
mas._brick((1.78, 0.0, wall_top + JOINT), (2.03 - 0.0, 0.12, wall_top + JOINT + BRICK_H), WALL)
brick_pallet(mas, geo, placed(6.4, 3.0, 0.0, 20.0))
brick_pallet(mas, geo, placed(8.0, 9.5, 0.0, -8.0), layers=9)
tub(geo, placed(2.3, 4.4, 0.0))
mixer(geo, placed(4.9, 3.6, 0.0, 200.0))
sand_heap(geo, placed(10.0, 7.5, 0.0), r=2.0, h=1.1)
sand_heap(geo, placed(-3.8, 6.5, 0.0), r=1.1, h=0.5, seed=11)

hook = crane(geo, (21.0, 44.0), 26.0, 172.0, 40.0)
brick_pallet(mas, geo, Matrix.Translation(hook - Vector((0.5, 0.5, 1.6))), layers=6)
for cx, cy in ((-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)):
    geo.beam("darksteel", hook, hook + Vector((cx, cy, -1.5)), 0.012)

forest(geo, 5, 200.0, (-330, 330))
forest(geo, 9, 150.0, (-230, -70), height=(9, 15), mat="tree")
forest(geo, 10, 160.0, (90, 260), height=(9, 15), mat="tree")
trees(geo, 6, [(-34, 42, 9, "d"), (-27, 48, 13, "s"), (-40, 55, 12, "s"), (-21, 58, 11, "s"),
               (33, 52, 14, "s"), (39, 47, 10, "d"), (46, 58, 15, "s"), (28, 62, 12, "s")])

mas.build()
geo.build(smooth=("drum", "rubber", "tree", "sand", "darksteel", "galv", "wood"))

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
    eye = WALL @ Vector((2.90, -0.80, wall_top + 0.36))
    target = WALL @ Vector((2.20, 0.15, wall_top - 0.13))
    aim(cam, eye, target)
    cam_data.dof.use_dof = True
    cam_data.dof.focus_distance = (Vector(target) - Vector(eye)).length
    cam_data.dof.aperture_fstop = 4.0
else:
    r.resolution_x, r.resolution_y = int(1072 * SCALE), int(680 * SCALE)
    cam_data.lens = 24
    aim(cam, (0.0, -5.5, 1.35), (0.0, 20.0, 4.6))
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
