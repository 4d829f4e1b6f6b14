"""Performers as black silhouettes for the banner strips.

A figure is drawn in its own coordinates, one unit being one pixel at scale 1:
the ear (or, seen from the front, the point between the ears) sits at the
origin, the crown about 24 units above it and the chin about 22 below; a
figure faces right and is mirrored to face left. Every outline goes through a
smooth curve: a list of points whose tangents follow their neighbours, with a
point marked as a corner where the outline turns sharply (the nose tip, a
collar point). Limbs are tubes of varying width along a smooth spine.

Silhouettes are near-black with a thin rim of stage light along their upper
edges; a part in front of the body (a forearm across the chest) is parted from
it by a hairline, so the pose still reads where black lies on black. The
light-coloured details that the strips call for (sunglasses, jacket stripes,
a shirt collar, an emblem, a white microphone) are drawn last.
"""
import math

import cairo

CORNER = "corner"

SKIN = (0.035, 0.006, 0.010)       # the silhouette's black, a breath of red
SKIN_LOW = (0.012, 0.0, 0.003)
EDGE = (0.16, 0.025, 0.04)         # hairline between overlapping parts


# ------------------ geometry


class Pose:
    """Local figure coordinates -> picture pixels: scale, turn, mirror, move."""

    def __init__(self, x, y, scale=1.0, angle=0.0, flip=False):
        self.x, self.y, self.s = x, y, scale
        self.c, self.n = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        self.f = -1.0 if flip else 1.0

    def __call__(self, p):
        px, py = p[0] * self.f * self.s, p[1] * self.s
        return (self.x + px * self.c - py * self.n, self.y + px * self.n + py * self.c)

    def len(self, d):
        return d * self.s

    def part(self, dx, dy, angle=0.0):
        """A pose for a part that sits at (dx, dy) and is turned by angle."""
        return _PartPose(self, dx, dy, angle)


class _PartPose:
    def __init__(self, parent, dx, dy, angle):
        self.parent, self.dx, self.dy = parent, dx, dy
        self.c, self.n = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        self.f = parent.f

    def __call__(self, p):
        x, y = p[0], p[1]
        return self.parent((self.dx + x * self.c - y * self.n, self.dy + x * self.n + y * self.c))

    def len(self, d):
        return self.parent.len(d)

    def part(self, dx, dy, angle=0.0):
        return _PartPose(self, dx, dy, angle)


def _handles(pts, closed, tension):
    """Bezier handles for a smooth curve through pts (Catmull-Rom in spirit,
    with each handle as long as a third of its own segment so that uneven
    spacing does not overshoot)."""
    n = len(pts)
    out = []
    for i in range(n):
        x, y = pts[i][0], pts[i][1]
        corner = len(pts[i]) > 2 and pts[i][2] == CORNER
        if not closed and (i == 0 or i == n - 1):
            corner = True
        prev = pts[(i - 1) % n]
        nxt = pts[(i + 1) % n]
        if corner:
            out.append(((x, y), (x, y)))
            continue
        tx, ty = nxt[0] - prev[0], nxt[1] - prev[1]
        tl = math.hypot(tx, ty) or 1.0
        tx, ty = tx / tl, ty / tl
        lin = math.hypot(x - prev[0], y - prev[1]) * tension / 3.0
        lout = math.hypot(nxt[0] - x, nxt[1] - y) * tension / 3.0
        out.append(((x - tx * lin, y - ty * lin), (x + tx * lout, y + ty * lout)))
    return out


def curve(ctx, pts, closed=True, tension=1.0):
    """Append a smooth curve through pts (already in pixels) to ctx's path."""
    h = _handles(pts, closed, tension)
    n = len(pts)
    ctx.move_to(pts[0][0], pts[0][1])
    last = n if closed else n - 1
    for i in range(last):
        j = (i + 1) % n
        ctx.curve_to(h[i][1][0], h[i][1][1], h[j][0][0], h[j][0][1], pts[j][0], pts[j][1])
    if closed:
        ctx.close_path()


def _spline_points(pts, steps=8):
    """Dense points along the smooth open curve through pts."""
    h = _handles(pts, False, 1.0)
    out = [pts[0][:2]]
    for i in range(len(pts) - 1):
        p0, p3 = pts[i][:2], pts[i + 1][:2]
        p1, p2 = h[i][1], h[i + 1][0]
        for k in range(1, steps + 1):
            t = k / steps
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                        a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def tube_outline(spine, widths, steps=10, caps=(True, True)):
    """Closed outline (pixels) of a limb along spine with the given widths.

    spine and widths have one entry per key point; widths are full widths.
    """
    pts = _spline_points(spine, steps)
    # width along the dense points, linear between key points
    ws = [widths[0]]
    for i in range(len(spine) - 1):
        for k in range(1, steps + 1):
            ws.append(widths[i] + (widths[i + 1] - widths[i]) * k / steps)
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, len(pts) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        dl = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / dl, dx / dl
        r = ws[i] / 2
        left.append((x + nx * r, y + ny * r))
        right.append((x - nx * r, y - ny * r))
    outline = list(left)
    end = pts[-1]
    if caps[1]:
        outline += _cap(end, left[-1], right[-1])
    outline += list(reversed(right))
    if caps[0]:
        outline += _cap(pts[0], right[0], left[0])
    return outline


