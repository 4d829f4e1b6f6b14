"""Multimedia screen: the two word buttons and the wallpaper preview sheet.

The sheet shows six of the show's desktop wallpapers as thumbnails. Each
wallpaper is drawn in its own full-size coordinates (800 x 600) at twice the
thumbnail size and then reduced, so the small pictures stay smooth.
"""
import math

import cairo
from PIL import Image, ImageChops

import artlib
import lettering
import people
from artlib import (out_path, px, rgb, rounded_rect, save_gif, save_jpeg, show_text, surface,
                    text_extents, to_image)
from logo import draw_logo, logo_width

SHEET_W, SHEET_H = 735, 392
THUMB_W, THUMB_H = 200, 150
PAD = 4                                  # red frame around each thumbnail
COLUMNS = (21, 264, 506)                 # left edges of the frames
ROWS = (19, 216)                         # top edges of the frames
SHEET = "form19-sheet.jpg"
CREDITS = artlib.picture_words(SHEET)
SIZES = CREDITS["sizes"]
ARROW_CORNER = (0, 376, 20, 392)         # the back arrow is drawn over this corner

DW, DH = 800, 600                        # a wallpaper's own coordinates
SUPER = 2

WHITE = (1, 1, 1)
PALE = rgb("#ffff99")
RED = rgb("#e0101e")
RED_MID = rgb("#b00012")
RED_DARK = rgb("#5a0000")


# ------------------------------------------------------------ word buttons

def word_buttons():
    return (lettering.word_image("JOKES", (44, 17), 16, x=0),
            lettering.word_image("WALLPAPERS", (80, 17), 16, x=0))


# ------------------------------------------------------------ small helpers

def _font(ctx, size, face="PT Sans", hinted=False):
    if hinted:
        opts = cairo.FontOptions()
        opts.set_hint_style(cairo.HINT_STYLE_FULL)
        opts.set_hint_metrics(cairo.HINT_METRICS_ON)
        ctx.set_font_options(opts)
    ctx.select_font_face(face, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)


def _text(ctx, s, x, y, size, colour, align="left", face="PT Sans", tracking=0.0,
          hinted=False, picture=None):
    """Draw s in bold with its baseline at y; returns the advance. Words that
    a picture shows to be read go on its record."""
    _font(ctx, size, face, hinted)
    width = sum(text_extents(ctx, ch).x_advance for ch in s) + tracking * (len(s) - 1)
    if align == "center":
        x -= width / 2
    elif align == "right":
        x -= width
    if picture:
        artlib.record_line(ctx, picture, s, x, y, width)
    ctx.set_source_rgb(*colour)
    pen = x
    if tracking:
        for ch in s:
            ctx.move_to(pen, y)
            show_text(ctx, ch)
            pen += text_extents(ctx, ch).x_advance + tracking
    else:
        ctx.move_to(x, y)
        show_text(ctx, s)
    return width


def _radial(cx, cy, r, stops):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    for t, c in stops:
        g.add_color_stop_rgba(t, *c) if len(c) == 4 else g.add_color_stop_rgb(t, *c)
    return g


def _linear(x0, y0, x1, y1, stops):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for t, c in stops:
        g.add_color_stop_rgba(t, *c) if len(c) == 4 else g.add_color_stop_rgb(t, *c)
    return g


def _paint(ctx, source):
    ctx.set_source(source)
    ctx.paint()


def _beam(ctx, x_top, x_bottom, top_w, bottom_w, alpha):
    """A spotlight cone from the top edge down to the floor."""
    ctx.new_path()
    ctx.move_to(x_top - top_w / 2, -10)
    ctx.line_to(x_top + top_w / 2, -10)
    ctx.line_to(x_bottom + bottom_w / 2, DH)
    ctx.line_to(x_bottom - bottom_w / 2, DH)
    ctx.close_path()
    ctx.set_source(_linear(0, 0, 0, DH, [(0, (1, 1, 0.85, alpha)), (1, (1, 1, 0.85, 0))]))
    ctx.fill()


