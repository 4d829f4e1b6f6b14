"""Hair behind the head and over it, with strands and a sheen."""
import math
import random

import cairo

from .paint import ellipse, light, shade, smooth_open, take_path


# the hair over the head, one shape per style, in head units (w: half the
# head's width)

def _front_short(c, w):
    """Short hair with a fringe of short locks."""
    c.move_to(-w - 0.045, 0.5)
    c.curve_to(-w - 0.06, 0.08, -w * 0.55, -0.1, 0.02, -0.1)
    c.curve_to(w * 0.6, -0.1, w + 0.07, 0.06, w + 0.045, 0.5)
    c.line_to(w - 0.015, 0.53)                     # sideburn
    c.curve_to(w - 0.03, 0.42, w - 0.02, 0.32, w - 0.07, 0.25)
    # a fringe of short locks across the forehead
    c.curve_to(w * 0.75, 0.22, w * 0.6, 0.26, w * 0.45, 0.2)
    c.curve_to(w * 0.35, 0.23, w * 0.2, 0.24, w * 0.08, 0.18)
    c.curve_to(-w * 0.05, 0.22, -w * 0.25, 0.24, -w * 0.35, 0.19)
    c.curve_to(-w * 0.5, 0.23, -w * 0.7, 0.22, -w + 0.07, 0.25)
    c.curve_to(-w + 0.02, 0.32, -w + 0.03, 0.42, -w + 0.015, 0.53)
    c.close_path()


def _front_side_part(c, w):
    """Parted on the screen's left, the rest swept over in a soft wave."""
    c.move_to(-w - 0.045, 0.5)
    c.curve_to(-w - 0.06, 0.1, -w * 0.7, -0.08, -w * 0.3, -0.1)
    c.curve_to(-w * 0.1, -0.15, w * 0.45, -0.13, w * 0.75, -0.02)
    c.curve_to(w + 0.06, 0.08, w + 0.07, 0.25, w + 0.045, 0.5)
    c.line_to(w - 0.015, 0.53)
    c.curve_to(w - 0.03, 0.42, w - 0.02, 0.33, w - 0.06, 0.27)
    # the swept lock ends at the temple
    c.curve_to(w * 0.7, 0.2, w * 0.45, 0.15, w * 0.2, 0.15)
    c.curve_to(-w * 0.05, 0.15, -w * 0.25, 0.19, -w * 0.42, 0.2)
    c.curve_to(-w * 0.55, 0.21, -w * 0.72, 0.22, -w + 0.07, 0.26)
    c.curve_to(-w + 0.02, 0.33, -w + 0.03, 0.42, -w + 0.015, 0.53)
    c.close_path()


def _front_crop(c, w):
    """Cropped close."""
    c.move_to(-w - 0.02, 0.46)
    c.curve_to(-w - 0.03, 0.05, -w * 0.55, -0.04, 0.0, -0.04)
    c.curve_to(w * 0.55, -0.04, w + 0.03, 0.05, w + 0.02, 0.46)
    c.line_to(w - 0.02, 0.47)
    c.curve_to(w - 0.03, 0.32, w - 0.06, 0.22, w * 0.5, 0.2)
    c.curve_to(0.1, 0.17, -0.1, 0.17, -w * 0.5, 0.2)
    c.curve_to(-w + 0.06, 0.22, -w + 0.03, 0.32, -w + 0.02, 0.47)
    c.close_path()


def _front_quiff(c, w):
    """Swept up over the forehead."""
    c.move_to(-w - 0.05, 0.5)
    c.curve_to(-w - 0.06, 0.0, -w * 0.5, -0.2, 0.05, -0.2)
    c.curve_to(w * 0.5, -0.22, w + 0.08, -0.02, w + 0.04, 0.5)
    c.line_to(w - 0.02, 0.52)
    c.curve_to(w - 0.04, 0.3, w - 0.1, 0.2, w * 0.4, 0.17)
    c.curve_to(0.1, 0.1, -0.1, 0.18, -w * 0.5, 0.2)
    c.curve_to(-w + 0.05, 0.24, -w + 0.03, 0.4, -w + 0.02, 0.52)
    c.close_path()


