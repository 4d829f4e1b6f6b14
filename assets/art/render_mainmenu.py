"""The main menu's pictures: the studio background with the logo and the host,
the logo banner cut from it, the host's photo and the close-up of his head.

The program lays a speech bubble over the background: its text (light
yellow) fills (224, 64)-(433, 129) and its tail ends at (192, 176), by the
host's mouth. The photo is placed at (64, 96) with the host 4 px further left
and 1 px higher than in the background; the close-up at (130, 72).
"""

import cairo
from PIL import Image

import artlib
import logo
import people

W, H = 448, 336

# the host as he stands in the photo; in the background he is 4 px further
# right and 1 px lower
PHOTO_X, PHOTO_CROWN = 165, 110
HEAD = 84                      # crown to chin, in pixels
BG_SHIFT = (4, 1)
PHOTO_RECT = (64, 96, 240, 221)
CLOSEUP_RECT = (130, 72, 91, 132)
LOGO_CAP = 42
LOGO_TRACKING = 0.15

HOST = dict(
    build="medium", skin="light", hair="side_part", hair_color="#231a16",
    glasses="rect", top="suit", jacket="#1d2130", shirt="#f6f6f3", tie="#3b0f18",
    flower="#ffff99", expression="smile", turn=0.22, jaw="normal", nose="straight",
    eye_color="#4a3426", arm_l="down", arm_r="down",
)


def backdrop(ctx):
    """Dark blue studio wall, lit behind the host's head."""
    cx, cy = PHOTO_X + 2, PHOTO_CROWN + 40
    g = cairo.RadialGradient(cx, cy, 4, cx, cy, 300)
    g.add_color_stop_rgb(0.0, *artlib.rgb("#3a64b8"))
    g.add_color_stop_rgb(0.22, *artlib.rgb("#24479a"))
    g.add_color_stop_rgb(0.55, *artlib.rgb("#142c6c"))
    g.add_color_stop_rgb(1.0, *artlib.rgb("#060e30"))
    ctx.set_source(g)
    ctx.rectangle(0, 0, W, H)
    ctx.fill()
    # two soft beams from the ceiling lights
    for x0, x1, a in ((40, 250, 0.05), (300, 140, 0.04)):
        lg = cairo.LinearGradient(0, 0, 0, H)
        lg.add_color_stop_rgba(0, 0.75, 0.85, 1.0, a)
        lg.add_color_stop_rgba(1, 0.75, 0.85, 1.0, 0.0)
        ctx.move_to(x0 - 18, 0)
        ctx.line_to(x0 + 18, 0)
        ctx.line_to(x1 + 70, H)
        ctx.line_to(x1 - 70, H)
        ctx.close_path()
        ctx.set_source(lg)
        ctx.fill()


def darken_edges(ctx):
    """Darker towards the sides and the bottom, whatever is drawn there."""
    lg = cairo.LinearGradient(0, 230, 0, H)
    lg.add_color_stop_rgba(0, 0.01, 0.02, 0.08, 0.0)
    lg.add_color_stop_rgba(0.55, 0.01, 0.02, 0.08, 0.55)
    lg.add_color_stop_rgba(0.8, 0.01, 0.02, 0.08, 0.86)
    lg.add_color_stop_rgba(1, 0.01, 0.02, 0.08, 0.94)
    ctx.set_source(lg)
    ctx.rectangle(0, 0, W, H)
    ctx.fill()
    for x0, x1 in ((0, 70), (W, W - 70)):
        lg = cairo.LinearGradient(x0, 0, x1, 0)
        lg.add_color_stop_rgba(0, 0.01, 0.02, 0.08, 0.45)
        lg.add_color_stop_rgba(1, 0.01, 0.02, 0.08, 0.0)
        ctx.set_source(lg)
        ctx.rectangle(0, 0, W, H)
        ctx.fill()


def draw_logo(ctx):
    lw = logo.logo_width(LOGO_CAP, LOGO_TRACKING)
    x = (W - lw) / 2
    baseline = 9 + LOGO_CAP
    # a faint glow lifts the letters off the wall
    ctx.save()
    g = cairo.RadialGradient(W / 2, baseline - LOGO_CAP / 2, 10, W / 2, baseline - LOGO_CAP / 2, lw * 0.6)
    g.add_color_stop_rgba(0, 0.5, 0.65, 1.0, 0.16)
    g.add_color_stop_rgba(1, 0.5, 0.65, 1.0, 0.0)
    ctx.set_source(g)
    ctx.paint()
    ctx.restore()
    logo.draw_logo(ctx, x, baseline, LOGO_CAP, fill=(1, 1, 1), outline=(0.03, 0.04, 0.12),
                   outline_width=1.1, tracking=LOGO_TRACKING)


def scene(dx, dy, with_logo=True, **look):
    """The whole 448 x 336 picture with the host moved by (dx, dy) from his
    place in the photo."""
    surf, ctx = artlib.surface(W, H)
    backdrop(ctx)
    if with_logo:
        draw_logo(ctx)
    look_all = dict(HOST)
    look_all.update(look)
    anchors = people.draw_person(ctx, PHOTO_X + dx, PHOTO_CROWN + dy, HEAD * 3.0, framing="waist", **look_all)
    darken_edges(ctx)
    return artlib.to_image(surf).convert("RGB"), anchors


def crop(img, rect):
    x, y, w, h = artlib.px(rect)
    return img.crop((x, y, x + w, y + h))


def render(out_dir):
    background, _ = scene(*BG_SHIFT)
    bg_path = artlib.out_path(out_dir, "form2-background.jpg")
    artlib.save_jpeg(background, bg_path, size=(W, H))
    # the banner is cut from the decoded background, so it matches it exactly
    with Image.open(bg_path) as decoded:
        banner = decoded.convert("RGB").crop(artlib.px((0, 0, W, 93)))
    artlib.save_bmp24(banner, artlib.out_path(out_dir, "form2-logo.bmp"), size=(W, 93))

    photo_scene, _ = scene(0, 0)
    artlib.save_jpeg(crop(photo_scene, PHOTO_RECT), artlib.out_path(out_dir, "form2-host.jpg"),
                     size=PHOTO_RECT[2:])

    big_scene, _ = scene(0, 0, head_scale=1.1, expression="talk", brows="frown")
    artlib.save_bmp24(crop(big_scene, CLOSEUP_RECT), artlib.out_path(out_dir, "form2-closeup.bmp"),
                      size=CLOSEUP_RECT[2:])


if __name__ == "__main__":
    import sys
    render(sys.argv[1] if len(sys.argv) > 1 else ".")