def _cap(centre, a, b, n=7):
    """Half circle from a to b around centre, bulging away from the tube."""
    ax, ay = a[0] - centre[0], a[1] - centre[1]
    r = math.hypot(ax, ay)
    start = math.atan2(ay, ax)
    bx, by = b[0] - centre[0], b[1] - centre[1]
    end = math.atan2(by, bx)
    # go the long way round the outside: the half turn that does not cross the tube
    sweep = end - start
    while sweep <= 0:
        sweep += 2 * math.pi
    if sweep > math.pi + 1e-6:
        sweep -= 2 * math.pi
    return [(centre[0] + r * math.cos(start + sweep * k / n),
             centre[1] + r * math.sin(start + sweep * k / n)) for k in range(1, n)]


def polygon(ctx, pts):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()


# ------------------ figure


class Figure:
    """Collects the parts of one performer and draws them.

    Parts are drawn in the order added, the first farthest back. A part added
    with front=True gets a hairline that parts it from what lies behind it.
    """

    def __init__(self, ctx, pose, light=(0.5, 1.8), rim=(0.40, 0.05, 0.08)):
        self.ctx, self.pose = ctx, pose
        self.parts = []
        self.details = []
        self.light = light
        self.rim = rim

    # local-coordinate builders; each returns a cairo path in pixels
    def _path(self, build):
        ctx = self.ctx
        ctx.new_path()
        build(ctx)
        path = ctx.copy_path()
        ctx.new_path()
        return path

    def shape(self, pts, front=False, tension=1.0):
        pose = self.pose
        mapped = [pose(p) + tuple(p[2:]) for p in pts]
        self.parts.append((self._path(lambda c: curve(c, mapped, True, tension)), front))

    def mirrored(self, half, front=False, tension=1.0):
        """A shape symmetric about x = 0, given its right half top to bottom."""
        right = list(half)
        left = [(-p[0], p[1]) + tuple(p[2:]) for p in reversed(half) if p[0] != 0]
        self.shape(right + left, front, tension)

    def tube(self, spine, widths, front=False, caps=(True, True)):
        pose = self.pose
        outline = tube_outline([pose(p) for p in spine], [pose.len(w) for w in widths],
                               caps=caps)
        path = self._path(lambda c: polygon(c, outline))
        self.parts.append((path, front))
        return path

    def ellipse(self, cx, cy, rx, ry, front=False, angle=0.0):
        pts = []
        for k in range(16):
            t = 2 * math.pi * k / 16
            x, y = rx * math.cos(t), ry * math.sin(t)
            a = math.radians(angle)
            pts.append((cx + x * math.cos(a) - y * math.sin(a),
                        cy + x * math.sin(a) + y * math.cos(a)))
        self.shape(pts, front)

    def detail(self, draw):
        """draw(ctx, pose) paints something light over the finished figure."""
        self.details.append(draw)

    # drawing
    def draw(self):
        """Parts with the same front value are one layer: their union is
        filled and lit as a whole, so hair, beard and head read as one shape."""
        ctx = self.ctx
        top = min(self._extent(p)[1] for p, _ in self.parts)
        bottom = max(self._extent(p)[3] for p, _ in self.parts)
        fill = cairo.LinearGradient(0, top, 0, bottom)
        fill.add_color_stop_rgb(0.0, *SKIN)
        fill.add_color_stop_rgb(1.0, *SKIN_LOW)
        lx, ly = self.light
        for layer in sorted({int(front) for _, front in self.parts}):
            paths = [p for p, front in self.parts if int(front) == layer]
            if layer:
                ctx.set_source_rgb(*EDGE)
                ctx.set_line_width(1.3)
                ctx.set_line_join(cairo.LINE_JOIN_ROUND)
                for path in paths:
                    ctx.new_path()
                    ctx.append_path(path)
                    ctx.stroke()
            ctx.set_source(fill)
            for path in paths:
                ctx.new_path()
                ctx.append_path(path)
                ctx.fill()
            # rim of light: the layer, less the layer moved away from the
            # light, leaves a thin lit crescent along the edges facing it
            ctx.push_group()
            ctx.set_source_rgb(*self.rim)
            for path in paths:
                ctx.new_path()
                ctx.append_path(path)
                ctx.fill()
            ctx.set_operator(cairo.OPERATOR_DEST_OUT)
            ctx.translate(lx, ly)
            ctx.set_source_rgb(0, 0, 0)
            for path in paths:
                ctx.new_path()
                ctx.append_path(path)
                ctx.fill()
            ctx.pop_group_to_source()
            ctx.paint()
        for draw in self.details:
            ctx.save()
            draw(ctx, self.pose)
            ctx.restore()

    def _extent(self, path):
        ctx = self.ctx
        ctx.new_path()
        ctx.append_path(path)
        ext = ctx.fill_extents()
        ctx.new_path()
        return ext


