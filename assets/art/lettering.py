"""Small gold lettering: pale yellow capitals shaded down to orange-brown.

The page heading of the TV-show screen and the two word buttons of the
multimedia screen share this lettering. The words are only 9 to 11 pixels
tall, so they are drawn from the hinted outlines of PT Sans Narrow Bold
straight at 1x, one glyph at a time on whole pixels, and coloured row by row:
pale yellow at the top of the capitals, orange-brown at the baseline, with a
deep red shadow one pixel down and to the right.

All three pictures sit on black, so the antialiased rim is blended towards
black here and the rest of the picture is left transparent.
"""
import cairo
from PIL import Image

from artlib import drawn_at, hinted_font, rgb, scale, show_text, surface, text_extents, to_image

FACE = "PT Sans Narrow"
TOP = rgb("#ffff99")      # the show's pale yellow
MIDDLE = rgb("#ffd24a")
BOTTOM = rgb("#b8560e")   # orange-brown at the baseline
SHADOW = rgb("#5a0000")   # deep red, one pixel down and right
SHARPEN_LOW, SHARPEN_HIGH = 0.22, 0.78   # coverage below LOW vanishes, above HIGH is solid


def _font_context(ctx, px, antialias=cairo.ANTIALIAS_GRAY):
    hinted_font(ctx, FACE, px, antialias)


def _pens(text, px):
    """Pen positions of the glyphs: whole-pixel advances.

    The advances are taken from the bi-level hinting, which spaces these
    narrow capitals a pixel more generously than the greyscale one.
    """
    _, ctx = surface(4, 4)
    _font_context(ctx, px, cairo.ANTIALIAS_NONE)
    pens, pen = [], 0
    for ch in text:
        pens.append(pen)
        pen += round(text_extents(ctx, ch).x_advance)
    return pens


def coverage(text, px, size, x, baseline):
    """Greyscale coverage mask of text, its pen starting at (x, baseline)."""
    surf, ctx = surface(*size)
    _font_context(ctx, px)
    ctx.set_source_rgb(1, 1, 1)
    for ch, pen in zip(text, _pens(text, px)):
        if ch != " ":
            ctx.move_to(x + pen, baseline)
            show_text(ctx, ch)
    return to_image(surf).split()[3]


def cap_height(px):
    _, ctx = surface(4, 4)
    _font_context(ctx, px)
    return round(-text_extents(ctx, "H").y_bearing)


def ink_box(text, px):
    """(left, right) of the columns that stay inked after sharpening,
    relative to the pen start."""
    margin = px
    with drawn_at(1):
        mask = coverage(text, px, (len(text) * px + 2 * margin, 2 * px), margin, px + px // 2)
    cut = round(SHARPEN_LOW * 255)
    box = mask.point(lambda v: 255 if v > cut else 0).getbbox()
    return box[0] - margin, box[2] - margin


def _row_colour(t):
    """Gradient through three stops: t = 0 at the cap line, 1 at the baseline."""
    t = min(max(t, 0.0), 1.0)
    if t < 0.45:
        a, b, u = TOP, MIDDLE, t / 0.45
    else:
        a, b, u = MIDDLE, BOTTOM, (t - 0.45) / 0.55
    return tuple(a[i] + (b[i] - a[i]) * u for i in range(3))


def _sharpen(c):
    """Steepen the antialiased rim so the strokes stay crisp at 1x."""
    return min(max((c - SHARPEN_LOW) / (SHARPEN_HIGH - SHARPEN_LOW), 0.0), 1.0)


def word_image(text, size, px, x=0):
    """RGBA picture of text in the gold lettering, on a transparent ground.

    size is (width, height); px is the font size in pixels. The first inked
    column is x and the capitals are centred vertically. Inked pixels are
    fully opaque and already blended towards black; the others are
    transparent. Raises ValueError if the word (with its shadow) does not fit.
    The layout is that of 1x; at 2x the glyphs are drawn (and hinted) at
    twice the size and the shadow falls two pixels down and right.
    """
    w, h = size
    cap = cap_height(px)
    left, right = ink_box(text, px)
    if x + right - left + 1 > w or cap + 1 > h:
        raise ValueError(f"{text!r} needs {right - left + 1} x {cap + 1} px, picture is {w} x {h}")
    baseline = (h - cap) // 2 + cap
    top = baseline - cap
    k = scale()
    cov = coverage(text, px, size, x - left, baseline).load()
    out = Image.new("RGBA", (w * k, h * k), (0, 0, 0, 0))
    px_out = out.load()
    for yy in range(h * k):
        col = _row_colour(((yy + 0.5) / k - top) / cap)
        for xx in range(w * k):
            c = _sharpen(cov[xx, yy] / 255.0)
            s = 0.0
            if xx >= k and yy >= k:
                s = _sharpen(cov[xx - k, yy - k] / 255.0) * (1 - c)
            if c <= 0 and s <= 0:
                continue
            rgb_out = (col[i] * c + SHADOW[i] * s for i in range(3))
            px_out[xx, yy] = tuple(round(v * 255) for v in rgb_out) + (255,)
    return out
