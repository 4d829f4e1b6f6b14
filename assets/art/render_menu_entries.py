"""The main menu's section entries, their highlighted twins and the separator.

Each entry is a word in pale yellow capitals on a bar 33 pixels high: red that
darkens towards the top and bottom in the normal look, almost black in the
highlighted one. Two glowing separators are laid over every entry, one on its
left edge and one near its right end, so each word is centred between them
and kept clear of both.
"""
import cairo

import artlib
from artlib import hinted_font, out_path, save_gif, show_text, surface, text_extents, to_image

BAR_HEIGHT = 33
FACE = "PT Sans"
FONT_PX = 15                   # capitals 11 pixels high
TRACKING = 1                   # extra pixels between letters
BASELINE = 22                  # capitals on rows 11..21, the bar's middle

# name, word, width, column of the separator near the right end
ENTRIES = (
    ("residents", "RESIDENTS", 101, 97),
    ("afisha", "AFISHA", 116, 112),
    ("multimedia", "MULTIMEDIA", 110, 106),
    ("tvshow", "TV-SHOW", 91, 88),
)

INK = (1.0, 1.0, 0.6)                      # pale yellow, #ffff99
INK_SHADOW = (0.16, 0.0, 0.0)

# (row as a fraction of the bar, colour): a lit middle that falls off to
# both edges, the upper half a little brighter, as if lit from above
NORMAL_BAR = ((0.0, (0.24, 0.0, 0.0)), (0.12, (0.50, 0.02, 0.04)),
              (0.40, (0.82, 0.05, 0.10)), (0.55, (0.80, 0.04, 0.09)),
              (0.86, (0.46, 0.01, 0.03)), (1.0, (0.22, 0.0, 0.0)))
DARK_BAR = ((0.0, (0.03, 0.0, 0.0)), (0.15, (0.08, 0.0, 0.01)),
            (0.45, (0.15, 0.01, 0.02)), (0.55, (0.14, 0.01, 0.02)),
            (0.85, (0.07, 0.0, 0.0)), (1.0, (0.03, 0.0, 0.0)))

SEPARATOR_END = (0.30, 0.0, 0.02)          # dark red at the top and bottom rows
SEPARATOR_STOPS = ((0.0, SEPARATOR_END), (0.22, (0.62, 0.02, 0.06)),
                   (0.36, (0.90, 0.22, 0.14)), (0.5, (1.0, 1.0, 0.6)))


def _font(ctx):
    hinted_font(ctx, FACE, FONT_PX)


def _layout(ctx, word):
    """Whole-pixel pen offsets of each letter and the inked width of the word."""
    pens, pen = [], 0
    for ch in word:
        pens.append(pen)
        pen += round(text_extents(ctx, ch).x_advance) + TRACKING
    first = text_extents(ctx, word[0])
    last = text_extents(ctx, word[-1])
    left = first.x_bearing
    right = pens[-1] + last.x_bearing + last.width
    return pens, left, right


def _bar(ctx, width, stops):
    grad = cairo.LinearGradient(0, 0, 0, BAR_HEIGHT)
    for t, colour in stops:
        grad.add_color_stop_rgb(t, *colour)
    ctx.rectangle(0, 0, width, BAR_HEIGHT)
    ctx.set_source(grad)
    ctx.fill()


def entry(word, width, right_separator, stops):
    surf, ctx = surface(width, BAR_HEIGHT)
    _bar(ctx, width, stops)
    _font(ctx)
    pens, left, right = _layout(ctx, word)
    # centred in the part that the user sees between the two separators
    inner_left, inner_right = 2, right_separator
    x0 = round((inner_left + inner_right - (right - left)) / 2 - left)
    assert x0 + left >= inner_left + 2 and x0 + right <= inner_right - 2, word
    for dx, dy, colour in ((1, 1, INK_SHADOW), (0, 0, INK)):
        ctx.set_source_rgb(*colour)
        for ch, pen in zip(word, pens):
            ctx.move_to(x0 + pen + dx, BASELINE + dy)
            show_text(ctx, ch)
    return to_image(surf)


def separator():
    surf, ctx = surface(2, BAR_HEIGHT)
    # symmetric about the middle row: pixel centres at 0.5 .. 32.5, middle 16.5
    grad = cairo.LinearGradient(0, 0.5, 0, BAR_HEIGHT - 0.5)
    for t, colour in SEPARATOR_STOPS:
        grad.add_color_stop_rgb(t, *colour)
    for t, colour in reversed(SEPARATOR_STOPS[:-1]):
        grad.add_color_stop_rgb(1.0 - t, *colour)
    ctx.rectangle(0, 0, 2, BAR_HEIGHT)
    ctx.set_source(grad)
    ctx.fill()
    return to_image(surf)


def render(out_dir):
    for name, word, width, sep in ENTRIES:
        for picture in (f"form2-{name}.gif", f"form2-{name}-dark.gif"):
            artlib.record_word_picture(picture, word, (width, BAR_HEIGHT))
        save_gif(entry(word, width, sep, NORMAL_BAR),
                 out_path(out_dir, f"form2-{name}.gif"), size=(width, BAR_HEIGHT))
        save_gif(entry(word, width, sep, DARK_BAR),
                 out_path(out_dir, f"form2-{name}-dark.gif"), size=(width, BAR_HEIGHT))
    save_gif(separator(), out_path(out_dir, "form2-separator.gif"), size=(2, BAR_HEIGHT))