# ------------------ heads and hair


PROFILE_HEAD = [
    (-9, 21), (-15.5, 10), (-18.5, -3), (-15, -16), (-5, -23.5), (7, -22.5),
    (13.5, -15.5), (16.0, -8.5), (16.7, -5.2), (15.2, -2.6, CORNER), (16.9, 0.4),
    (21.6, 6.8, CORNER), (19.4, 8.5), (17.5, 9.0, CORNER), (18.7, 11.4), (16.6, 13.0, CORNER),
    (18.0, 14.7), (15.9, 16.9, CORNER), (17.6, 20.4), (14.0, 23.6), (6.5, 23.5), (5.2, 26),
    (6.0, 36), (-9.5, 36),
]


def profile_head(fig, chin=1.0, nose=1.0, front=False):
    """A head in profile; chin and nose scale how far those stick out."""
    pts = []
    for p in PROFILE_HEAD:
        x, y = p[0], p[1]
        if x > 10 and 4 < y < 10:
            x = 16.6 + (x - 16.6) * nose
        if x > 10 and y >= 15:
            x = 15.8 + (x - 15.8) * chin
        pts.append((x, y) + tuple(p[2:]))
    fig.shape(pts, front)


def front_head(fig, jaw=1.0, neck=9.0):
    """A head seen from the front, between-the-ears point at the origin."""
    fig.shape([(-neck * 0.85, 12, CORNER), (neck * 0.85, 12, CORNER), (neck, 30, CORNER),
               (neck * 1.3, 38, CORNER), (-neck * 1.3, 38, CORNER), (-neck, 30, CORNER)])
    for side in (-1, 1):                                         # ears
        fig.shape([(side * 14, -6), (side * 18.8, -6.5), (side * 19.8, -1), (side * 18.4, 5.5),
                   (side * 14.5, 8)])
    half = [(0, -24.5), (10.5, -22), (15.5, -13), (16.2, -2), (15.8, 7),
            (13.8 * jaw, 15), (8 * jaw, 20.5), (0, 22.5)]
    fig.mirrored(half)


def beard_profile(fig):
    """A short full beard along the jaw, facing right."""
    fig.shape([(-3, 10), (3, 16), (10, 14.5), (15.8, 15.5), (18.4, 18.5), (18.2, 23),
               (14.5, 27.5), (7, 28.5), (1, 25), (-3.5, 17)])


def hair_short_profile(fig):
    fig.shape([(-16.5, 2), (-19.5, -6), (-16.5, -18), (-6, -26), (6, -26.5), (14, -20.5),
               (17, -12.5), (13, -15.5), (6, -19), (-4, -17), (-11, -11), (-13, 0)])


def hair_quiff_profile(fig):
    fig.shape([(-15.5, 3), (-19, -8), (-15, -21), (-4, -28), (9, -30.5), (19, -27),
               (22.5, -21, CORNER), (16, -19), (8, -17), (-3, -16), (-10, -10), (-12, 2)])


def hair_curly_profile(fig):
    """A mop of tight curls seen from the side."""
    pts = []
    n = 17
    for k in range(n + 1):
        t = math.radians(158 + 162 * k / n)
        r = 24.5 + (2.0 if k % 2 else 0.0)
        pts.append((-1.5 + r * math.cos(t), -5 + r * math.sin(t) * 0.92))
    pts += [(14.6, -13), (8, -15), (-2, -13), (-10, -6), (-13, 5)]
    fig.shape(pts)


def hair_spiky_front(fig):
    """Short hair gelled up into spikes that lean to one side."""
    tips = [(-16.8, -6), (-19, -16), (-15.5, -26), (-8, -31.5), (0.5, -34), (9, -32.5),
            (16.5, -28), (19.5, -19), (17, -7)]
    pts = []
    for i, (tx, ty) in enumerate(tips):
        pts.append((tx, ty, CORNER) if 0 < i < len(tips) - 1 else (tx, ty))
        if i < len(tips) - 1:
            nx, ny = tips[i + 1]
            mx, my = (tx + nx) / 2, (ty + ny) / 2
            # the notch between two spikes, pulled in towards the skull and
            # back against the sweep
            pts.append((mx * 0.9 - 1.2, my * 0.9 + 1.6))
    pts += [(15.5, -11), (10, -18), (0, -20), (-10, -18), (-15.5, -11)]
    fig.shape(pts)


def hair_curly_front(fig):
    """Round curly hair, its outline bumpy."""
    pts = []
    n = 24
    for k in range(n + 1):
        t = math.pi * (1.04 + 0.92 * k / n)
        r = 19.6 + (1.5 if k % 2 else 0.0)
        pts.append((r * math.cos(t) * 1.0, -7 + r * math.sin(t) * 0.93))
    pts += [(15, -6), (12, -14), (0, -17), (-12, -14), (-15, -6)]
    fig.shape(pts)


