"""What the figure wears: tops and their patterns, jackets, kilt, skirt, scarf."""
import math
import random

import cairo

import artlib

from .looks import SPORTS, TOPS
from .paint import col, ellipse, light, mix, shade, smooth_closed, take_path



def _pattern_striped(person, base, path):
    """Vertical stripes."""
    ctx = person.ctx
    pc = person.L["pattern_colors"]
    colours = pc or ["#2d4f8a", "#f4f4f2"]
    x = -2.0
    i = 0
    while x < 2.0:
        ctx.rectangle(x, 0, 0.075, 8)
        ctx.set_source_rgb(*col(colours[i % len(colours)]))
        ctx.fill()
        x += 0.15
        i += 1
    person.shade_overlay(path)


def _pattern_camo(person, base, path):
    """Camouflage blotches."""
    pc = person.L["pattern_colors"]
    colours = pc or ["#5d6b3a", "#3b432a", "#8a7b52", "#232619"]
    person.camo(colours, (-2, 0.9, 4, 6))
    person.shade_overlay(path, alpha=0.4)


def _pattern_sports(person, base, path):
    ctx = person.ctx
    pc = person.L["pattern_colors"]
    colours = pc or SPORTS
    # a light band across the chest with a red zigzag, and small
    # diamonds on the dark body
    for row in range(30):
        for i in range(-12, 13):
            cx = i * 0.2 + (0.1 if row % 2 else 0)
            cy = 0.9 + row * 0.18
            if 1.6 < cy < 2.3:
                continue
            ctx.move_to(cx, cy - 0.045)
            ctx.line_to(cx + 0.045, cy)
            ctx.line_to(cx, cy + 0.045)
            ctx.line_to(cx - 0.045, cy)
            ctx.close_path()
    ctx.set_source_rgba(*col(colours[1]), 0.18)
    ctx.fill()
    ctx.rectangle(-3, 1.72, 6, 0.46)
    ctx.set_source_rgb(*col(colours[1]))
    ctx.fill()
    for yy, c in ((1.8, colours[2]), (2.1, colours[0])):
        ctx.rectangle(-3, yy - 0.025, 6, 0.03)
        ctx.set_source_rgb(*col(c))
        ctx.fill()
    ctx.new_path()
    x = -3.0
    ctx.move_to(x, 2.0)
    up = True
    while x < 3:
        x += 0.12
        ctx.line_to(x, 1.88 if up else 2.0)
        up = not up
    ctx.set_source_rgb(*col(colours[2]))
    ctx.set_line_width(0.05)
    ctx.set_line_join(cairo.LINE_JOIN_MITER)
    ctx.stroke()
    person.shade_overlay(path, alpha=0.35)


def _pattern_tshirt(person, base, path):
    """A band of colour across the chest."""
    ctx = person.ctx
    L = person.L
    if not (L["band"]):
        return
    ctx.rectangle(-2, 1.6, 4, 0.26)
    ctx.set_source_rgb(*col(L["band"]))
    ctx.fill()
    person.shade_overlay(path, alpha=0.3)


def _pattern_patterned(person, base, path):
    """Little four-petal flowers."""
    ctx = person.ctx
    L = person.L
    pc = person.L["pattern_colors"]
    colours = pc or ["#b3202a", "#1f3460"]
    rng = random.Random(L["seed"])
    for row in range(30):
        for i in range(-14, 15):
            cx = i * 0.17 + (0.085 if row % 2 else 0)
            cy = 1.0 + row * 0.16
            c = colours[(i + row) % len(colours)]
            ctx.set_source_rgb(*col(c))
            # little four-petal flowers
            for a in range(4):
                ang = a * math.pi / 2 + 0.3
                ellipse(ctx, cx + math.cos(ang) * 0.025, cy + math.sin(ang) * 0.025,
                        0.022, 0.012, ang)
                ctx.fill()
            rng.random()
    person.shade_overlay(path, alpha=0.3)


PATTERNS = {
    "striped": _pattern_striped,
    "camo": _pattern_camo,
    "sports": _pattern_sports,
    "tshirt": _pattern_tshirt,
    "patterned": _pattern_patterned,
}



def _torso_suit(person, t, path):
    """A jacket, open or buttoned, over a shirt."""
    L = person.L
    p = person.p
    jacket = col(L["jacket"])
    p.fill(path, jacket, sh=0.14, hl=0.03, deep_sh=0.05)
    person.draw_jacket_front(t, jacket)


def _torso_uniform(person, t, path):
    """A uniform jacket with a stand collar."""
    L = person.L
    p = person.p
    jacket = col(L["jacket"])
    p.fill(path, jacket, sh=0.14, hl=0.03, deep_sh=0.05)
    person.draw_uniform(jacket, path)


