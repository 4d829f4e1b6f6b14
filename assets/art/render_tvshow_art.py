"""TV-show page: the gold heading and the logo of the channel ПАРУС-ТВ."""
import cairo

import artlib

import channel
import lettering
from artlib import out_path, save_gif, save_jpeg, surface, to_image

HEADING = "TV-SHOW НА " + channel.NAME


def heading():
    # a size smaller than the picture allows, so "ТВ" and its shadow keep
    # clear of the right edge
    return lettering.word_image(HEADING, (117, 13), 12)


def channel_logo():
    w, h = 147, 61
    surf, ctx = surface(w, h)
    bg = cairo.LinearGradient(0, 0, 0, h)
    bg.add_color_stop_rgb(0, 1, 1, 1)
    bg.add_color_stop_rgb(0.55, 0.965, 0.967, 0.975)
    bg.add_color_stop_rgb(1, 0.82, 0.83, 0.85)
    ctx.set_source(bg)
    ctx.paint()

    channel.draw_lockup(ctx, 7, 47, 0.78, w - 6)
    return to_image(surf)


def render(out_dir):
    artlib.record_word_picture("form18-heading.gif", HEADING, (117, 13))
    save_gif(heading(), out_path(out_dir, "form18-heading.gif"), size=(117, 13),
             transparent=True)
    save_jpeg(channel_logo(), out_path(out_dir, "form18-logo.jpg"), size=(147, 61))