def hair_slick_front(fig):
    fig.shape([(-16.8, -4), (-17.5, -14), (-12, -23), (-2, -26.5), (10, -25.5), (16.5, -19),
               (17.5, -8), (15, -14), (5, -20), (-3, -19), (-14, -13)])


def cap_profile(fig):
    """A baseball cap seen from the side, brim forward."""
    fig.shape([(-18.5, -2), (-18, -13), (-12, -23.5), (0, -28), (11, -25), (16, -17),
               (30, -14.5), (31, -12.5, CORNER), (15, -11.5), (-5, -9), (-17, -3)])


# ------------------ bodies


def torso_front(fig, shoulders=37, neck_y=27, bottom=170):
    """Shoulders and chest seen from the front, down past the picture's edge."""
    s = shoulders
    half = [(0, neck_y - 2), (8.5, neck_y), (s * 0.45, neck_y + 7), (s * 0.82, neck_y + 11),
            (s * 1.0, neck_y + 19), (s * 1.06, neck_y + 36), (s * 1.02, bottom)]
    fig.mirrored(half + [(0, bottom + 5)])


def torso_side(fig, chest=1.0, back=1.0, bottom=170):
    """Shoulders and chest seen from the side, facing right."""
    fig.shape([(6, 25), (11, 33), (17 * chest, 46), (18.5 * chest, 62), (16.5 * chest, 92),
               (16 * chest, bottom), (-24 * back, bottom), (-26 * back, 92), (-26.5 * back, 58),
               (-23 * back, 40), (-17, 30), (-10, 23)])


# ------------------ hands and microphones


def fist(fig, x, y, angle=0.0, size=1.0, front=False):
    """A closed hand around the origin (x, y), knuckles to the right."""
    a = math.radians(angle)

    def rot(px, py):
        px, py = px * size, py * size
        return (x + px * math.cos(a) - py * math.sin(a), y + px * math.sin(a) + py * math.cos(a))
    fig.shape([rot(-6, -5), rot(0, -6.5), rot(5.5, -5.5), rot(7, -1.5), rot(6.5, 3.5),
               rot(3, 6), rot(-4, 6), rot(-7, 3), rot(-7.5, -2)], front)


def pointing_hand(fig, x, y, angle=0.0, size=1.0, front=False):
    """A hand with the index finger out along angle; (x, y) is the wrist."""
    a = math.radians(angle)

    def rot(px, py):
        px, py = px * size, py * size
        return (x + px * math.cos(a) - py * math.sin(a), y + px * math.sin(a) + py * math.cos(a))
    # palm and curled fingers, then the index finger and the thumb over it
    fig.shape([rot(0, -4.5), rot(6, -5.5), rot(10.5, -5), rot(12, -1), rot(11, 4.5),
               rot(7, 6.5), rot(1, 5.5), rot(-1, 0)], front)
    fig.tube([rot(9.5, -3.2), rot(16, -3.6), rot(21.5, -3.4)],
             [3.8 * size, 3.4 * size, 3.0 * size], front)
    fig.tube([rot(5, -4.5), rot(9, -6.2), rot(12.5, -5.4)],
             [3.4 * size, 3.2 * size, 2.8 * size], front)


def thumbs_up(fig, x, y, size=1.0, front=False):
    """A fist held out with the thumb up; (x, y) the wrist, knuckles forward."""
    def p(px, py):
        return (x + px * size, y + py * size)
    fig.shape([p(0, -5), p(5, -6.5), p(10.5, -6), p(12.5, -2), p(12, 4), p(8.5, 7),
               p(2, 6.5), p(-1, 2)], front)
    fig.tube([p(5.5, -4), p(6.5, -10), p(6, -15)], [5.0 * size, 4.4 * size, 3.9 * size], front)


def hand_mic(fig, x, y, angle=-90.0, size=1.0, front=False):
    """A hand-held microphone: (x, y) is the centre of the grille ball, the
    handle runs away from it along angle + 180 degrees. Returns the point where
    a fist should hold it."""
    a = math.radians(angle + 180)
    ux, uy = math.cos(a), math.sin(a)
    p = lambda d: (x + ux * d * size, y + uy * d * size)
    fig.tube([p(4), p(14), p(26)], [7.2 * size, 5.6 * size, 4.6 * size], front)
    fig.ellipse(x, y, 6.3 * size, 6.3 * size, front)
    return p(17)


