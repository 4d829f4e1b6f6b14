"""Studio backdrops behind the photographs of people."""
import cairo

import logo
from people.paint import col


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
