"""The two banner strips with performers in silhouette, and the back arrow.

The residents directory lays thirteen framed names over its banner and the
concert listing a framed booking line, so both pictures keep the places of
that lettering dark and calm: heads, hands and every light detail stay in the
free band between the rows of names.
"""
import math

import cairo

import silhouettes as sil
from artlib import out_path, put_pixel, rounded_rect, save_gif, save_jpeg, surface, to_image
from logo import draw_logo, logo_width

W, H = 816, 172


# ------------------------------------------------------------------ shared pieces

def _glow(ctx, x, y, r, colour, alpha, squash=1.0):
    """A soft round pool of light."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(1.0, squash)
    grad = cairo.RadialGradient(0, 0, 0, 0, 0, r)
    grad.add_color_stop_rgba(0.0, *colour, alpha)
    grad.add_color_stop_rgba(0.45, *colour, alpha * 0.55)
    grad.add_color_stop_rgba(1.0, *colour, 0.0)
    ctx.set_source(grad)
    ctx.arc(0, 0, r, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def _beam(ctx, top_x, bottom_x, top_w, bottom_w, bottom_y, alpha):
    """A faint cone of stage light falling from above the picture."""
    grad = cairo.LinearGradient(0, -10, 0, bottom_y)
    grad.add_color_stop_rgba(0.0, 1.0, 0.55, 0.45, alpha)
    grad.add_color_stop_rgba(1.0, 1.0, 0.55, 0.45, 0.0)
    ctx.move_to(top_x - top_w / 2, -10)
    ctx.line_to(top_x + top_w / 2, -10)
    ctx.line_to(bottom_x + bottom_w / 2, bottom_y)
    ctx.line_to(bottom_x - bottom_w / 2, bottom_y)
    ctx.close_path()
    ctx.set_source(grad)
    ctx.fill()


def logo_plate(ctx, x, y, cap_height, pad_x, pad_top, pad_bottom, radius):
    """A red rounded plate with the show's logo in white. Returns its size."""
    width = logo_width(cap_height)
    pw = width + 2 * pad_x
    ph = cap_height + pad_top + pad_bottom
    # a soft shadow, the plate, a light inner edge along the top
    ctx.save()
    for k, a in ((3.0, 0.18), (1.5, 0.25)):
        rounded_rect(ctx, x + 1, y + k, pw, ph, radius + 1)
        ctx.set_source_rgba(0, 0, 0, a)
        ctx.fill()
    grad = cairo.LinearGradient(0, y, 0, y + ph)
    grad.add_color_stop_rgb(0.0, 0.93, 0.10, 0.14)
    grad.add_color_stop_rgb(0.5, 0.82, 0.04, 0.09)
    grad.add_color_stop_rgb(1.0, 0.62, 0.01, 0.05)
    rounded_rect(ctx, x, y, pw, ph, radius)
    ctx.set_source(grad)
    ctx.fill()
    rounded_rect(ctx, x + 0.75, y + 0.75, pw - 1.5, ph - 1.5, radius - 0.75)
    edge = cairo.LinearGradient(0, y, 0, y + ph)
    edge.add_color_stop_rgba(0.0, 1.0, 0.6, 0.55, 0.75)
    edge.add_color_stop_rgba(0.5, 1.0, 0.5, 0.45, 0.0)
    edge.add_color_stop_rgba(1.0, 0.3, 0.0, 0.0, 0.6)
    ctx.set_source(edge)
    ctx.set_line_width(1.5)
    ctx.stroke()
    draw_logo(ctx, x + pad_x, y + pad_top + cap_height, cap_height,
              fill=(1, 1, 1), outline=(0.32, 0.0, 0.02))
    ctx.restore()
    return pw, ph


# ------------------------------------------------------------------ directory banner