def fingers_over(fig, x, y, w, h):
    """Curled fingers drawn over something held, so the hand grips it."""
    def draw(ctx, pose):
        pts = [pose((x - w / 2, y - h / 2)), pose((x + w / 2, y - h / 2 + 0.5)),
               pose((x + w / 2 + 0.8, y + h / 2)), pose((x - w / 2 - 0.8, y + h / 2 - 0.5))]
        ctx.new_path()
        curve(ctx, pts, tension=0.7)
        ctx.set_source_rgb(*SKIN)
        ctx.fill_preserve()
        ctx.set_source_rgba(*fig.rim, 0.8)
        ctx.set_line_width(pose.len(0.6))
        ctx.stroke()
        # the gaps between the fingers
        ctx.set_source_rgba(*fig.rim, 0.5)
        for k in (-1, 0, 1):
            ctx.move_to(*pose((x - w / 2 + 0.5, y + k * h / 4)))
            ctx.line_to(*pose((x + w / 2 - 1.5, y + k * h / 4)))
        ctx.stroke()
    fig.detail(draw)


# ------------------ light details

WHITE = (1.0, 1.0, 1.0)

WHITE_SHADE = (0.78, 0.76, 0.78)


def _light_shape(ctx, pose, pts, top, bottom):
    """A light detail: a smooth shape shaded from top to bottom colour."""
    mapped = [pose(p) + tuple(p[2:]) for p in pts]
    ys = [p[1] for p in mapped]
    grad = cairo.LinearGradient(0, min(ys), 0, max(ys))
    grad.add_color_stop_rgb(0.0, *top)
    grad.add_color_stop_rgb(1.0, *bottom)
    ctx.new_path()
    curve(ctx, mapped)
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(0.0, 0.0, 0.0, 0.6)
    ctx.set_line_width(pose.len(0.5))
    ctx.stroke()


def glasses_front(fig, light=(1.0, 0.98, 0.86), shade=(0.96, 0.66, 0.42)):
    """Sunglasses seen from the front whose lenses catch the stage light."""
    def draw(ctx, pose):
        lens = [(1.8, -6.8), (7.5, -8.2), (14.2, -7.6), (15.0, -3.6), (13.2, 1.6),
                (8.6, 3.4), (4.0, 2.4), (1.8, -1.6)]
        for side in (-1, 1):
            pts = [pose((side * x, y)) for x, y in lens]
            grad = cairo.LinearGradient(*pose((0, -8)), *pose((0, 2)))
            grad.add_color_stop_rgb(0.0, *light)
            grad.add_color_stop_rgb(1.0, *shade)
            ctx.new_path()
            curve(ctx, pts)
            ctx.set_source(grad)
            ctx.fill_preserve()
            ctx.set_source_rgb(0.02, 0.0, 0.0)
            ctx.set_line_width(pose.len(1.3))
            ctx.stroke()
            # a glint across each lens
            ctx.new_path()
            polygon(ctx, [pose((side * 5.0, -6.6)), pose((side * 7.6, -6.6)),
                          pose((side * 5.4, 0.8)), pose((side * 3.6, 0.8))])
            ctx.set_source_rgba(1, 1, 1, 0.55)
            ctx.fill()
        # bridge and the arms running back to the ears
        ctx.set_source_rgba(*shade, 0.9)
        ctx.set_line_width(pose.len(1.1))
        ctx.move_to(*pose((-2.2, -5.6)))
        ctx.curve_to(*pose((-1, -7)), *pose((1, -7)), *pose((2.2, -5.6)))
        ctx.stroke()
        for side in (-1, 1):
            ctx.move_to(*pose((side * 13.2, -5.6)))
            ctx.line_to(*pose((side * 16.4, -5.2)))
            ctx.stroke()
    fig.detail(draw)


def mic_sheen(fig, x, y, r, colour=(0.55, 0.12, 0.14)):
    """A few lit lines on a black microphone grille, so it shows over a face."""
    def draw(ctx, pose):
        cx, cy = pose((x, y))
        rr = pose.len(r)
        ctx.save()
        ctx.new_path()
        ctx.arc(cx, cy, rr - 0.4, 0, 2 * math.pi)
        ctx.clip()
        ctx.set_line_width(max(0.6, rr * 0.12))
        ctx.set_source_rgba(*colour, 0.75)
        for k in (-2, -1, 0, 1, 2):
            ctx.move_to(cx + k * rr * 0.42 - rr, cy - rr)
            ctx.line_to(cx + k * rr * 0.42 + rr, cy + rr)
            ctx.move_to(cx + k * rr * 0.42 + rr, cy - rr)
            ctx.line_to(cx + k * rr * 0.42 - rr, cy + rr)
        ctx.stroke()
        ctx.restore()
        ctx.new_path()
        ctx.arc(cx, cy, rr, math.radians(200), math.radians(290))
        ctx.set_source_rgba(*colour, 1.0)
        ctx.set_line_width(max(0.8, rr * 0.16))
        ctx.stroke()
    fig.detail(draw)