def _curtain(ctx, top, bottom, folds, light, dark):
    """A stage curtain: vertical folds, lit in the middle of each fold."""
    width = DW / folds
    for i in range(folds):
        x = i * width
        g = _linear(x, 0, x + width, 0, [(0, dark), (0.45, light), (0.62, light), (1, dark)])
        ctx.rectangle(x - 0.5, top, width + 1, bottom - top)
        ctx.set_source(g)
        ctx.fill()
    # the light falls off towards the top and the floor
    ctx.rectangle(0, top, DW, bottom - top)
    ctx.set_source(_linear(0, top, 0, bottom, [(0, (0, 0, 0, 0.55)), (0.35, (0, 0, 0, 0.0)),
                                               (0.8, (0, 0, 0, 0.1)), (1, (0, 0, 0, 0.6))]))
    ctx.fill()


def _logo_centered(ctx, cx, baseline, cap, fill=WHITE, outline=(0.05, 0.0, 0.0), **kw):
    """The show's logo centred on cx."""
    width = logo_width(cap, kw.get("tracking", 0.06))
    return draw_logo(ctx, cx - width / 2, baseline, cap, fill=fill, outline=outline, **kw)


def _vignette(ctx, strength=0.75):
    ctx.set_source(_radial(DW / 2, DH / 2, DW * 0.72,
                           [(0.55, (0, 0, 0, 0)), (1, (0, 0, 0, strength))]))
    ctx.paint()


# ------------------------------------------------------------ performers

def _silhouette(ctx, cx, floor, height, colour, build=1.0):
    """A stand-up performer at a stand microphone as one bold silhouette,
    in profile facing left.

    floor is where the figure leaves the frame (its lower edge); height is the
    distance from there to the top of the head. Every part is filled with the
    same colour, so the parts merge into one clean shape.
    """
    u = height / 100.0
    top = floor - height

    def P(x, y):
        return cx + x * u, top + y * u

    def move(x, y):
        ctx.move_to(*P(x, y))

    def line(x, y):
        ctx.line_to(*P(x, y))

    def curve(x1, y1, x2, y2, x3, y3):
        ctx.curve_to(*P(x1, y1), *P(x2, y2), *P(x3, y3))

    def limb(points, widths):
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        for (a, b), w in zip(zip(points, points[1:]), widths):
            ctx.set_line_width(w * u)
            move(*a)
            line(*b)
            ctx.stroke()

    def blob(x, y, rx, ry, angle=0.0):
        ctx.save()
        ctx.translate(*P(x, y))
        ctx.rotate(angle)
        ctx.scale(rx * u, ry * u)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.fill()

    ctx.save()
    ctx.set_source_rgb(*colour)
    # skull, then the face in profile: brow, nose, lips, chin; the head is
    # drawn a little larger than life around the chin, as in a poster
    ctx.save()
    ctx.translate(*P(0.0, 21.0))
    ctx.scale(1.1, 1.1)
    ctx.translate(*(-v for v in P(0.0, 21.0)))
    blob(1.0, 10.5, 8.2, 9.6)
    move(-5.5, 5.0)
    curve(-7.4, 7.0, -7.6, 9.0, -7.8, 10.0)
    curve(-8.6, 11.2, -10.0, 12.6, -9.8, 13.4)
    curve(-9.4, 14.0, -8.2, 14.0, -7.7, 14.2)
    curve(-8.3, 14.9, -8.2, 15.6, -7.6, 16.0)
    curve(-8.0, 16.6, -7.9, 17.3, -7.4, 17.8)
    curve(-7.8, 19.4, -6.2, 20.6, -4.0, 20.8)
    curve(-1.0, 21.0, 2.0, 19.5, 4.0, 17.0)
    line(2.0, 6.0)
    ctx.close_path()
    ctx.fill()
    # hair: a quiff brushed up and back
    move(-6.2, 6.0)
    curve(-8.8, 2.5, -8.2, -2.8, -3.5, -2.8)
    curve(1.5, -2.9, 7.5, -0.5, 9.0, 6.0)
    curve(9.5, 9.0, 9.3, 12.0, 8.5, 14.0)
    line(2.0, 8.0)
    ctx.close_path()
    ctx.fill()
    ctx.restore()
    # neck, shoulders and a jacket that narrows to the waist and flares a little
    b = build
    move(-3.8, 17.0)
    line(-4.2, 24.5)
    curve(-9.0 * b, 25.5, -18.0 * b, 26.5, -21.0 * b, 30.0)
    curve(-23.5 * b, 33.0, -23.0 * b, 42.0, -21.0 * b, 52.0)
    curve(-19.0 * b, 62.0, -17.5 * b, 70.0, -18.5 * b, 80.0)
    curve(-19.5 * b, 88.0, -20.0 * b, 95.0, -20.0 * b, 101.0)
    line(20.0 * b, 101.0)
    curve(20.0 * b, 95.0, 19.5 * b, 88.0, 18.5 * b, 80.0)
    curve(17.5 * b, 70.0, 19.0 * b, 62.0, 21.0 * b, 52.0)
    curve(23.0 * b, 42.0, 23.5 * b, 33.0, 21.0 * b, 30.0)
    curve(18.0 * b, 26.5, 9.0 * b, 25.5, 5.5, 23.5)
    line(4.5, 16.0)
    ctx.close_path()
    ctx.fill()
    # near hand on the stand microphone in front of the mouth
    limb([(-17.5 * b, 34.0), (-24.0 * b, 50.0), (-15.5, 21.0)], [10.0 * b, 8.0 * b])
    blob(-14.5, 18.5, 3.6, 4.4, -0.3)
    ctx.set_line_width(1.8 * u)
    move(-15.5, 15.0)
    line(-31.0, 101.0)
    ctx.stroke()
    blob(-14.0, 14.0, 2.4, 3.6, 0.9)
    # far hand in the trouser pocket: the elbow leaves a gap by the body
    limb([(17.5 * b, 34.0), (25.5 * b, 53.0), (17.5 * b, 66.0)], [10.0 * b, 8.0 * b])
    ctx.restore()


