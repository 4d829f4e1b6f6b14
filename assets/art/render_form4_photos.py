"""The three photographs of the central resident's profile (Form4).

One man in three shots: in a kilt before the show's red backdrop, in a
uniform jacket thrusting his fist at the camera, and with a microphone on the
round red stage seen from above.
"""
import math

import cairo

import artlib
import backdrop
import logo
import people

W, H = 200, 300

# the resident's face and build, shared by all three shots
RESIDENT = dict(
    build="broad", skin="light", hair="crop", hair_color="#3a2618", beard="stubble",
    jaw="square", nose="big", eye_shape="narrow", eye_color="#3d5a6e", face_w=1.04,
    ears=1.1,
)


def kilt_photo():
    surf, ctx = artlib.surface(W, H)
    cap = 24
    lw = logo.logo_width(cap)
    backdrop.draw_backdrop(ctx, W, H, "red", focus=(W * 0.5, H * 0.3),
                         logo_at=((W - lw) / 2, 8 + cap, cap))
    # floor line where the wall meets the stage
    g = cairo.LinearGradient(0, H * 0.8, 0, H)
    g.add_color_stop_rgba(0, 0.1, 0.0, 0.02, 0.0)
    g.add_color_stop_rgba(1, 0.1, 0.0, 0.02, 0.55)
    ctx.set_source(g)
    ctx.rectangle(0, 0, W, H)
    ctx.fill()
    look = dict(RESIDENT, top="suit", jacket="#262833", shirt="#f4f4f1", tie="#1a3a26",
                bottom="kilt", arms="crossed", expression="smirk", turn=0.15)
    # the whole man, from the crown down to his shoes on the stage
    people.draw_person(ctx, W / 2, 46, H - 46 - 8, framing="full", **look)
    return artlib.to_image(surf).convert("RGB")


def fist_photo():
    surf, ctx = artlib.surface(W, H)
    backdrop.draw_backdrop(ctx, W, H, "blue", focus=(W * 0.45, H * 0.3))
    look = dict(RESIDENT, top="uniform", jacket="#22262c", arm_r="fist_front", arm_l="down",
                expression="grin", brows="frown", turn=-0.1)
    people.draw_person(ctx, W / 2 - 6, 34, (H - 34) * 1.02, framing="waist", **look)
    return artlib.to_image(surf).convert("RGB")


def stage_photo():
    """The round stage from above: wall with the logo at the top, the red
    circle on the floor, the man standing in its middle."""
    surf, ctx = artlib.surface(W, H)
    wall_h = 96
    # wall
    g = cairo.LinearGradient(0, 0, 0, wall_h)
    g.add_color_stop_rgb(0, *artlib.rgb("#5c0610"))
    g.add_color_stop_rgb(1, *artlib.rgb("#9a0e1c"))
    ctx.set_source(g)
    ctx.rectangle(0, 0, W, wall_h)
    ctx.fill()
    cap = 22
    lw = logo.logo_width(cap)
    logo.draw_logo(ctx, (W - lw) / 2, 10 + cap, cap, fill=(1, 1, 1), outline=(0.3, 0.0, 0.03))
    # floor, dark, seen from above
    g = cairo.LinearGradient(0, wall_h, 0, H)
    g.add_color_stop_rgb(0, *artlib.rgb("#2a1d22"))
    g.add_color_stop_rgb(1, *artlib.rgb("#0c0709"))
    ctx.set_source(g)
    ctx.rectangle(0, wall_h, W, H - wall_h)
    ctx.fill()
    # skirting where the wall meets the floor
    ctx.rectangle(0, wall_h - 2, W, 4)
    ctx.set_source_rgb(*artlib.rgb("#1a0508"))
    ctx.fill()
    # the round stage: rings of red with a lit rim
    cx, cy, rx, ry = W / 2, 236, 102, 54
    for k, (grow, colour) in enumerate(((1.0, "#3a0308"), (0.96, "#c8101e"), (0.9, "#9c0b17"),
                                        (0.62, "#b30d1b"), (0.58, "#8a0914"))):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx * grow, ry * grow)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgb(*artlib.rgb(colour))
        ctx.fill()
    # spot of light on the stage
    ctx.save()
    ctx.translate(cx, cy - 6)
    ctx.scale(1.0, ry / rx)
    rg = cairo.RadialGradient(0, 0, 0, 0, 0, rx * 0.8)
    rg.add_color_stop_rgba(0, 1, 0.85, 0.7, 0.35)
    rg.add_color_stop_rgba(1, 1, 0.85, 0.7, 0.0)
    ctx.set_source(rg)
    ctx.arc(0, 0, rx * 0.8, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()
    # the man's shadow falls back and to the right
    ctx.save()
    ctx.translate(cx + 14, cy - 4)
    ctx.rotate(-0.5)
    ctx.scale(34, 12)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(0.05, 0.0, 0.0, 0.45)
    ctx.fill()
    look = dict(RESIDENT, top="suit", jacket="#1b1c22", shirt="#f2f2ee", tie="#8a0a16",
                arm_r="mic", arm_l="gesture", expression="talk", head_scale=1.18, turn=0.2)
    # seen from above, the head is a little large and the figure shortened
    top = 46
    ctx.save()
    ctx.translate(cx - 2, top)
    ctx.scale(1.0, 0.86)
    people.draw_person(ctx, 0, 0, (cy + 8 - top) / 0.86, framing="full", **look)
    ctx.restore()
    return artlib.to_image(surf).convert("RGB")


def render(out_dir):
    artlib.save_jpeg(kilt_photo(), artlib.out_path(out_dir, "form4-photo-left.jpg"), size=(W, H))
    artlib.save_jpeg(fist_photo(), artlib.out_path(out_dir, "form4-photo-middle.jpg"), size=(W, H))
    artlib.save_jpeg(stage_photo(), artlib.out_path(out_dir, "form4-photo-right.jpg"), size=(W, H))


if __name__ == "__main__":
    import sys
    render(sys.argv[1] if len(sys.argv) > 1 else ".")