def stripes(fig, paths, spine, offsets, width, colour=(0.98, 0.96, 0.86)):
    """Light stripes along spine, shown only inside the given parts' outlines."""
    def draw(ctx, pose):
        pts = _spline_points([pose(p) for p in spine], 10)
        ctx.push_group()
        ctx.set_source_rgb(1, 1, 1)
        for path in paths:
            ctx.new_path()
            ctx.append_path(path)
            ctx.fill()
        mask = ctx.pop_group()
        ctx.push_group()
        ctx.set_line_width(pose.len(width))
        ctx.set_line_cap(cairo.LINE_CAP_BUTT)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        for off in offsets:
            off = pose.len(off) * pose.f
            ctx.new_path()
            for i, (x, y) in enumerate(pts):
                a = pts[max(i - 1, 0)]
                b = pts[min(i + 1, len(pts) - 1)]
                dx, dy = b[0] - a[0], b[1] - a[1]
                dl = math.hypot(dx, dy) or 1.0
                px, py = x - dy / dl * off, y + dx / dl * off
                if i == 0:
                    ctx.move_to(px, py)
                else:
                    ctx.line_to(px, py)
            grad = cairo.LinearGradient(pts[0][0], pts[0][1], pts[-1][0], pts[-1][1])
            grad.add_color_stop_rgb(0.0, *colour)
            grad.add_color_stop_rgb(1.0, *(c * 0.8 for c in colour))
            ctx.set_source(grad)
            ctx.stroke()
        ctx.pop_group_to_source()
        ctx.mask(mask)
    fig.detail(draw)


def shirt_collar(fig, neck_y=27):
    """White shirt collar points and a little shirt front round a dark tie."""
    def draw(ctx, pose):
        y = neck_y
        _light_shape(ctx, pose, [(-4.5, y + 1, CORNER), (4.5, y + 1, CORNER), (2.2, y + 22, CORNER),
                                 (-2.2, y + 22, CORNER)], (0.92, 0.92, 0.94), (0.70, 0.70, 0.74))
        for side in (-1, 1):
            _light_shape(ctx, pose, [(side * 1.0, y + 2.5, CORNER), (side * 9.2, y - 4, CORNER),
                                     (side * 11.6, y + 0.5), (side * 8.0, y + 11.5, CORNER)],
                         WHITE, WHITE_SHADE)
        # the tie: knot under the collar, blade down the shirt front
        ctx.new_path()
        curve(ctx, [pose(p) for p in [(-2.4, y + 2.6, CORNER), (2.4, y + 2.6, CORNER),
                                       (1.6, y + 6.2, CORNER), (3.2, y + 22, CORNER),
                                       (-3.2, y + 22, CORNER), (-1.6, y + 6.2, CORNER)]])
        ctx.set_source_rgb(*SKIN)
        ctx.fill()
    fig.detail(draw)


def emblem(fig, x, y, r):
    """A small white badge on the chest with the ring microphone on it."""
    def draw(ctx, pose):
        cx, cy = pose((x, y))
        rr = pose.len(r)
        grad = cairo.LinearGradient(0, cy - rr, 0, cy + rr)
        grad.add_color_stop_rgb(0.0, *WHITE)
        grad.add_color_stop_rgb(1.0, *WHITE_SHADE)
        ctx.new_path()
        ctx.move_to(cx - rr, cy - rr * 0.9)
        ctx.line_to(cx + rr, cy - rr * 0.9)
        ctx.line_to(cx + rr, cy + rr * 0.1)
        ctx.curve_to(cx + rr, cy + rr * 0.7, cx + rr * 0.3, cy + rr * 1.0, cx, cy + rr * 1.25)
        ctx.curve_to(cx - rr * 0.3, cy + rr * 1.0, cx - rr, cy + rr * 0.7, cx - rr, cy + rr * 0.1)
        ctx.close_path()
        ctx.set_source(grad)
        ctx.fill()
        # the ring microphone in red on the badge
        ctx.set_source_rgb(0.78, 0.02, 0.08)
        ctx.new_path()
        ctx.arc(cx, cy - rr * 0.05, rr * 0.52, 0, 2 * math.pi)
        ctx.new_sub_path()
        ctx.arc_negative(cx, cy - rr * 0.05, rr * 0.28, 2 * math.pi, 0)
        ctx.fill()
        ctx.set_line_width(max(0.6, rr * 0.12))
        ctx.move_to(cx, cy + rr * 0.47)
        ctx.line_to(cx, cy + rr * 0.85)
        ctx.stroke()
    fig.detail(draw)