def _torso_bandeau(person, t, path):
    """Bare shoulders and a band of colour."""
    p = person.p
    p.fill(path, person.skin, sh=0.08, hl=0.0, shadow=person.skin_sh, grad=0.0)
    # collarbones
    for s in (-1, 1):
        p.stroke(lambda c, s=s: (c.move_to(s * 0.08, 1.3), c.curve_to(s * 0.2, 1.26, s * 0.35, 1.28, s * 0.48, 1.3)),
                 person.skin_sh, 0.018, alpha=0.8)
    person.draw_bandeau(path)


def _torso_shirt(person, t, path):
    """A shirt, sweater or T-shirt: its cloth, its pattern and its front."""
    ctx = person.ctx
    p = person.p
    base = person.sleeve_color()
    p.fill(path, base, sh=0.14, hl=0.02, deep_sh=0.05)
    ctx.save()
    p.clip_to(path)
    person.draw_pattern(t, base, path)
    ctx.restore()
    person.draw_shirt_front(t, base, path)


TORSOS = {
    "suit": _torso_suit,
    "suit_open": _torso_suit,
    "jacket": _torso_suit,
    "uniform": _torso_uniform,
    "bandeau": _torso_bandeau,
    "shirt": _torso_shirt,
}




def _front_shirt(person, t, base, path):
    """A buttoned shirt front and its collar, open at the neck or closed."""
    ctx = person.ctx
    p = person.p
    nw = person.nw
    L = person.L
    collar_c = base
    if t == "striped":
        collar_c = col("#f4f4f2") if not L["pattern_colors"] else col(L["pattern_colors"][-1])
    open_neck = t in ("shirt_open", "striped", "patterned")
    if t == "embroidered":
        person.draw_embroidered(path)
    if open_neck:
        person.draw_open_v(1.62, nw + 0.02)
    # placket with buttons
    top = 1.62 if open_neck else 1.2
    if t != "embroidered":
        p.stroke(lambda c: (c.move_to(0.0, top), c.line_to(0.0, person.hem() - 0.02)),
                 shade(base, 0.7), 0.012)
        for k in range(6):
            yy = top + 0.14 + k * 0.42
            if yy > person.hem() - 0.12:
                break
            ellipse(ctx, 0.035, yy, 0.022, 0.022)
            ctx.set_source_rgb(*shade(base, 0.8))
            ctx.fill()
    if t == "camo":
        person.draw_camo_pockets(path)
    # collar
    for s in (-1, 1):
        def build(c, s=s):
            if open_neck:
                c.move_to(s * (nw + 0.03), 1.02)
                c.curve_to(s * (nw + 0.16), 1.15, s * (nw + 0.22), 1.3, s * (nw + 0.24), 1.42)
                c.line_to(s * 0.14, 1.62)
                c.curve_to(s * 0.12, 1.45, s * (nw + 0.02), 1.25, s * (nw - 0.02), 1.1)
            else:
                c.move_to(s * (nw + 0.02), 0.98)
                c.curve_to(s * (nw + 0.12), 1.1, s * (nw + 0.16), 1.22, s * (nw + 0.18), 1.34)
                c.line_to(s * 0.02, 1.22)
                c.curve_to(s * 0.05, 1.16, s * (nw - 0.04), 1.1, s * (nw - 0.06), 1.02)
            c.close_path()
        cc = collar_c if t != "camo" else col(L["pattern_colors"][1] if L["pattern_colors"] else "#3b432a")
        person.fill(build, cc, sh=0.03, hl=0.015, grad=0.0)


def _front_sweater(person, t, base, path):
    """A ribbed crew neck and hem."""
    ctx = person.ctx
    p = person.p
    person.draw_crew_neck(base, rib=True)
    # ribbed hem
    ctx.save()
    p.clip_to(path)
    for k in range(-14, 15):
        p.stroke(lambda c, k=k: (c.move_to(k * 0.07, 3.4), c.line_to(k * 0.07, 3.7)),
                 shade(base, 0.7), 0.012, alpha=0.6)
    p.stroke(lambda c: (c.move_to(-2, 3.39), c.line_to(2, 3.39)), shade(base, 0.7), 0.012, alpha=0.6)
    ctx.restore()


def _front_tshirt(person, t, base, path):
    """A plain crew neck."""
    person.draw_crew_neck(base, rib=False)


def _front_sports(person, t, base, path):
    """A zipped collar."""
    person.draw_zip_collar(base)


SHIRT_FRONTS = {
    "shirt": _front_shirt,
    "shirt_open": _front_shirt,
    "striped": _front_shirt,
    "camo": _front_shirt,
    "patterned": _front_shirt,
    "embroidered": _front_shirt,
    "sweater": _front_sweater,
    "tshirt": _front_tshirt,
    "sports": _front_sports,
}


