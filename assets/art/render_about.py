"""The about screen's collage: form20-collage.jpg, 655 x 491.

The program lays three texts over this picture, so some places stay calm:
the show's address goes over the woman's shoulders at (264,168); the
comments line goes into the white strip (0..305, 368..401) right under our
e-mail address; "E X I T" and its frame go onto the grey band at
(530..655, 410..445); the back arrow sits at the woman's waist (432,344).
"""


import cairo

import artlib
import channel
import collage
import logo
from artlib import rgb

W, H = 655, 491

PICTURE = "form20-collage.jpg"
TEXTS = artlib.picture_words(PICTURE)

INK = rgb("#1d1b22")
BLUE_TEXT = rgb("#1537b8")
LEFT = 16            # left margin of the text column
COLUMN = 305         # the text column is centred on the comments line's box

# the band that carries the resident's name and "E X I T"
BAND_TOP, BAND_BOTTOM = 410, 465


# ------------------------------------------------------------------ lettering

def set_font(ctx, size, face="PT Sans", bold=False, italic=False):
    ctx.select_font_face(face, cairo.FONT_SLANT_ITALIC if italic else cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    opts = cairo.FontOptions()
    # small text keeps whole-pixel advances so its letters sit evenly
    opts.set_hint_metrics(cairo.HINT_METRICS_ON if size < 16 else cairo.HINT_METRICS_OFF)
    opts.set_hint_style(cairo.HINT_STYLE_SLIGHT)
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    ctx.set_font_options(opts)


def advance(ctx, text):
    return artlib.text_extents(ctx, text).x_advance


def show(ctx, text, x, baseline, colour, align="left", tracking=0.0, record=True):
    """One line of text; align is left, centre or right of x. Unless told
    otherwise, it goes on the record as a line of its own."""
    width = advance(ctx, text) + tracking * (len(text) - 1)
    if align == "centre":
        x -= width / 2
    elif align == "right":
        x -= width
    if record:
        artlib.record_line(ctx, PICTURE, text, x, baseline, width)
    ctx.set_source_rgb(*colour)
    if not tracking:
        ctx.move_to(x, baseline)
        artlib.show_text(ctx, text)
    else:
        for ch in text:
            ctx.move_to(x, baseline)
            artlib.show_text(ctx, ch)
            x += advance(ctx, ch) + tracking
    return width


def wrap(ctx, text, width):
    lines, line = [], []
    for word in text.split(" "):  # a no-break space joins its two words
        trial = " ".join(line + [word])
        if line and advance(ctx, trial) > width:
            lines.append(line)
            line = [word]
        else:
            line.append(word)
    lines.append(line)
    return lines


def paragraph(ctx, text, x, top, width, leading, colour, justify=False):
    """A paragraph, ragged right or justified (the last line is never
    stretched). Returns the baseline of its last line."""
    ctx.set_source_rgb(*colour)
    lines = wrap(ctx, text, width)
    space = advance(ctx, " ")
    y = top
    for i, words in enumerate(lines):
        widths = [advance(ctx, w) for w in words]
        gap = space
        if justify and i < len(lines) - 1 and len(words) > 1:
            gap = (width - sum(widths)) / (len(words) - 1)
        pen = x
        for w, wd in zip(words, widths):
            ctx.move_to(pen, y)
            artlib.show_text(ctx, w)
            pen += wd + gap
        artlib.record_line(ctx, PICTURE, " ".join(words), x, y, pen - gap - x)
        y += leading
    return y - leading


# ------------------------------------------------------------------ pieces

def title_block(ctx):
    """The show's logo, the program's title and the studio's name."""
    cap = 36
    width = logo.draw_logo(ctx, LEFT + 2, 54, cap, fill=rgb("#d8101c"),
                           outline=rgb("#5a0000"), outline_width=1.3, tracking=0.05)
    # the program's title in script
    set_font(ctx, 46, "Lobster Two", bold=True, italic=True)
    show(ctx, TEXTS["title"], LEFT + 1, 122, rgb("#2a0f12"))
    # the studio
    set_font(ctx, 25, "PT Sans", bold=True)
    show(ctx, TEXTS["studio"], LEFT, 158, INK, tracking=1.6)
    return width


def text_block(ctx):
    """The studio's web address, the paragraph and the e-mail lines."""
    set_font(ctx, 17, "PT Sans", bold=True)
    show(ctx, TEXTS["studio_web"], LEFT, 193, BLUE_TEXT)
    set_font(ctx, 11.2, "PT Sans")
    bottom = paragraph(ctx, TEXTS["paragraph"], LEFT, 220, COLUMN - 2 * LEFT + 8, 14.2, INK)
    # the offer and the e-mail, centred like the comments line below them
    set_font(ctx, 11.2, "PT Sans")
    show(ctx, TEXTS["offer"], COLUMN / 2, 345, INK, align="centre")
    set_font(ctx, 12.5, "PT Sans", bold=True)
    show(ctx, TEXTS["studio_mail"], COLUMN / 2, 362, INK, align="centre")
    return bottom


def channel_logo(ctx):
    """The channel's lockup (as on the TV-show page), filling the room
    between the photo and the page's edge."""
    left, baseline, k = 462, 359, 0.8
    channel.draw_lockup(ctx, left, baseline, k, W - 6 - 6)


def band(ctx):
    """The light grey band across the bottom, with the resident's name."""
    grad = cairo.LinearGradient(0, BAND_TOP, 0, BAND_BOTTOM)
    grad.add_color_stop_rgb(0, *rgb("#eeeeee"))
    grad.add_color_stop_rgb(1, *rgb("#e2e2e2"))
    ctx.rectangle(0, BAND_TOP, W, BAND_BOTTOM - BAND_TOP)
    ctx.set_source(grad)
    ctx.fill()
    for y, colour in ((BAND_TOP, "#cfcfcf"), (BAND_BOTTOM - 1, "#d2d2d2")):
        ctx.rectangle(0, y, W, 1)
        ctx.set_source_rgb(*rgb(colour))
        ctx.fill()
    # the name: grey capitals with a darker outline and a light edge below
    set_font(ctx, 44, "PT Sans Narrow", bold=True)
    x, base = LEFT - 2, 455
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for dx, dy, colour, width in ((1.2, 1.4, "#ffffff", 0), (0, 0, None, 1.6)):
        ctx.new_path()
        ctx.move_to(x + dx, base + dy)
        tracking = 2.5
        pen = x + dx
        for ch in TEXTS["model"]:
            ctx.move_to(pen, base + dy)
            artlib.text_path(ctx, ch)
            pen += advance(ctx, ch) + tracking
        if colour:
            ctx.set_source_rgb(*rgb(colour))
            ctx.fill()
        else:
            grad = cairo.LinearGradient(0, base - 32, 0, base)
            grad.add_color_stop_rgb(0, *rgb("#c9c9c9"))
            grad.add_color_stop_rgb(1, *rgb("#a7a7a7"))
            ctx.set_source(grad)
            ctx.fill_preserve()
            ctx.set_source_rgb(*rgb("#707070"))
            ctx.set_line_width(width)
            ctx.stroke()
    artlib.record_line(ctx, PICTURE, TEXTS["model"], x, base, pen - tracking - x)
    return pen


def credits(ctx):
    size = 10.5
    set_font(ctx, size, "PT Sans")
    x, base = LEFT, 482
    sep = "  •  "
    for i, (role, name) in enumerate(TEXTS["credits"]):
        if i:
            x += show(ctx, sep, x, base, rgb("#7c8fd0"), record=False)
        start = x
        set_font(ctx, size, "PT Sans")
        x += show(ctx, role + ": ", x, base, BLUE_TEXT, record=False)
        set_font(ctx, size, "PT Sans", bold=True)
        x += show(ctx, name, x, base, BLUE_TEXT, record=False)
        artlib.record_line(ctx, PICTURE, f"{role}: {name}", start, base, x - start)
        set_font(ctx, size, "PT Sans")
    return x


def signature(ctx):
    """The designer's signature and the year, in coloured script."""
    set_font(ctx, 24, "Z003", italic=True)
    w = advance(ctx, TEXTS["signature"])
    x, base = W - 10 - w, 463
    artlib.record_line(ctx, PICTURE, TEXTS["signature"], x, base, w)
    ctx.new_path()
    ctx.move_to(x, base)
    artlib.text_path(ctx, TEXTS["signature"])
    grad = cairo.LinearGradient(x, 0, x + w, 0)
    grad.add_color_stop_rgb(0, *rgb("#d8101c"))
    grad.add_color_stop_rgb(0.55, *rgb("#e0127a"))
    grad.add_color_stop_rgb(1, *rgb("#7a2bd0"))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_line_width(0.5)
    ctx.stroke()
    # a quick flourish under it
    ctx.set_line_width(1.4)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(x + 4, base + 6)
    ctx.curve_to(x + 40, base + 2, x + 80, base + 9, x + w + 2, base + 1)
    ctx.set_source(grad)
    ctx.stroke()
    return x + w


# ------------------------------------------------------------------ picture

def artwork():
    """The white page with the portrait and the woman, rendered from SVG."""
    pdefs, pbody = collage.portrait_svg()
    wdefs, wbody = collage.woman_svg()
    glow = """
  <radialGradient id="gWarm" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#fff2a6"/><stop offset="0.55" stop-color="#fff7cc"/>
    <stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>"""
    backdrop = '<ellipse cx="410" cy="205" rx="150" ry="150" fill="url(#gWarm)"/>'
    svg = collage.svg_document(W, H, glow + pdefs + wdefs, backdrop + pbody + wbody)
    return artlib.svg_to_image(svg, W, H)


def collage_image():
    surf = collage.image_to_surface(artwork())
    ctx = artlib.context(surf)
    title_block(ctx)
    text_block(ctx)
    channel_logo(ctx)
    band(ctx)
    credits(ctx)
    signature(ctx)
    return artlib.to_image(surf).convert("RGB")


def render(out_dir):
    img = collage_image()
    artlib.save_jpeg(img, artlib.out_path(out_dir, PICTURE), size=(W, H))