def white_mic(fig, x, y, angle, size=1.0):
    """A white hand-held microphone, grille centre (x, y), handle along angle + 180."""
    def draw(ctx, pose):
        a = math.radians(angle + 180)
        ux, uy = math.cos(a), math.sin(a)
        p = lambda d, side=0.0: pose((x + ux * d * size - uy * side * size,
                                      y + uy * d * size + ux * side * size))
        # handle: tapering body with a dark ring below the grille
        outline = [p(5, -3.7), p(26, -2.4), p(27.5, 0), p(26, 2.4), p(5, 3.7)]
        grad = cairo.LinearGradient(*p(0, -4), *p(0, 4))
        grad.add_color_stop_rgb(0.0, 0.80, 0.80, 0.84)
        grad.add_color_stop_rgb(0.35, *WHITE)
        grad.add_color_stop_rgb(1.0, 0.62, 0.62, 0.68)
        ctx.new_path()
        polygon(ctx, outline)
        ctx.set_source(grad)
        ctx.fill()
        ctx.set_source_rgb(0.15, 0.15, 0.18)
        ctx.set_line_width(pose.len(1.6 * size))
        ctx.move_to(*p(6.5, -3.6))
        ctx.line_to(*p(6.5, 3.6))
        ctx.stroke()
        # grille ball with a fine mesh and a highlight
        cx, cy = pose((x, y))
        rr = pose.len(6.4 * size)
        ball = cairo.RadialGradient(cx - rr * 0.35, cy - rr * 0.4, rr * 0.1, cx, cy, rr)
        ball.add_color_stop_rgb(0.0, *WHITE)
        ball.add_color_stop_rgb(0.6, 0.86, 0.86, 0.90)
        ball.add_color_stop_rgb(1.0, 0.55, 0.55, 0.62)
        ctx.new_path()
        ctx.arc(cx, cy, rr, 0, 2 * math.pi)
        ctx.set_source(ball)
        ctx.fill_preserve()
        ctx.save()
        ctx.clip()
        ctx.set_source_rgba(0.35, 0.35, 0.42, 0.45)
        ctx.set_line_width(max(0.5, rr * 0.09))
        for k in range(-3, 4):
            ctx.move_to(cx + k * rr * 0.34 - rr, cy - rr)
            ctx.line_to(cx + k * rr * 0.34 + rr, cy + rr)
            ctx.move_to(cx + k * rr * 0.34 + rr, cy - rr)
            ctx.line_to(cx + k * rr * 0.34 - rr, cy + rr)
        ctx.stroke()
        ctx.restore()
    fig.detail(draw)


# ------------------ the directory strip


def sunglasses_singer(ctx, x, y, scale=1.0):
    """Seen from the front, light sunglasses, a microphone held to his mouth
    with the elbow raised out to the side."""
    f = Figure(ctx, Pose(x, y, scale))
    torso_front(f, shoulders=37)
    f.tube([(31, 45), (38, 80), (40, 130)], [17, 14, 12])          # arm at his side
    f.tube([(-29, 42), (-45, 52), (-57, 66)], [17.5, 15.5, 14.5])   # upper arm, elbow out
    f.tube([(-57, 66), (-42, 47), (-26, 30)], [14.5, 12.5, 10.5], front=True)   # forearm up
    front_head(f, jaw=0.95)
    hair_spiky_front(f)
    grip = hand_mic(f, -10.5, 13.5, angle=-56, front=True)
    fist(f, grip[0] - 2.0, grip[1] + 1.5, angle=-48, size=1.05, front=True)
    mic_sheen(f, -10.5, 13.5, 6.3)
    glasses_front(f)
    f.draw()


def pointing_man(ctx, x, y, scale=1.0):
    """Turned to the right, one arm stretched out, pointing."""
    f = Figure(ctx, Pose(x, y, scale))
    f.tube([(-26, 40), (-34, 74), (-36, 120)], [16, 13.5, 12])     # far arm hangs
    torso_front(f, shoulders=34)
    # the upper arm leaves the shoulder and the elbow dips a little, so the
    # arm reads as an arm and not as a rod from the chest
    arm = [(20, 31), (34, 38), (48, 40), (76, 31)]
    f.tube(arm, [18.5, 16, 13, 9.5])
    pointing_hand(f, 75, 31, angle=-12, size=1.05)
    profile_head(f, chin=1.05, nose=1.1)
    hair_quiff_profile(f)
    f.draw()


def mic_on_stand(ctx, pole_x, pole_top, mic_x, mic_y, bottom=180, scale=1.0):
    """A stage microphone on a boom stand: the pole stands at pole_x, the boom
    reaches across to the microphone whose grille centre is (mic_x, mic_y)."""
    f = Figure(ctx, Pose(0, 0, 1.0))
    f.tube([(pole_x, bottom), (pole_x, pole_top)], [3.6 * scale, 3.2 * scale],
           caps=(False, True))
    clamp = (pole_x, pole_top + 1)
    end = (pole_x + 18 * scale, pole_top + 6 * scale)              # counterweight end
    tip = (mic_x + 26 * scale, mic_y - 4 * scale)
    f.tube([end, clamp, tip], [3.4 * scale, 2.8 * scale, 2.4 * scale])
    f.ellipse(end[0], end[1], 3.6 * scale, 3.6 * scale)
    f.ellipse(clamp[0], clamp[1], 3.2 * scale, 3.2 * scale)
    # the clip and the microphone, slanting down towards its grille
    hand_mic(f, mic_x, mic_y, angle=math.degrees(math.atan2(mic_y - tip[1], mic_x - tip[0])),
             size=scale)
    f.ellipse(tip[0], tip[1] + 1.5 * scale, 3.0 * scale, 4.0 * scale)
    mic_sheen(f, mic_x, mic_y, 6.3 * scale)
    f.draw()