class Clothes:
    def sleeve_color(self):
        L = self.L
        sleeve = TOPS[L["top"]]["sleeve"]
        if sleeve == "skin":
            return self.skin
        if isinstance(sleeve, list):
            return col((L["pattern_colors"] or sleeve)[0])
        return col(L[sleeve])

    def draw_torso(self, bottom):
        L = self.L
        t = L["top"]
        path = self.torso_path(bottom)
        self.body_path = path
        TORSOS.get(t, _torso_shirt)(self, t, path)

    def draw_pattern(self, t, base, path):
        if t in PATTERNS:
            PATTERNS[t](self, base, path)

    def camo(self, colours, rect):
        ctx = self.ctx
        x0, y0, w, h = rect
        rng = random.Random(self.L["seed"] * 7 + 3)
        ctx.set_source_rgb(*col(colours[0]))
        ctx.rectangle(x0, y0, w, h)
        ctx.fill()
        for c in colours[1:]:
            for _ in range(int(w * h * 6)):
                cx = x0 + rng.random() * w
                cy = y0 + rng.random() * h
                r = 0.08 + rng.random() * 0.1
                pts = []
                for k in range(7):
                    a = k / 7 * 2 * math.pi
                    rr = r * (0.6 + rng.random() * 0.7)
                    pts.append((cx + math.cos(a) * rr * 1.4, cy + math.sin(a) * rr))
                smooth_closed(ctx, pts)
                ctx.set_source_rgb(*col(c))
                ctx.fill()

    def draw_shirt_front(self, t, base, path):
        if t in SHIRT_FRONTS:
            SHIRT_FRONTS[t](self, t, base, path)

    def draw_open_v(self, depth, half):
        """Skin in the open neck of a shirt, continuing the neck."""
        ctx = self.ctx
        nw = self.nw * 0.92

        def build(c):
            c.move_to(-nw, 0.96)
            c.line_to(nw, 0.96)
            c.curve_to(nw + 0.01, 1.02, half, 1.02, half, 1.06)
            c.curve_to(half - 0.02, 1.25, 0.08, 1.5, 0, depth)
            c.curve_to(-0.08, 1.5, -half + 0.02, 1.25, -half, 1.06)
            c.curve_to(-half, 1.02, -nw - 0.01, 1.02, -nw, 0.96)
            c.close_path()
        g = cairo.LinearGradient(0, 0.96, 0, depth)
        g.add_color_stop_rgb(0, *self.skin_sh)
        g.add_color_stop_rgb(0.35, *mix(self.skin_sh, self.skin, 0.6))
        g.add_color_stop_rgb(1, *self.skin)
        path = take_path(ctx, build)
        self.p.flat(path, g)

    def draw_crew_neck(self, base, rib):
        nw = self.nw

        def build(c):
            c.move_to(-nw - 0.07, 1.05)
            c.curve_to(-nw - 0.02, 1.3, nw + 0.02, 1.3, nw + 0.07, 1.05)
            c.line_to(nw - 0.01, 1.05)
            c.curve_to(nw - 0.03, 1.2, -nw + 0.03, 1.2, -nw + 0.01, 1.05)
            c.close_path()
        self.fill(build, shade(base, 0.92) if rib else light(base, 0.06), sh=0.03, grad=0.0)
        # the skin inside the neck opening
        if rib:
            for k in range(-9, 10):
                x = k * 0.03
                self.p.stroke(lambda c, x=x: (c.move_to(x * 1.25, 1.22 - 0.1 * (abs(x) / 0.3) ** 2),
                                              c.line_to(x * 1.35, 1.29 - 0.13 * (abs(x) / 0.3) ** 2)),
                              shade(base, 0.72), 0.01, alpha=0.7)

    def draw_zip_collar(self, base):
        nw = self.nw
        L = self.L
        pc = L["pattern_colors"] or ["#1f3f8f", "#e8e8ea", "#d3142a"]

        def build(c):
            c.move_to(-nw - 0.06, 0.9)
            c.curve_to(-nw - 0.04, 1.05, -nw - 0.05, 1.15, -nw - 0.12, 1.26)
            c.line_to(nw + 0.12, 1.26)
            c.curve_to(nw + 0.05, 1.15, nw + 0.04, 1.05, nw + 0.06, 0.9)
            c.curve_to(0.1, 0.95, -0.1, 0.95, -nw - 0.06, 0.9)
            c.close_path()
        self.fill(build, col(pc[0]), sh=0.04, hl=0.015, grad=0.0)
        self.p.stroke(lambda c: (c.move_to(-nw - 0.06, 1.1), c.curve_to(-0.1, 1.16, 0.1, 1.16, nw + 0.06, 1.1)),
                      col(pc[1]), 0.03)
        # zip
        end = self.hem() - 0.01
        self.p.stroke(lambda c: (c.move_to(0, 0.95), c.line_to(0, end)), shade(col(pc[0]), 0.55), 0.03)
        self.p.stroke(lambda c: (c.move_to(0, 0.95), c.line_to(0, end)), "#c9c9cf", 0.012)
        ctx = self.ctx
        artlib.rounded_rect(ctx, -0.025, 1.0, 0.05, 0.1, 0.015)
        ctx.set_source_rgb(*col("#d9d9de"))
        ctx.fill()

    def draw_embroidered(self, path):
        """Bands of red and black cross-stitch on a white shirt."""
        ctx = self.ctx
        nw = self.nw
        ctx.save()
        self.p.clip_to(path)
        # central band down the front
        self.stitch_band(-0.11, 1.1, 0.22, 1.5)
        ctx.restore()
        # stand collar
        def build(c):
            c.move_to(-nw - 0.04, 0.92)
            c.curve_to(-nw - 0.02, 1.05, -nw - 0.04, 1.12, -nw - 0.1, 1.2)
            c.curve_to(-0.1, 1.3, 0.1, 1.3, nw + 0.1, 1.2)
            c.curve_to(nw + 0.04, 1.12, nw + 0.02, 1.05, nw + 0.04, 0.92)
            c.curve_to(0.1, 1.02, -0.1, 1.02, -nw - 0.04, 0.92)
            c.close_path()
        cpath = self.fill(build, col(self.L["shirt"]), sh=0.03, grad=0.0)
        ctx.save()
        self.p.clip_to(cpath)
        self.stitch_row(-0.45, 1.1, 0.9, 0.07)
        ctx.restore()

    def stitch_row(self, x, y, w, size):
        """One row of small diamonds, alternately red and black."""
        ctx = self.ctx
        n = int(w / size)
        for i in range(n + 1):
            cx = x + i * size
            ctx.move_to(cx, y - size * 0.45)
            ctx.line_to(cx + size * 0.45, y)
            ctx.line_to(cx, y + size * 0.45)
            ctx.line_to(cx - size * 0.45, y)
            ctx.close_path()
            ctx.set_source_rgb(*(col("#c4161c") if i % 2 == 0 else col("#1d1a1a")))
            ctx.fill()

    def stitch_band(self, x, y, w, h):
        ctx = self.ctx
        s = 0.06
        rows = int(h / s)
        for r in range(rows):
            for i in range(int(w / s) + 1):
                cx = x + i * s + s / 2
                cy = y + r * s + s / 2
                k = (i + r) % 4
                if k == 3:
                    continue
                ctx.move_to(cx, cy - s * 0.42)
                ctx.line_to(cx + s * 0.42, cy)
                ctx.line_to(cx, cy + s * 0.42)
                ctx.line_to(cx - s * 0.42, cy)
                ctx.close_path()
                ctx.set_source_rgb(*(col("#c4161c") if k != 1 else col("#1d1a1a")))
                ctx.fill()

    def draw_camo_pockets(self, path):
        L = self.L
        pc = L["pattern_colors"] or ["#5d6b3a", "#3b432a", "#8a7b52", "#232619"]
        for s in (-1, 1):
            def flap(c, s=s):
                c.move_to(s * 0.14, 1.78)
                c.line_to(s * 0.56, 1.74)
                c.line_to(s * 0.56, 1.9)
                c.line_to(s * 0.35, 1.96)
                c.line_to(s * 0.14, 1.92)
                c.close_path()
            self.fill(flap, col(pc[1]), sh=0.025, hl=0.01, grad=0.0)
            self.p.stroke(lambda c, s=s: (c.move_to(s * 0.16, 1.98), c.line_to(s * 0.16, 2.4),
                                          c.line_to(s * 0.54, 2.4), c.line_to(s * 0.54, 1.95)),
                          shade(col(pc[0]), 0.55), 0.012)

    def draw_bandeau(self, path):
        L = self.L
        c0 = col(L["shirt"])
        ctx = self.ctx
        ctx.save()
        self.p.clip_to(path)

        def build(c):
            c.move_to(-1, 1.72)
            c.curve_to(-0.3, 1.8, 0.3, 1.8, 1, 1.72)
            c.line_to(1, 2.18)
            c.curve_to(0.3, 2.26, -0.3, 2.26, -1, 2.18)
            c.close_path()
        self.fill(build, c0, sh=0.06, hl=0.02)
        # a gentle cleavage line and a knot
        self.p.stroke(lambda c: (c.move_to(0, 1.78), c.curve_to(-0.02, 1.9, 0.02, 2.0, 0, 2.1)),
                      shade(c0, 0.7), 0.02)
        ctx.restore()

    def draw_jacket_front(self, t, jacket):
        ctx = self.ctx
        L = self.L
        nw = self.nw
        p = self.p
        vb = 2.38  # bottom of the V where the lapels meet
        shirt = col(L["shirt"])
        inner = "suit" if t == "suit" else "open"
        spread = t == "suit_open" and L["collar"] == "spread"

        def v(c, top=None):
            c.move_to(-nw - 0.06, top or 1.0)
            if top:
                c.line_to(-nw - 0.06, 1.0)
            c.curve_to(-0.24, 1.5, -0.06, 2.1, 0, vb)
            c.curve_to(0.06, 2.1, 0.24, 1.5, nw + 0.06, 1.0)
            if top:
                c.line_to(nw + 0.06, top)
            c.close_path()
        vpath = take_path(ctx, v)
        if t == "jacket":
            # an open jacket over a dark shirt or sweater
            p.fill(vpath, shirt, sh=0.1, grad=0.03)
            ctx.save()
            p.clip_to(vpath)
            self.draw_crew_neck(shirt, rib=True)
            ctx.restore()
        else:
            p.fill(vpath, shirt, sh=0.1, hl=0.0, grad=0.02)
            ctx.save()
            if spread:
                # clipped to the V raised into the neck's shadow, so that the
                # skin covers the shirt's top edge whole: no light seam there
                p.clip_to(take_path(ctx, lambda c: v(c, top=0.9)))
            else:
                p.clip_to(vpath)
            if inner == "open":
                self.draw_open_v(1.62, nw + 0.02)
            else:
                # tie
                tie = col(L["tie"])

                def tie_b(c):
                    c.move_to(-0.085, 1.24)
                    c.line_to(0.085, 1.24)
                    c.line_to(0.05, 1.36)
                    c.line_to(0.12, 2.6)
                    c.line_to(0, 2.75)
                    c.line_to(-0.12, 2.6)
                    c.line_to(-0.05, 1.36)
                    c.close_path()
                self.fill(tie_b, tie, sh=0.035, hl=0.015, grad=0.05)

                def knot(c):
                    c.move_to(-0.095, 1.12)
                    c.line_to(0.095, 1.12)
                    c.line_to(0.06, 1.33)
                    c.line_to(-0.06, 1.33)
                    c.close_path()
                self.fill(knot, light(tie, 0.05), sh=0.025, hl=0.015, grad=0.0)
                # diagonal stripes on the tie, faint
                ctx.save()
                ctx.new_path()
                ctx.append_path(take_path(ctx, tie_b))
                ctx.clip()
                for k in range(10):
                    y = 1.35 + k * 0.16
                    ctx.move_to(-0.2, y)
                    ctx.line_to(0.2, y + 0.12)
                    ctx.line_to(0.2, y + 0.16)
                    ctx.line_to(-0.2, y + 0.04)
                    ctx.close_path()
                ctx.set_source_rgba(*light(tie, 0.25), 0.5)
                ctx.fill()
                ctx.restore()
            ctx.restore()
            # shirt collar points
            for s in () if spread else (-1, 1):
                def cb(c, s=s):
                    c.move_to(s * (nw + 0.05), 0.98)
                    if inner == "open":
                        c.curve_to(s * (nw + 0.14), 1.12, s * (nw + 0.16), 1.3, s * (nw + 0.12), 1.44)
                        c.line_to(s * 0.12, 1.58)
                        c.curve_to(s * 0.12, 1.4, s * nw, 1.2, s * (nw - 0.03), 1.08)
                    else:
                        c.curve_to(s * (nw + 0.1), 1.1, s * (nw + 0.06), 1.25, s * (nw + 0.02), 1.36)
                        c.line_to(s * 0.07, 1.26)
                        c.curve_to(s * 0.07, 1.2, s * (nw - 0.06), 1.1, s * (nw - 0.06), 1.02)
                    c.close_path()
                self.fill(cb, shirt, sh=0.02, hl=0.0, grad=0.0, shadow=shade(shirt, 0.85))
        # lapels
        for s in (-1, 1):
            def lap(c, s=s):
                c.move_to(s * (nw + 0.07), 1.0)
                c.curve_to(s * (nw + 0.12), 1.16, s * (nw + 0.2), 1.3, s * (nw + 0.26), 1.38)
                c.line_to(s * (nw + 0.3), 1.5)      # notch
                c.line_to(s * (nw + 0.38), 1.52)
                c.curve_to(s * 0.5, 1.85, s * 0.2, 2.2, s * 0.0, vb + 0.02)
                c.curve_to(s * 0.08, 2.1, s * 0.23, 1.6, s * (nw + 0.04), 1.07)
                c.close_path()
            self.fill(lap, light(jacket, 0.05), sh=0.035, hl=0.02, grad=0.0,
                      shadow=shade(jacket, 0.6))
        if spread:
            self.draw_spread_collar(shirt)
        # buttons and a crease line
        for yy in (2.62, 3.0):
            ellipse(ctx, 0.04, yy, 0.035, 0.035)
            ctx.set_source_rgb(*shade(jacket, 0.5))
            ctx.fill()
            ellipse(ctx, 0.032, yy - 0.008, 0.015, 0.015)
            ctx.set_source_rgba(1, 1, 1, 0.18)
            ctx.fill()
        p.stroke(lambda c: (c.move_to(0.0, vb), c.line_to(0.02, self.hem())), shade(jacket, 0.55), 0.015)
        # breast pocket
        p.stroke(lambda c: (c.move_to(-0.62, 1.95), c.line_to(-0.34, 1.93)), shade(jacket, 0.6), 0.02)
        if L["flower"]:
            self.draw_flower(0.45, 1.72, col(L["flower"]))

    def draw_spread_collar(self, shirt):
        """An open shirt collar that stands round the neck and spreads its
        points over the lapels, edged so that it reads against the shirt."""
        nw = self.nw
        edge = shade(shirt, 0.5)
        for s in (-1, 1):
            def build(c, s=s):
                c.move_to(s * (nw * 0.92 - 0.03), 0.88)            # behind the neck's side
                c.curve_to(s * (nw + 0.04), 0.86, s * (nw + 0.1), 0.9, s * (nw + 0.12), 0.98)
                c.curve_to(s * (nw + 0.16), 1.12, s * (nw + 0.22), 1.28, s * (nw + 0.26), 1.42)   # the point
                c.curve_to(s * (nw + 0.14), 1.42, s * 0.2, 1.48, s * 0.13, 1.56)
                c.curve_to(s * 0.13, 1.4, s * (nw + 0.01), 1.2, s * (nw - 0.02), 1.08)
                c.curve_to(s * (nw * 0.92 - 0.01), 1.02, s * (nw * 0.92 - 0.03), 0.95, s * (nw * 0.92 - 0.03), 0.88)
                c.close_path()
            path = take_path(self.ctx, build)
            self.p.fill(path, shirt, sh=0.025, hl=0.0, grad=0.0, shadow=shade(shirt, 0.84))
            self.p.outline(path, edge, 0.012, alpha=0.9)

    def draw_flower(self, x, y, c):
        # ribbons first, then petals
        for k, (dx, dy) in enumerate(((0.02, 0.32), (0.11, 0.28))):
            def rib(cc, dx=dx, dy=dy):
                cc.move_to(x - 0.02, y + 0.02)
                cc.curve_to(x + dx * 0.5, y + dy * 0.4, x + dx - 0.05, y + dy * 0.7, x + dx - 0.03, y + dy)
                cc.line_to(x + dx + 0.04, y + dy - 0.04)
                cc.curve_to(x + dx + 0.01, y + dy * 0.7, x + dx * 0.6 + 0.05, y + dy * 0.35, x + 0.04, y)
                cc.close_path()
            self.fill(rib, shade(c, 0.9 - 0.06 * k), sh=0.015, grad=0.0)
        n = 7
        for i in range(n):
            a = i / n * 2 * math.pi - 0.3
            px, py = x + math.cos(a) * 0.065, y + math.sin(a) * 0.06
            self.fill(lambda cc, px=px, py=py, a=a: ellipse(cc, px, py, 0.058, 0.04, a), c,
                      sh=0.015, grad=0.0, shadow=shade(c, 0.82))
        self.fill(lambda cc: ellipse(cc, x, y, 0.042, 0.042), mix(c, "#d08a10", 0.55), sh=0.012, grad=0.0)

    def draw_uniform(self, jacket, path):
        ctx = self.ctx
        p = self.p
        nw = self.nw
        # stand collar
        def build(c):
            c.move_to(-nw - 0.05, 0.9)
            c.curve_to(-nw - 0.03, 1.05, -nw - 0.05, 1.14, -nw - 0.12, 1.24)
            c.line_to(nw + 0.12, 1.24)
            c.curve_to(nw + 0.05, 1.14, nw + 0.03, 1.05, nw + 0.05, 0.9)
            c.curve_to(0.1, 0.98, -0.1, 0.98, -nw - 0.05, 0.9)
            c.close_path()
        self.fill(build, light(jacket, 0.06), sh=0.03, hl=0.015, grad=0.0)
        p.stroke(lambda c: (c.move_to(-nw - 0.08, 1.12), c.curve_to(-0.1, 1.18, 0.1, 1.18, nw + 0.08, 1.12)),
                 "#b8952e", 0.02)
        # front edge and two rows of buttons
        p.stroke(lambda c: (c.move_to(0.05, 1.2), c.line_to(0.05, self.hem())), shade(jacket, 0.5), 0.018)
        for s in (-0.22, 0.3):
            for k in range(5):
                yy = 1.5 + k * 0.38
                ellipse(ctx, s, yy, 0.038, 0.038)
                ctx.set_source_rgb(*col("#b8952e"))
                ctx.fill()
                ellipse(ctx, s - 0.01, yy - 0.01, 0.015, 0.015)
                ctx.set_source_rgb(*col("#f0da8a"))
                ctx.fill()
        # belt
        ctx.save()
        p.clip_to(path)
        ctx.rectangle(-2, 3.0, 4, 0.16)
        ctx.set_source_rgb(*shade(jacket, 0.55))
        ctx.fill()
        artlib.rounded_rect(ctx, -0.1, 2.98, 0.2, 0.2, 0.03)
        ctx.set_source_rgb(*col("#b8952e"))
        ctx.set_line_width(0.03)
        ctx.stroke()
        ctx.restore()
        # epaulettes
        for s in (-1, 1):
            def ep(c, s=s):
                c.move_to(s * (nw + 0.18), 1.2)
                c.line_to(s * (self.sw - 0.1), 1.3)
                c.line_to(s * (self.sw - 0.08), 1.43)
                c.line_to(s * (nw + 0.16), 1.33)
                c.close_path()
            self.fill(ep, light(jacket, 0.08), sh=0.02, hl=0.01, grad=0.0)

    def draw_kilt(self):
        ctx = self.ctx
        L = self.L
        hw = self.hw
        pc = L["pattern_colors"] or ["#a3151d", "#12331f", "#1a1c3a", "#e0c050"]

        def build(c):
            c.move_to(-hw - 0.02, 3.15)
            c.line_to(hw + 0.02, 3.15)
            c.curve_to(hw + 0.06, 3.8, hw + 0.14, 4.6, hw + 0.18, 5.3)
            c.curve_to(0.4, 5.34, -0.4, 5.34, -hw - 0.18, 5.3)
            c.curve_to(-hw - 0.14, 4.6, -hw - 0.06, 3.8, -hw - 0.02, 3.15)
            c.close_path()
        path = take_path(ctx, build)
        self.p.fill(path, pc[0], sh=0.1)
        ctx.save()
        self.p.clip_to(path)
        # tartan: broad dark bands both ways, thin light lines
        for k in range(-8, 9):
            x = k * 0.3
            for (off, w, c, a) in ((0, 0.12, pc[1], 0.75), (0.17, 0.05, pc[2], 0.7), (0.09, 0.012, pc[3], 0.9)):
                ctx.rectangle(x + off, 3, w, 3)
                ctx.set_source_rgba(*col(c), a)
                ctx.fill()
        for k in range(0, 8):
            y = 3.2 + k * 0.3
            for (off, w, c, a) in ((0, 0.12, pc[1], 0.6), (0.17, 0.05, pc[2], 0.6), (0.09, 0.012, pc[3], 0.9)):
                ctx.rectangle(-3, y + off, 6, w)
                ctx.set_source_rgba(*col(c), a)
                ctx.fill()
        # pleats
        for k in range(-6, 7):
            x = k * 0.14
            self.p.stroke(lambda c, x=x: (c.move_to(x, 3.6), c.line_to(x * 1.2, 5.0)), "#000000", 0.012, alpha=0.3)
        ctx.restore()
        self.shade_overlay(path, 0.12, 0.35)
        # belt
        self.fill(lambda c: c.rectangle(-hw - 0.02, 3.08, 2 * hw + 0.04, 0.16), "#1b1514", sh=0.03, grad=0.0)
        artlib.rounded_rect(ctx, -0.12, 3.06, 0.24, 0.2, 0.03)
        ctx.set_source_rgb(*col("#cfcfd4"))
        ctx.set_line_width(0.035)
        ctx.stroke()
        self.draw_sporran(0, 3.35)

    def draw_sporran(self, x, y):
        ctx = self.ctx
        # chain straps
        self.p.stroke(lambda c: (c.move_to(x - 0.3, 3.2), c.curve_to(x - 0.25, 3.3, x - 0.2, y, x - 0.15, y + 0.05)),
                      "#aaaab0", 0.02)
        self.p.stroke(lambda c: (c.move_to(x + 0.3, 3.2), c.curve_to(x + 0.25, 3.3, x + 0.2, y, x + 0.15, y + 0.05)),
                      "#aaaab0", 0.02)
        # silver cantle
        self.fill(lambda c: (c.move_to(x - 0.2, y), c.curve_to(x - 0.2, y - 0.08, x + 0.2, y - 0.08, x + 0.2, y),
                             c.line_to(x + 0.22, y + 0.12), c.line_to(x - 0.22, y + 0.12), c.close_path()),
                  "#c8c8cf", sh=0.03, hl=0.02, grad=0.0)
        # fur body
        rng = random.Random(11)

        def fur(c):
            c.move_to(x - 0.22, y + 0.1)
            c.line_to(x + 0.22, y + 0.1)
            c.curve_to(x + 0.3, y + 0.5, x + 0.26, y + 0.8, x, y + 0.9)
            c.curve_to(x - 0.26, y + 0.8, x - 0.3, y + 0.5, x - 0.22, y + 0.1)
            c.close_path()
        fpath = take_path(ctx, fur)
        self.p.fill(fpath, "#e9e4da", sh=0.07, shadow="#b9b1a3")
        ctx.save()
        self.p.clip_to(fpath)
        for _ in range(120):
            fx = x + (rng.random() - 0.5) * 0.55
            fy = y + 0.1 + rng.random() * 0.8
            ctx.move_to(fx, fy)
            ctx.line_to(fx + (rng.random() - 0.5) * 0.03, fy + 0.06)
        ctx.set_source_rgba(0.45, 0.4, 0.35, 0.5)
        ctx.set_line_width(0.01)
        ctx.stroke()
        ctx.restore()
        # tassels
        for s in (-1, 1):
            self.p.stroke(lambda c, s=s: (c.move_to(x + s * 0.08, y + 0.3), c.line_to(x + s * 0.1, y + 0.65)),
                          "#1d1a1a", 0.03)
            self.fill(lambda c, s=s: (c.move_to(x + s * 0.1 - 0.04, y + 0.62), c.line_to(x + s * 0.1 + 0.04, y + 0.62),
                                      c.line_to(x + s * 0.1 + 0.06, y + 0.82), c.line_to(x + s * 0.1 - 0.06, y + 0.82),
                                      c.close_path()),
                      "#1d1a1a", sh=0.02, hl=0.01, grad=0.0)

    def draw_skirt(self):
        L = self.L
        hw = self.hw
        c0 = col(L["trousers"] or "#f07a1a")

        def build(c):
            c.move_to(-hw + 0.02, 3.2)
            c.line_to(hw - 0.02, 3.2)
            c.curve_to(hw + 0.06, 3.6, hw + 0.12, 3.9, hw + 0.16, 4.25)
            c.curve_to(0.3, 4.33, -0.3, 4.33, -hw - 0.16, 4.25)
            c.curve_to(-hw - 0.12, 3.9, -hw - 0.06, 3.6, -hw + 0.02, 3.2)
            c.close_path()
        self.fill(build, c0, sh=0.1, hl=0.03)
        for k in (-2, -1, 0, 1, 2):
            self.p.stroke(lambda c, k=k: (c.move_to(k * 0.15, 3.5), c.line_to(k * 0.21, 4.26)),
                          shade(c0, 0.7), 0.015, alpha=0.6)

    def draw_scarf(self, c):
        nw = self.nw

        def wrap(cc):
            cc.move_to(-nw - 0.14, 0.92)
            cc.curve_to(-0.1, 1.08, 0.1, 1.08, nw + 0.14, 0.92)
            cc.curve_to(nw + 0.22, 1.1, nw + 0.2, 1.3, nw + 0.05, 1.36)
            cc.curve_to(0.1, 1.42, -0.1, 1.42, -nw - 0.05, 1.36)
            cc.curve_to(-nw - 0.2, 1.3, -nw - 0.22, 1.1, -nw - 0.14, 0.92)
            cc.close_path()

        def tail(cc):
            cc.move_to(0.05, 1.25)
            cc.curve_to(0.2, 1.6, 0.28, 2.2, 0.3, 2.9)
            cc.line_to(0.55, 2.88)
            cc.curve_to(0.5, 2.2, 0.38, 1.6, 0.25, 1.2)
            cc.close_path()

        def tail2(cc):
            cc.move_to(-0.05, 1.25)
            cc.curve_to(-0.1, 1.7, -0.05, 2.3, 0.02, 3.1)
            cc.line_to(0.26, 3.05)
            cc.curve_to(0.18, 2.3, 0.14, 1.7, 0.16, 1.25)
            cc.close_path()
        for b in (tail2, tail):
            path = self.fill(b, c, sh=0.05, hl=0.015)
            ctx = self.ctx
            ctx.save()
            self.p.clip_to(path)
            for k in range(40):
                ctx.rectangle(-1, 1.0 + k * 0.09, 2, 0.025)
            ctx.set_source_rgba(*shade(c, 0.7), 0.5)
            ctx.fill()
            ctx.restore()
        self.fill(wrap, c, sh=0.05, hl=0.015)
        self.p.stroke(lambda cc: (cc.move_to(-nw - 0.08, 1.12), cc.curve_to(-0.1, 1.26, 0.1, 1.26, nw + 0.1, 1.12)),
                      shade(c, 0.7), 0.02)
