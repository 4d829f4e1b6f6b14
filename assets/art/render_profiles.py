"""The twelve designed profile pages, form5-page.jpg .. form16-page.jpg.

Every page is the same template filled from the residents table: a black page
in a dark-red rounded frame, the "RESIDENTS" heading, the resident's name in
light yellow, the comic biography in white, the resident's photograph down
the right side and the red "ВСЕ РЕЗИДЕНТЫ" button at the bottom left, exactly
where the screen puts its invisible hotspot.

The heading and the button are the decoded pictures of the Form4 pieces, not
drawn again, so all thirteen profiles show the same lettering.
"""
import io
import json
import math
import os
import re

import cairo
from PIL import Image

import artlib
import backdrop
import people
from artlib import (font_extents, out_path, rgb, rounded_rect, save_gif, save_jpeg, scale,
                    show_text, surface, text_extents, to_image)
import render_form4_parts as parts
from logo import draw_logo, draw_mic, logo_width

HERE = os.path.dirname(os.path.abspath(__file__))
RESIDENTS = os.path.join(HERE, "..", "texts", "residents.json")

PAGES_TABLE = os.path.join(HERE, "..", "..", "src", "screens", "pages.h")
TWIPS_PER_PIXEL = 15
# Form5's picture is one pixel wider than its window: everything is laid out
# for the window's width, so the last column is plain black and cut off.
WIDER = {5: 1}


