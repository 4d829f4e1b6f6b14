"""Splash screen: the ring microphone with the word "start", and the program icon.

The normal and the highlighted picture come from one drawing that takes the
ring's colour, so everything but the ring is the same in both. The icon is cut
from the highlighted picture as saved, so it shows exactly what the user saw.
"""
import math

import cairo
from PIL import Image

import artlib
from artlib import (out_path, save_jpeg, scale, show_text, surface, text_extents, to_image,
                    write_ico)

W, H = 448, 336
CX, CY = W / 2, H / 2          # the ring sits on the picture's centre

GREY = (51, 51, 51)
RED = (255, 0, 48)

RING_OUTER = 105.0             # 210 pixels across
RING_INNER = 71.0
HOLDER_WIDTH = 5.0
HOLDER_RADIUS = RING_OUTER + 11.0
BALL_RADIUS = 7.5

WORD = "start"
WORD_LEFT = 199                # the first letter's cell; its ink starts at x 200
WORD_BASELINE = 171            # x-height spans rows 166..170
WORD_PITCH = 11.5              # pen advance per letter: widely spaced

ICON_SIDE = 256                # square around the ring, holder and balls


def _mix(colour, k):
    """colour (0..255 ints) lightened towards white for k > 0, darkened for k < 0."""
    r, g, b = (c / 255.0 for c in colour)
    if k >= 0:
        return tuple(c + (1.0 - c) * k for c in (r, g, b))
    return tuple(c * (1.0 + k) for c in (r, g, b))


def _ring_path(ctx):
    ctx.new_path()
    ctx.arc(CX, CY, RING_OUTER, 0, 2 * math.pi)
    ctx.new_sub_path()
    ctx.arc_negative(CX, CY, RING_INNER, 2 * math.pi, 0)


def _draw_ring(ctx, colour):
    # A soft tube: the band is a little lighter along its middle and falls off
    # towards both rims; a faint light from the upper left lifts that side.
    band = cairo.RadialGradient(CX, CY, RING_INNER, CX, CY, RING_OUTER)
    for t, k in ((0.0, -0.16), (0.10, -0.05), (0.42, 0.0), (0.55, 0.0),
                 (0.88, -0.05), (1.0, -0.18)):
        band.add_color_stop_rgb(t, *_mix(colour, k))
    _ring_path(ctx)
    ctx.set_source(band)
    ctx.fill()

    light = cairo.LinearGradient(CX - RING_OUTER * 0.7, CY - RING_OUTER * 0.7,
                                 CX + RING_OUTER * 0.7, CY + RING_OUTER * 0.7)
    light.add_color_stop_rgba(0.0, 1, 1, 1, 0.03)
    light.add_color_stop_rgba(0.5, 1, 1, 1, 0.0)
    light.add_color_stop_rgba(0.5, 0, 0, 0, 0.0)
    light.add_color_stop_rgba(1.0, 0, 0, 0, 0.08)
    _ring_path(ctx)
    ctx.set_source(light)
    ctx.fill()

    # a hairline of light on the inner rim's lower right and the outer rim's
    # upper left, where the tube turns towards the light
    ctx.set_line_width(1.0)
    ctx.new_path()
    ctx.arc(CX, CY, RING_OUTER - 2.0, math.radians(190), math.radians(260))
    ctx.set_source_rgba(*_mix(colour, 0.22), 0.55)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(CX, CY, RING_INNER + 2.0, math.radians(10), math.radians(80))
    ctx.set_source_rgba(*_mix(colour, 0.16), 0.45)
    ctx.stroke()


def _draw_holder(ctx):
    grey = tuple(c / 255.0 for c in GREY)
    ctx.set_source_rgb(*grey)
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)
    # stem first, so the U's round bottom lies over its top
    ctx.set_line_width(HOLDER_WIDTH)
    ctx.move_to(CX, CY + HOLDER_RADIUS)
    ctx.line_to(CX, H + 1)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(CX, CY, HOLDER_RADIUS, 0, math.pi)
    ctx.stroke()
    # a small collar where the stem meets the holder
    ctx.rectangle(CX - 4.5, CY + HOLDER_RADIUS + 1, 9, 5)
    ctx.fill()
    for side in (-1, 1):
        bx = CX + side * HOLDER_RADIUS
        ball = cairo.RadialGradient(bx - 2.5, CY - 2.5, 0.5, bx, CY, BALL_RADIUS)
        ball.add_color_stop_rgb(0.0, *_mix(GREY, 0.16))
        ball.add_color_stop_rgb(0.55, *grey)
        ball.add_color_stop_rgb(1.0, *_mix(GREY, -0.2))
        ctx.new_path()
        ctx.arc(bx, CY, BALL_RADIUS, 0, 2 * math.pi)
        ctx.set_source(ball)
        ctx.fill()


def _draw_word(ctx, picture):
    opts = cairo.FontOptions()
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    opts.set_hint_style(cairo.HINT_STYLE_FULL)
    opts.set_hint_metrics(cairo.HINT_METRICS_ON)
    ctx.set_font_options(opts)
    ctx.select_font_face("PT Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(10)
    ctx.set_source_rgb(1, 1, 1)
    for i, ch in enumerate(WORD):
        ext = text_extents(ctx, ch)
        # each letter centred in its own cell, so the spacing looks even
        cell = WORD_LEFT + i * WORD_PITCH
        x = round(cell + (6 - ext.width) / 2 - ext.x_bearing)
        ctx.move_to(x, WORD_BASELINE)
        show_text(ctx, ch)
    if picture:
        artlib.record_line(ctx, picture, WORD, WORD_LEFT, WORD_BASELINE, len(WORD) * WORD_PITCH)


def artwork(ring_colour, word=True, picture=None):
    surf, ctx = surface(W, H)
    ctx.set_source_rgb(0, 0, 0)
    ctx.paint()
    _draw_holder(ctx)
    _draw_ring(ctx, ring_colour)
    if word:
        _draw_word(ctx, picture)
    return to_image(surf)


# Below this size the word "start" would be a grey smudge: those icons show
# the ring microphone alone.
ICON_WORD_FROM = 128


def icon_images(art, sizes=(48, 32, 16)):
    half = ICON_SIDE // 2
    box = (int(CX) - half, int(CY) - half, int(CX) + half, int(CY) + half)
    square = art.crop(box)
    return [square.resize((n, n), Image.LANCZOS) for n in sizes]


def render(out_dir):
    save_jpeg(artwork(GREY, picture="form1-normal.jpg"), out_path(out_dir, "form1-normal.jpg"), size=(W, H),
              quality=95)
    highlight = out_path(out_dir, "form1-highlight.jpg")
    save_jpeg(artwork(RED, picture="form1-highlight.jpg"), highlight, size=(W, H), quality=95)
    if scale() != 1:
        return  # the icon keeps its own sizes, up to 256 px
    plain = artwork(RED, word=False).convert("RGB")
    small = icon_images(plain)
    write_ico(out_path(out_dir, "kirmavo.ico"),
              [(img, 8) for img in small] + [(img, 32) for img in small])
    # The same icon for the desktop, one PNG per hicolor size.
    desktop_sizes = (16, 32, 48, 64, 128, 256)
    worded = Image.open(highlight).convert("RGB")
    for n in desktop_sizes:
        [img] = icon_images(worded if n >= ICON_WORD_FROM else plain, (n,))
        img.save(out_path(out_dir, f"icon-{n}.png"), "PNG", optimize=False)
