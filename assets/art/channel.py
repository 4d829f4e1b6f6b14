"""The broadcasting channel's identity, one for every picture that shows it:
a sail of four blue bars with two small red squares between them over a
blue hull, the name in dark blue with "ТВ" in red."""
import cairo

from artlib import rgb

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
