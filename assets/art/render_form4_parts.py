"""Small pieces of the residents' profile pages: the heading "RESIDENTS" and
the red "ВСЕ РЕЗИДЕНТЫ" button that leads back to the directory.

Both are drawn for a black page. The heading keeps a transparent colour; its
soft edges are mixed with black before they are cut, so it sits cleanly on
the page. The button has no transparent colour: its rounded corners show the
black of the page behind them.
"""
import cairo

import artlib
from artlib import (out_path, rgb, rounded_rect, save_gif, show_text, surface, text_extents,
                    text_path, to_image)

HEADING = "RESIDENTS"
BUTTON = "ВСЕ РЕЗИДЕНТЫ"
HEADING_SIZE = (75, 14)
BUTTON_SIZE = (109, 19)


def _crisp(ctx, hint=cairo.HINT_STYLE_SLIGHT):
    opts = cairo.FontOptions()
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    opts.set_hint_style(hint)
    opts.set_hint_metrics(cairo.HINT_METRICS_ON)
    ctx.set_font_options(opts)


def _spaced_text_path(ctx, text, x, baseline, tracking):
    """Adds text to the path letter by letter with extra space between."""
    pen = x
    for ch in text:
        ctx.move_to(pen, baseline)
        text_path(ctx, ch)
        pen += text_extents(ctx, ch).x_advance + tracking
    return pen - tracking - x


def _spaced_width(ctx, text, tracking):
    return sum(text_extents(ctx, ch).x_advance for ch in text) + tracking * (len(text) - 1)


def heading_image():
    """'RESIDENTS' in capitals, yellow at the top shading into gold."""
    w, h = HEADING_SIZE
    surf, ctx = surface(w, h)
    _crisp(ctx)
    ctx.select_font_face("PT Sans Narrow", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(17)
    tracking = 0.5
    text = HEADING
    tw = _spaced_width(ctx, text, tracking)
    x = round((w - tw) / 2)
    cap_top, baseline = 1, 13
    # a dark-red shadow one pixel down and right keeps the letters apart on black
    ctx.save()
    ctx.translate(1, 1)
    _spaced_text_path(ctx, text, x, baseline - 1, tracking)
    ctx.restore()
    ctx.set_source_rgb(*rgb("#6a0a00"))
    ctx.fill()
    _spaced_text_path(ctx, text, x, baseline - 1, tracking)
    grad = cairo.LinearGradient(0, cap_top, 0, baseline)
    grad.add_color_stop_rgb(0.0, *rgb("#ffffb0"))
    grad.add_color_stop_rgb(0.35, *rgb("#ffff66"))
    grad.add_color_stop_rgb(0.7, *rgb("#ffd21f"))
    grad.add_color_stop_rgb(1.0, *rgb("#d99a06"))
    ctx.set_source(grad)
    ctx.fill()
    return to_image(surf)


def button_image():
    """The back button: a red rounded plate with white capitals."""
    w, h = BUTTON_SIZE
    surf, ctx = surface(w, h)
    ctx.set_source_rgb(0, 0, 0)
    ctx.paint()
    # plate: dark rim, then a body that is lighter at the top
    rounded_rect(ctx, 0, 0, w, h, 5)
    ctx.set_source_rgb(*rgb("#4a0000"))
    ctx.fill()
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 4)
    body = cairo.LinearGradient(0, 1, 0, h - 1)
    body.add_color_stop_rgb(0.0, *rgb("#f2473f"))
    body.add_color_stop_rgb(0.45, *rgb("#d0101a"))
    body.add_color_stop_rgb(1.0, *rgb("#8c0008"))
    ctx.set_source(body)
    ctx.fill()
    # a soft gloss over the upper half
    rounded_rect(ctx, 2, 1.5, w - 4, h / 2 - 1.5, 3.5)
    gloss = cairo.LinearGradient(0, 1.5, 0, h / 2)
    gloss.add_color_stop_rgba(0.0, 1, 1, 1, 0.30)
    gloss.add_color_stop_rgba(1.0, 1, 1, 1, 0.04)
    ctx.set_source(gloss)
    ctx.fill()
    # lettering
    _crisp(ctx)
    ctx.select_font_face("PT Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(12)
    text = BUTTON
    ext = text_extents(ctx, text)
    x = round((w - ext.x_advance) / 2)
    baseline = 14
    for dy, colour in ((1, (0.3, 0, 0, 0.6)), (0, (1, 1, 1, 1))):
        ctx.set_source_rgba(*colour)
        ctx.move_to(x, baseline + dy)
        show_text(ctx, text)
    return to_image(surf)


def render(out_dir):
    artlib.record_word_picture("form4-heading.gif", HEADING, HEADING_SIZE)
    artlib.record_word_picture("form4-button.gif", BUTTON, BUTTON_SIZE)
    save_gif(heading_image(), out_path(out_dir, "form4-heading.gif"),
             size=HEADING_SIZE, transparent=True)
    save_gif(button_image(), out_path(out_dir, "form4-button.gif"),
             size=BUTTON_SIZE, transparent=False)