def performer(ctx, cx, crown, floor, framing="waist", **look):
    """A performer whose framing cut (waist or knees) falls on floor."""
    return people.draw_person(ctx, cx, crown, floor - crown, framing=framing, **look)


def _duotone_lut(stops):
    """A 256-entry table per channel running through (t, colour) stops."""
    lut = [[], [], []]
    for i in range(256):
        t = i / 255.0
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t0 <= t <= t1:
                u = (t - t0) / (t1 - t0) if t1 > t0 else 0.0
                for ch in range(3):
                    lut[ch].append(round((c0[ch] + (c1[ch] - c0[ch]) * u) * 255))
                break
    return lut[0] + lut[1] + lut[2]


RED_DUOTONE = _duotone_lut([(0.0, (0.0, 0.0, 0.0)), (0.35, rgb("#5a0000")),
                            (0.7, RED), (1.0, rgb("#ffe0c8"))])


def duotone_layer(ctx, draw, lut=RED_DUOTONE):
    """Run draw on a layer like ctx's target and paint it back in red and black.

    The layer keeps its transparency, so only the drawn shapes change colour.
    """
    target = ctx.get_target()
    w, h = target.get_width(), target.get_height()
    surf, lctx = surface(w, h, factor=1)
    lctx.set_matrix(ctx.get_matrix())
    draw(lctx)
    layer = to_image(surf)
    alpha = layer.split()[3]
    tone = layer.convert("L").convert("RGB").point(lut)
    r, g, b = tone.split()
    # back to cairo's premultiplied BGRA
    r, g, b = (ImageChops.multiply(c, alpha) for c in (r, g, b))
    data = bytearray(Image.merge("RGBA", (b, g, r, alpha)).tobytes())
    src = cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, w, h, w * 4)
    ctx.save()
    ctx.identity_matrix()
    ctx.set_source_surface(src, 0, 0)
    ctx.paint()
    ctx.restore()