def _front_receding(c, w):
    """A high, receding hairline."""
    c.move_to(-w - 0.04, 0.5)
    c.curve_to(-w - 0.05, 0.1, -w * 0.6, -0.05, 0.0, -0.05)
    c.curve_to(w * 0.6, -0.05, w + 0.05, 0.1, w + 0.04, 0.5)
    c.line_to(w - 0.02, 0.5)
    c.curve_to(w - 0.02, 0.3, w - 0.08, 0.12, w * 0.4, 0.06)
    c.curve_to(0.15, 0.02, -0.15, 0.02, -w * 0.4, 0.06)
    c.curve_to(-w + 0.08, 0.12, -w + 0.02, 0.3, -w + 0.02, 0.5)
    c.close_path()


def _front_long(c, w):
    """Long hair with a centre parting."""
    c.move_to(-w - 0.12, 0.9)
    c.curve_to(-w - 0.1, 0.2, -w * 0.6, -0.1, 0.0, -0.1)
    c.curve_to(w * 0.6, -0.1, w + 0.1, 0.2, w + 0.12, 0.9)
    c.curve_to(w + 0.05, 0.7, w, 0.4, w - 0.06, 0.22)
    c.curve_to(w * 0.5, 0.1, 0.08, 0.08, 0.02, 0.05)    # centre parting
    c.curve_to(-0.08, 0.08, -w * 0.5, 0.1, -w + 0.06, 0.22)
    c.curve_to(-w, 0.4, -w - 0.05, 0.7, -w - 0.12, 0.9)
    c.close_path()


def _front_bob(c, w):
    """Falls past the ears, with a side-swept fringe."""
    c.move_to(-w - 0.16, 1.0)
    c.curve_to(-w - 0.16, 0.15, -w * 0.6, -0.12, 0.02, -0.12)
    c.curve_to(w * 0.7, -0.12, w + 0.16, 0.15, w + 0.16, 1.0)
    c.curve_to(w + 0.08, 0.8, w + 0.02, 0.45, w - 0.08, 0.28)
    c.curve_to(w * 0.4, 0.14, -0.02, 0.2, -0.12, 0.3)      # side-swept fringe
    c.curve_to(-0.2, 0.2, -w + 0.04, 0.24, -w + 0.02, 0.5)
    c.curve_to(-w - 0.02, 0.7, -w - 0.08, 0.85, -w - 0.16, 1.0)
    c.close_path()


def _front_curly(c, w):
    """Curls."""
    # the hairline: a row of small curls over the forehead
    for k in range(9):
        t = k / 8
        x = (t - 0.5) * 2 * (w - 0.02)
        y = 0.2 + abs(t - 0.5) ** 2 * 0.6 + (0.02 if k % 2 else 0.0)
        ellipse(c, x, y, 0.075, 0.07)
    c.new_sub_path()
    c.move_to(-w - 0.02, 0.42)
    c.curve_to(-w - 0.04, 0.0, -w * 0.5, -0.12, 0.0, -0.12)
    c.curve_to(w * 0.5, -0.12, w + 0.04, 0.0, w + 0.02, 0.42)
    c.curve_to(w * 0.6, 0.2, -w * 0.6, 0.2, -w - 0.02, 0.42)
    c.close_path()


def _back_long(c, w):
    """Long hair falling to the shoulders."""
    smooth_open(c, [(0, -0.08), (w + 0.12, 0.12), (w + 0.16, 0.6), (w + 0.2, 1.1), (w + 0.26, 1.55)])
    c.curve_to(0.2, 1.62, -0.2, 1.62, -w - 0.26, 1.55)
    smooth_open(c, [(-w - 0.26, 1.55), (-w - 0.2, 1.1), (-w - 0.16, 0.6), (-w - 0.12, 0.12), (0, -0.08)], move=False)
    c.close_path()


