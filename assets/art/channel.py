"""The broadcasting channel's identity, one for every picture that shows it:
a sail of four blue bars with two small red squares between them over a
blue hull, and beside it the name on one line in bold three-dimensional
letters, "ПАРУС-" in blue and "ТВ" in red."""
import cairo

import artlib
from artlib import rgb

NAME = "ПАРУС-ТВ"
FACE = "PT Sans Narrow"

BLUE_DARK = rgb("#0b2f7a")
BLUE = rgb("#1850b8")
BLUE_LIGHT = rgb("#3a7ae0")
RED = rgb("#e0101e")
RED_DARK = rgb("#9a0010")



def _sail_top(x, x0, x1, bottom, height):
    """The sail's leech: high at the mast, bellying out and down to the right."""
    t = (x - x0) / (x1 - x0)
    return bottom - height * (1 - 0.78 * t ** 1.6)


def _fill_bar(ctx, x, width, x0, x1, bottom, height):
    """One vertical bar of the sail, its top cut along the sail's curve."""
    def path():
        ctx.new_path()
        ctx.move_to(x, bottom)
        ctx.line_to(x + width, bottom)
        steps = 6
        for i in range(steps + 1):
            xx = x + width - width * i / steps
            ctx.line_to(xx, _sail_top(xx, x0, x1, bottom, height))
        ctx.close_path()

    top = _sail_top(x, x0, x1, bottom, height)
    grad = cairo.LinearGradient(x, top, x + width * 0.6, bottom)
    grad.add_color_stop_rgb(0, *BLUE_LIGHT)
    grad.add_color_stop_rgb(0.5, *BLUE)
    grad.add_color_stop_rgb(1, *BLUE_DARK)
    path()
    ctx.set_source(grad)
    ctx.fill()
    # a light edge on the mast side gives the bar a little body
    ctx.save()
    path()
    ctx.clip()
    ctx.set_source_rgba(1, 1, 1, 0.30)
    ctx.rectangle(x, top, 2, bottom - top)
    ctx.fill()
    ctx.restore()


def _red_square(ctx, x, y, size):
    grad = cairo.LinearGradient(x, y, x + size, y + size)
    grad.add_color_stop_rgb(0, *RED)
    grad.add_color_stop_rgb(1, *RED_DARK)
    ctx.rectangle(x, y, size, size)
    ctx.set_source(grad)
    ctx.fill()


def draw_emblem(ctx, x=0, y=0, k=1):
    """The sail and its hull, laid out in a 63 x 48 box whose top-left corner
    is (8, 6) at k = 1; (x, y) moves it and k scales it."""
    ctx.save()
    if (x, y, k) != (0, 0, 1):
        ctx.translate(x, y)
        ctx.scale(k, k)
    # the emblem: a sail of four bars, two red squares between them
    bottom, height = 46, 40
    x0, x1 = 12, 67
    bars = [(12, 10), (29, 9), (45, 9), (60, 7)]
    for bx, bw in bars:
        _fill_bar(ctx, bx, bw, x0, x1, bottom, height)
    _red_square(ctx, 23, bottom - 28, 5)
    _red_square(ctx, 39, bottom - 13, 5)
    # the hull under the sail
    ctx.set_source_rgb(*BLUE_DARK)
    ctx.new_path()
    ctx.move_to(8, bottom + 3)
    ctx.line_to(71, bottom + 3)
    ctx.curve_to(69, bottom + 7, 65, bottom + 8, 61, bottom + 8)
    ctx.line_to(16, bottom + 8)
    ctx.curve_to(12, bottom + 8, 9, bottom + 6, 8, bottom + 3)
    ctx.close_path()
    ctx.fill()
    ctx.restore()


def _light(c, t):
    return tuple(v + (1 - v) * t for v in c)


def _shade(c, f):
    return tuple(v * f for v in c)


def _set_font(ctx, size):
    ctx.select_font_face(FACE, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    opts = cairo.FontOptions()
    opts.set_hint_metrics(cairo.HINT_METRICS_OFF)
    opts.set_hint_style(cairo.HINT_STYLE_SLIGHT)
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    ctx.set_font_options(opts)


def extruded(ctx, text, x, baseline, size, depth, face_top, face_bottom, side, edge):
    """Bold three-dimensional letters: a stacked extrusion to the lower right,
    then the gradient face with a thin dark edge."""
    _set_font(ctx, size)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    steps = max(1, round(depth))
    line = max(0.5, size / 45)
    for i in range(steps, 0, -1):
        t = i / steps
        tone = tuple(c * (0.75 + 0.25 * (1 - t)) for c in side)
        ctx.new_path()
        ctx.move_to(x + depth * t * 0.8, baseline + depth * t)
        artlib.text_path(ctx, text)
        ctx.set_source_rgb(*tone)
        ctx.fill_preserve()
        ctx.set_line_width(line)
        ctx.stroke()
    ctx.new_path()
    ctx.move_to(x, baseline)
    artlib.text_path(ctx, text)
    ext = artlib.text_extents(ctx, text)
    grad = cairo.LinearGradient(0, baseline + ext.y_bearing, 0, baseline)
    grad.add_color_stop_rgb(0, *face_top)
    grad.add_color_stop_rgb(1, *face_bottom)
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgb(*edge)
    ctx.set_line_width(line * 1.1)
    ctx.stroke()
    return ext


def draw_lockup(ctx, left, baseline, k, right):
    """The emblem at scale k with its hull on the baseline, its left edge at
    left, and the name filling the room from beside it to right."""
    draw_emblem(ctx, left - 8 * k, baseline + 2 - 54 * k, k)
    x = left + 63 * k + 5 * k
    _set_font(ctx, 40)
    ext = artlib.text_extents(ctx, NAME)
    size = 40 * (right - x) / (ext.width + ext.x_bearing)
    depth = size * 0.15
    name, dash, rest = NAME.partition("-")
    first = extruded(ctx, name + dash, x, baseline, size, depth,
                     _light(BLUE_LIGHT, 0.25), BLUE, _shade(BLUE_DARK, 0.7), _shade(BLUE_DARK, 0.6))
    extruded(ctx, rest, x + first.x_advance, baseline, size, depth,
             _light(RED, 0.35), RED, RED_DARK, _shade(RED_DARK, 0.6))
    return size
