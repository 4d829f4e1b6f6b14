"""Colours, paths and the house shading."""
import math

import cairo

import artlib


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


# the light comes from the upper left of the picture
LIGHT = (-0.55, -0.835)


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


class Painter:
    """Fills paths with the house shading; knows the pixel size of one unit."""

    def __init__(self, ctx, unit, scale=1):
        self.ctx = ctx
        self.unit = unit  # 1x pixels per head height
        self.scale = scale  # device pixels per 1x pixel

    def _offset(self, amount, direction=LIGHT):
        # the same light direction in device space, whatever the user transform
        k = self.scale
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
            k = self.scale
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
