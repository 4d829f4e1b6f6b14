"""TV-show page: the gold heading and the logo of the channel ПАРУС-ТВ."""
import cairo

import channel
import lettering
from artlib import out_path, save_gif, save_jpeg, show_text, surface, to_image
from channel import BLUE_DARK, RED

HEADING = "TV-SHOW НА ПАРУС-ТВ"


def heading():
    return lettering.word_image(HEADING, (117, 13), 13)


def channel_logo():
    w, h = 147, 61
    surf, ctx = surface(w, h)
    bg = cairo.LinearGradient(0, 0, 0, h)
    bg.add_color_stop_rgb(0, 1, 1, 1)
    bg.add_color_stop_rgb(0.55, 0.965, 0.967, 0.975)
    bg.add_color_stop_rgb(1, 0.82, 0.83, 0.85)
    ctx.set_source(bg)
    ctx.paint()

    channel.draw_emblem(ctx)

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
