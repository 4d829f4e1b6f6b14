"""Glasses, sunglasses, hats and caps."""

import cairo

import artlib

from .paint import col, ellipse, shade, take_path



def _hat_hat(person, w, hc):
    """A trilby: crown with a pinch, a band and a short brim."""
    ctx = person.ctx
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
    person.fill(crown, hc, sh=0.06, hl=0.02)
    ctx.save()
    person.p.clip_to(take_path(ctx, crown))
    ctx.rectangle(-1, 0.0, 2, 0.12)
    ctx.set_source_rgb(*shade(hc, 0.45))
    ctx.fill()
    ctx.restore()
    person.fill(brim, shade(hc, 0.9), sh=0.03, hl=0.02)


def _hat_cap(person, w, hc):
    """A peaked cap, plain or camouflage, shading the eyes."""
    ctx = person.ctx
    L = person.L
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
        person.p.clip_to(path)
        person.camo(pc, (-0.6, -0.3, 1.2, 0.7))
        ctx.restore()
        person.shade_overlay(path, 0.06, 0.4)
    else:
        person.p.fill(path, hc, sh=0.06, hl=0.02)
    person.p.stroke(lambda c: (c.move_to(0, -0.13), c.curve_to(0.01, 0.0, 0.0, 0.1, 0, 0.24)), "#000000", 0.012, alpha=0.3)

    def visor(c):
        c.move_to(-w + 0.02, 0.26)
        c.curve_to(-0.2, 0.2, 0.2, 0.2, w - 0.02, 0.26)
        c.curve_to(w - 0.02, 0.36, 0.25, 0.44, 0, 0.44)
        c.curve_to(-0.25, 0.44, -w + 0.02, 0.36, -w + 0.02, 0.26)
        c.close_path()
    vc = col(pc[1]) if L["cap_pattern"] == "camo" else shade(hc, 0.85)
    person.fill(visor, vc, sh=0.04, hl=0.015)
    # shadow of the visor on the face
    head, _ = person.head_path()
    ctx.save()
    person.p.clip_to(head)
    ctx.move_to(-w, 0.3)
    ctx.curve_to(-0.2, 0.4, 0.2, 0.4, w, 0.3)
    ctx.line_to(w, 0.44)
    ctx.curve_to(0.2, 0.5, -0.2, 0.5, -w, 0.44)
    ctx.close_path()
    ctx.set_source_rgba(*person.skin_deep, 0.35)
    ctx.fill()
    ctx.restore()


HATS = {
    "hat": _hat_hat,
    "cap": _hat_cap,
}


class Headwear:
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
        HATS[h](self, w, col(L["hat_color"]))
