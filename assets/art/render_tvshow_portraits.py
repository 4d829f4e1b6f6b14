"""Portraits of the two people behind the show's broadcast, each with a red
caption band: the channel's general producer and the show's director.

The two pictures stand side by side at the same height on the screen's black
page but the producer's is 27 rows taller: both portraits end where the
director's picture ends, on bands of one height, and the producer's last rows
are the page's black."""
import cairo

import artlib
import people

NAME_SIZE = 13
TITLE_SIZE = 11.5

MAN = dict(
    picture="form18-man.jpg",
    size=(180, 245),
    look=dict(build="broad", skin="fair", hair="side_part", hair_color="#2a1f1a", expression="smile",
              blush=False, neck=0.14, beard="stubble", top="suit_open", jacket="#23262f", shirt="#e3ecf6",
              collar="spread", eye_shape="narrow", eye_color="#3b2a20", nose="straight", jaw="square",
              brows="thick", lines=True, turn=0.18, face_w=1.02),
    crown=24, unit=62, cx=88,
)

WOMAN = dict(
    picture="form18-woman.jpg",
    size=(180, 218),
    look=dict(build="female", skin="fair", hair="bob", hair_color="#2a1a16", expression="smile",
              top="jacket", jacket="#3a2a3a", shirt="#f1e9e2", arm_r="chin", arm_l="down",
              eye_color="#4a3020", nose="small", lips="#b8505a", turn=-0.15),
    crown=26, unit=66, cx=92,
)


def text_options(ctx):
    opts = cairo.FontOptions()
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    opts.set_hint_style(cairo.HINT_STYLE_SLIGHT)
    opts.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(opts)


def wrap(ctx, text, width):
    lines, cur = [], ""
    for word in text.split():
        trial = (cur + " " + word).strip()
        if artlib.text_extents(ctx, trial).x_advance <= width or not cur:
            cur = trial
        else:
            lines.append(cur)
            cur = word
    lines.append(cur)
    return lines


def studio(ctx, w, h):
    """A soft grey-blue photo backdrop, lit behind the head."""
    g = cairo.RadialGradient(w * 0.45, h * 0.3, 5, w * 0.5, h * 0.4, h * 0.85)
    g.add_color_stop_rgb(0, *artlib.rgb("#d9e1ea"))
    g.add_color_stop_rgb(0.5, *artlib.rgb("#8d9db3"))
    g.add_color_stop_rgb(1, *artlib.rgb("#3b4a63"))
    ctx.set_source(g)
    ctx.rectangle(0, 0, w, h)
    ctx.fill()


def title_lines(ctx, w, title):
    text_options(ctx)
    ctx.select_font_face("PT Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(TITLE_SIZE)
    return wrap(ctx, title, w - 14)


def band_height(lines):
    return 7 + NAME_SIZE + 3 + 13 * lines + 4


def band(ctx, w, h, picture, band_h):
    """The red caption band along the bottom, band_h high; the text sits at
    its top."""
    caption = artlib.picture_words(picture)
    name, title = caption["name"], caption["title"]
    lines = title_lines(ctx, w, title)
    top = h - band_h
    g = cairo.LinearGradient(0, top, 0, h)
    g.add_color_stop_rgb(0, *artlib.rgb("#cc1024"))
    g.add_color_stop_rgb(1, *artlib.rgb("#6e0610"))
    ctx.set_source(g)
    ctx.rectangle(0, top, w, band_h)
    ctx.fill()
    # a pale yellow rule on top of the band
    ctx.rectangle(0, top, w, 1)
    ctx.set_source_rgb(1, 1, 0.6)
    ctx.fill()
    ctx.set_source_rgb(1, 1, 1)
    ctx.select_font_face("PT Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(NAME_SIZE)
    y = top + 5 + NAME_SIZE * 0.78
    ctx.move_to(7, round(y))
    artlib.show_text(ctx, name)
    artlib.record_line(ctx, picture, name, 7, round(y))
    ctx.select_font_face("PT Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(TITLE_SIZE)
    for i, line in enumerate(lines):
        ctx.move_to(7, round(y + 14 + 13 * i))
        artlib.show_text(ctx, line)
        artlib.record_line(ctx, picture, line, 7, round(y + 14 + 13 * i))


def portrait(p, height, band_h):
    """The picture, its portrait in the top height rows and black below."""
    w, h = p["size"]
    surf, ctx = artlib.surface(w, h)
    ctx.set_source_rgb(0, 0, 0)
    ctx.paint()
    ctx.rectangle(0, 0, w, height)
    ctx.clip()
    studio(ctx, w, height)
    people.draw_person(ctx, p["cx"], p["crown"], p["unit"] * 3.0, framing="waist", **p["look"])
    band(ctx, w, height, p["picture"], band_h)
    return artlib.to_image(surf).convert("RGB")


def render(out_dir):
    pair = (MAN, WOMAN)
    height = min(p["size"][1] for p in pair)
    _, ctx = artlib.surface(1, 1)
    titles = [artlib.picture_words(p["picture"])["title"] for p in pair]
    band_h = band_height(max(len(title_lines(ctx, p["size"][0], title)) for p, title in zip(pair, titles)))
    for p in pair:
        for text in artlib.picture_words(p["picture"]).values():
            text.encode("cp1251")
        artlib.save_jpeg(portrait(p, height, band_h), artlib.out_path(out_dir, p["picture"]), size=p["size"])


if __name__ == "__main__":
    import sys
    render(sys.argv[1] if len(sys.argv) > 1 else ".")