def _back_falling(c, w, end):
    """Hair falling round the face down to end."""
    smooth_open(c, [(0, -0.1), (w + 0.17, 0.1), (w + 0.2, 0.6), (w + 0.17, 1.0), (w + 0.22, end)])
    c.curve_to(w * 0.6, end + 0.08, -w * 0.6, end + 0.08, -w - 0.22, end)
    smooth_open(c, [(-w - 0.22, end), (-w - 0.17, 1.0), (-w - 0.2, 0.6), (-w - 0.17, 0.1), (0, -0.1)], move=False)
    c.close_path()


def _back_curls(c, w):
    """A round mass of curls over the skull and down to the ears."""
    ellipse(c, 0, 0.26, w + 0.1, 0.4)
    for k in range(13):
        a = math.pi * 0.92 + k / 12 * math.pi * 1.16
        ellipse(c, math.cos(a) * (w + 0.08), 0.3 + math.sin(a) * 0.42, 0.1, 0.1)


def _back_cap(c, w, grow):
    """Short hair over the skull, grow thick."""
    c.move_to(-w - grow, 0.55)
    c.curve_to(-w - grow - 0.02, 0.1, -w * 0.6, -grow - 0.04, 0, -grow - 0.04)
    c.curve_to(w * 0.6, -grow - 0.04, w + grow + 0.02, 0.1, w + grow, 0.55)
    c.close_path()


HAIR_FRONT = {
    "short": _front_short,
    "side_part": _front_side_part,
    "crop": _front_crop,
    "quiff": _front_quiff,
    "receding": _front_receding,
    "long": _front_long,
    "bob": _front_bob,
    "long_f": _front_bob,
    "curly": _front_curly,
}


# the hair behind the head

# style -> (shape, its parameters)
HAIR_BACK = {
    "long": (_back_long, {}),
    "bob": (_back_falling, {"end": 1.1}),
    "long_f": (_back_falling, {"end": 2.3}),
    "curly": (_back_curls, {}),
    "short": (_back_cap, {"grow": 0.04}),
    "side_part": (_back_cap, {"grow": 0.04}),
    "quiff": (_back_cap, {"grow": 0.04}),
    "crop": (_back_cap, {"grow": 0.015}),
    "receding": (_back_cap, {"grow": 0.025}),
}


