"""The show's logo: VOSTREL in heavy capitals, its O drawn as a ring microphone.

Every picture that shows the logo draws it with draw_logo, so it looks the
same everywhere.
"""
import math

import cairo

from artlib import surface, text_extents, text_path

FACE = "PT Sans"


def draw_mic(ctx, cx, cy, r, ring_width, holder_width=None):
    """The ring microphone path set: ring centred on (cx, cy), outer radius r.

    Fills with the current source. The holder is a U from a ball at the ring's
    left to a ball at its right, and a stem runs down from the U's bottom.
    """
    holder_width = holder_width or max(1.0, ring_width * 0.28)
    ball = holder_width * 1.6
    # ring
    ctx.new_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.arc_negative(cx, cy, r - ring_width, 2 * math.pi, 0)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    # holder: half circle under the ring, a little wider than the ring
    hr = r + holder_width * 2.2
    ctx.set_line_width(holder_width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.new_path()
    ctx.arc(cx, cy, hr, 0, math.pi)
    ctx.stroke()
    for side in (-1, 1):
        ctx.arc(cx + side * hr, cy, ball, 0, 2 * math.pi)
        ctx.fill()
    return hr  # the bottom of the holder is at cy + hr


def _layout(ctx, x, baseline, cap_height, tracking):
    """The logo's pieces, ("mic", cx, cy, r) or ("char", x, baseline, ch),
    and its width, with ctx's font set for the letters."""
    ctx.select_font_face(FACE, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(cap_height / 0.70)
    pen = x
    pieces = []
    for ch in "VOSTREL":
        if ch == "O":
            r = cap_height * 0.5
            pieces.append(("mic", pen + r, baseline - r, r))
            pen += 2 * r + cap_height * tracking * 2
        else:
            ext = text_extents(ctx, ch)
            pieces.append(("char", pen - ext.x_bearing, baseline, ch))
            pen += ext.width + cap_height * tracking * 2
    return pieces, pen - x - cap_height * tracking * 2


def logo_width(cap_height, tracking=0.06, ctx=None):
    """The width draw_logo will give the logo, measured without drawing it.

    ctx is the context it will be drawn on, when that one's font options
    (hinting) differ from a fresh context's."""
    if ctx is None:
        _, ctx = surface(4, 4)
    ctx.save()
    width = _layout(ctx, 0, 0, cap_height, tracking)[1]
    ctx.restore()
    return width


def draw_logo(ctx, x, baseline, cap_height, fill=(1, 1, 1), outline=(0.08, 0.08, 0.12),
              outline_width=None, stem=True, tracking=0.06):
    """Draw the logo with its left edge at x and its letters on baseline.

    Returns the logo's width. cap_height is the height of the capitals.
    """
    outline_width = cap_height * 0.045 if outline_width is None else outline_width
    ctx.save()
    pieces, width = _layout(ctx, x, baseline, cap_height, tracking)
    # outline under the fill, so the letters keep their full weight
    for stroke_pass in (True, False):
        for kind, a, b, c in pieces:
            ctx.set_source_rgb(*(outline if stroke_pass else fill))
            if kind == "char":
                ctx.new_path()
                ctx.move_to(a, b)
                text_path(ctx, c)
                if stroke_pass:
                    ctx.set_line_width(outline_width * 2)
                    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
                    ctx.stroke()
                else:
                    ctx.fill()
            else:
                ring = c * 0.34
                if stroke_pass:
                    ctx.save()
                    ctx.set_line_width(outline_width * 2)
                    ctx.new_path()
                    ctx.arc(a, b, c, 0, 2 * math.pi)
                    ctx.stroke()
                    ctx.new_path()
                    ctx.arc(a, b, c - ring, 0, 2 * math.pi)
                    ctx.stroke()
                    ctx.restore()
                else:
                    bottom = draw_mic(ctx, a, b, c, ring, holder_width=c * 0.1)
                    if stem:
                        ctx.set_line_width(c * 0.1)
                        ctx.move_to(a, b + bottom)
                        ctx.line_to(a, b + bottom + c * 0.45)
                        ctx.stroke()
    ctx.restore()
    return width
