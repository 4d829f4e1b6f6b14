"""Flat-illustration people for the program's photographs.

A person is drawn from smooth Bezier shapes with two or three tones per
surface (a shadow crescent on the side away from the light and a thin
highlight on the lit side), in one consistent house style.

Entry points
------------

draw_person(ctx, x, y, height, framing="waist", **look) -> anchors
    Draws one person on a cairo context. (x, y) is the top of the head
    (the crown, without hair volume or hat) on the figure's centre line;
    height is the distance in pixels from the crown down to the framing
    cut: the chest, waist or knees for framing="chest", "waist", "knees",
    the soles of the shoes for framing="full"; the head (crown to chin) is
    height / 2.2, 3.0, 5.8 or 7.45. Except with "full" the legs run on
    below the cut, so clip or let the picture edge cut them. Returns a dict
    of device points ("mouth", "chin", "head", "crown", "hand_l",
    "hand_r", "mic", ...) and "unit", the head height in px.

portrait(width, height, backdrop="red", framing="waist", **look) -> Image
    A whole picture: a backdrop (see draw_backdrop) and one person filling
    it. Options: zoom (1.0 = figure cut at the bottom edge), cx (0..1,
    the figure's centre line as a fraction of the width), crown (the
    crown's height as a fraction of the picture's height), logo_at
    ((x, baseline, cap_height) of the show's logo on the backdrop).

draw_backdrop(ctx, width, height, kind="red", focus=None, logo_at=None)
    Studio backgrounds: "red", "dark_red", "dark", "stage" (with a cone
    of light), "blue", "studio_blue", "curtain"; focus is the (x, y) of
    the soft light spot, logo_at as for portrait.

profile_portrait(form, width, height) -> Pillow RGB image
    The photograph of the resident of profile screen form (5..16), for
    any size around 200 x 270..415 px.

Example:

    surf, ctx = artlib.surface(300, 200)
    people.draw_backdrop(ctx, 300, 200, "curtain")
    a = people.draw_person(ctx, 150, 30, 170, framing="waist", hair="curly",
                           top="striped", arm_r="mic", expression="grin")
    # a["mouth"] is where to aim a speech bubble; a["unit"] the head's size
    img = people.portrait(200, 300, backdrop="blue", top="sweater",
                          arms="crossed", glasses="round")

Look options (all optional)
---------------------------

  build        "slim" | "medium" | "broad" | "heavy" | "female"
  skin         "#rrggbb" base skin colour
  hair         "short" | "side_part" | "crop" | "quiff" | "receding" |
               "bald" | "curly" | "long" | "bob" | "long_f"
  hair_color   "#rrggbb"
  beard        None | "stubble" | "moustache" | "goatee" | "beard"
  expression   "neutral" | "smile" | "grin" | "shout" | "talk" | "smirk"
  turn         -1..1, turns the face towards screen left/right a little
  tilt         degrees, tilts the head about the chin
  head_scale   draws the head larger (or smaller) about the chin
  face_w, jaw, nose, eye_shape, eye_color, ears, lines, brows
               face variety: width factor; "normal" | "square" | "narrow" |
               "round"; "small" | "straight" | "big" | "round"; "almond" |
               "round" | "narrow"; iris colour; ear size; age lines; brows
               "frown" | "thick"
  glasses      None | "rect" | "round"
  sunglasses   True / False
  hat          None | "hat" | "cap" (hat_color, cap_pattern="camo")
  top          "suit" | "suit_open" | "shirt" | "shirt_open" | "striped" |
               "patterned" | "sports" | "sweater" | "tshirt" | "camo" |
               "embroidered" | "uniform" | "jacket" (open, over shirt) |
               "bandeau" (bare shoulders, a band of colour shirt)
  jacket, shirt, tie, pattern_colors, lips   colours ("#rrggbb")
  collar       the open shirt under "suit_open": "flat" (its points lie
               under the lapels) | "spread" (a crisp collar that stands up
               round the neck, its points spread over the lapels)
  band         colour of a chest band on a T-shirt (None for none)
  bottom       "trousers" | "kilt" | "skirt"; trousers: their colour (the
               skirt's too); seen below the waist or in tall pictures
  eyes         "open" | "closed"
  arms         a pose for both arms: "down" | "crossed" | "paper" |
               "fists_up" | "stretch" | "guitar"
  arm_l, arm_r a pose for one arm, seen from the viewer (arm_l is on the
               screen's left): "down" | "hip" | "point_up" | "fist_front" |
               "ear" | "mic" | "gesture" | "chin" | "shake" | "stick"
  stand_mic    True draws a microphone on a stand in front of the mouth
  scarf        colour of a scarf, or None
  flower       colour of a flower with ribbons on the lapel, or None
  guest        "handshake_mic": a second person's arms come in from the
               screen's right, shaking hands and holding up a microphone
"""
import math
import random

import cairo

import artlib
import logo

# ------------------------------------------------------------------ colours


def col(c):
    """'#rrggbb' or an (r, g, b) tuple of floats -> (r, g, b) floats."""
    if isinstance(c, str):
        return artlib.rgb(c)
    return tuple(c)


