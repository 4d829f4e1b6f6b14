"""TV-show page: the gold heading and the logo of the channel ПАРУС-ТВ."""
import cairo

import lettering
from artlib import out_path, rgb, save_gif, save_jpeg, show_text, surface, to_image

HEADING = "TV-SHOW НА ПАРУС-ТВ"

BLUE_DARK = rgb("#0b2f7a")
BLUE = rgb("#1850b8")
BLUE_LIGHT = rgb("#3a7ae0")
RED = rgb("#e0101e")
RED_DARK = rgb("#9a0010")


def heading():
    return lettering.word_image(HEADING, (117, 13), 13)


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


def channel_logo():
    w, h = 147, 61
    surf, ctx = surface(w, h)
    bg = cairo.LinearGradient(0, 0, 0, h)
    bg.add_color_stop_rgb(0, 1, 1, 1)
    bg.add_color_stop_rgb(0.55, 0.965, 0.967, 0.975)
    bg.add_color_stop_rgb(1, 0.82, 0.83, 0.85)
    ctx.set_source(bg)
    ctx.paint()

    # the emblem: a sail of four bars, two red squares between them
    bottom, height = 46, 40
    x0, x1 = 12, 67
    bars = [(12, 10), (29, 9), (45, 9), (60, 7)]
    for x, bw in bars:
        _fill_bar(ctx, x, bw, x0, x1, bottom, height)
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

    # the wordmark
    opts = cairo.FontOptions()
    opts.set_hint_style(cairo.HINT_STYLE_FULL)
    opts.set_hint_metrics(cairo.HINT_METRICS_ON)
    ctx.set_font_options(opts)
    ctx.select_font_face("PT Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(21)
    ctx.set_source_rgb(*BLUE_DARK)
    ctx.move_to(79, 33)
    show_text(ctx, "ПАРУС")
    ctx.set_font_size(17)
    ctx.set_source_rgb(*RED)
    ctx.move_to(80, 52)
    show_text(ctx, "ТВ")
    return to_image(surf)


def render(out_dir):
    save_gif(heading(), out_path(out_dir, "form18-heading.gif"), size=(117, 13),
             transparent=True)
    save_jpeg(channel_logo(), out_path(out_dir, "form18-logo.jpg"), size=(147, 61))