# ------------------------------------------------------------ the six wallpapers

def wp_logo(ctx):
    """The logo under three spotlights on a red stage."""
    _paint(ctx, _radial(DW / 2, DH * 0.42, DW * 0.7,
                        [(0, rgb("#d0101c")), (0.45, rgb("#8a0010")), (1, rgb("#200000"))]))
    # faint rings spreading from the microphone
    ctx.set_line_width(10)
    for i, r in enumerate(range(90, 700, 55)):
        ctx.arc(DW / 2, DH * 0.5, r, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 0.85, 0.85, 0.05 if i % 2 else 0.08)
        ctx.stroke()
    for xt, xb, tw, bw in ((120, 250, 30, 260), (400, 400, 34, 300), (680, 550, 30, 260)):
        _beam(ctx, xt, xb, tw, bw, 0.16)
    # the stage edge
    ctx.save()
    ctx.translate(DW / 2, DH + 60)
    ctx.scale(1.0, 0.22)
    ctx.arc(0, 0, 520, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(_linear(0, DH - 60, 0, DH, [(0, rgb("#2a0000")), (1, rgb("#000000"))]))
    ctx.fill()
    ctx.save()
    ctx.translate(DW / 2, DH + 60)
    ctx.scale(1.0, 0.22)
    ctx.arc(0, 0, 520, math.pi * 1.1, math.pi * 1.9)
    ctx.restore()
    ctx.set_source_rgba(1, 0.5, 0.4, 0.35)
    ctx.set_line_width(3)
    ctx.stroke()
    _logo_centered(ctx, DW / 2, 330, 96)
    _text(ctx, "ЮМОР  БЕЗ  АНТРАКТА", DW / 2, 420, 34, PALE, align="center", tracking=6)
    _vignette(ctx, 0.55)


def wp_troupe(ctx):
    """Three performers before the red curtain, the logo over their heads."""
    _curtain(ctx, 0, DH, 11, rgb("#c8101c"), rgb("#4a0000"))
    # the pelmet
    ctx.rectangle(0, 0, DW, 70)
    ctx.set_source(_linear(0, 0, 0, 70, [(0, rgb("#300000")), (1, rgb("#7a0008"))]))
    ctx.fill()
    ctx.set_source(_linear(0, 66, 0, 74, [(0, rgb("#ffe08a")), (1, rgb("#8a5a10"))]))
    ctx.rectangle(0, 66, DW, 8)
    ctx.fill()
    _beam(ctx, DW / 2, DW / 2, 80, 760, 0.18)
    _logo_centered(ctx, DW / 2, 160, 58)
    # the middle one steps forward, so he is drawn last and a little larger
    performer(ctx, 165, 232, DH + 10, build="broad", top="suit", arms="crossed",
              hair="side_part", hair_color="black", expression="smirk", turn=0.25)
    performer(ctx, 628, 236, DH + 10, build="slim", top="sweater", shirt="#1c1c22",
              glasses="rect", hair="short", hair_color="brown", arm_r="point_up",
              expression="talk", turn=-0.25)
    performer(ctx, 402, 212, DH + 20, build="medium", top="striped", hair="curly",
              hair_color="dark", arm_l="mic", arm_r="gesture", expression="grin")
    ctx.rectangle(0, DH - 40, DW, 40)
    ctx.set_source(_linear(0, DH - 40, 0, DH, [(0, (0, 0, 0, 0)), (1, (0, 0, 0, 0.6))]))
    ctx.fill()


def wp_poster(ctx):
    """A film-poster parody: tagline, hero, big title and the billing block."""
    _paint(ctx, _linear(0, 0, 0, DH, [(0, rgb("#000000")), (0.55, rgb("#3a0000")),
                                      (1, rgb("#000000"))]))
    # a hard red glow behind the hero
    ctx.set_source(_radial(250, 300, 300, [(0, (0.88, 0.06, 0.12, 0.9)),
                                                (0.6, (0.5, 0.0, 0.05, 0.4)),
                                                (1, (0, 0, 0, 0))]))
    ctx.paint()
    duotone_layer(ctx, lambda c: performer(
        c, 245, 96, 600, build="broad", top="jacket", jacket="#222228", shirt="#dcdcdc",
        hair="crop", hair_color="black", beard="stubble", expression="smirk",
        arm_l="mic", arm_r="hip", turn=0.2))
    ctx.rectangle(0, 440, DW, 80)
    ctx.set_source(_linear(0, 440, 0, 520, [(0, (0, 0, 0, 0)), (1, (0, 0, 0, 1))]))
    ctx.fill()
    _text(ctx, "ОН ПРИШЁЛ НЕ ОДИН. ОН ПРИШЁЛ С МИКРОФОНОМ", DW / 2, 46, 24, rgb("#d8d8d8"),
          align="center", tracking=2)
    # the title
    ctx.save()
    for dy, colour in ((6, RED_DARK), (0, PALE)):
        _text(ctx, "ОПАСНО", 590 + 4, 230 + dy, 96, colour, align="center", face="PT Sans Narrow")
        _text(ctx, "СМЕШНО", 590 + 4, 320 + dy, 96, colour, align="center", face="PT Sans Narrow")
    ctx.restore()
    ctx.rectangle(440, 346, 300, 4)
    ctx.set_source_rgb(*RED)
    ctx.fill()
    _text(ctx, "СКОРО НА ВСЕХ ЭКРАНАХ", 590, 390, 26, WHITE, align="center", tracking=3)
    # billing block
    ctx.rectangle(0, 520, DW, 80)
    ctx.set_source_rgb(0, 0, 0)
    ctx.fill()
    credits = [
        "VOSTREL ПРЕДСТАВЛЯЕТ · ФИЛЬМ ПРО ЛЮДЕЙ С МИКРОФОНАМИ · В РОЛЯХ: ВСЕ РЕЗИДЕНТЫ",
        "РЕЖИССЁР ЗАЛА · ОСВЕТИТЕЛЬ СМЕХА · ЗВУКООПЕРАТОР АПЛОДИСМЕНТОВ · КОСТЮМЫ ИЗ ГАРДЕРОБА",
        "МУЗЫКА ИЗ ПЕРЕРЫВА · ОПЕРАТОР-ПОСТАНОВЩИК · ПРОДЮСЕР · ХУДОЖНИК ПО СВЕТУ · МОНТАЖ",
    ]
    # condensed letters need word spaces wider than the font's own to stay
    # apart at thumbnail size
    _font(ctx, 13, "PT Sans Narrow", False)
    gap = 7
    for i, line in enumerate(credits):
        words = line.split(" ")
        widths = [sum(text_extents(ctx, ch).x_advance for ch in w) for w in words]
        pen = 330 - (sum(widths) + gap * (len(words) - 1)) / 2
        for word, width in zip(words, widths):
            _text(ctx, word, pen, 548 + i * 17, 13, rgb("#9a9a9a"), face="PT Sans Narrow")
            pen += width + gap
    draw_logo(ctx, 640, 580, 24, fill=WHITE, outline=(0, 0, 0))


def wp_red_circle(ctx):
    """Almost all black: one red circle and a performer's shadow inside it."""
    _paint(ctx, _radial(DW / 2, DH * 0.45, DW * 0.65,
                        [(0, rgb("#120404")), (1, rgb("#000000"))]))
    cx, cy, r = DW / 2, 270, 175
    ctx.set_source(_radial(cx, cy, r * 1.5, [(0.6, (0.9, 0.05, 0.1, 0.35)),
                                                  (1, (0.9, 0.05, 0.1, 0.0))]))
    ctx.paint()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(_radial(cx - 40, cy - 50, r * 1.2,
                           [(0, rgb("#ff3030")), (0.55, RED), (1, rgb("#8a0010"))]))
    ctx.fill()
    ctx.save()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.clip()
    _silhouette(ctx, cx + 20, cy + r + 2, 300, (0.02, 0, 0))
    ctx.restore()
    draw_logo(ctx, DW - 190, DH - 40, 24, fill=rgb("#5a1010"), outline=(0, 0, 0))


def wp_portrait(ctx):
    """One performer close up with a hand microphone, halftone dots behind."""
    _paint(ctx, _linear(0, 0, DW, DH, [(0, rgb("#e0101e")), (0.5, rgb("#9a0010")),
                                       (1, rgb("#2a0000"))]))
    # the black diagonal panel on the right
    ctx.move_to(470, 0)
    ctx.line_to(DW, 0)
    ctx.line_to(DW, DH)
    ctx.line_to(330, DH)
    ctx.close_path()
    ctx.set_source(_linear(330, 0, DW, 0, [(0, rgb("#000000")), (1, rgb("#1a0000"))]))
    ctx.fill()
    # halftone dots fading to the left
    for row in range(0, 26):
        for col in range(0, 22):
            x = col * 24 + (12 if row % 2 else 0)
            y = row * 24
            k = max(0.0, 1.0 - x / 430.0)
            if k <= 0:
                continue
            ctx.arc(x, y, 7.5 * k, 0, 2 * math.pi)
            ctx.set_source_rgba(0.3, 0, 0, 0.55)
            ctx.fill()
    performer(ctx, 545, 120, DH + 30, build="medium", top="suit_open", jacket="#141418",
              shirt="#f2f2f0", hair="quiff", hair_color="dark", expression="grin", arm_l="mic",
              arm_r="gesture", turn=-0.2)
    draw_logo(ctx, 36, 110, 50, fill=WHITE, outline=(0.1, 0, 0))
    _text(ctx, "ГОВОРИТ И ПОКАЗЫВАЕТ", 38, 170, 26, PALE, tracking=2)


def wp_duo(ctx):
    """Two performers on a black ground with red rays, the logo in red above."""
    _paint(ctx, _radial(DW / 2, DH, DW * 0.8,
                        [(0, rgb("#3a0000")), (1, rgb("#000000"))]))
    ox, oy = DW / 2, DH + 40
    rays = 24
    for i in range(rays):
        if i % 2:
            continue
        a0 = math.pi + i * math.pi / rays
        a1 = a0 + math.pi / rays
        ctx.move_to(ox, oy)
        ctx.arc(ox, oy, 1100, a0, a1)
        ctx.close_path()
        ctx.set_source(_radial(ox, oy, 800, [(0, (0.88, 0.06, 0.12, 0.85)),
                                                  (1, (0.35, 0, 0.02, 0.4))]))
        ctx.fill()
    _vignette(ctx, 0.6)
    _logo_centered(ctx, DW / 2, 120, 62, fill=RED, outline=WHITE, outline_width=5)
    performer(ctx, 270, 215, DH + 10, build="heavy", top="sports",
              pattern_colors=["#1a1a1e", "#f4f4f2", "#d3142a"], hair="receding",
              hair_color="brown", beard="beard", arms="fists_up", expression="shout")
    performer(ctx, 545, 225, DH + 10, build="slim", top="tshirt", shirt="#1e1e24",
              band="#e0101e", hair="long", hair_color="chestnut", arm_l="mic",
              arm_r="hip", expression="smile", turn=-0.2)


# in the order of their authors on the sheet
WALLPAPERS = [wp_logo, wp_troupe, wp_poster, wp_red_circle, wp_portrait, wp_duo]


def thumbnail(draw):
    surf, ctx = surface(THUMB_W * SUPER, THUMB_H * SUPER)
    ctx.scale(THUMB_W * SUPER / DW, THUMB_H * SUPER / DH)
    draw(ctx)
    return to_image(surf).convert("RGB").resize(px((THUMB_W, THUMB_H)), Image.LANCZOS)


# ------------------------------------------------------------ the sheet

def _frame(ctx, x, y):
    """A red rounded frame whose inside is exactly the thumbnail's place."""
    w, h = THUMB_W + 2 * PAD, THUMB_H + 2 * PAD
    rounded_rect(ctx, x, y, w, h, 9)
    ctx.set_source(_linear(0, y, 0, y + h, [(0, RED), (0.5, RED_MID), (1, rgb("#7a0010"))]))
    ctx.fill()
    # a thin light rim along the top makes it a little rounded
    rounded_rect(ctx, x + 0.5, y + 0.5, w - 1, h - 1, 8.5)
    ctx.set_source(_linear(0, y, 0, y + h, [(0, (1, 0.6, 0.6, 0.7)), (0.3, (1, 0.5, 0.5, 0.0))]))
    ctx.set_line_width(1)
    ctx.stroke()
    rounded_rect(ctx, x + PAD - 1, y + PAD - 1, THUMB_W + 2, THUMB_H + 2, 4)
    ctx.set_source_rgb(0.16, 0, 0)
    ctx.fill()


def sheet():
    surf, ctx = surface(SHEET_W, SHEET_H)
    ctx.set_source_rgb(0, 0, 0)
    ctx.paint()
    thumbs = []
    for i, (author, draw) in enumerate(zip(CREDITS["authors"], WALLPAPERS, strict=True)):
        x = COLUMNS[i % 3]
        y = ROWS[i // 3]
        cx = x + PAD + THUMB_W / 2
        _frame(ctx, x, y)
        _text(ctx, "Автор: " + author, cx, y - 5, 12, WHITE, align="center", hinted=True, picture=SHEET)
        # the three sizes spread evenly under the thumbnail
        base = y + THUMB_H + 2 * PAD + 13
        _font(ctx, 11, hinted=True)
        widths = [text_extents(ctx, t).x_advance for t in SIZES]
        inner = THUMB_W - 16
        gap = (inner - sum(widths)) / 2
        pen = x + PAD + 8
        for label, width in zip(SIZES, widths):
            _text(ctx, label, round(pen), base, 11, PALE, hinted=True, picture=SHEET)
            pen += width + gap
        thumbs.append(((x + PAD, y + PAD), thumbnail(draw)))
    img = to_image(surf).convert("RGB")
    # thumbnails go in with rounded corners matching the frame's inside
    mask_surf, mctx = surface(THUMB_W, THUMB_H)
    rounded_rect(mctx, 0, 0, THUMB_W, THUMB_H, 4)
    mctx.set_source_rgb(1, 1, 1)
    mctx.fill()
    mask = to_image(mask_surf).split()[3]
    for pos, thumb in thumbs:
        img.paste(thumb, px(pos), mask)
    if img.crop(px(ARROW_CORNER)).getextrema() != ((0, 0),) * 3:
        raise ValueError("the back arrow's corner of the sheet must stay plain black")
    return img


def render(out_dir):
    jokes, wallpapers = word_buttons()
    artlib.record_word_picture("form19-jokes.gif", "JOKES", (44, 17))
    artlib.record_word_picture("form19-wallpapers.gif", "WALLPAPERS", (80, 17))
    save_gif(jokes, out_path(out_dir, "form19-jokes.gif"), size=(44, 17), transparent=True)
    save_gif(wallpapers, out_path(out_dir, "form19-wallpapers.gif"), size=(80, 17),
             transparent=True)
    save_jpeg(sheet(), out_path(out_dir, SHEET), size=(SHEET_W, SHEET_H))