def directory_banner():
    surf, ctx = surface(W, H)
    sky = cairo.LinearGradient(0, 0, 0, H)
    sky.add_color_stop_rgb(0.0, 0.66, 0.07, 0.11)
    sky.add_color_stop_rgb(0.45, 0.42, 0.02, 0.05)
    sky.add_color_stop_rgb(1.0, 0.15, 0.0, 0.02)
    ctx.set_source(sky)
    ctx.paint()
    # stage light falling on each performer
    for bx, tx in ((212, 250), (290, 300), (440, 470), (600, 560), (735, 690)):
        _beam(ctx, tx, bx, 26, 120, 150, 0.07)
    for gx, gy, r in ((212, 74, 72), (290, 80, 64), (412, 62, 52), (600, 80, 70), (730, 88, 66)):
        _glow(ctx, gx, gy, r, (0.95, 0.22, 0.20), 0.30, squash=0.85)

    logo_plate(ctx, 9, 50, 18, 11, 9, 13, 8)

    sil.mic_on_stand(ctx, 536, 58, 410, 54, scale=1.1)
    sil.pointing_man(ctx, 290, 82, 1.15)
    sil.sunglasses_singer(ctx, 212, 82, 1.2)
    sil.hand_mic_speaker(ctx, 600, 80, 1.2)
    sil.track_jacket_man(ctx, 735, 76, 1.18)
    return to_image(surf)


# ------------------------------------------------------------------ concert banner

def concert_banner():
    surf, ctx = surface(W, H)
    sky = cairo.LinearGradient(0, 0, 0, H)
    sky.add_color_stop_rgb(0.0, 0.50, 0.04, 0.07)
    sky.add_color_stop_rgb(0.55, 0.27, 0.01, 0.03)
    sky.add_color_stop_rgb(1.0, 0.07, 0.0, 0.01)
    ctx.set_source(sky)
    ctx.paint()
    for bx, tx in ((140, 170), (320, 300), (490, 500), (690, 720)):
        _beam(ctx, tx, bx, 30, 130, 150, 0.06)
    for gx, gy, r in ((140, 84, 70), (320, 78, 70), (492, 50, 74), (700, 60, 80)):
        _glow(ctx, gx, gy, r, (0.92, 0.20, 0.18), 0.28, squash=0.85)

    # the panel hangs from the top edge: its top corners are cut off
    logo_plate(ctx, 14, -14, 21, 13, 22, 13, 10)

    sil.cap_man(ctx, 322, 80, 1.28)
    sil.collar_man(ctx, 140, 88, 1.22)
    sil.emblem_man(ctx, 492, 52, 1.3)
    sil.mic_pointer(ctx, 700, 80, 1.3)
    return to_image(surf)


# ------------------------------------------------------------------ back arrow

def back_arrow():
    """20 x 19: a red rounded button with a white triangle pointing left.

    Drawn at its own size, pixel by pixel where it matters: the four corner
    pixels are left out (transparent) to round the button, everything inside
    is opaque, so it looks the same on any background.
    """
    w, h = 20, 19
    surf, ctx = surface(w, h)
    ctx.set_source_rgb(0.36, 0.0, 0.02)        # dark rim
    ctx.paint()
    body = cairo.LinearGradient(0, 1, 0, h - 1)
    body.add_color_stop_rgb(0.0, 1.0, 0.36, 0.36)
    body.add_color_stop_rgb(0.12, 0.93, 0.12, 0.16)
    body.add_color_stop_rgb(0.6, 0.80, 0.03, 0.09)
    body.add_color_stop_rgb(1.0, 0.55, 0.0, 0.04)
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 2.2)
    ctx.set_source(body)
    ctx.fill()
    # the triangle: tip at the left, upright back edge on a pixel boundary,
    # centroid on the button's centre; a dark copy one pixel lower as shadow
    tip, back, top, bottom = 4.0, 13.0, 3.5, 15.5
    for dy, colour in ((1.0, (0.35, 0.0, 0.02)), (0.0, (1.0, 1.0, 1.0))):
        ctx.move_to(tip, (top + bottom) / 2 + dy)
        ctx.line_to(back, top + dy)
        ctx.line_to(back, bottom + dy)
        ctx.close_path()
        ctx.set_source_rgb(*colour)
        ctx.fill()
    img = to_image(surf)
    for cx, cy in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        put_pixel(img, (cx, cy), (0, 0, 0, 0))
    return img


def render(out_dir):
    save_jpeg(directory_banner(), out_path(out_dir, "form3-banner.jpg"), size=(W, H))
    save_jpeg(concert_banner(), out_path(out_dir, "form17-banner.jpg"), size=(W, H))
    save_gif(back_arrow(), out_path(out_dir, "back-arrow.gif"), size=(20, 19), transparent=True)
