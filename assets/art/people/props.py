"""Things a person holds or stands at: microphones, an umbrella, paper, a guitar."""
import math

import cairo

import artlib

from .paint import capsule, col, ellipse, light, shade, take_path


class Props:
    def hand_mic(self, head, tail):
        """A hand microphone from its head (the ball) towards tail; the
        handle is long enough to show below the hand that grips it."""
        hx, hy = head
        a = math.atan2(tail[1] - hy, tail[0] - hx)
        ca, sa = math.cos(a), math.sin(a)
        self.fill(lambda c: capsule(c, (hx + ca * 0.1, hy + sa * 0.1), 0.062,
                                    (hx + ca * 0.78, hy + sa * 0.78), 0.04),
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

    UMBRELLA = ["#ffd23a", "#2f7fe0", "#ff7a1a", "#2fb86a"]

    def _umbrella_frame(self, grip, lean, length):
        """Moves the context to the middle of the canopy's rim, its up along
        the shaft; returns the shaft's direction."""
        u = (math.sin(lean), -math.cos(lean))
        self.ctx.translate(grip[0] + u[0] * length, grip[1] + u[1] * length)
        self.ctx.rotate(lean)
        return u

    def umbrella_canopy(self, grip, lean, length, r=1.0, h=0.66, panels=6):
        """An open umbrella's canopy seen from the side: a dome of coloured
        panels between curved ribs over a scalloped rim."""
        ctx = self.ctx
        ctx.save()
        self._umbrella_frame(grip, lean, length)
        rim = [-r * math.cos(math.pi * i / panels) for i in range(panels + 1)]

        def rib(c, x, back=False):
            # from the top down to the rim at x (or back up)
            if back:
                c.curve_to(x, -h * 0.55, x * 0.55, -h, 0, -h)
            else:
                c.curve_to(x * 0.55, -h, x, -h * 0.55, x, 0.0)

        def scallop(c, x0, x1):
            c.curve_to(x0 + (x1 - x0) * 0.3, -0.09, x0 + (x1 - x0) * 0.7, -0.09, x1, 0.0)

        def dome(c):
            c.move_to(0, -h)
            rib(c, rim[0])
            for x0, x1 in zip(rim, rim[1:]):
                scallop(c, x0, x1)
            rib(c, rim[-1], back=True)
            c.close_path()
        outline = take_path(ctx, dome)
        self.p.flat(outline, shade(col(self.UMBRELLA[0]), 0.4))
        for i, (x0, x1) in enumerate(zip(rim, rim[1:])):
            def panel(c, x0=x0, x1=x1):
                c.move_to(0, -h)
                rib(c, x0)
                scallop(c, x0, x1)
                rib(c, x1, back=True)
                c.close_path()
            self.p.flat(take_path(ctx, panel), self.UMBRELLA[i % len(self.UMBRELLA)])
        ctx.save()
        self.p.clip_to(outline)
        # light from the upper left, the rim in the canopy's own shadow
        g = cairo.LinearGradient(-r, -h, r, 0)
        g.add_color_stop_rgba(0, 1, 1, 1, 0.32)
        g.add_color_stop_rgba(0.45, 1, 1, 1, 0.0)
        g.add_color_stop_rgba(1, 0.1, 0.05, 0.15, 0.3)
        ctx.set_source(g)
        ctx.paint()
        g = cairo.LinearGradient(0, -0.2, 0, 0.02)
        g.add_color_stop_rgba(0, 0.1, 0.05, 0.15, 0.0)
        g.add_color_stop_rgba(1, 0.1, 0.05, 0.15, 0.28)
        ctx.set_source(g)
        ctx.paint()
        ctx.restore()
        for x in rim[1:-1]:
            self.p.stroke(lambda c, x=x: (c.move_to(0, -h), rib(c, x)), "#000000", 0.016, alpha=0.28)
        ctx.new_path()
        ctx.append_path(outline)
        ctx.set_source_rgba(0.1, 0.05, 0.1, 0.6)
        ctx.set_line_width(0.022)
        ctx.stroke()
        # the rib tips along the rim and the ferrule on top
        for x in rim:
            self.fill(lambda c, x=x: ellipse(c, x, 0.005, 0.028, 0.028), "#d8d8dc", sh=0.008, grad=0.0)
        self.fill(lambda c: capsule(c, (0, -h + 0.02), 0.03, (0, -h - 0.12), 0.02), "#2a2a30", sh=0.01, hl=0.006)
        ctx.restore()

    def umbrella_shaft(self, grip, lean, length):
        """The umbrella's shaft from the canopy down through the hand, and its
        crook handle."""
        ctx = self.ctx
        ctx.save()
        ctx.translate(*grip)
        ctx.rotate(lean)
        self.fill(lambda c: capsule(c, (0, 0.02), 0.024, (0, -length), 0.02), "#3a3a42", sh=0.012, hl=0.008,
                  highlight="#9a9aa4")
        # the crook curls towards the shoulder the umbrella rests on
        k = 1 if lean < 0 else -1
        wood = col("#7a4020")
        for colour, width in ((shade(wood, 0.7), 0.07), (wood, 0.05)):
            self.p.stroke(lambda c: (c.move_to(0, 0.0), c.line_to(0, 0.16),
                                     c.arc_negative(k * 0.09, 0.16, 0.09, math.pi, 0.0) if k > 0 else
                                     c.arc(k * 0.09, 0.16, 0.09, 0.0, math.pi)),
                          colour, width)
        self.p.stroke(lambda c: (c.move_to(-0.012, 0.02), c.line_to(-0.012, 0.15)), light(wood, 0.35), 0.012,
                      alpha=0.8)
        ctx.restore()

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

    GUITAR_AT = (-0.2, 2.6, -0.42)  # the body's centre and the neck's angle

    def guitar_neck(self, x0=0.4, x1=2.3):
        """The guitar's neck from x0 to x1 along it, with its frets."""
        ctx = self.ctx
        cx, cy, a = self.GUITAR_AT
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(a)
        self.fill(lambda c: c.rectangle(x0, -0.07, x1 - x0, 0.14), "#5a3420", sh=0.02, hl=0.01)
        self.fill(lambda c: c.rectangle(x0, -0.055, x1 - x0, 0.11), "#2a1a12", sh=0.0, grad=0.0)
        for k in range(12):
            x = 0.55 + k * 0.15 * (1 - k * 0.02)
            if x0 <= x <= x1 - 0.01:
                ctx.rectangle(x, -0.055, 0.01, 0.11)
        ctx.set_source_rgb(*col("#c9c9cf"))
        ctx.fill()
        ctx.restore()

    def draw_guitar(self):
        ctx = self.ctx
        cx, cy, a = self.GUITAR_AT

        self.guitar_neck()
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(a)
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