def mix(a, b, t):
    a, b = col(a), col(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def shade(c, f):
    """Darker (f < 1) version of a colour, shifted slightly towards cool."""
    r, g, b = col(c)
    return (r * f, g * f, min(1.0, b * f + (1 - f) * 0.06))


def light(c, t):
    return mix(c, (1, 1, 1), t)


SKIN = {
    "fair": "#f5cfb0",
    "light": "#efc09d",
    "medium": "#dba27b",
    "tan": "#c68660",
}

HAIR = {
    "black": "#1d1716",
    "dark": "#2e211b",
    "brown": "#5a3a26",
    "chestnut": "#7a4a2a",
    "blond": "#c9a063",
    "grey": "#8d8a88",
}

# the light comes from the upper left of the picture
LIGHT = (-0.55, -0.835)


# ------------------------------------------------------------------ paths

def capsule(ctx, p1, r1, p2, r2):
    """Tapered capsule from p1 (radius r1) to p2 (radius r2) as a sub-path."""
    (x1, y1), (x2, y2) = p1, p2
    dx, dy = x2 - x1, y2 - y1
    d = math.hypot(dx, dy) or 1e-6
    a = math.atan2(dy, dx)
    # angle of the tangent points off the axis
    s = max(-0.99, min(0.99, (r1 - r2) / d))
    off = math.acos(s)
    ctx.new_sub_path()
    ctx.arc(x1, y1, r1, a + off, a - off + 2 * math.pi)
    ctx.arc(x2, y2, r2, a - off, a + off)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry, angle=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.close_path()
    ctx.restore()


def smooth_closed(ctx, pts, tension=0.5):
    """Closed Catmull-Rom curve through pts, as a sub-path."""
    n = len(pts)
    ctx.new_sub_path()
    ctx.move_to(*pts[0])
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        ctx.curve_to(*c1, *c2, *p2)
    ctx.close_path()


def smooth_open(ctx, pts, tension=0.5, move=True):
    n = len(pts)
    if move:
        ctx.move_to(*pts[0])
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else pts[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        ctx.curve_to(*c1, *c2, *p2)


def take_path(ctx, build):
    """Run build(ctx) on a fresh path and return the recorded path."""
    ctx.new_path()
    build(ctx)
    p = ctx.copy_path()
    ctx.new_path()
    return p


def set_fill(ctx, c):
    if isinstance(c, cairo.Pattern):
        ctx.set_source(c)
    else:
        ctx.set_source_rgb(*col(c))


# ------------------------------------------------------------------ shading

class Painter:
    """Fills paths with the house shading; knows the pixel size of one unit."""

    def __init__(self, ctx, unit):
        self.ctx = ctx
        self.unit = unit  # pixels per head height

    def _offset(self, amount, direction=LIGHT):
        # the same light direction in device space, whatever the user transform
        k = artlib.scale()
        return self.ctx.device_to_user_distance(direction[0] * amount * self.unit * k,
                                                 direction[1] * amount * self.unit * k)

    def fill(self, path, base, sh=0.05, hl=0.0, shadow=None, highlight=None,
             grad=0.06, deep=None, deep_sh=0.0):
        """Fill path with base, a shadow crescent away from the light and an
        optional highlight crescent on the lit side. sh and hl are the crescent
        widths in head units."""
        ctx = self.ctx
        base = col(base)
        if shadow is None:
            lum = 0.3 * base[0] + 0.59 * base[1] + 0.11 * base[2]
            shadow = shade(base, 0.78 if lum < 0.75 else 0.87)
        shadow = col(shadow)

        def shifted(amount):
            dx, dy = self._offset(amount)
            ctx.save()
            ctx.translate(dx, dy)
            ctx.append_path(path)
            ctx.restore()
        ctx.save()
        ctx.new_path()
        ctx.append_path(path)
        x0, y0, x1, y1 = ctx.fill_extents()
        ctx.clip()
        # every layer is a whole shifted copy of the shape filled with the
        # winding rule, so shapes made of overlapping pieces shade cleanly
        if sh > 0:
            if deep_sh > 0:
                set_fill(ctx, deep if deep is not None else shade(shadow, 0.8))
                ctx.paint()
                shifted(deep_sh)
                set_fill(ctx, shadow)
                ctx.fill()
            else:
                set_fill(ctx, shadow)
                ctx.paint()
            shifted(sh)
        else:
            ctx.append_path(path)
        if grad:
            g = cairo.LinearGradient(x0, y0, x1 * 0.3 + x0 * 0.7, y1)
            g.add_color_stop_rgb(0, *light(base, grad))
            g.add_color_stop_rgb(1, *shade(base, 1 - grad * 0.6))
            ctx.set_source(g)
        else:
            set_fill(ctx, base)
        ctx.fill()
        if hl > 0:
            ctx.push_group()
            shifted(sh) if sh > 0 else ctx.append_path(path)
            set_fill(ctx, highlight if highlight is not None else light(base, 0.22))
            ctx.fill()
            ctx.set_operator(cairo.OPERATOR_CLEAR)
            shifted(-hl)
            ctx.fill()
            ctx.pop_group_to_source()
            ctx.paint()
        ctx.restore()

    def outline(self, path, c, width, alpha=1.0):
        """A line along the inside of a shape's outer edge, also for shapes
        made of overlapping pieces (the shape minus its eroded copy)."""
        ctx = self.ctx
        ctx.save()
        ctx.push_group()
        ctx.new_path()
        ctx.append_path(path)
        ctx.set_source_rgba(*col(c), alpha)
        ctx.fill()
        for k in range(8):
            a = k * math.pi / 4
            k = artlib.scale()
            dx, dy = self.ctx.device_to_user_distance(math.cos(a) * width * self.unit * k,
                                                      math.sin(a) * width * self.unit * k)
            ctx.translate(dx, dy)
            ctx.append_path(path)
            ctx.translate(-dx, -dy)
            ctx.clip()
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        ctx.paint()
        ctx.pop_group_to_source()
        ctx.paint()
        ctx.restore()

    def flat(self, path, c, alpha=1.0):
        ctx = self.ctx
        ctx.new_path()
        ctx.append_path(path)
        if isinstance(c, cairo.Pattern):
            ctx.set_source(c)
        else:
            ctx.set_source_rgba(*col(c), alpha)
        ctx.fill()

    def stroke(self, build, c, width, alpha=1.0, cap=cairo.LINE_CAP_ROUND):
        ctx = self.ctx
        ctx.new_path()
        build(ctx)
        ctx.set_source_rgba(*col(c), alpha)
        ctx.set_line_width(width)
        ctx.set_line_cap(cap)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()

    def clip_to(self, path):
        self.ctx.new_path()
        self.ctx.append_path(path)
        self.ctx.clip()


# ------------------------------------------------------------------ look

BUILDS = {
    #          shoulder chest waist hip  neck  arm
    "slim": (0.90, 0.74, 0.66, 0.70, 0.17, 0.92),
    "medium": (0.98, 0.82, 0.74, 0.76, 0.19, 1.0),
    "broad": (1.08, 0.92, 0.82, 0.82, 0.21, 1.08),
    "heavy": (1.04, 0.96, 0.98, 0.96, 0.22, 1.08),
    "female": (0.80, 0.70, 0.55, 0.76, 0.15, 0.84),
}

DEFAULTS = dict(
    build="medium", skin="light", hair="short", hair_color="dark", beard=None,
    expression="smile", turn=0.0, tilt=0.0, glasses=None, sunglasses=False,
    hat=None, hat_color="#3a3533", cap_pattern=None, top="suit",
    jacket="#25262e", shirt="#f4f4f2", tie="#2a1d24", pattern_colors=None,
    band=None, bottom="trousers", trousers=None, arms=None, arm_l="down",
    arm_r="down", stand_mic=False, scarf=None, flower=None, eyes="open",
    lips=None, seed=1, jaw="normal", brows=None, eye_shape="almond",
    eye_color="#5a3a26", nose="straight", face_w=1.0, lines=False, ears=1.0,
    head_scale=1.0, guest=None, collar="flat",
)

SPORTS = ["#1f3f8f", "#eeeef0", "#d3142a"]
CAMO = ["#5d6b3a", "#3b432a", "#8a7b52", "#232619"]

TWO_ARM_POSES = {"crossed", "paper", "fists_up", "stretch", "guitar"}


class Person:
    def __init__(self, ctx, unit, look):
        unknown = set(look) - set(DEFAULTS)
        if unknown:
            raise TypeError(f"unknown look options: {sorted(unknown)}")
        self.L = dict(DEFAULTS)
        self.L.update(look)
        L = self.L
        self.ctx = ctx
        self.p = Painter(ctx, unit)
        self.unit = unit
        self.sw, self.cw, self.ww, self.hw, self.nw, self.armf = BUILDS[L["build"]]
        self.female = L["build"] == "female"
        self.skin = col(SKIN.get(L["skin"], L["skin"]))
        self.skin_sh = shade(mix(self.skin, "#c0604a", 0.25), 0.86)
        self.skin_deep = shade(mix(self.skin, "#a04838", 0.35), 0.7)
        self.hair_c = col(HAIR.get(L["hair_color"], L["hair_color"]))
        self.turn = L["turn"]
        self.anchors = {}
        arms = L["arms"]
        if arms is not None and arms not in TWO_ARM_POSES:
            raise ValueError(f"unknown two-arm pose {arms!r}")

    # ---------------------------------------------------------- helpers

    def anchor(self, name, x, y):
        dx, dy = self.ctx.user_to_device(x, y)
        self.anchors[name] = (dx / artlib.scale(), dy / artlib.scale())

    def fill(self, build, base, **kw):
        path = take_path(self.ctx, build)
        self.p.fill(path, base, **kw)
        return path

    def sleeve_color(self):
        L = self.L
        t = L["top"]
        if t in ("suit", "suit_open", "uniform", "jacket"):
            return col(L["jacket"])
        if t in ("bandeau",):
            return self.skin
        if t == "sports":
            return col((L["pattern_colors"] or SPORTS)[0])
        if t == "camo":
            return col((L["pattern_colors"] or CAMO)[0])
        return col(L["shirt"])

    # ---------------------------------------------------------- body

    def torso_path(self, hem):
        """The body's outline from the neck down to the hem of the top."""
        sw, cw, ww, hw, nw = self.sw, self.cw, self.ww, self.hw, self.nw
        f = self.female
        hip = ww + (hw - ww) * max(0.0, min(1.0, (hem - 2.95) / 0.5))
        waist_y = 2.85 if f else 2.95

        def half(c, s):
            # neck -> shoulder -> flank -> waist -> hem, on side s
            c.curve_to(s * (nw + 0.12), 1.16, s * (sw - 0.5), 1.2, s * (sw - 0.26), 1.28)
            c.curve_to(s * (sw - 0.08), 1.33, s * (sw + 0.005), 1.44, s * sw, 1.64)
            c.curve_to(s * sw, 1.84, s * (cw + 0.02), 2.0, s * cw, 2.2)
            c.curve_to(s * (cw - 0.02), 2.5, s * ww, 2.7, s * ww, waist_y)
            c.curve_to(s * ww, waist_y + 0.15, s * hip, hem - 0.15, s * hip, hem)

        def build(c):
            c.move_to(nw, 1.06)
            half(c, 1)
            c.curve_to(hip * 0.5, hem + 0.03, -hip * 0.5, hem + 0.03, -hip, hem)
            # the left side, traced upwards
            c.curve_to(-hip, hem - 0.15, -ww, waist_y + 0.15, -ww, waist_y)
            c.curve_to(-ww, 2.7, -(cw - 0.02), 2.5, -cw, 2.2)
            c.curve_to(-(cw + 0.02), 2.0, -sw, 1.82, -sw, 1.64)
            c.curve_to(-(sw + 0.005), 1.44, -(sw - 0.08), 1.33, -(sw - 0.26), 1.28)
            c.curve_to(-(sw - 0.5), 1.2, -(nw + 0.12), 1.16, -nw, 1.06)
            c.close_path()
        return take_path(self.ctx, build)

    def hem(self):
        t = self.L["top"]
        if t in ("shirt", "shirt_open", "striped", "patterned", "embroidered"):
            return 3.27      # tucked in, with a belt
        if t == "bandeau":
            return 3.2
        if t in ("tshirt",):
            return 3.45
        return 3.62

    def draw_belt(self):
        ww = self.ww
        hip = ww + (self.hw - ww) * 0.6
        self.fill(lambda c: (c.move_to(-hip - 0.02, 3.12), c.curve_to(-0.3, 3.15, 0.3, 3.15, hip + 0.02, 3.12),
                             c.line_to(hip + 0.02, 3.27), c.curve_to(0.3, 3.3, -0.3, 3.3, -hip - 0.02, 3.27),
                             c.close_path()),
                  "#221a16", sh=0.03, hl=0.01)
        ctx = self.ctx
        artlib.rounded_rect(ctx, -0.09, 3.12, 0.18, 0.16, 0.025)
        ctx.set_source_rgb(*col("#b9b9c0"))
        ctx.set_line_width(0.03)
        ctx.stroke()

    def draw_neck(self):
        nw = self.nw * 0.92
        ctx = self.ctx

        def build(c):
            c.move_to(-nw, 0.7)
            c.line_to(nw, 0.7)
            c.curve_to(nw, 0.95, nw - 0.01, 1.05, nw + 0.04, 1.14)
            c.curve_to(nw + 0.1, 1.2, nw + 0.2, 1.22, nw + 0.3, 1.26)
            c.line_to(-nw - 0.3, 1.26)
            c.curve_to(-nw - 0.2, 1.22, -nw - 0.1, 1.2, -nw - 0.04, 1.14)
            c.curve_to(-nw + 0.01, 1.05, -nw, 0.95, -nw, 0.7)
            c.close_path()
        path = self.fill(build, self.skin, sh=0.06, shadow=self.skin_sh)
        ctx.save()
        self.p.clip_to(path)
        # the shadow of the jaw and chin, softening downwards
        ctx.new_path()
        ctx.move_to(-0.45, 0.75)
        ctx.line_to(0.45, 0.75)
        ctx.line_to(0.45, 0.9)
        ctx.curve_to(0.25, 1.02, 0.12, 1.12, 0.0, 1.12)
        ctx.curve_to(-0.12, 1.12, -0.25, 1.02, -0.45, 0.9)
        ctx.close_path()
        ctx.set_source_rgb(*self.skin_sh)
        ctx.fill()
        # a hint of the throat
        self.p.stroke(lambda c: (c.move_to(0.02, 1.14), c.curve_to(0.03, 1.17, 0.02, 1.2, 0.0, 1.22)),
                      self.skin_deep, 0.01, alpha=0.4)
        ctx.restore()

    def draw_torso(self, bottom):
        L = self.L
        t = L["top"]
        path = self.torso_path(bottom)
        self.body_path = path
        ctx = self.ctx
        p = self.p
        if t in ("suit", "suit_open", "jacket"):
            jacket = col(L["jacket"])
            p.fill(path, jacket, sh=0.14, hl=0.03, deep_sh=0.05)
            self.draw_jacket_front(t, jacket)
        elif t == "uniform":
            jacket = col(L["jacket"])
            p.fill(path, jacket, sh=0.14, hl=0.03, deep_sh=0.05)
            self.draw_uniform(jacket, path)
        elif t == "bandeau":
            p.fill(path, self.skin, sh=0.08, hl=0.0, shadow=self.skin_sh, grad=0.0)
            # collarbones
            for s in (-1, 1):
                p.stroke(lambda c, s=s: (c.move_to(s * 0.08, 1.3), c.curve_to(s * 0.2, 1.26, s * 0.35, 1.28, s * 0.48, 1.3)),
                         self.skin_sh, 0.018, alpha=0.8)
            self.draw_bandeau(path)
        else:
            base = self.sleeve_color()
            p.fill(path, base, sh=0.14, hl=0.02, deep_sh=0.05)
            ctx.save()
            p.clip_to(path)
            self.draw_pattern(t, base, path)
            ctx.restore()
            self.draw_shirt_front(t, base, path)

    def shade_overlay(self, path, amount=0.14, alpha=0.35):
        """Re-shade a patterned garment: a translucent shadow crescent."""
        ctx = self.ctx
        ctx.save()
        self.p.clip_to(path)
        ctx.push_group()
        ctx.set_source_rgba(0.05, 0.03, 0.08, alpha)
        ctx.paint()
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        dx, dy = self.p._offset(amount)
        ctx.save()
        ctx.translate(dx, dy)
        ctx.new_path()
        ctx.append_path(path)
        ctx.restore()
        ctx.fill()
        ctx.pop_group_to_source()
        ctx.paint()
        ctx.restore()

    def draw_pattern(self, t, base, path):
        ctx = self.ctx
        L = self.L
        pc = L["pattern_colors"]
        if t == "striped":
            colours = pc or ["#2d4f8a", "#f4f4f2"]
            x = -2.0
            i = 0
            while x < 2.0:
                ctx.rectangle(x, 0, 0.075, 8)
                ctx.set_source_rgb(*col(colours[i % len(colours)]))
                ctx.fill()
                x += 0.15
                i += 1
            self.shade_overlay(path)
        elif t == "camo":
            colours = pc or ["#5d6b3a", "#3b432a", "#8a7b52", "#232619"]
            self.camo(colours, (-2, 0.9, 4, 6))
            self.shade_overlay(path, alpha=0.4)
        elif t == "sports":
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
            self.shade_overlay(path, alpha=0.35)
        elif t == "tshirt" and L["band"]:
            ctx.rectangle(-2, 1.6, 4, 0.26)
            ctx.set_source_rgb(*col(L["band"]))
            ctx.fill()
            self.shade_overlay(path, alpha=0.3)
        elif t == "patterned":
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
            self.shade_overlay(path, alpha=0.3)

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
        ctx = self.ctx
        p = self.p
        nw = self.nw
        L = self.L
        collar_c = base
        if t == "striped":
            collar_c = col("#f4f4f2") if not L["pattern_colors"] else col(L["pattern_colors"][-1])
        if t in ("shirt", "shirt_open", "striped", "camo", "patterned", "embroidered"):
            open_neck = t in ("shirt_open", "striped", "patterned")
            if t == "embroidered":
                self.draw_embroidered(path)
            if open_neck:
                self.draw_open_v(1.62, nw + 0.02)
            # placket with buttons
            top = 1.62 if open_neck else 1.2
            if t != "embroidered":
                p.stroke(lambda c: (c.move_to(0.0, top), c.line_to(0.0, self.hem() - 0.02)),
                         shade(base, 0.7), 0.012)
                for k in range(6):
                    yy = top + 0.14 + k * 0.42
                    if yy > self.hem() - 0.12:
                        break
                    ellipse(ctx, 0.035, yy, 0.022, 0.022)
                    ctx.set_source_rgb(*shade(base, 0.8))
                    ctx.fill()
            if t == "camo":
                self.draw_camo_pockets(path)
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
                self.fill(build, cc, sh=0.03, hl=0.015, grad=0.0)
        elif t == "sweater":
            self.draw_crew_neck(base, rib=True)
            # ribbed hem
            ctx.save()
            p.clip_to(path)
            for k in range(-14, 15):
                p.stroke(lambda c, k=k: (c.move_to(k * 0.07, 3.4), c.line_to(k * 0.07, 3.7)),
                         shade(base, 0.7), 0.012, alpha=0.6)
            p.stroke(lambda c: (c.move_to(-2, 3.39), c.line_to(2, 3.39)), shade(base, 0.7), 0.012, alpha=0.6)
            ctx.restore()
        elif t == "tshirt":
            self.draw_crew_neck(base, rib=False)
        elif t == "sports":
            self.draw_zip_collar(base)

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

    # ---------------------------------------------------------- legs

    def draw_shoes(self, y):
        for s in (-1, 1):
            x = s * 0.3

            def shoe(c, x=x):
                c.move_to(x - 0.2, y - 0.1)
                c.line_to(x + 0.2, y - 0.1)
                c.curve_to(x + 0.24, y + 0.05, x + 0.22, y + 0.2, x + 0.12, y + 0.24)
                c.curve_to(x + 0.04, y + 0.27, x - 0.04, y + 0.27, x - 0.12, y + 0.24)
                c.curve_to(x - 0.22, y + 0.2, x - 0.24, y + 0.05, x - 0.2, y - 0.1)
                c.close_path()
            self.fill(shoe, "#15110f", sh=0.04, hl=0.02, highlight="#4a3e38")

    def draw_legs(self, bottom):
        L = self.L
        b = L["bottom"]
        hw = self.hw
        if b == "kilt":
            # bare knees and knee-high socks under the kilt
            for s in (-1, 1):
                self.fill(lambda c, s=s: (capsule(c, (s * 0.34, 4.2), 0.2, (s * 0.33, 5.75), 0.16),
                                          capsule(c, (s * 0.34, 6.0), 0.18, (s * 0.3, bottom), 0.12)),
                          self.skin, sh=0.06, shadow=self.skin_sh)
                # knee caps
                self.p.stroke(lambda c, s=s: (c.move_to(s * 0.34 - 0.08, 5.68), c.curve_to(s * 0.34 - 0.03, 5.74, s * 0.34 + 0.04, 5.74, s * 0.34 + 0.09, 5.68)),
                              self.skin_deep, 0.014, alpha=0.5)
                self.fill(lambda c, s=s: capsule(c, (s * 0.34, 6.3), 0.185, (s * 0.3, bottom), 0.13),
                          "#ece8de", sh=0.05)
                self.fill(lambda c, s=s: artlib.rounded_rect(c, s * 0.34 - 0.2, 6.12, 0.4, 0.16, 0.05),
                          "#dcd6c8", sh=0.03, grad=0.0)
                for k in range(-2, 3):
                    self.p.stroke(lambda c, s=s, k=k: (c.move_to(s * 0.34 + k * 0.06, 6.3), c.line_to(s * 0.31 + k * 0.045, bottom)),
                                  "#b9b3a6", 0.012, alpha=0.7)
                # flashes at the garter
                self.fill(lambda c, s=s: (c.move_to(s * 0.34 + s * 0.12, 6.16), c.line_to(s * 0.34 + s * 0.22, 6.5),
                                          c.line_to(s * 0.34 + s * 0.08, 6.42), c.close_path()),
                          "#b0101c", sh=0.01, grad=0.0)
        elif b == "skirt":
            for s in (-1, 1):
                self.fill(lambda c, s=s: capsule(c, (s * 0.3, 3.8), 0.22, (s * 0.26, bottom + 0.6), 0.15),
                          self.skin, sh=0.06, shadow=self.skin_sh)
        else:
            if L["trousers"]:
                tc = col(L["trousers"])
            elif L["top"] in ("suit", "suit_open", "uniform"):
                tc = col(L["jacket"])
            else:
                tc = col("#2b2d36")

            def legs(c):
                c.move_to(-hw, 3.2)
                c.line_to(hw, 3.2)
                c.curve_to(hw + 0.02, 3.8, hw - 0.02, 4.6, hw - 0.06, bottom)
                c.line_to(0.1, bottom)
                c.curve_to(0.08, 4.6, 0.05, 4.1, 0.0, 3.85)
                c.curve_to(-0.05, 4.1, -0.08, 4.6, -0.1, bottom)
                c.line_to(-hw + 0.06, bottom)
                c.curve_to(-hw + 0.02, 4.6, -hw - 0.02, 3.8, -hw, 3.2)
                c.close_path()
            self.fill(legs, tc, sh=0.1, hl=0.02, deep_sh=0.03)
            for s in (-1, 1):
                self.p.stroke(lambda c, s=s: (c.move_to(s * hw * 0.5, 3.9), c.line_to(s * hw * 0.48, bottom)),
                              shade(tc, 0.6), 0.015, alpha=0.6)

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

    # ---------------------------------------------------------- head

    def head_path(self):
        jaw = self.L["jaw"]
        w = self.head_w
        f = self.L["face_w"]
        jw = {"normal": 0.28, "square": 0.31, "narrow": 0.24, "round": 0.30}[jaw] * f
        cw = {"normal": 0.11, "square": 0.15, "narrow": 0.08, "round": 0.13}[jaw] * f
        if self.female:
            jw, cw = 0.23 * f, 0.08 * f

        def build(c):
            c.move_to(0, 0)
            c.curve_to(w * 0.62, 0, w, 0.16, w, 0.42)
            c.curve_to(w, 0.6, jw + 0.05, 0.74, jw, 0.84)
            c.curve_to(jw - 0.05, 0.93, cw + 0.04, 1.0, 0, 1.0)
            c.curve_to(-cw - 0.04, 1.0, -jw + 0.05, 0.93, -jw, 0.84)
            c.curve_to(-jw - 0.05, 0.74, -w, 0.6, -w, 0.42)
            c.curve_to(-w, 0.16, -w * 0.62, 0, 0, 0)
            c.close_path()
        return take_path(self.ctx, build), w

    def draw_ears(self, w):
        k = self.L["ears"]
        for s in (-1, 1):
            def build(c, s=s):
                c.move_to(s * (w - 0.04), 0.43)
                c.curve_to(s * (w + 0.05 * k), 0.37, s * (w + 0.085 * k), 0.45, s * (w + 0.07 * k), 0.55)
                c.curve_to(s * (w + 0.055 * k), 0.65, s * (w + 0.01), 0.69, s * (w - 0.04), 0.67)
                c.close_path()
            self.fill(build, self.skin, sh=0.025, shadow=self.skin_sh, grad=0.0)
            self.p.stroke(lambda c, s=s: (c.move_to(s * (w + 0.03 * k), 0.46),
                                          c.curve_to(s * (w + 0.06 * k), 0.51, s * (w + 0.045 * k), 0.58, s * (w + 0.015), 0.62)),
                          self.skin_deep, 0.013, alpha=0.6)

    def draw_head(self):
        self.in_head(self._draw_head)

    def _draw_head(self):
        ctx = self.ctx
        path, w = self.head_path()
        self.draw_ears(w)
        self.p.fill(path, self.skin, sh=0.07, hl=0.02, shadow=self.skin_sh,
                    highlight=light(self.skin, 0.18), grad=0.0)
        ctx.save()
        self.p.clip_to(path)
        self.draw_face(w)
        self.draw_beard(w)
        # shadow that the hair casts on the forehead
        front = self.hair_front_path(w)
        if front is not None:
            ctx.save()
            dx, dy = self.p._offset(-0.035)
            ctx.translate(dx, dy)
            ctx.append_path(front)
            ctx.restore()
            ctx.set_source_rgba(*self.skin_sh, 0.9)
            ctx.fill()
        ctx.restore()
        self.draw_hair_front(w)
        self.draw_glasses(w)
        self.draw_hat(w)
        self.anchor("head", 0, 0.5)
        self.anchor("crown", 0, 0)
        self.anchor("chin", 0, 1.0)

    def draw_face(self, w):
        ctx = self.ctx
        L = self.L
        ex = self.turn * 0.05
        e = L["expression"]
        # cheeks
        if e in ("smile", "grin", "smirk") or self.female:
            for s in (-1, 1):
                g = cairo.RadialGradient(s * 0.2 + ex, 0.7, 0, s * 0.2 + ex, 0.7, 0.11)
                g.add_color_stop_rgba(0, 0.9, 0.45, 0.4, 0.28 if self.female else 0.2)
                g.add_color_stop_rgba(1, 0.9, 0.45, 0.4, 0)
                ctx.set_source(g)
                ctx.rectangle(-0.5, 0.4, 1, 0.5)
                ctx.fill()
        self.draw_nose(ex)
        if L["lines"]:
            for s in (-1, 1):
                self.p.stroke(lambda c, s=s: (c.move_to(ex + s * 0.09, 0.66),
                                              c.curve_to(ex + s * 0.14, 0.7, ex + s * 0.16, 0.76, ex + s * 0.15, 0.82)),
                              self.skin_deep, 0.012, alpha=0.45)
        # eyes
        sq = {"smile": 0.3, "grin": 0.55, "smirk": 0.3, "shout": -0.2, "talk": 0.0, "neutral": 0.0}.get(e, 0.0)
        if L["eyes"] == "closed":
            sq = 1.0
        for s in (-1, 1):
            self.draw_eye(s * 0.15 * self.L["face_w"] + ex, 0.5, s, sq, e)
        # brows
        bc = shade(self.hair_c, 0.9) if L["hair"] != "bald" else shade(self.skin, 0.55)
        raise_ = {"shout": -0.045, "grin": -0.015, "talk": -0.01}.get(e, 0.0)
        if L["brows"] == "frown":
            raise_ = 0.0
        for s in (-1, 1):
            inner = (s * 0.06 + ex, 0.415 + raise_ + (0.025 if L["brows"] == "frown" or e == "shout" else 0))
            mid = (s * 0.14 + ex, 0.39 + raise_)
            outer = (s * 0.215 + ex, 0.41 + raise_ * 0.5)
            th = 0.018 if self.female else 0.044 if L["brows"] == "thick" else 0.03

            def brow(c, inner=inner, mid=mid, outer=outer, th=th):
                c.move_to(*inner)
                c.curve_to(inner[0], inner[1] - th, mid[0], mid[1] - th * 0.8, outer[0], outer[1])
                c.curve_to(mid[0], mid[1] + th * 0.3, inner[0] + s * 0.02, inner[1] + th * 0.4, *inner)
                c.close_path()
            self.p.flat(take_path(ctx, brow), bc)
        self.draw_mouth(ex, e)
        self.anchor("mouth", ex, 0.8)

    def draw_nose(self, ex):
        ctx = self.ctx
        kind = self.L["nose"]
        tw = {"small": 0.038, "straight": 0.048, "big": 0.068, "round": 0.06}[kind]
        ty = {"small": 0.665, "straight": 0.68, "big": 0.7, "round": 0.685}[kind]
        x = ex * 1.25
        # the shaded side of the bridge (the light comes from the left)
        def side(c):
            c.move_to(x + 0.035, 0.47)
            c.curve_to(x + 0.045, 0.55, x + tw + 0.02, ty - 0.07, x + tw + 0.012, ty - 0.01)
            c.curve_to(x + tw, ty + 0.015, x + tw * 0.4, ty + 0.02, x + tw * 0.3, ty + 0.01)
            c.curve_to(x + tw * 0.7, ty - 0.04, x + 0.03, 0.56, x + 0.02, 0.47)
            c.close_path()
        self.p.flat(take_path(ctx, side), self.skin_sh, 0.75)
        if kind == "round":
            g = cairo.RadialGradient(x - 0.01, ty - 0.025, 0, x, ty - 0.015, tw)
            g.add_color_stop_rgba(0, *light(self.skin, 0.3), 0.9)
            g.add_color_stop_rgba(1, *light(self.skin, 0.3), 0.0)
            ctx.set_source(g)
            ellipse(ctx, x, ty - 0.015, tw, tw * 0.8)
            ctx.fill()
        # nostril wings and the tip's underside
        self.p.stroke(lambda c: (c.move_to(x - tw, ty - 0.02),
                                 c.curve_to(x - tw - 0.012, ty + 0.012, x - tw * 0.5, ty + 0.022, x - tw * 0.2, ty + 0.012),
                                 c.curve_to(x, ty + 0.024, x + tw * 0.3, ty + 0.022, x + tw * 0.45, ty + 0.014)),
                      self.skin_deep, 0.015, alpha=0.8)
        self.p.stroke(lambda c: (c.move_to(x + tw, ty - 0.022),
                                 c.curve_to(x + tw + 0.014, ty + 0.01, x + tw * 0.8, ty + 0.022, x + tw * 0.5, ty + 0.016)),
                      self.skin_deep, 0.015, alpha=0.9)
        ellipse(ctx, x - 0.012, ty - 0.028, 0.014, 0.01)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.fill()

    def draw_eye(self, x, y, s, squint, expr):
        ctx = self.ctx
        L = self.L
        shape = L["eye_shape"]
        ew = {"almond": 0.066, "round": 0.062, "narrow": 0.07}[shape] * (1.04 if self.female else 1.0)
        top = {"almond": 0.052, "round": 0.06, "narrow": 0.04}[shape] * (1 - squint * 0.35)
        bot = {"almond": 0.03, "round": 0.036, "narrow": 0.022}[shape] * (1 - squint)
        if L["sunglasses"]:
            return
        if squint >= 0.95:
            self.p.stroke(lambda c: (c.move_to(x - ew, y + 0.005), c.curve_to(x - ew * 0.4, y - 0.03, x + ew * 0.4, y - 0.03, x + ew, y + 0.005)),
                          "#2a1a18", 0.018)
            return
        # the outer corner sits a touch higher than the inner one
        oy = -0.006 * s

        def almond(c):
            c.move_to(x - ew, y + 0.004 - oy)
            c.curve_to(x - ew * 0.45, y - top * 1.3, x + ew * 0.5, y - top * 1.3, x + ew, y + 0.004 + oy)
            c.curve_to(x + ew * 0.5, y + bot * 1.3, x - ew * 0.5, y + bot * 1.3, x - ew, y + 0.004 - oy)
            c.close_path()
        path = take_path(ctx, almond)
        ctx.save()
        self.p.flat(path, "#f7f2ec")
        self.p.clip_to(path)
        ix = x + self.turn * 0.014
        iy = y - 0.004
        ir = 0.034
        g = cairo.RadialGradient(ix, iy + ir * 0.3, 0, ix, iy, ir)
        iris = col(L["eye_color"])
        g.add_color_stop_rgb(0, *light(iris, 0.25))
        g.add_color_stop_rgb(1, *shade(iris, 0.6))
        ellipse(ctx, ix, iy, ir, ir)
        ctx.set_source(g)
        ctx.fill()
        ellipse(ctx, ix, iy, ir * 0.5, ir * 0.5)
        ctx.set_source_rgb(*col("#0e0806"))
        ctx.fill()
        ellipse(ctx, ix - 0.012, iy - 0.013, 0.01, 0.01)
        ctx.set_source_rgba(1, 1, 1, 0.95)
        ctx.fill()
        # the upper lid's shadow on the eyeball
        ctx.new_path()
        ctx.move_to(x - ew, y - 0.1)
        ctx.line_to(x + ew, y - 0.1)
        ctx.line_to(x + ew, y - top * 0.5)
        ctx.curve_to(x + ew * 0.4, y - top * 0.7, x - ew * 0.4, y - top * 0.7, x - ew, y - top * 0.5)
        ctx.close_path()
        ctx.set_source_rgba(*self.skin_deep, 0.3)
        ctx.fill()
        ctx.restore()
        # lid crease above the eye
        self.p.stroke(lambda c: (c.move_to(x - ew * 0.7, y - top * 1.2 - 0.012),
                                 c.curve_to(x - ew * 0.2, y - top * 1.55 - 0.015, x + ew * 0.4, y - top * 1.5 - 0.015, x + ew * 0.85, y - top * 1.0 - 0.008)),
                      self.skin_deep, 0.01, alpha=0.45)
        # upper lid line, thicker towards the outer corner
        lw = 0.018 if not self.female else 0.022

        def lid(c):
            c.move_to(x - ew * 1.05, y + 0.006 - oy)
            c.curve_to(x - ew * 0.45, y - top * 1.36, x + ew * 0.5, y - top * 1.36, x + ew * 1.06, y + 0.002 + oy)
        self.p.stroke(lid, "#24160f", lw)
        outer = x + s * ew
        self.fill(lambda c: (c.move_to(outer - s * ew * 0.45, y - top * 1.15),
                             c.curve_to(outer - s * ew * 0.1, y - top * 0.95, outer + s * 0.004, y - 0.01, outer + s * (0.02 if self.female else 0.008), y - (0.022 if self.female else 0.004)),
                             c.line_to(outer - s * 0.004, y + 0.008),
                             c.curve_to(outer - s * ew * 0.2, y - top * 0.6, outer - s * ew * 0.3, y - top * 0.9, outer - s * ew * 0.45, y - top * 1.15),
                             c.close_path()),
                  "#24160f", sh=0.0, grad=0.0)
        # lower lid
        self.p.stroke(lambda c: (c.move_to(x - ew * 0.75, y + bot * 1.0 + 0.008),
                                 c.curve_to(x - ew * 0.3, y + bot * 1.35 + 0.01, x + ew * 0.3, y + bot * 1.35 + 0.01, x + ew * 0.85, y + bot * 0.9 + 0.006)),
                      self.skin_deep, 0.009, alpha=0.55)
        if squint > 0.2:
            # smiling cheeks push the lower lid up
            self.p.stroke(lambda c: (c.move_to(x - ew * 0.8, y + bot + 0.03),
                                     c.curve_to(x - ew * 0.3, y + bot + 0.005, x + ew * 0.3, y + bot + 0.005, x + ew * 0.8, y + bot + 0.03)),
                          self.skin_deep, 0.01, alpha=0.5)

    def draw_mouth(self, ex, e):
        ctx = self.ctx
        lipc = col(self.L["lips"]) if self.L["lips"] else shade(mix(self.skin, "#b03a3a", 0.45), 0.85)
        mx = ex * 1.1
        y = 0.8
        if e == "neutral":
            self.p.stroke(lambda c: (c.move_to(mx - 0.08, y), c.curve_to(mx - 0.03, y + 0.01, mx + 0.03, y + 0.01, mx + 0.08, y)),
                          shade(lipc, 0.7), 0.02)
            self.lower_lip(mx, y + 0.045, 0.06, lipc)
        elif e == "smile":
            self.p.stroke(lambda c: (c.move_to(mx - 0.125, y - 0.025), c.curve_to(mx - 0.06, y + 0.045, mx + 0.06, y + 0.045, mx + 0.125, y - 0.025)),
                          shade(lipc, 0.65), 0.022)
            for s in (-1, 1):
                self.p.stroke(lambda c, s=s: (c.move_to(mx + s * 0.115, y - 0.045), c.curve_to(mx + s * 0.135, y - 0.03, mx + s * 0.135, y - 0.01, mx + s * 0.125, y + 0.0)),
                              self.skin_deep, 0.012, alpha=0.6)
            self.lower_lip(mx, y + 0.055, 0.06, lipc)
            if self.female:
                self.fill(lambda c: (c.move_to(mx - 0.11, y - 0.018), c.curve_to(mx - 0.05, y - 0.045, mx - 0.02, y - 0.03, mx, y - 0.025),
                                     c.curve_to(mx + 0.02, y - 0.03, mx + 0.05, y - 0.045, mx + 0.11, y - 0.018),
                                     c.curve_to(mx + 0.05, y + 0.03, mx - 0.05, y + 0.03, mx - 0.11, y - 0.018), c.close_path()),
                          lipc, sh=0.0, grad=0.0)
                self.fill(lambda c: (c.move_to(mx - 0.11, y - 0.015), c.curve_to(mx - 0.05, y + 0.02, mx + 0.05, y + 0.02, mx + 0.11, y - 0.015),
                                     c.curve_to(mx + 0.06, y + 0.08, mx - 0.06, y + 0.08, mx - 0.11, y - 0.015), c.close_path()),
                          light(lipc, 0.1), sh=0.0, grad=0.0)
                self.p.stroke(lambda c: (c.move_to(mx - 0.11, y - 0.015), c.curve_to(mx - 0.05, y + 0.025, mx + 0.05, y + 0.025, mx + 0.11, y - 0.015)),
                              shade(lipc, 0.6), 0.012)
        elif e in ("grin", "talk", "shout", "smirk"):
            if e == "grin":
                top, bot, hw_ = -0.035, 0.1, 0.15
            elif e == "talk":
                top, bot, hw_ = -0.01, 0.06, 0.085
            elif e == "smirk":
                top, bot, hw_ = -0.02, 0.05, 0.11
            else:
                top, bot, hw_ = -0.07, 0.14, 0.105

            def m(c):
                if e == "shout":
                    ellipse(c, mx, y + 0.035, hw_, 0.105)
                else:
                    c.move_to(mx - hw_, y + top)
                    c.curve_to(mx - hw_ * 0.4, y + top + 0.02, mx + hw_ * 0.4, y + top + 0.02, mx + hw_, y + top)
                    c.curve_to(mx + hw_ * 0.7, y + bot, mx - hw_ * 0.7, y + bot, mx - hw_, y + top)
                    c.close_path()
            path = take_path(ctx, m)
            self.p.flat(path, "#4a1414")
            ctx.save()
            self.p.clip_to(path)
            # upper teeth
            if e == "shout":
                ctx.rectangle(mx - 0.2, y - 0.1, 0.4, 0.1 + 0.0)
            else:
                ctx.rectangle(mx - 0.2, y - 0.1, 0.4, 0.1 + top + (bot - top) * 0.42)
            ctx.set_source_rgb(*col("#fbfaf5"))
            ctx.fill()
            if e == "grin":
                ctx.rectangle(mx - 0.2, y + bot - 0.03, 0.4, 0.05)
                ctx.set_source_rgb(*col("#ecebe4"))
                ctx.fill()
            # tongue
            ellipse(ctx, mx + 0.01, y + bot + (0.02 if e != "shout" else 0.03), hw_ * 0.6, 0.06)
            ctx.set_source_rgb(*col("#c4505a"))
            ctx.fill()
            ctx.restore()
            ctx.new_path()
            ctx.append_path(path)
            ctx.set_source_rgb(*shade(lipc, 0.75))
            ctx.set_line_width(0.014)
            ctx.stroke()
            if e in ("grin", "smirk"):
                for s in (-1, 1):
                    self.p.stroke(lambda c, s=s: (c.move_to(mx + s * (hw_ - 0.005), y + top - 0.025),
                                                  c.curve_to(mx + s * (hw_ + 0.025), y + top - 0.005, mx + s * (hw_ + 0.02), y + top + 0.03, mx + s * (hw_ + 0.005), y + top + 0.045)),
                                  self.skin_deep, 0.013, alpha=0.6)
            if e != "shout":
                self.lower_lip(mx, y + bot + 0.03, hw_ * 0.5, lipc)

    def lower_lip(self, mx, y, hw_, lipc):
        ctx = self.ctx
        g = cairo.RadialGradient(mx, y, 0, mx, y, hw_ * 1.2)
        g.add_color_stop_rgba(0, *shade(self.skin, 0.86), 0.6)
        g.add_color_stop_rgba(1, *shade(self.skin, 0.86), 0.0)
        ctx.set_source(g)
        ellipse(ctx, mx, y, hw_ * 1.2, 0.03)
        ctx.fill()

    def draw_beard(self, w):
        L = self.L
        b = L["beard"]
        if not b:
            return
        ctx = self.ctx
        hc = self.hair_c
        ex = self.turn * 0.05
        if b in ("stubble", "beard", "goatee"):
            alpha = {"stubble": 0.24, "beard": 1.0, "goatee": 1.0}[b]

            def area(c):
                if b == "goatee":
                    c.move_to(ex - 0.1, 0.86)
                    c.curve_to(ex - 0.05, 0.9, ex + 0.05, 0.9, ex + 0.1, 0.86)
                    c.curve_to(ex + 0.11, 0.95, ex + 0.06, 1.03, ex, 1.03)
                    c.curve_to(ex - 0.06, 1.03, ex - 0.11, 0.95, ex - 0.1, 0.86)
                else:
                    top = 0.5 if b == "beard" else 0.6
                    c.move_to(-w - 0.02, top)
                    c.curve_to(-w + 0.05, 0.7, -0.2, 0.74, ex - 0.12, 0.74)
                    c.curve_to(ex - 0.05, 0.72, ex + 0.05, 0.72, ex + 0.12, 0.74)
                    c.curve_to(0.2, 0.74, w - 0.05, 0.7, w + 0.02, top)
                    c.line_to(w + 0.05, 1.1)
                    c.line_to(-w - 0.05, 1.1)
                c.close_path()
            path = take_path(ctx, area)
            if b == "stubble":
                self.p.flat(path, shade(hc, 0.9), alpha)
            else:
                self.p.fill(path, hc, sh=0.04, hl=0.01, highlight=light(hc, 0.15), grad=0.0)
                if b == "beard":
                    # keep the mouth visible
                    self.draw_mouth(ex * 1.0, L["expression"])
        if b == "moustache" or b == "beard":
            def mo(c):
                c.move_to(ex - 0.15, 0.82)
                c.curve_to(ex - 0.12, 0.73, ex - 0.04, 0.72, ex, 0.75)
                c.curve_to(ex + 0.04, 0.72, ex + 0.12, 0.73, ex + 0.15, 0.82)
                c.curve_to(ex + 0.08, 0.78, ex + 0.03, 0.78, ex, 0.79)
                c.curve_to(ex - 0.03, 0.78, ex - 0.08, 0.78, ex - 0.15, 0.82)
                c.close_path()
            self.fill(mo, hc, sh=0.015, hl=0.006, highlight=light(hc, 0.2), grad=0.0)

    # hair -----------------------------------------------------------------

    def draw_hair_back(self, w):
        L = self.L
        h = L["hair"]
        ctx = self.ctx
        hc = self.hair_c
        if h == "long":
            def b(c):
                smooth_open(c, [(0, -0.08), (w + 0.12, 0.12), (w + 0.16, 0.6), (w + 0.2, 1.1), (w + 0.26, 1.55)])
                c.curve_to(0.2, 1.62, -0.2, 1.62, -w - 0.26, 1.55)
                smooth_open(c, [(-w - 0.26, 1.55), (-w - 0.2, 1.1), (-w - 0.16, 0.6), (-w - 0.12, 0.12), (0, -0.08)], move=False)
                c.close_path()
        elif h in ("bob", "long_f"):
            end = 1.3 if h == "bob" else 2.3
            def b(c):
                smooth_open(c, [(0, -0.1), (w + 0.17, 0.1), (w + 0.2, 0.6), (w + 0.17, 1.0), (w + 0.22, end)])
                c.curve_to(w * 0.6, end + 0.08, -w * 0.6, end + 0.08, -w - 0.22, end)
                smooth_open(c, [(-w - 0.22, end), (-w - 0.17, 1.0), (-w - 0.2, 0.6), (-w - 0.17, 0.1), (0, -0.1)], move=False)
                c.close_path()
        elif h == "curly":
            def b(c):
                # a round mass of curls over the skull and down to the ears
                ellipse(c, 0, 0.26, w + 0.1, 0.4)
                for k in range(13):
                    a = math.pi * 0.92 + k / 12 * math.pi * 1.16
                    ellipse(c, math.cos(a) * (w + 0.08), 0.3 + math.sin(a) * 0.42, 0.1, 0.1)
        elif h in ("short", "side_part", "quiff", "crop", "receding"):
            grow = {"crop": 0.015, "receding": 0.025}.get(h, 0.04)

            def b(c):
                c.move_to(-w - grow, 0.55)
                c.curve_to(-w - grow - 0.02, 0.1, -w * 0.6, -grow - 0.04, 0, -grow - 0.04)
                c.curve_to(w * 0.6, -grow - 0.04, w + grow + 0.02, 0.1, w + grow, 0.55)
                c.close_path()
        else:
            return
        path = take_path(ctx, b)
        self.p.fill(path, shade(hc, 0.85), sh=0.06, hl=0.0, grad=0.0, shadow=shade(hc, 0.6))

    def hair_front_path(self, w):
        h = self.L["hair"]
        ctx = self.ctx
        if self.L["hat"] == "cap":
            return None
        if h == "short":
            def b(c):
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
        elif h == "side_part":
            # parted on the screen's left, the rest swept over in a soft wave
            def b(c):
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
        elif h == "crop":
            def b(c):
                c.move_to(-w - 0.02, 0.46)
                c.curve_to(-w - 0.03, 0.05, -w * 0.55, -0.04, 0.0, -0.04)
                c.curve_to(w * 0.55, -0.04, w + 0.03, 0.05, w + 0.02, 0.46)
                c.line_to(w - 0.02, 0.47)
                c.curve_to(w - 0.03, 0.32, w - 0.06, 0.22, w * 0.5, 0.2)
                c.curve_to(0.1, 0.17, -0.1, 0.17, -w * 0.5, 0.2)
                c.curve_to(-w + 0.06, 0.22, -w + 0.03, 0.32, -w + 0.02, 0.47)
                c.close_path()
        elif h == "quiff":
            def b(c):
                c.move_to(-w - 0.05, 0.5)
                c.curve_to(-w - 0.06, 0.0, -w * 0.5, -0.2, 0.05, -0.2)
                c.curve_to(w * 0.5, -0.22, w + 0.08, -0.02, w + 0.04, 0.5)
                c.line_to(w - 0.02, 0.52)
                c.curve_to(w - 0.04, 0.3, w - 0.1, 0.2, w * 0.4, 0.17)
                c.curve_to(0.1, 0.1, -0.1, 0.18, -w * 0.5, 0.2)
                c.curve_to(-w + 0.05, 0.24, -w + 0.03, 0.4, -w + 0.02, 0.52)
                c.close_path()
        elif h == "receding":
            def b(c):
                c.move_to(-w - 0.04, 0.5)
                c.curve_to(-w - 0.05, 0.1, -w * 0.6, -0.05, 0.0, -0.05)
                c.curve_to(w * 0.6, -0.05, w + 0.05, 0.1, w + 0.04, 0.5)
                c.line_to(w - 0.02, 0.5)
                c.curve_to(w - 0.02, 0.3, w - 0.08, 0.12, w * 0.4, 0.06)
                c.curve_to(0.15, 0.02, -0.15, 0.02, -w * 0.4, 0.06)
                c.curve_to(-w + 0.08, 0.12, -w + 0.02, 0.3, -w + 0.02, 0.5)
                c.close_path()
        elif h == "long":
            def b(c):
                c.move_to(-w - 0.12, 0.9)
                c.curve_to(-w - 0.1, 0.2, -w * 0.6, -0.1, 0.0, -0.1)
                c.curve_to(w * 0.6, -0.1, w + 0.1, 0.2, w + 0.12, 0.9)
                c.curve_to(w + 0.05, 0.7, w, 0.4, w - 0.06, 0.22)
                c.curve_to(w * 0.5, 0.1, 0.08, 0.08, 0.02, 0.05)    # centre parting
                c.curve_to(-0.08, 0.08, -w * 0.5, 0.1, -w + 0.06, 0.22)
                c.curve_to(-w, 0.4, -w - 0.05, 0.7, -w - 0.12, 0.9)
                c.close_path()
        elif h in ("bob", "long_f"):
            def b(c):
                c.move_to(-w - 0.16, 1.0)
                c.curve_to(-w - 0.16, 0.15, -w * 0.6, -0.12, 0.02, -0.12)
                c.curve_to(w * 0.7, -0.12, w + 0.16, 0.15, w + 0.16, 1.0)
                c.curve_to(w + 0.08, 0.8, w + 0.02, 0.45, w - 0.08, 0.28)
                c.curve_to(w * 0.4, 0.14, -0.02, 0.2, -0.12, 0.3)      # side-swept fringe
                c.curve_to(-0.2, 0.2, -w + 0.04, 0.24, -w + 0.02, 0.5)
                c.curve_to(-w - 0.02, 0.7, -w - 0.08, 0.85, -w - 0.16, 1.0)
                c.close_path()
        elif h == "curly":
            def b(c):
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
        else:
            return None
        return take_path(ctx, b)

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

    def draw_glasses(self, w):
        L = self.L
        ctx = self.ctx
        ex = self.turn * 0.05
        if L["sunglasses"]:
            for s in (-1, 1):
                cx = s * 0.145 + ex

                def lens(c, cx=cx):
                    c.move_to(cx - 0.1, 0.44)
                    c.curve_to(cx - 0.04, 0.43, cx + 0.06, 0.43, cx + 0.1, 0.44)
                    c.curve_to(cx + 0.1, 0.53, cx + 0.07, 0.59, cx, 0.59)
                    c.curve_to(cx - 0.07, 0.59, cx - 0.1, 0.53, cx - 0.1, 0.44)
                    c.close_path()
                path = take_path(ctx, lens)
                g = cairo.LinearGradient(cx - 0.1, 0.43, cx + 0.08, 0.6)
                g.add_color_stop_rgb(0, *col("#3b4048"))
                g.add_color_stop_rgb(0.55, *col("#0d0f14"))
                g.add_color_stop_rgb(1, *col("#1b1f27"))
                self.p.flat(path, g)
                ctx.save()
                self.p.clip_to(path)
                ctx.move_to(cx - 0.08, 0.5)
                ctx.line_to(cx - 0.02, 0.44)
                ctx.line_to(cx + 0.01, 0.44)
                ctx.line_to(cx - 0.06, 0.53)
                ctx.close_path()
                ctx.set_source_rgba(1, 1, 1, 0.35)
                ctx.fill()
                ctx.restore()
                ctx.new_path()
                ctx.append_path(path)
                ctx.set_source_rgb(*col("#0a0a0c"))
                ctx.set_line_width(0.018)
                ctx.stroke()
            self.p.stroke(lambda c: (c.move_to(-0.045 + ex, 0.46), c.curve_to(-0.02 + ex, 0.44, 0.02 + ex, 0.44, 0.045 + ex, 0.46)), "#0a0a0c", 0.02)
            for s in (-1, 1):
                self.p.stroke(lambda c, s=s: (c.move_to(s * 0.245 + ex, 0.445), c.line_to(s * (w + 0.01), 0.47)), "#0a0a0c", 0.022)
            return
        g = L["glasses"]
        if not g:
            return
        fc = col("#1a1718")
        for s in (-1, 1):
            cx = s * 0.145 + ex

            def lens(c, cx=cx):
                if g == "round":
                    ellipse(c, cx, 0.505, 0.085, 0.08)
                else:
                    artlib.rounded_rect(c, cx - 0.095, 0.45, 0.19, 0.12, 0.035)
            path = take_path(ctx, lens)
            self.p.flat(path, (1, 1, 1), 0.12)
            ctx.save()
            self.p.clip_to(path)
            ctx.move_to(cx - 0.06, 0.58)
            ctx.line_to(cx + 0.04, 0.44)
            ctx.line_to(cx + 0.08, 0.44)
            ctx.line_to(cx - 0.02, 0.58)
            ctx.close_path()
            ctx.set_source_rgba(1, 1, 1, 0.22)
            ctx.fill()
            ctx.restore()
            ctx.new_path()
            ctx.append_path(path)
            ctx.set_source_rgb(*fc)
            ctx.set_line_width(0.02)
            ctx.stroke()
        self.p.stroke(lambda c: (c.move_to(-0.05 + ex, 0.49), c.curve_to(-0.02 + ex, 0.47, 0.02 + ex, 0.47, 0.05 + ex, 0.49)), fc, 0.018)
        for s in (-1, 1):
            self.p.stroke(lambda c, s=s: (c.move_to(s * 0.24 + ex, 0.48), c.line_to(s * (w + 0.01), 0.47)), fc, 0.02)

    def draw_hat(self, w):
        L = self.L
        h = L["hat"]
        if not h:
            return
        ctx = self.ctx
        hc = col(L["hat_color"])
        if h == "hat":
            # a trilby: crown with a pinch, a band and a short brim
            def brim(c):
                c.move_to(-w - 0.2, 0.16)
                c.curve_to(-w - 0.1, 0.06, w + 0.1, 0.06, w + 0.22, 0.14)
                c.curve_to(w + 0.12, 0.26, -w - 0.1, 0.28, -w - 0.2, 0.16)
                c.close_path()

            def crown(c):
                c.move_to(-w - 0.02, 0.14)
                c.curve_to(-w + 0.02, -0.1, -w + 0.08, -0.28, -0.12, -0.3)
                c.curve_to(-0.04, -0.25, 0.04, -0.25, 0.12, -0.31)
                c.curve_to(w - 0.06, -0.29, w - 0.02, -0.1, w + 0.02, 0.14)
                c.close_path()
            self.fill(crown, hc, sh=0.06, hl=0.02)
            ctx.save()
            self.p.clip_to(take_path(ctx, crown))
            ctx.rectangle(-1, 0.0, 2, 0.12)
            ctx.set_source_rgb(*shade(hc, 0.45))
            ctx.fill()
            ctx.restore()
            self.fill(brim, shade(hc, 0.9), sh=0.03, hl=0.02)
        elif h == "cap":
            pc = L["pattern_colors"] or ["#5d6b3a", "#3b432a", "#8a7b52", "#232619"]

            def dome(c):
                c.move_to(-w - 0.05, 0.3)
                c.curve_to(-w - 0.06, -0.05, -w * 0.5, -0.13, 0, -0.13)
                c.curve_to(w * 0.5, -0.13, w + 0.06, -0.05, w + 0.05, 0.3)
                c.curve_to(0.2, 0.24, -0.2, 0.24, -w - 0.05, 0.3)
                c.close_path()
            path = take_path(ctx, dome)
            if L["cap_pattern"] == "camo":
                ctx.save()
                self.p.clip_to(path)
                self.camo(pc, (-0.6, -0.3, 1.2, 0.7))
                ctx.restore()
                self.shade_overlay(path, 0.06, 0.4)
            else:
                self.p.fill(path, hc, sh=0.06, hl=0.02)
            self.p.stroke(lambda c: (c.move_to(0, -0.13), c.curve_to(0.01, 0.0, 0.0, 0.1, 0, 0.24)), "#000000", 0.012, alpha=0.3)

            def visor(c):
                c.move_to(-w + 0.02, 0.26)
                c.curve_to(-0.2, 0.2, 0.2, 0.2, w - 0.02, 0.26)
                c.curve_to(w - 0.02, 0.36, 0.25, 0.44, 0, 0.44)
                c.curve_to(-0.25, 0.44, -w + 0.02, 0.36, -w + 0.02, 0.26)
                c.close_path()
            vc = col(pc[1]) if L["cap_pattern"] == "camo" else shade(hc, 0.85)
            self.fill(visor, vc, sh=0.04, hl=0.015)
            # shadow of the visor on the face
            head, _ = self.head_path()
            ctx.save()
            self.p.clip_to(head)
            ctx.move_to(-w, 0.3)
            ctx.curve_to(-0.2, 0.4, 0.2, 0.4, w, 0.3)
            ctx.line_to(w, 0.44)
            ctx.curve_to(0.2, 0.5, -0.2, 0.5, -w, 0.44)
            ctx.close_path()
            ctx.set_source_rgba(*self.skin_deep, 0.35)
            ctx.fill()
            ctx.restore()

    # ---------------------------------------------------------- arms

    def shoulder(self, s):
        if self.L["top"] == "bandeau":
            return (s * (self.sw - 0.15), 1.56)
        return (s * (self.sw - 0.19), 1.6)

    def arm_widths(self):
        t = self.L["top"]
        if t in ("suit", "suit_open", "uniform", "jacket", "camo"):
            return 0.2, 0.16, 0.135
        if t in ("sweater", "sports"):
            return 0.19, 0.15, 0.12
        if self.female:
            return 0.155, 0.12, 0.085
        return 0.18, 0.145, 0.115

    def draw_arm(self, s, elbow, wrist, hand="relaxed", hand_angle=None, hand_scale=1.0,
                 parts=("upper", "fore"), before_hand=None, thick=1.0, hl=0.008, edge=False):
        """One arm from its shoulder on side s (-1 screen left, 1 right).

        The sleeve is one shape (upper arm and forearm together), so its
        shading runs round the elbow without a seam. before_hand(ctx) draws
        whatever the hand holds, between the arm and the hand."""
        ctx = self.ctx
        L = self.L
        t = L["top"]
        sh = self.shoulder(s)
        r0, r1, r2 = (r * self.armf for r in self.arm_widths())
        r1, r2 = r1 * thick, r2 * thick
        sleeve = self.sleeve_color()
        short = t == "tshirt"
        pattern = t in ("striped", "camo", "patterned")
        if hand_angle is None:
            hand_angle = math.atan2(wrist[1] - elbow[1], wrist[0] - elbow[0])
        mid = (sh[0] + (elbow[0] - sh[0]) * 0.5, sh[1] + (elbow[1] - sh[1]) * 0.5)

        def sleeve_shape(c):
            if short:
                if "upper" in parts:
                    capsule(c, sh, r0, mid, r0 * 0.95)
                return
            if "upper" in parts:
                capsule(c, sh, r0, elbow, r1)
            if "fore" in parts:
                capsule(c, elbow, r1, wrist, r2)

        def skin_shape(c):
            if "upper" in parts:
                capsule(c, mid, r1 * 0.8, elbow, r1 * 0.74)
            if "fore" in parts:
                capsule(c, elbow, r1 * 0.74, wrist, r2 * 0.7)
        if getattr(self, "body_path", None) is not None:
            # the arm's soft shadow on the body behind it
            ctx.save()
            self.p.clip_to(self.body_path)
            dx, dy = self.p._offset(-0.07)
            ctx.translate(dx, dy)
            ctx.new_path()
            sleeve_shape(ctx)
            skin_shape(ctx) if short else None
            ctx.set_source_rgba(0.02, 0.0, 0.04, 0.3)
            ctx.fill()
            ctx.restore()
        if short:
            self.fill(skin_shape, self.skin, sh=0.045, hl=0.012, shadow=self.skin_sh,
                      highlight=light(self.skin, 0.15), grad=0.0)
        if not (short and "upper" not in parts):
            if t == "bandeau":
                # bare arms
                path = self.fill(sleeve_shape, self.skin, sh=0.045, hl=0.0, shadow=self.skin_sh, grad=0.0)
            else:
                path = self.fill(sleeve_shape, sleeve, sh=0.065, hl=hl, deep_sh=0.022,
                                 highlight=light(sleeve, 0.3 if edge else 0.22))
            if edge:
                self.p.outline(path, shade(sleeve, 0.45), 0.016)
            if t == "sports":
                ctx.save()
                self.p.clip_to(path)
                pts = [sh, elbow, wrist] if "upper" in parts and "fore" in parts else (
                    [sh, elbow] if "upper" in parts else [elbow, wrist])
                for wdt, c in ((r1 * 1.15, (L["pattern_colors"] or SPORTS)[1]), (r1 * 0.75, sleeve)):
                    self.p.stroke(lambda cc: [cc.move_to(*pts[0])] + [cc.line_to(*q) for q in pts[1:]], c, wdt,
                                  cap=cairo.LINE_CAP_BUTT)
                self.shade_overlay(path, 0.065, 0.35)
                ctx.restore()
            elif pattern:
                ctx.save()
                self.p.clip_to(path)
                self.draw_pattern(t, sleeve, path)
                ctx.restore()
                # a fine edge keeps a patterned arm apart from a patterned body
                self.p.outline(path, shade(sleeve, 0.45), 0.014, alpha=0.7)
            if short:
                # hem of the short sleeve
                a = math.atan2(elbow[1] - sh[1], elbow[0] - sh[0])
                self.p.stroke(lambda c: (c.move_to(mid[0] - math.sin(a) * r0 * 0.9, mid[1] + math.cos(a) * r0 * 0.9),
                                         c.line_to(mid[0] + math.sin(a) * r0 * 0.9, mid[1] - math.cos(a) * r0 * 0.9)),
                              shade(sleeve, 0.6), 0.02)
        if "upper" in parts and "fore" in parts and not short and not pattern and t != "bandeau":
            # a fold at the inside of a bent elbow
            a1 = math.atan2(elbow[1] - sh[1], elbow[0] - sh[0])
            a2 = math.atan2(wrist[1] - elbow[1], wrist[0] - elbow[0])
            bend = (a2 - a1 + math.pi) % (2 * math.pi) - math.pi
            if abs(bend) > 0.45:
                side = 1 if bend > 0 else -1
                nx, ny = -math.sin(a1) * side, math.cos(a1) * side
                px, py = elbow[0] + nx * r1 * 0.55, elbow[1] + ny * r1 * 0.55
                self.p.stroke(lambda c: (c.move_to(px - math.cos(a1) * r1 * 0.6, py - math.sin(a1) * r1 * 0.6),
                                         c.curve_to(px, py, px, py, px + math.cos(a2) * r1 * 0.6, py + math.sin(a2) * r1 * 0.6)),
                              shade(sleeve, 0.55), 0.018, alpha=0.8)
        if "fore" in parts and not short:
            if t == "embroidered":
                self.cuff_band(elbow, wrist, r2)
            if t in ("suit", "suit_open", "uniform", "jacket"):
                # shirt cuff
                a = math.atan2(wrist[1] - elbow[1], wrist[0] - elbow[0])
                cx, cy = wrist[0] + math.cos(a) * 0.03, wrist[1] + math.sin(a) * 0.03
                cuff = L["shirt"] if t in ("suit", "suit_open") else shade(L["jacket"], 0.8)
                self.fill(lambda c: capsule(c, (wrist[0] - math.cos(a) * 0.02, wrist[1] - math.sin(a) * 0.02), r2 * 0.8,
                                            (cx, cy), r2 * 0.78),
                          cuff, sh=0.02, grad=0.0)
        if before_hand is not None:
            before_hand(ctx)
        self.draw_hand(wrist, hand_angle, s, hand, hand_scale)

    def cuff_band(self, elbow, wrist, r):
        ctx = self.ctx
        a = math.atan2(wrist[1] - elbow[1], wrist[0] - elbow[0])
        ctx.save()
        ctx.translate(*wrist)
        ctx.rotate(a)
        ctx.rectangle(-0.16, -r, 0.1, 2 * r)
        ctx.clip()
        ctx.rotate(-math.pi / 2)
        self.stitch_band(-r, 0.04, 2 * r, 0.14)
        ctx.restore()

    def draw_hand(self, wrist, angle, s, kind, scale=1.0):
        """A hand at wrist pointing along angle; thumb on the side of s."""
        if kind == "none":
            return
        ctx = self.ctx
        ctx.save()
        ctx.translate(*wrist)
        ctx.rotate(angle)
        ctx.scale(scale, scale)
        # mirror so that the thumb is on the body's side for both arms
        flip = -1 if (s > 0) == (math.cos(angle) >= -1e-9) else 1
        if kind in ("phone",):
            flip = 1 if s > 0 else -1
        ctx.scale(1, flip)
        hs = 1.0 if not self.female else 0.82
        ctx.scale(hs, hs)
        skin, shd = self.skin, self.skin_sh

        def palm(c):
            c.move_to(0.0, -0.09)
            c.curve_to(0.08, -0.11, 0.17, -0.1, 0.21, -0.08)
            c.curve_to(0.25, -0.05, 0.25, 0.06, 0.21, 0.09)
            c.curve_to(0.15, 0.11, 0.06, 0.1, 0.0, 0.085)
            c.close_path()
        if kind in ("fist", "grip", "point", "phone"):
            def fist(c):
                c.move_to(-0.01, -0.095)
                c.curve_to(0.08, -0.12, 0.19, -0.12, 0.23, -0.08)
                c.curve_to(0.27, -0.04, 0.27, 0.07, 0.22, 0.1)
                c.curve_to(0.15, 0.12, 0.05, 0.11, -0.01, 0.09)
                c.close_path()
            self.fill(fist, skin, sh=0.035, hl=0.012, shadow=shd, grad=0.0)
            # finger creases
            for k in range(3):
                yy = -0.055 + k * 0.05
                self.p.stroke(lambda c, yy=yy: (c.move_to(0.17, yy + 0.025), c.curve_to(0.21, yy + 0.02, 0.23, yy + 0.01, 0.245, yy)),
                              self.skin_deep, 0.012, alpha=0.75)
            if kind == "point":
                self.fill(lambda c: capsule(c, (0.18, -0.07), 0.042, (0.42, -0.075), 0.036), skin, sh=0.02, shadow=shd, grad=0.0)
            if kind == "phone":
                self.fill(lambda c: capsule(c, (0.12, -0.07), 0.042, (0.3, -0.2), 0.036), skin, sh=0.02, shadow=shd, grad=0.0)
                self.fill(lambda c: capsule(c, (0.18, 0.06), 0.036, (0.33, 0.16), 0.03), skin, sh=0.02, shadow=shd, grad=0.0)
            else:
                # thumb across the front
                self.fill(lambda c: capsule(c, (0.04, -0.04), 0.048, (0.17, 0.0), 0.038), skin, sh=0.02, hl=0.008, shadow=shd, grad=0.0)
                self.p.stroke(lambda c: (c.move_to(0.07, 0.04), c.curve_to(0.12, 0.045, 0.16, 0.04, 0.19, 0.03)),
                              self.skin_deep, 0.01, alpha=0.6)
        elif kind == "relaxed":
            # a hanging hand seen from the side: fingers together, slightly
            # curled, the thumb lying along the front
            def mitten(c):
                c.move_to(0.0, -0.08)
                c.curve_to(0.08, -0.1, 0.2, -0.1, 0.3, -0.075)
                c.curve_to(0.37, -0.06, 0.41, -0.01, 0.39, 0.03)
                c.curve_to(0.36, 0.08, 0.3, 0.085, 0.22, 0.085)
                c.curve_to(0.14, 0.09, 0.06, 0.09, 0.0, 0.08)
                c.close_path()
            self.fill(mitten, skin, sh=0.03, hl=0.01, shadow=shd, grad=0.0)
            for yy, x0 in ((-0.035, 0.23), (0.005, 0.24), (0.045, 0.23)):
                self.p.stroke(lambda c, yy=yy, x0=x0: (c.move_to(x0, yy), c.curve_to(x0 + 0.05, yy + 0.005, x0 + 0.09, yy + 0.01, x0 + 0.12, yy + 0.02)),
                              self.skin_deep, 0.01, alpha=0.55)
            self.fill(lambda c: capsule(c, (0.05, -0.06), 0.04, (0.2, -0.1), 0.03), skin, sh=0.015, hl=0.008,
                      shadow=shd, grad=0.0)
        elif kind in ("open", "shake", "chin"):
            spread = {"open": 0.1, "shake": 0.0, "chin": 0.02}[kind]
            self.fill(palm, skin, sh=0.03, hl=0.01, shadow=shd, grad=0.0)
            lens = [0.19, 0.21, 0.2, 0.16]
            for k in range(4):
                y0 = -0.075 + k * 0.05
                a = (k - 1.5) * spread
                x1 = 0.2 + math.cos(a) * lens[k]
                y1 = y0 + math.sin(a) * lens[k]
                self.fill(lambda c, y0=y0, x1=x1, y1=y1: capsule(c, (0.19, y0), 0.028, (x1, y1), 0.023),
                          skin, sh=0.015, shadow=shd, grad=0.0)
            ta = -0.9 if kind != "shake" else -1.2
            self.fill(lambda c: capsule(c, (0.05, -0.07), 0.04, (0.05 + math.cos(ta) * 0.17, -0.07 + math.sin(ta) * 0.17), 0.032),
                      skin, sh=0.015, hl=0.008, shadow=shd, grad=0.0)
        ctx.restore()
        self.anchor(f"hand_{'l' if s < 0 else 'r'}", *self._hand_centre(wrist, angle, scale))

    def fist_at_viewer(self, x, y, s, k=1.0):
        """A fist seen from the front, knuckles to the viewer, centred on (x, y)."""
        ctx = self.ctx
        skin, shd, deep = self.skin, self.skin_sh, self.skin_deep
        sleeve = self.sleeve_color()
        t = self.L["top"]
        # the sleeve's opening around the wrist, behind the fist
        self.fill(lambda c: ellipse(c, x + s * 0.16 * k, y + 0.19 * k, 0.33 * k, 0.29 * k, s * 0.3), light(sleeve, 0.06),
                  sh=0.07, hl=0.025, deep_sh=0.02)
        if t in ("suit", "suit_open", "uniform", "jacket"):
            self.fill(lambda c: ellipse(c, x + s * 0.12 * k, y + 0.15 * k, 0.26 * k, 0.23 * k, s * 0.3),
                      self.L["shirt"] if t != "uniform" else shade(sleeve, 0.6), sh=0.03, grad=0.0)
        self.fill(lambda c: ellipse(c, x + s * 0.1 * k, y + 0.13 * k, 0.2 * k, 0.18 * k), shade(shd, 0.8),
                  sh=0.0, grad=0.0)
        # the back of the fist
        self.fill(lambda c: artlib.rounded_rect(c, x - 0.27 * k, y - 0.22 * k, 0.54 * k, 0.46 * k, 0.15 * k),
                  skin, sh=0.05, hl=0.015, shadow=shd, grad=0.0)
        # four curled fingers side by side
        for i in range(4):
            fx = x - 0.255 * k + i * 0.128 * k
            top = y - 0.2 * k + abs(i - 1.3) * 0.012 * k
            self.fill(lambda c, fx=fx, top=top: artlib.rounded_rect(c, fx, top, 0.124 * k, 0.3 * k, 0.06 * k),
                      skin, sh=0.025, hl=0.012, shadow=shd, grad=0.0)
            # the knuckle catches the light
            ellipse(ctx, fx + 0.05 * k, top + 0.05 * k, 0.03 * k, 0.02 * k)
            ctx.set_source_rgba(1, 1, 1, 0.3)
            ctx.fill()
            self.p.stroke(lambda c, fx=fx, top=top: (c.move_to(fx + 0.02 * k, top + 0.2 * k),
                                                     c.curve_to(fx + 0.05 * k, top + 0.23 * k, fx + 0.08 * k, top + 0.23 * k, fx + 0.105 * k, top + 0.2 * k)),
                          deep, 0.012 * k, alpha=0.6)
        # the thumb folded across the front
        tx0, tx1 = x - s * 0.2 * k, x + s * 0.07 * k
        self.fill(lambda c: capsule(c, (tx0, y + 0.15 * k), 0.072 * k, (tx1, y + 0.1 * k), 0.058 * k),
                  skin, sh=0.025, hl=0.012, shadow=shd, grad=0.0)
        self.fill(lambda c: ellipse(c, tx1 - s * 0.01 * k, y + 0.1 * k, 0.04 * k, 0.035 * k),
                  light(skin, 0.25), sh=0.0, grad=0.0)
        self.anchor(f"hand_{'l' if s < 0 else 'r'}", x, y)

    def _hand_centre(self, wrist, angle, scale):
        return (wrist[0] + math.cos(angle) * 0.14 * scale, wrist[1] + math.sin(angle) * 0.14 * scale)

    # ---------------------------------------------------------- props

    def hand_mic(self, head, tail):
        """A hand microphone from its head (the ball) towards tail."""
        hx, hy = head
        a = math.atan2(tail[1] - hy, tail[0] - hx)
        ca, sa = math.cos(a), math.sin(a)
        self.fill(lambda c: capsule(c, (hx + ca * 0.1, hy + sa * 0.1), 0.062,
                                    (hx + ca * 0.62, hy + sa * 0.62), 0.042),
                  "#1e1e22", sh=0.02, hl=0.012, highlight="#55555c")
        self.fill(lambda c: capsule(c, (hx + ca * 0.08, hy + sa * 0.08), 0.07,
                                    (hx + ca * 0.16, hy + sa * 0.16), 0.066),
                  "#8a8a92", sh=0.02, hl=0.01)
        self.mic_head(self.ctx, hx, hy, 0.1)

    def mic_head(self, ctx, x, y, r):
        g = cairo.RadialGradient(x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r)
        g.add_color_stop_rgb(0, *col("#f2f2f4"))
        g.add_color_stop_rgb(0.6, *col("#9a9aa2"))
        g.add_color_stop_rgb(1, *col("#4a4a52"))
        ellipse(ctx, x, y, r, r)
        ctx.set_source(g)
        ctx.fill()
        ctx.save()
        ellipse(ctx, x, y, r, r)
        ctx.clip()
        for k in range(-4, 5):
            ctx.move_to(x + k * r * 0.25, y - r)
            ctx.line_to(x + k * r * 0.25, y + r)
            ctx.move_to(x - r, y + k * r * 0.25)
            ctx.line_to(x + r, y + k * r * 0.25)
        ctx.set_source_rgba(0.1, 0.1, 0.12, 0.35)
        ctx.set_line_width(r * 0.05)
        ctx.stroke()
        ctx.restore()
        ctx.new_path()
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.set_source_rgb(*col("#2a2a30"))
        ctx.set_line_width(r * 0.08)
        ctx.stroke()

    def draw_stand_mic(self, bottom, x_side=1):
        """A microphone on a stand, its head just below and in front of the mouth."""
        ctx = self.ctx
        mx = self.turn * 0.05 + x_side * 0.2
        head = (mx, 1.1)
        clip = (mx + x_side * 0.1, 1.32)
        base_x = clip[0] + x_side * 0.02
        # pole
        self.fill(lambda c: c.rectangle(base_x - 0.025, clip[1] + 0.1, 0.05, bottom + 2), "#2b2b30", sh=0.015, hl=0.01)
        self.fill(lambda c: c.rectangle(base_x - 0.035, clip[1] + 0.6, 0.07, 0.08), "#3a3a40", sh=0.015, hl=0.01)
        # clip and body
        self.fill(lambda c: capsule(c, clip, 0.05, (base_x, clip[1] + 0.14), 0.04), "#3a3a40", sh=0.02, hl=0.01)
        self.fill(lambda c: capsule(c, (head[0] + x_side * 0.02, head[1] + 0.06), 0.058, clip, 0.042), "#1c1c20", sh=0.02, hl=0.012)
        self.mic_head(ctx, head[0], head[1], 0.095)
        self.anchor("mic", *head)

    def white_stick(self, top, bottom):
        """A long white cane from top to bottom with a red band near its tip."""
        self.fill(lambda c: capsule(c, top, 0.034, bottom, 0.034), "#f6f6f4", sh=0.022, shadow="#b9bcc4", grad=0.0)
        tx, ty = top
        bx, by = bottom
        t0, t1 = 0.8, 0.86
        self.fill(lambda c: capsule(c, (tx + (bx - tx) * t0, ty + (by - ty) * t0), 0.035,
                                    (tx + (bx - tx) * t1, ty + (by - ty) * t1), 0.035),
                  "#d01020", sh=0.015, grad=0.0)
        self.fill(lambda c: ellipse(c, tx, ty, 0.04, 0.04), "#1a1a1e", sh=0.01, grad=0.0)

    def paper_sheet(self, x0, y0, w, h, angle=0.0):
        ctx = self.ctx
        ctx.save()
        ctx.translate(x0 + w / 2, y0 + h / 2)
        ctx.rotate(angle)

        def sheet(c):
            c.move_to(-w / 2, -h / 2)
            c.line_to(w / 2, -h / 2 + 0.02)
            c.line_to(w / 2 - 0.02, h / 2)
            c.line_to(-w / 2 + 0.01, h / 2 - 0.02)
            c.close_path()
        self.fill(sheet, "#fbfbf6", sh=0.03, shadow="#cfd0d6", grad=0.04)
        for k in range(7):
            yy = -h / 2 + 0.12 + k * 0.09
            if yy > h / 2 - 0.08:
                break
            ln = w * (0.7 if k % 3 == 2 else 0.8)
            self.p.stroke(lambda c, yy=yy, ln=ln: (c.move_to(-w / 2 + 0.1, yy), c.line_to(-w / 2 + 0.1 + ln - 0.08, yy + 0.006)),
                          "#8a8c96", 0.018, alpha=0.8)
        ctx.restore()

    def draw_guitar(self):
        ctx = self.ctx
        cx, cy = -0.2, 2.6
        a = -0.42

        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(a)
        # neck
        self.fill(lambda c: c.rectangle(0.4, -0.07, 1.9, 0.14), "#5a3420", sh=0.02, hl=0.01)
        self.fill(lambda c: c.rectangle(0.4, -0.055, 1.9, 0.11), "#2a1a12", sh=0.0, grad=0.0)
        for k in range(12):
            x = 0.55 + k * 0.15 * (1 - k * 0.02)
            ctx.rectangle(x, -0.055, 0.01, 0.11)
        ctx.set_source_rgb(*col("#c9c9cf"))
        ctx.fill()
        # head
        self.fill(lambda c: (c.move_to(2.25, -0.09), c.line_to(2.6, -0.12), c.line_to(2.62, 0.12), c.line_to(2.25, 0.09), c.close_path()),
                  "#4a2a18", sh=0.02, hl=0.01)
        for k in range(3):
            for s in (-1, 1):
                ellipse(ctx, 2.33 + k * 0.1, s * 0.15, 0.03, 0.025)
                ctx.set_source_rgb(*col("#d8d8dc"))
                ctx.fill()

        def body(c):
            c.move_to(0.5, 0.0)
            c.curve_to(0.5, -0.36, 0.22, -0.42, 0.05, -0.34)
            c.curve_to(-0.08, -0.28, -0.16, -0.32, -0.28, -0.48)
            c.curve_to(-0.55, -0.62, -0.95, -0.55, -1.0, 0.0)
            c.curve_to(-0.95, 0.55, -0.55, 0.62, -0.28, 0.48)
            c.curve_to(-0.16, 0.32, -0.08, 0.28, 0.05, 0.34)
            c.curve_to(0.22, 0.42, 0.5, 0.36, 0.5, 0.0)
            c.close_path()
        bpath = take_path(ctx, body)
        g = cairo.RadialGradient(-0.3, -0.1, 0.05, -0.3, 0.0, 1.0)
        g.add_color_stop_rgb(0, *col("#f0b45a"))
        g.add_color_stop_rgb(0.7, *col("#c9782c"))
        g.add_color_stop_rgb(1, *col("#7a3c16"))
        self.p.fill(bpath, (0.85, 0.52, 0.22), sh=0.05, hl=0.02, shadow="#6a3414")
        ctx.save()
        self.p.clip_to(bpath)
        ctx.set_source(g)
        ctx.paint_with_alpha(0.75)
        ctx.restore()
        ctx.new_path()
        ctx.append_path(bpath)
        ctx.set_source_rgb(*col("#3a1d0c"))
        ctx.set_line_width(0.03)
        ctx.stroke()
        # sound hole and rosette
        ellipse(ctx, 0.12, 0.0, 0.15, 0.15)
        ctx.set_source_rgb(*col("#e8d3a8"))
        ctx.fill()
        ellipse(ctx, 0.12, 0.0, 0.12, 0.12)
        ctx.set_source_rgb(*col("#1a0e08"))
        ctx.fill()
        # bridge
        self.fill(lambda c: artlib.rounded_rect(c, -0.6, -0.2, 0.08, 0.4, 0.03), "#2a1a12", sh=0.01, grad=0.0)
        # strings
        for k in range(6):
            yy = -0.05 + k * 0.02
            ctx.move_to(-0.56, yy)
            ctx.line_to(2.3, yy * 0.9)
        ctx.set_source_rgba(0.92, 0.92, 0.95, 0.8)
        ctx.set_line_width(0.006)
        ctx.stroke()
        ctx.restore()

        def rotp(x, y):
            return (cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a))
        return rotp

    # ---------------------------------------------------------- poses

    BEHIND = {"down"}

    def draw_arms_and_props(self, bottom, behind):
        """Arms hanging at the sides are drawn behind the torso (behind=True);
        everything else in front of it."""
        L = self.L
        two = L["arms"]
        sx = self.sw - 0.18
        if behind:
            if two is None:
                for s, pose in ((-1, L["arm_l"]), (1, L["arm_r"])):
                    if pose in self.BEHIND:
                        self.one_arm(s, pose, bottom)
            return
        if two == "crossed":
            # forearms stacked across the belly: the screen-left arm below,
            # its hand tucked under the other upper arm; the screen-right arm
            # on top, its fingers gripping the screen-left upper arm
            el_l, wr_l = (-sx - 0.1, 2.6), (sx - 0.05, 2.42)
            el_r, wr_r = (sx + 0.1, 2.52), (-sx + 0.05, 2.2)
            kw = dict(hand="none", thick=1.12, hl=0.025, edge=True)
            self.draw_arm(-1, el_l, wr_l, **kw)
            self.draw_arm(1, el_r, wr_r, **kw)
            self.draw_arm(-1, el_l, wr_l, parts=("upper",), **kw)
            self.draw_arm(1, el_r, wr_r, parts=("upper",), **kw)
            for k in range(4):
                y0 = 1.98 + k * 0.075
                self.fill(lambda c, y0=y0: capsule(c, (-sx + 0.14, y0 + 0.12), 0.037, (-sx - 0.06, y0 + 0.04), 0.031),
                          self.skin, sh=0.016, shadow=self.skin_sh, grad=0.0)
            self.anchor("hand_l", sx, 2.4)
            self.anchor("hand_r", -sx, 2.1)
        elif two == "paper":
            self.paper_sheet(-0.42, 1.98, 0.84, 0.98, angle=-0.03)
            for s in (-1, 1):
                self.draw_arm(s, (s * (sx + 0.1), 2.8), (s * 0.6, 2.45), hand="grip",
                              hand_angle=math.pi if s > 0 else 0.0)
        elif two == "fists_up":
            for s in (-1, 1):
                self.draw_arm(s, (s * (sx + 0.24), 1.3), (s * (sx + 0.08), 0.62), hand="fist",
                              hand_angle=-math.pi / 2 + s * 0.12)
        elif two == "stretch":
            # both arms reach out towards the screen's right
            self.draw_arm(1, (sx + 0.58, 1.66), (sx + 1.12, 1.52), hand="open", hand_angle=-0.15)
            self.draw_arm(-1, (0.0, 1.98), (sx + 0.5, 1.9), hand="open", hand_angle=-0.1)
        elif two == "guitar":
            rotp = self.draw_guitar()
            # fretting hand on the neck, strumming hand over the sound hole
            fret = rotp(1.35, 0.0)
            self.draw_arm(1, (sx + 0.35, 2.55), (fret[0] - 0.05, fret[1] + 0.14), hand="fist", hand_angle=-1.9)
            strum = rotp(-0.15, 0.05)
            self.draw_arm(-1, (-sx - 0.3, 2.35), (strum[0] - 0.08, strum[1] - 0.05), hand="relaxed", hand_angle=1.1)
        else:
            for s, pose in ((-1, L["arm_l"]), (1, L["arm_r"])):
                if pose not in self.BEHIND:
                    self.one_arm(s, pose, bottom)
        if L["stand_mic"]:
            side = 1
            if two is None and L["arm_r"] not in ("down", "hip") and L["arm_l"] in ("down", "hip"):
                side = -1
            self.draw_stand_mic(bottom, x_side=side)

    def one_arm(self, s, pose, bottom):
        sx = self.sw - 0.18
        S = s
        ex = self.turn * 0.05
        w = self.head_w
        if pose == "down":
            self.draw_arm(S, (S * (sx + 0.14), 2.5), (S * (sx + 0.17), 3.4), hand="relaxed",
                          hand_angle=math.pi / 2 - S * 0.05)
        elif pose == "hip":
            self.draw_arm(S, (S * (sx + 0.5), 2.4), (S * (self.ww + 0.1), 2.95), hand="fist",
                          hand_angle=math.pi if S > 0 else 0.0)
        elif pose == "point_up":
            self.draw_arm(S, (S * (sx + 0.4), 1.3), (S * (sx + 0.32), 0.55), hand="point",
                          hand_angle=-math.pi / 2 - S * 0.08)
        elif pose == "fist_front":
            # a fist thrust at the viewer: the forearm is foreshortened to
            # almost nothing, the fist is big
            fx, fy = S * 0.3, 2.0
            self.draw_arm(S, (S * (sx + 0.2), 2.42), (fx + S * 0.12, fy + 0.12), hand="none",
                          parts=("upper",))
            self.draw_arm(S, (S * (sx + 0.2), 2.42), (fx + S * 0.12, fy + 0.12), hand="none",
                          parts=("fore",))
            self.fist_at_viewer(fx, fy, S, 1.2)
        elif pose == "ear":
            self.draw_arm(S, (S * (sx + 0.28), 2.3), (S * (w + 0.2), 0.98), hand="phone",
                          hand_angle=-math.pi / 2 - S * 0.55)
        elif pose == "mic":
            head = (S * 0.13 + ex, 1.0)
            tail = (S * 0.55, 1.75)
            grip = (head[0] + (tail[0] - head[0]) * 0.52, head[1] + (tail[1] - head[1]) * 0.52)
            ang = math.pi if S > 0 else 0.0
            wrist = (grip[0] - math.cos(ang) * 0.13, grip[1])
            self.draw_arm(S, (S * (sx + 0.12), 2.55), wrist, hand="grip", hand_angle=ang,
                          before_hand=lambda c: self.hand_mic(head, tail))
            self.anchor("mic", *head)
        elif pose == "gesture":
            self.draw_arm(S, (S * (sx + 0.26), 2.55), (S * (sx + 0.12), 1.88), hand="open",
                          hand_angle=-math.pi / 2 + S * 0.4)
        elif pose == "chin":
            self.draw_arm(S, (S * (sx - 0.12), 2.65), (S * 0.22, 1.22), hand="chin",
                          hand_angle=-math.pi / 2 - S * 0.75)
        elif pose == "shake":
            self.draw_arm(S, (S * (sx + 0.2), 2.6), (S * (sx + 0.5), 2.3), hand="shake",
                          hand_angle=-0.2 if S > 0 else math.pi + 0.2)
        elif pose == "stick":
            grip = (S * (sx - 0.05), 1.98)
            top = (grip[0] - S * 0.1, 1.2)
            bot = (grip[0] + S * 0.5, 5.2)
            ang = math.pi if S > 0 else 0.0
            wrist = (grip[0] - math.cos(ang) * 0.13, grip[1])
            self.draw_arm(S, (S * (sx + 0.2), 2.62), wrist, hand="grip", hand_angle=ang,
                          before_hand=lambda c: self.white_stick(top, bot))
        else:
            raise ValueError(f"unknown arm pose {pose!r}")

    # ---------------------------------------------------------- all

    def in_head(self, fn):
        """Run fn in the head's frame (tilted and scaled about the chin)."""
        ctx = self.ctx
        ctx.save()
        if self.L["tilt"] or self.L["head_scale"] != 1.0:
            ctx.translate(0, 0.95)
            ctx.rotate(math.radians(self.L["tilt"]))
            ctx.scale(self.L["head_scale"], self.L["head_scale"])
            ctx.translate(0, -0.95)
        fn()
        ctx.restore()

    def draw(self, bottom, feet=False):
        """Draw the whole figure down to bottom (in head units), with shoes
        there when feet is true."""
        L = self.L
        self.head_w = (0.34 if self.female else 0.37) * L["face_w"]
        self.in_head(lambda: self.draw_hair_back(self.head_w))
        self.draw_arms_and_props(bottom, behind=True)
        self.draw_legs(bottom)
        if feet:
            self.draw_shoes(bottom)
        self.draw_neck()
        self.draw_torso(self.hem())
        if self.hem() < 3.3 and L["top"] != "bandeau":
            self.draw_belt()
        if L["bottom"] == "kilt":
            self.draw_kilt()
        elif L["bottom"] == "skirt":
            self.draw_skirt()
        if L["scarf"]:
            self.draw_scarf(col(L["scarf"]))
        self.draw_head()
        self.draw_arms_and_props(bottom, behind=False)
        if L["guest"] == "handshake_mic":
            self.draw_guest()

    def draw_guest(self):
        """Someone standing off to the screen's right: one hand shakes the
        person's right hand, the other holds a microphone up to his mouth."""
        sx = self.sw - 0.19
        sleeve = col("#2c3140")
        cuff = col("#f2f2ee")
        skin = col(SKIN["medium"])
        skin_sh = shade(mix(skin, "#c0604a", 0.25), 0.86)
        hand_c = (sx + 0.72, 2.22)

        def arm(points, r0, r1):
            def build(c):
                for p, q in zip(points, points[1:]):
                    capsule(c, p, r0, q, r1)
            self.fill(build, sleeve, sh=0.06, hl=0.01, deep_sh=0.02)

        # the microphone arm, from high on the right
        mic_head = (self.turn * 0.05 + 0.34, 1.04)
        grip = (0.66, 1.5)
        arm([(3.2, 1.6), (1.55, 1.95), (grip[0] + 0.2, grip[1] + 0.05)], 0.19, 0.15)
        self.hand_mic(mic_head, (0.95, 1.95))
        self.fill(lambda c: capsule(c, (grip[0] + 0.2, grip[1] + 0.05), 0.13, (grip[0] + 0.12, grip[1] + 0.03), 0.12),
                  cuff, sh=0.02, grad=0.0)
        ctx = self.ctx
        ctx.save()
        ctx.translate(grip[0] + 0.14, grip[1])
        ctx.rotate(math.pi)
        saved = self.skin, self.skin_sh
        self.skin, self.skin_sh = skin, skin_sh
        self.draw_hand((0, 0), 0.0, 1, "grip")
        ctx.restore()
        # the shaking arm, low from the right; its hand wraps over the other
        arm([(3.2, 2.9), (2.3, 2.55), (hand_c[0] + 0.17, hand_c[1])], 0.2, 0.15)
        self.fill(lambda c: capsule(c, (hand_c[0] + 0.2, hand_c[1]), 0.13, (hand_c[0] + 0.12, hand_c[1]), 0.12),
                  cuff, sh=0.02, grad=0.0)
        self.draw_hand((hand_c[0] + 0.12, hand_c[1] + 0.0), math.pi - 0.1, -1, "shake")
        self.skin, self.skin_sh = saved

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


# ------------------------------------------------------------------ API

FRAMINGS = {"chest": 2.2, "waist": 3.0, "knees": 5.8, "full": 7.45}


def draw_person(ctx, x, y, height, framing="waist", **look):
    """Draw a person; see the module's documentation. Returns the anchors."""
    extent = FRAMINGS[framing]
    unit = height / extent
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(unit, unit)
    person = Person(ctx, unit, look)
    person.draw(7.15 if framing == "full" else 7.6, feet=framing == "full")
    ctx.restore()
    anchors = dict(person.anchors)
    anchors["unit"] = unit
    return anchors


def draw_backdrop(ctx, width, height, kind="red", focus=None, logo_at=None):
    """Paint a studio backdrop over the whole width x height.

    focus: (x, y) of the soft light spot, default upper middle.
    logo_at: (x, baseline, cap_height) for the show's logo on the wall.
    """
    fx, fy = focus if focus else (width * 0.5, height * 0.35)
    r = max(width, height) * 0.9
    palettes = {
        "red": ("#d3182a", "#8a0a14", "#3c0006"),
        "dark_red": ("#8a0d16", "#4a0509", "#1a0003"),
        "dark": ("#3a3438", "#17141a", "#060508"),
        "stage": ("#4a4038", "#1c1714", "#050404"),
        "blue": ("#3f7fd8", "#1d4c9e", "#0a1f4a"),
        "studio_blue": ("#2a4f9a", "#15296a", "#060c2a"),
        "curtain": ("#c8142a", "#7a0812", "#2a0004"),
    }
    inner, mid, outer = palettes[kind]
    g = cairo.RadialGradient(fx, fy, 0, fx, fy, r)
    g.add_color_stop_rgb(0, *col(inner))
    g.add_color_stop_rgb(0.45, *col(mid))
    g.add_color_stop_rgb(1, *col(outer))
    ctx.set_source(g)
    ctx.rectangle(0, 0, width, height)
    ctx.fill()
    if kind == "curtain":
        # folds of a theatre curtain
        n = max(6, int(width / 22))
        for i in range(n):
            x0 = i * width / n
            lg = cairo.LinearGradient(x0, 0, x0 + width / n, 0)
            lg.add_color_stop_rgba(0, 0, 0, 0, 0.35)
            lg.add_color_stop_rgba(0.45, 1, 0.8, 0.8, 0.12)
            lg.add_color_stop_rgba(1, 0, 0, 0, 0.35)
            ctx.set_source(lg)
            ctx.rectangle(x0, 0, width / n + 0.5, height)
            ctx.fill()
    if kind in ("stage", "dark"):
        # a cone of light from above
        ctx.save()
        lg = cairo.LinearGradient(0, 0, 0, height)
        lg.add_color_stop_rgba(0, 1, 0.95, 0.85, 0.16)
        lg.add_color_stop_rgba(1, 1, 0.95, 0.85, 0.0)
        ctx.move_to(fx - width * 0.12, 0)
        ctx.line_to(fx + width * 0.12, 0)
        ctx.line_to(fx + width * 0.5, height)
        ctx.line_to(fx - width * 0.5, height)
        ctx.close_path()
        ctx.set_source(lg)
        ctx.fill()
        ctx.restore()
    if logo_at:
        lx, lb, lh = logo_at
        logo.draw_logo(ctx, lx, lb, lh, fill=(1, 1, 1), outline=(0.35, 0.0, 0.03))
    # a soft vignette
    vg = cairo.RadialGradient(width / 2, height / 2, min(width, height) * 0.45,
                              width / 2, height / 2, max(width, height) * 0.8)
    vg.add_color_stop_rgba(0, 0, 0, 0, 0)
    vg.add_color_stop_rgba(1, 0, 0, 0, 0.35)
    ctx.set_source(vg)
    ctx.rectangle(0, 0, width, height)
    ctx.fill()


def portrait(width, height, backdrop="red", framing="waist", zoom=1.0, cx=0.5, crown=None,
             logo_at=None, focus=None, **look):
    """A Pillow RGB picture of one person before a backdrop."""
    surf, ctx = artlib.surface(width, height)
    draw_backdrop(ctx, width, height, backdrop, focus=focus, logo_at=logo_at)
    if crown is None:
        crown = {"knees": 0.06, "full": 0.04}.get(framing, 0.1)
    fig_h = height * (1 - crown - (0.03 if framing == "full" else 0.0)) * zoom
    draw_person(ctx, width * cx, height * crown, fig_h, framing=framing, **look)
    return artlib.to_image(surf).convert("RGB")


# ------------------------------------------------------------------ profiles

def _logo_width(cap):
    surf, ctx = artlib.surface(4, 4)
    return logo.draw_logo(ctx, 0, 2, cap)


PROFILES = {
    5: dict(backdrop="dark", top="camo", hat="cap", cap_pattern="camo", arms="paper", stand_mic=True,
            hair="crop", hair_color="brown", expression="talk", beard="stubble", build="medium",
            skin="medium", jaw="square", nose="big", eye_shape="narrow", face_w=1.05, brows="frown"),
    6: dict(backdrop="stage", top="suit_open", jacket="#1d1e24", stand_mic=True, arm_r="gesture",
            hair="side_part", hair_color="dark", expression="neutral", beard="stubble", build="broad",
            jaw="square", face_w=1.06, nose="big", eye_color="#3c5a70", collar="spread", cx=0.47,
            brows="thick"),
    7: dict(backdrop="red_logo", top="striped", arm_r="ear", hair="short", hair_color="brown",
            expression="grin", build="medium", turn=0.3, eye_shape="round", nose="round", ears=1.25,
            face_w=1.02),
    8: dict(backdrop="dark_red", top="sports", arms="fists_up", zoom=0.85, hair="crop", hair_color="black",
            expression="shout", build="broad", skin="tan", jaw="square", face_w=1.08, brows="frown",
            eye_color="#2a1a12"),
    9: dict(backdrop="red", top="shirt", shirt="#26252b", hair="long", hair_color="chestnut", arm_r="point_up",
            arm_l="mic", expression="talk", beard="beard", build="slim", jaw="narrow", nose="big",
            face_w=0.96),
    10: dict(backdrop="red_logo", top="shirt", shirt="#1f2024", sunglasses=True, arm_l="stick",
             hair="side_part", hair_color="black", expression="smile", build="medium", jaw="square",
             skin="fair"),
    11: dict(backdrop="red_logo", top="sweater", shirt="#18181c", hat="hat", hat_color="#2c2a2e", glasses="round",
             arms="stretch", zoom=0.8, cx=0.34, turn=0.5, hair="short", hair_color="dark", expression="grin",
             build="slim", face_w=0.94, nose="big", jaw="narrow", lines=True),
    12: dict(backdrop="red_logo", top="jacket", jacket="#6b4226", shirt="#2a2a30", scarf="#c9b27a",
             arm_r="gesture", hair="receding", hair_color="#6e6660", expression="talk", beard="beard",
             build="heavy", face_w=1.08, jaw="round", nose="round", lines=True, eye_shape="narrow"),
    13: dict(backdrop="dark", top="embroidered", shirt="#f6f4ee", arm_l="mic", expression="shout",
             hair="short", hair_color="blond", build="medium", tilt=-4, eye_shape="round", jaw="round",
             skin="fair", eye_color="#4a6a8a"),
    14: dict(backdrop="curtain", top="patterned", shirt="#f6f4ee", arm_r="shake", expression="grin", cx=0.36,
             guest="handshake_mic", zoom=0.9, hair="curly", hair_color="dark", build="medium", turn=0.25,
             skin="medium", nose="round", face_w=1.02),
    15: dict(backdrop="dark_red", top="shirt_open", shirt="#3b5e8c", arms="guitar", stand_mic=True,
             hair="side_part", hair_color="brown", expression="smile", beard="stubble", build="medium",
             eye_shape="narrow", lines=True, jaw="normal"),
    16: dict(backdrop="red_logo", top="tshirt", shirt="#222226", band="#f2d21a", arms="paper", stand_mic=True,
             hair="crop", hair_color="dark", expression="talk", build="broad", beard="moustache",
             jaw="round", face_w=1.06, ears=1.15),
}


def profile_portrait(form, width, height):
    """The photograph on the profile page of form (5..16), a Pillow RGB image.

    Works for any size around 200 x 270..415: the figure is framed from a
    little above the head down to the waist, never wider than the picture
    allows, and the logo (where the backdrop has one) sits above the head.
    """
    look = dict(PROFILES[form])
    kind = look.pop("backdrop")
    zoom = look.pop("zoom", 1.0)
    cx = look.pop("cx", 0.5)
    surf, ctx = artlib.surface(width, height)
    logo_at = None
    bg = kind
    top = 0.1
    if kind == "red_logo":
        bg = "red"
        cap = width * 0.125
        lw = _logo_width(cap)
        logo_at = ((width - lw) / 2, height * 0.015 + cap + 3, cap)
        top = (height * 0.015 + cap * 1.4 + 8) / height
    draw_backdrop(ctx, width, height, bg, logo_at=logo_at)
    # the head keeps a sensible size in tall, narrow frames: the waist then
    # lies below the bottom edge
    unit = min(height * (1 - top) / FRAMINGS["waist"], width * 0.4) * zoom
    draw_person(ctx, width * cx, height * top, unit * FRAMINGS["waist"], **look)
    return artlib.to_image(surf).convert("RGB")
