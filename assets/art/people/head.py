"""The head and face: outline, ears, eyes, brows, nose, mouth, beard."""
import random

import cairo

from .looks import BROW_RAISES, EYES, JAWS, NOSES, SQUINTS
from .paint import col, ellipse, light, mix, shade, take_path



def _mouth_neutral(person, e, mx, y, lipc):
    """Lips closed, level."""
    person.p.stroke(lambda c: (c.move_to(mx - 0.08, y), c.curve_to(mx - 0.03, y + 0.01, mx + 0.03, y + 0.01, mx + 0.08, y)),
                    shade(lipc, 0.7), 0.02)
    person.lower_lip(mx, y + 0.045, 0.06, lipc)


def _mouth_smile(person, e, mx, y, lipc):
    """Lips closed, the corners up."""
    person.p.stroke(lambda c: (c.move_to(mx - 0.125, y - 0.025), c.curve_to(mx - 0.06, y + 0.045, mx + 0.06, y + 0.045, mx + 0.125, y - 0.025)),
                    shade(lipc, 0.65), 0.022)
    for s in (-1, 1):
        person.p.stroke(lambda c, s=s: (c.move_to(mx + s * 0.115, y - 0.045), c.curve_to(mx + s * 0.135, y - 0.03, mx + s * 0.135, y - 0.01, mx + s * 0.125, y + 0.0)),
                        person.skin_deep, 0.012, alpha=0.6)
    person.lower_lip(mx, y + 0.055, 0.06, lipc)
    if person.female:
        person.fill(lambda c: (c.move_to(mx - 0.11, y - 0.018), c.curve_to(mx - 0.05, y - 0.045, mx - 0.02, y - 0.03, mx, y - 0.025),
                               c.curve_to(mx + 0.02, y - 0.03, mx + 0.05, y - 0.045, mx + 0.11, y - 0.018),
                               c.curve_to(mx + 0.05, y + 0.03, mx - 0.05, y + 0.03, mx - 0.11, y - 0.018), c.close_path()),
                    lipc, sh=0.0, grad=0.0)
        person.fill(lambda c: (c.move_to(mx - 0.11, y - 0.015), c.curve_to(mx - 0.05, y + 0.02, mx + 0.05, y + 0.02, mx + 0.11, y - 0.015),
                               c.curve_to(mx + 0.06, y + 0.08, mx - 0.06, y + 0.08, mx - 0.11, y - 0.015), c.close_path()),
                    light(lipc, 0.1), sh=0.0, grad=0.0)
        person.p.stroke(lambda c: (c.move_to(mx - 0.11, y - 0.015), c.curve_to(mx - 0.05, y + 0.025, mx + 0.05, y + 0.025, mx + 0.11, y - 0.015)),
                        shade(lipc, 0.6), 0.012)


def _mouth_open(person, e, mx, y, lipc):
    """Open, the teeth showing."""
    ctx = person.ctx
    top, bot, hw_ = OPEN_MOUTHS[e]

    def m(c):
        if e == "shout":
            ellipse(c, mx, y + 0.035, hw_, 0.105)
        else:
            c.move_to(mx - hw_, y + top)
            c.curve_to(mx - hw_ * 0.4, y + top + 0.02, mx + hw_ * 0.4, y + top + 0.02, mx + hw_, y + top)
            c.curve_to(mx + hw_ * 0.7, y + bot, mx - hw_ * 0.7, y + bot, mx - hw_, y + top)
            c.close_path()
    path = take_path(ctx, m)
    person.p.flat(path, "#4a1414")
    ctx.save()
    person.p.clip_to(path)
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
            person.p.stroke(lambda c, s=s: (c.move_to(mx + s * (hw_ - 0.005), y + top - 0.025),
                                            c.curve_to(mx + s * (hw_ + 0.025), y + top - 0.005, mx + s * (hw_ + 0.02), y + top + 0.03, mx + s * (hw_ + 0.005), y + top + 0.045)),
                            person.skin_deep, 0.013, alpha=0.6)
    if e != "shout":
        person.lower_lip(mx, y + bot + 0.03, hw_ * 0.5, lipc)