class Hair:
    def draw_hair_back(self, w):
        if self.L["hair"] not in HAIR_BACK:
            return
        shape, args = HAIR_BACK[self.L["hair"]]
        hc = self.hair_c
        path = take_path(self.ctx, lambda c: shape(c, w, **args))
        self.p.fill(path, shade(hc, 0.85), sh=0.06, hl=0.0, grad=0.0, shadow=shade(hc, 0.6))

    def hair_front_path(self, w):
        shape = HAIR_FRONT.get(self.L["hair"])
        if shape is None or self.L["hat"] == "cap":
            return None
        return take_path(self.ctx, lambda c: shape(c, w))

    def draw_hair_front(self, w):
        path = self.hair_front_path(w)
        if path is None:
            return
        hc = self.hair_c
        ctx = self.ctx
        self.p.fill(path, hc, sh=0.05, hl=0.0, grad=0.0, shadow=shade(hc, 0.7))
        ctx.save()
        self.p.clip_to(path)
        self.hair_strands(w)
        ctx.restore()

    STRANDS = {
        # curves (x0, y0, cx, cy, x1, y1) in head units, following the hair
        "short": [(-0.05, -0.06, -0.2, -0.02, -0.3, 0.12), (0.05, -0.06, 0.2, -0.03, 0.3, 0.12),
                  (-0.12, 0.0, -0.15, 0.08, -0.18, 0.17), (0.12, 0.0, 0.16, 0.08, 0.2, 0.16),
                  (0.0, -0.02, 0.0, 0.08, 0.05, 0.14)],
        "side_part": [(-0.14, -0.08, 0.0, -0.05, 0.25, 0.05), (-0.12, -0.02, 0.05, 0.0, 0.3, 0.15),
                      (-0.1, 0.05, 0.05, 0.06, 0.22, 0.14), (-0.16, -0.06, -0.25, 0.0, -0.3, 0.15),
                      (-0.02, -0.1, 0.2, -0.08, 0.33, 0.08)],
        "quiff": [(-0.2, 0.1, -0.1, -0.12, 0.1, -0.18), (-0.05, 0.12, 0.0, -0.08, 0.2, -0.14),
                  (0.1, 0.1, 0.15, -0.05, 0.28, -0.05), (-0.3, 0.15, -0.3, 0.0, -0.2, -0.12)],
        "receding": [(-0.33, 0.1, -0.35, 0.25, -0.36, 0.4), (0.33, 0.1, 0.35, 0.25, 0.36, 0.4)],
        "long": [(0.0, 0.05, -0.25, 0.1, -0.38, 0.6), (0.02, 0.05, 0.25, 0.1, 0.38, 0.6),
                 (-0.05, 0.0, -0.3, 0.0, -0.42, 0.4), (0.05, 0.0, 0.3, 0.0, 0.42, 0.4)],
        "bob": [(-0.1, 0.25, -0.2, 0.05, 0.1, -0.08), (0.0, 0.2, 0.15, -0.02, 0.35, 0.1),
                (0.1, -0.08, 0.4, 0.0, 0.45, 0.6), (-0.25, 0.2, -0.4, 0.3, -0.45, 0.8)],
        "long_f": [(-0.1, 0.25, -0.2, 0.05, 0.1, -0.08), (0.0, 0.2, 0.15, -0.02, 0.35, 0.1),
                   (0.1, -0.08, 0.4, 0.0, 0.45, 0.6), (-0.25, 0.2, -0.4, 0.3, -0.45, 0.8)],
    }

    def hair_strands(self, w):
        hc = self.hair_c
        k = w / 0.37
        if self.L["hair"] == "curly":
            rng = random.Random(5)
            for i in range(60):
                x = (rng.random() - 0.5) * 2 * (w + 0.05)
                y = -0.12 + rng.random() * 0.5
                a = rng.random() * 2 * math.pi
                self.p.stroke(lambda c, x=x, y=y, a=a: c.arc(x, y, 0.04, a, a + 3.6), shade(hc, 0.6), 0.012, alpha=0.9)
                self.p.stroke(lambda c, x=x, y=y, a=a: c.arc(x - 0.01, y - 0.01, 0.03, a + 3.4, a + 4.8), light(hc, 0.3), 0.01, alpha=0.6)
        strands = self.STRANDS.get(self.L["hair"], [])
        for (x0, y0, cx, cy, x1, y1) in strands:
            self.p.stroke(lambda c: (c.move_to(x0 * k, y0), c.curve_to(cx * k, cy, cx * k, cy, x1 * k, y1)),
                          shade(hc, 0.62), 0.014, alpha=0.9)
        # a soft sheen where the light falls on the crown
        g = cairo.RadialGradient(-0.12, 0.0, 0.0, -0.12, 0.0, 0.22)
        g.add_color_stop_rgba(0, *light(hc, 0.35), 0.55)
        g.add_color_stop_rgba(1, *light(hc, 0.35), 0.0)
        self.ctx.set_source(g)
        self.ctx.paint()
        for (x0, y0, cx, cy, x1, y1) in strands[:2]:
            self.p.stroke(lambda c: (c.move_to(x0 * k + 0.02, y0 + 0.02), c.curve_to(cx * k + 0.02, cy + 0.02, cx * k + 0.02, cy + 0.02, x1 * k * 0.8, y1 * 0.8)),
                          light(hc, 0.3), 0.012, alpha=0.7)
