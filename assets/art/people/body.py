"""The figure under the clothes: torso outline, neck, legs and shoes."""

import cairo

import artlib

from .looks import TOPS
from .paint import capsule, col, shade, take_path



def _legs_kilt(person, bottom):
    """Bare knees and knee-high socks under the kilt."""
    for s in (-1, 1):
        person.fill(lambda c, s=s: (capsule(c, (s * 0.34, 4.2), 0.2, (s * 0.33, 5.75), 0.16),
                                    capsule(c, (s * 0.34, 6.0), 0.18, (s * 0.3, bottom), 0.12)),
                    person.skin, sh=0.06, shadow=person.skin_sh)
        # knee caps
        person.p.stroke(lambda c, s=s: (c.move_to(s * 0.34 - 0.08, 5.68), c.curve_to(s * 0.34 - 0.03, 5.74, s * 0.34 + 0.04, 5.74, s * 0.34 + 0.09, 5.68)),
                        person.skin_deep, 0.014, alpha=0.5)
        person.fill(lambda c, s=s: capsule(c, (s * 0.34, 6.3), 0.185, (s * 0.3, bottom), 0.13),
                    "#ece8de", sh=0.05)
        person.fill(lambda c, s=s: artlib.rounded_rect(c, s * 0.34 - 0.2, 6.12, 0.4, 0.16, 0.05),
                    "#dcd6c8", sh=0.03, grad=0.0)
        for k in range(-2, 3):
            person.p.stroke(lambda c, s=s, k=k: (c.move_to(s * 0.34 + k * 0.06, 6.3), c.line_to(s * 0.31 + k * 0.045, bottom)),
                            "#b9b3a6", 0.012, alpha=0.7)
        # flashes at the garter
        person.fill(lambda c, s=s: (c.move_to(s * 0.34 + s * 0.12, 6.16), c.line_to(s * 0.34 + s * 0.22, 6.5),
                                    c.line_to(s * 0.34 + s * 0.08, 6.42), c.close_path()),
                    "#b0101c", sh=0.01, grad=0.0)


def _legs_skirt(person, bottom):
    """Bare legs under a skirt."""
    for s in (-1, 1):
        person.fill(lambda c, s=s: capsule(c, (s * 0.3, 3.8), 0.22, (s * 0.26, bottom + 0.6), 0.15),
                    person.skin, sh=0.06, shadow=person.skin_sh)


def _legs_trousers(person, bottom):
    """Trousers, in the suit's cloth with a suit."""
    L = person.L
    hw = person.hw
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
    person.fill(legs, tc, sh=0.1, hl=0.02, deep_sh=0.03)
    for s in (-1, 1):
        person.p.stroke(lambda c, s=s: (c.move_to(s * hw * 0.5, 3.9), c.line_to(s * hw * 0.48, bottom)),
                        shade(tc, 0.6), 0.015, alpha=0.6)


LEGS = {
    "kilt": _legs_kilt,
    "skirt": _legs_skirt,
    "trousers": _legs_trousers,
}


class Body:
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
        return TOPS[self.L["top"]]["hem"]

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

    def draw_neck(self, extra=0.0):
        """The neck, extra head units longer than the house style's."""
        nw = self.nw * 0.92
        ctx = self.ctx
        e = extra

        def build(c):
            c.move_to(-nw, 0.7)
            c.line_to(nw, 0.7)
            c.curve_to(nw, 0.95, nw - 0.01, 1.05 + e, nw + 0.04, 1.14 + e)
            c.curve_to(nw + 0.1, 1.2 + e, nw + 0.2, 1.22 + e, nw + 0.3, 1.26 + e)
            c.line_to(-nw - 0.3, 1.26 + e)
            c.curve_to(-nw - 0.2, 1.22 + e, -nw - 0.1, 1.2 + e, -nw - 0.04, 1.14 + e)
            c.curve_to(-nw + 0.01, 1.05 + e, -nw, 0.95, -nw, 0.7)
            c.close_path()
        path = self.fill(build, self.skin, sh=0.06, shadow=self.skin_sh)
        ctx.save()
        self.p.clip_to(path)
        # the shadow of the jaw and chin, softening downwards
        ctx.new_path()
        ctx.move_to(-0.45, 0.75)
        ctx.line_to(0.45, 0.75)
        ctx.line_to(0.45, 0.9)
        ctx.curve_to(0.25, 1.02 + e * 0.5, 0.12, 1.12 + e * 0.5, 0.0, 1.12 + e * 0.5)
        ctx.curve_to(-0.12, 1.12 + e * 0.5, -0.25, 1.02 + e * 0.5, -0.45, 0.9)
        ctx.close_path()
        ctx.set_source_rgb(*self.skin_sh)
        ctx.fill()
        # a hint of the throat
        self.p.stroke(lambda c: (c.move_to(0.02, 1.14 + e), c.curve_to(0.03, 1.17 + e, 0.02, 1.2 + e, 0.0, 1.22 + e)),
                      self.skin_deep, 0.01, alpha=0.4)
        ctx.restore()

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
        LEGS.get(self.L["bottom"], _legs_trousers)(self, bottom)