def hand_mic_speaker(ctx, x, y, scale=1.0, flip=True):
    """Bald and bearded, in profile, talking into a hand-held microphone."""
    f = Figure(ctx, Pose(x, y, scale, flip=flip))
    torso_side(f, chest=1.1, back=1.1)
    f.tube([(-5, 39), (6, 60), (17, 78)], [20, 17, 15])            # upper arm
    profile_head(f, chin=0.95, nose=1.15)
    beard_profile(f)
    f.tube([(17, 78), (25, 56), (27, 34)], [15, 13, 10.5], front=True)   # forearm up
    grip = hand_mic(f, 27, 12.5, angle=-86, front=True)
    fist(f, grip[0] - 0.5, grip[1] + 2.5, angle=-88, front=True)
    mic_sheen(f, 27, 12.5, 6.3)
    f.draw()


def track_jacket_man(ctx, x, y, scale=1.0, flip=True):
    """Bent forward, leaning in from the side: a curly-haired man in a track
    jacket with stripes over the shoulder and down the sleeve, thumb up."""
    f = Figure(ctx, Pose(x, y, scale, flip=flip))
    # side view of a back bent forward; the rest of him is beyond the edge
    f.shape([(4, 23), (4, 34), (1, 48), (-12, 72), (-40, 110), (-100, 160),
             (-170, 170), (-170, 62), (-110, 50), (-64, 35), (-30, 23), (-12, 18)])
    body = f.parts[-1][0]
    # the arm hangs from the shoulder, well behind the neck, and comes
    # forward under the chin with the thumb up
    sleeve = [(-36, 44), (-22, 66), (2, 70), (26, 56)]
    arm = f.tube(sleeve, [22, 18, 15.5, 13])
    thumbs_up(f, 27, 55, size=1.1)
    head = f.pose
    f.pose = head.part(0, 0, -12)           # chin up, looking ahead
    profile_head(f, chin=1.0, nose=0.95)
    hair_curly_profile(f)
    f.pose = head
    stripes(f, [body, arm], [(-30, 26), (-38, 36), (-34, 52), (-20, 67), (2, 71), (27, 56)],
            (-5.8, -3.0, -0.2), 1.6)
    f.draw()


# ------------------ the concert strip


def collar_man(ctx, x, y, scale=1.0):
    """From the front, hair parted and combed, a white shirt collar and tie."""
    f = Figure(ctx, Pose(x, y, scale))
    torso_front(f, shoulders=38)
    f.tube([(-31, 45), (-38, 80), (-40, 130)], [17, 14.5, 13])
    f.tube([(31, 45), (38, 80), (40, 130)], [17, 14.5, 13])
    front_head(f, jaw=1.02)
    hair_slick_front(f)
    shirt_collar(f)
    f.draw()


def cap_man(ctx, x, y, scale=1.0, flip=False):
    """In profile, a baseball cap with its peak forward."""
    f = Figure(ctx, Pose(x, y, scale, flip=flip))
    f.tube([(-24, 42), (-31, 80), (-33, 130)], [16, 14, 12.5])    # far arm
    torso_front(f, shoulders=35)
    f.tube([(24, 42), (30, 80), (32, 130)], [17, 14.5, 13])
    profile_head(f, chin=1.1, nose=1.05)
    cap_profile(f)
    f.draw()


def emblem_man(ctx, x, y, scale=1.0):
    """Broad, from the front, curly hair, a small white emblem on his jacket."""
    f = Figure(ctx, Pose(x, y, scale))
    torso_front(f, shoulders=42)
    f.tube([(-35, 45), (-43, 80), (-45, 130)], [19, 16, 14])
    f.tube([(35, 45), (43, 80), (45, 130)], [19, 16, 14])
    front_head(f, jaw=1.08, neck=10.5)
    hair_curly_front(f)
    emblem(f, 18, 45, 4.6)
    f.draw()


def mic_pointer(ctx, x, y, scale=1.0, flip=True):
    """Pointing ahead with one arm, a white microphone held up in the other hand."""
    f = Figure(ctx, Pose(x, y, scale, flip=flip))
    f.tube([(-26, 40), (-44, 14), (-37, -20)], [17, 14.5, 11])     # arm raised
    fist(f, -37, -24, angle=-90, size=1.05)
    torso_front(f, shoulders=36)
    f.tube([(26, 42), (50, 35), (74, 27)], [17, 13.5, 10.5])
    pointing_hand(f, 73, 27.5, angle=-17, size=1.1)
    profile_head(f, chin=1.0, nose=1.0)
    hair_short_profile(f)
    white_mic(f, -35.5, -43, angle=-92)
    fingers_over(f, -35.5, -23, 10, 8)
    f.draw()