def load_pages():
    """form -> (window size, top-left corner of the hotspot over the button),
    in pixels, read from the screens' own table of the designed pages."""
    row = re.compile(r'\{Form(\d+), "Form\d+", (\d+), (\d+), [\w:]+, "form\d+-page\.jpg", \{(\d+), (\d+), \d+, \d+\}\}')
    with open(PAGES_TABLE, encoding="utf-8") as f:
        rows = row.findall(f.read())
    if len(rows) != 12:
        raise SystemExit(f"{PAGES_TABLE}: {len(rows)} designed pages found, not 12")
    pages = {}
    for form, *twips in rows:
        if any(int(t) % TWIPS_PER_PIXEL for t in twips):
            raise SystemExit(f"{PAGES_TABLE}: Form{form} is not in whole pixels")
        w, h, bx, by = (int(t) // TWIPS_PER_PIXEL for t in twips)
        pages[int(form)] = ((w, h), (bx, by))
    return pages


PAGES = load_pages()


def picture_size(form):
    (w, h), _ = PAGES[form]
    return w + WIDER.get(form, 0), h

NAME_YELLOW = (255, 255, 128)
FRAME_RED = rgb("#8a0c0c")
FRAME_INSET = 4          # frame line centre, pixels in from each edge
PHOTO_WIDTH = 200
PHOTO_GAP = 4            # between the frame line and the photograph
LEFT = 18                # left edge of the heading, name and biography
HEADING_TOP = 16


def load_residents():
    with open(RESIDENTS, encoding="utf-8") as f:
        return {r["form"]: r for r in json.load(f)}


def decoded_gif(img, **save_args):
    """The picture as the program will see it: encoded as GIF, decoded again."""
    buf = io.BytesIO()
    save_gif(img, buf, **save_args)
    buf.seek(0)
    return Image.open(buf).convert("RGBA")


def _text_options(ctx):
    opts = cairo.FontOptions()
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    opts.set_hint_style(cairo.HINT_STYLE_SLIGHT)
    opts.set_hint_metrics(cairo.HINT_METRICS_ON)
    ctx.set_font_options(opts)


def _font(ctx, size, bold=False):
    ctx.select_font_face("PT Sans", cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)


def wrap(ctx, text, width):
    """Greedy word wrap with the current font; a lone long word stays whole."""
    lines, cur = [], ""
    for word in text.split(" "):  # a no-break space joins its two words
        trial = word if not cur else cur + " " + word
        if cur and text_extents(ctx, trial).x_advance > width:
            lines.append(cur)
            cur = word
        else:
            cur = trial
    lines.append(cur)
    return lines


# the residents' photographs: the look of each (see people) and how it is
# framed (backdrop, zoom, cx: the figure's centre line as a fraction)
PROFILES = {
    5: dict(backdrop="dark", top="camo", hat="cap", cap_pattern="camo", arms="paper", stand_mic=True,
            hair="crop", hair_color="brown", expression="talk", beard="stubble", build="medium",
            skin="medium", jaw="square", nose="big", eye_shape="narrow", face_w=1.05, brows="frown"),
    6: dict(backdrop="stage", top="suit_open", jacket="#1d1e24", stand_mic=True, arm_r="stand", arm_l="pocket",
            hair="side_part", hair_color="dark", expression="neutral", beard="stubble", build="broad",
            jaw="square", face_w=1.06, nose="big", eye_color="#3c5a70", collar="spread", cx=0.47,
            brows="thick"),
    7: dict(backdrop="red_logo", top="striped", arm_r="ear", arm_l="pocket", hair="short", hair_color="brown",
            expression="grin", build="medium", turn=0.3, eye_shape="round", nose="round", ears=1.25,
            face_w=1.02),
    8: dict(backdrop="dark_red", top="sports", arms="fists_up", zoom=0.85, hair="crop", hair_color="black",
            expression="shout", build="broad", skin="tan", jaw="square", face_w=1.08, brows="frown",
            eye_color="#2a1a12"),
    9: dict(backdrop="red", top="shirt", shirt="#26252b", hair="long", hair_color="chestnut", arm_r="point_up",
            arm_l="mic", expression="talk", beard="beard", build="slim", jaw="narrow", nose="big",
            face_w=0.96),
    10: dict(backdrop="red", top="shirt", shirt="#1f2024", sunglasses=True, arm_l="umbrella", cx=0.6, zoom=0.84,
             hair="side_part", hair_color="black", expression="smile", build="medium", jaw="square",
             skin="fair"),
    11: dict(backdrop="red_logo", top="sweater", shirt="#18181c", hat="hat", hat_color="#2c2a2e", glasses="round",
             arms="stretch", zoom=0.9, cx=0.28, turn=0.5, hair="short", hair_color="dark", expression="grin",
             build="slim", face_w=0.94, nose="big", jaw="narrow", lines=True),
    12: dict(backdrop="red_logo", top="jacket", jacket="#6b4226", shirt="#2a2a30", scarf="#c9b27a",
             arm_r="gesture", arm_l="present", cx=0.46, hair="receding", hair_color="#6e6660", expression="talk", beard="beard",
             build="heavy", face_w=1.08, jaw="round", nose="round", lines=True, eye_shape="narrow"),
    13: dict(backdrop="dark", top="embroidered", shirt="#f6f4ee", arm_l="mic", arm_r="pocket", expression="shout",
             hair="short", hair_color="blond", build="broad", tilt=-4, jaw="square", beard="moustache",
             lines=True, skin="fair", eye_color="#4a6a8a"),
    14: dict(backdrop="curtain", top="patterned", shirt="#f6f4ee", arm_l="shake", arm_r="hip", expression="grin",
             cx=0.64, hair="curly", hair_color="dark", build="medium", turn=0.25,
             skin="medium", nose="round", face_w=1.02),
    15: dict(backdrop="dark_red", top="shirt_open", shirt="#3b5e8c", arms="guitar", stand_mic=True, cx=0.44,
             hair="side_part", hair_color="brown", expression="smile", beard="stubble", build="medium",
             eye_shape="narrow", lines=True, jaw="normal"),
    16: dict(backdrop="red_logo", top="tshirt", shirt="#222226", band="#f2d21a", arm_l="sheet", arm_r="stand", stand_mic=True,
             hair="crop", hair_color="dark", expression="talk", build="broad", beard="moustache",
             jaw="round", face_w=1.06, ears=1.15),
}


def profile_portrait(form, width, height):
    """The photograph on the profile page of form (5..16), a Pillow RGB image.

    Works for any size around 200 x 270..415: the figure is framed from a
    little above the head down to the waist, never wider than the picture
    allows, and the logo (where the backdrop has one) sits above the head.
    """
    look = dict(PROFILES[form])
    kind = look.pop("backdrop")
    zoom = look.pop("zoom", 1.0)
    cx = look.pop("cx", 0.5)
    surf, ctx = artlib.surface(width, height)
    logo_at = None
    bg = kind
    top = 0.1
    if kind == "red_logo":
        bg = "red"
        cap = width * 0.125
        lw = logo_width(cap)
        logo_at = ((width - lw) / 2, height * 0.015 + cap + 3, cap)
        top = (height * 0.015 + cap * 1.4 + 8) / height
    backdrop.draw_backdrop(ctx, width, height, bg, logo_at=logo_at)
    # the head keeps a sensible size in tall, narrow frames: the waist then
    # lies below the bottom edge
    unit = min(height * (1 - top) / people.FRAMINGS["waist"], width * 0.4) * zoom
    people.draw_person(ctx, width * cx, height * top, unit * people.FRAMINGS["waist"], **look)
    return artlib.to_image(surf).convert("RGB")


def picture_name(form):
    return f"form{form}-page.jpg"


def page(form, resident, heading, button):
    """One profile page as a Pillow RGB image."""
    (vw, _), (bx, by) = PAGES[form]
    picture = picture_name(form)
    w, h = picture_size(form)
    surf, ctx = surface(w, h)
    ctx.set_source_rgb(0, 0, 0)
    ctx.paint()

    # photograph: right side, between the frame lines
    px = vw - FRAME_INSET - 1 - PHOTO_GAP - PHOTO_WIDTH
    py = FRAME_INSET + 1 + PHOTO_GAP
    ph = h - 2 * py
    text_right = px - 18

    # a faint red glow in the upper left, so the page is not flat black
    glow = cairo.RadialGradient(LEFT + 40, HEADING_TOP + 10, 10, LEFT + 40, HEADING_TOP + 10, 260)
    glow.add_color_stop_rgba(0, 0.35, 0.0, 0.02, 0.55)
    glow.add_color_stop_rgba(1, 0.35, 0.0, 0.02, 0.0)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(glow)
    ctx.fill()

    # a large ring microphone, barely there, behind the lower text column
    mr = 66
    mcx, mcy = px - 30 - mr, h - 52 - mr
    ctx.save()
    ctx.rectangle(0, 0, px - 6, h)
    ctx.clip()
    shade = cairo.LinearGradient(0, mcy - mr, 0, mcy + mr * 1.6)
    shade.add_color_stop_rgba(0, 0.42, 0.0, 0.03, 0.42)
    shade.add_color_stop_rgba(1, 0.42, 0.0, 0.03, 0.05)
    ctx.set_source(shade)
    draw_mic(ctx, mcx, mcy, mr, mr * 0.3, holder_width=mr * 0.08)
    ctx.set_line_width(mr * 0.08)
    ctx.move_to(mcx, mcy + mr * 1.2)
    ctx.line_to(mcx, by - 10)
    ctx.stroke()
    ctx.restore()

    # frame
    rounded_rect(ctx, FRAME_INSET, FRAME_INSET, vw - 2 * FRAME_INSET, h - 2 * FRAME_INSET, 9)
    ctx.set_line_width(2)
    ctx.set_source_rgb(*FRAME_RED)
    ctx.stroke()

    # name, under the heading
    _text_options(ctx)
    y = HEADING_TOP + heading.height // scale() + 8
    _font(ctx, 17, bold=True)
    name_lines = wrap(ctx, resident["caption"], text_right - LEFT)
    asc = font_extents(ctx)[0]
    ctx.set_source_rgb(*(c / 255 for c in NAME_YELLOW))
    artlib.record_text(picture, parts.HEADING, LEFT, HEADING_TOP, *parts.HEADING_SIZE)
    for line in name_lines:
        ctx.move_to(LEFT, round(y + asc))
        show_text(ctx, line)
        artlib.record_line(ctx, picture, line, LEFT, round(y + asc))
        y += 21
    y += 5
    # a short rule in the show's reds under the name
    rule = cairo.LinearGradient(LEFT, 0, LEFT + 150, 0)
    rule.add_color_stop_rgba(0, *rgb("#e0101e"), 1)
    rule.add_color_stop_rgba(1, *rgb("#5a0000"), 0)
    ctx.rectangle(LEFT, round(y), 150, 2)
    ctx.set_source(rule)
    ctx.fill()
    y += 12

    # biography, left-aligned in white
    _font(ctx, 14)
    bio = []
    for line in resident["bio"]:
        bio.extend(wrap(ctx, line, text_right - LEFT))
    # taller pages get a little more air between the lines
    room = by - 20 - y
    step = max(19, min(23, math.floor(room / (len(bio) + 1))))
    asc = font_extents(ctx)[0]
    ctx.set_source_rgb(1, 1, 1)
    for line in bio:
        ctx.move_to(LEFT, round(y + asc))
        show_text(ctx, line)
        artlib.record_line(ctx, picture, line, LEFT, round(y + asc))
        y += step
    if y > by - 6:
        raise ValueError(f"form{form}: biography runs into the button")

    # the show's logo, quietly, on the button's row at the right of the column
    cap = 12
    logo_w = logo_width(cap, ctx=ctx)
    logo_x = text_right - logo_w
    ctx.save()
    ctx.rectangle(logo_x - 4, by - 4, logo_w + 8, 30)
    ctx.clip()
    draw_logo(ctx, logo_x, by + 9 + cap / 2, cap, fill=rgb("#8a0c0c"), outline=(0, 0, 0), stem=False)
    ctx.restore()

    img = to_image(surf).convert("RGB")
    photo = profile_portrait(form, PHOTO_WIDTH, ph)
    if photo.size != artlib.px((PHOTO_WIDTH, ph)):
        raise ValueError(f"form{form}: photograph is {photo.size}")
    img.paste(photo.convert("RGB"), artlib.px((px, py)))
    img.paste(heading, artlib.px((LEFT, HEADING_TOP)), heading)
    img.paste(button.convert("RGB"), artlib.px((bx, by)))
    return img


def render(out_dir):
    residents = load_residents()
    heading = decoded_gif(parts.heading_image(), size=parts.HEADING_SIZE, transparent=True)
    button = decoded_gif(parts.button_image(), size=parts.BUTTON_SIZE, transparent=False)
    for form in PAGES:
        img = page(form, residents[form], heading, button)
        save_jpeg(img, out_path(out_dir, picture_name(form)), size=picture_size(form))