# an open mouth's upper and lower edge and its half-width, in head units
OPEN_MOUTHS = {
    "grin": (-0.035, 0.1, 0.15),
    "talk": (-0.01, 0.06, 0.085),
    "smirk": (-0.02, 0.05, 0.11),
    "shout": (-0.07, 0.14, 0.105),
}

MOUTHS = {
    "neutral": _mouth_neutral,
    "smile": _mouth_smile,
    "grin": _mouth_open,
    "talk": _mouth_open,
    "shout": _mouth_open,
    "smirk": _mouth_open,
}


class Head:
    def head_path(self):
        jaw = self.L["jaw"]
        w = self.head_w
        f = self.L["face_w"]
        jw, cw = JAWS[jaw]
        jw, cw = jw * f, cw * f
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
        blush = L["blush"]
        if blush is None:
            blush = e in ("smile", "grin", "smirk") or self.female
        if blush:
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
        sq = SQUINTS.get(e, 0.0)
        if L["eyes"] == "closed":
            sq = 1.0
        for s in (-1, 1):
            self.draw_eye(s * 0.15 * self.L["face_w"] + ex, 0.5, s, sq, e)
        # brows
        bc = shade(self.hair_c, 0.9) if L["hair"] != "bald" else shade(self.skin, 0.55)
        raise_ = BROW_RAISES.get(e, 0.0)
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
        tw, ty = NOSES[kind]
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
        ew, top, bot = EYES[shape]
        ew *= 1.04 if self.female else 1.0
        top *= 1 - squint * 0.35
        bot *= 1 - squint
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
        lipc = col(self.L["lips"]) if self.L["lips"] else shade(mix(self.skin, "#b03a3a", 0.45), 0.85)
        mx = ex * 1.1
        y = 0.8
        MOUTHS[e](self, e, mx, y, lipc)

    def lower_lip(self, mx, y, hw_, lipc):
        ctx = self.ctx
        g = cairo.RadialGradient(mx, y, 0, mx, y, hw_ * 1.2)
        g.add_color_stop_rgba(0, *shade(self.skin, 0.86), 0.6)
        g.add_color_stop_rgba(1, *shade(self.skin, 0.86), 0.0)
        ctx.set_source(g)
        ellipse(ctx, mx, y, hw_ * 1.2, 0.03)
        ctx.fill()

    def draw_stubble(self, area, w, ex):
        """A day's growth: a shadow that deepens towards the jaw, and a fine
        stipple of hairs that thins out towards the cheeks, sparing the lips."""
        ctx = self.ctx
        hc = shade(self.hair_c, 0.8)
        ctx.save()
        self.p.clip_to(area)
        g = cairo.LinearGradient(0, 0.6, 0, 1.0)
        g.add_color_stop_rgba(0, *hc, 0.0)
        g.add_color_stop_rgba(0.5, *hc, 0.08)
        g.add_color_stop_rgba(1, *hc, 0.16)
        ctx.set_source(g)
        ctx.paint()
        ctx.restore()
        rng = random.Random(self.L["seed"] * 13 + 5)
        mx = ex * 1.1
        ctx.new_path()
        ctx.append_path(area)
        dots = []
        for _ in range(1800):
            x = (rng.random() * 2 - 1) * (w + 0.02)
            y = 0.6 + rng.random() * 0.45
            thin = rng.random()
            if thin > (y - 0.62) / 0.3 or ((x - mx) / 0.15) ** 2 + ((y - 0.815) / 0.055) ** 2 < 1:
                continue
            if ctx.in_fill(x, y):
                dots.append((x, y))
        ctx.new_path()
        for x, y in dots:
            ellipse(ctx, x, y, 0.0055, 0.0055)
        ctx.set_source_rgba(*shade(hc, 0.8), 0.18)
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
                self.draw_stubble(path, w, ex)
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
