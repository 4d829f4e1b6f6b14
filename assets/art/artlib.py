"""Shared helpers for the artwork scripts.

Every picture is drawn from code (pycairo, or SVG through rsvg-convert) and
encoded by Pillow with fixed settings, so rendering twice gives the same bytes.

Each picture is drawn twice from the same code: at its own size and at twice
that size for high-density displays (saved as NAME@2x.EXT). The drawing code
always works in the 1x picture's pixels; surface() scales its context, px()
turns 1x pixel places into the picture's pixels, and text is laid out with the
1x metrics (text_extents, font_extents) so both sizes show the same
composition while the glyphs are hinted for the size they are drawn at
(show_text, text_path place them where 1x does).
"""
import contextlib
import io
import json
import math
import os
import struct
import subprocess

import cairo
from PIL import Image

FONT_DIRS = ["/usr/share/fonts/truetype", "/usr/share/fonts/opentype"]


# ---------------------------------------------------------------- scale

_scale = 1


def scale():
    """The factor the current picture is drawn at: 1 or 2."""
    return _scale


@contextlib.contextmanager
def drawn_at(factor):
    """Draw (and save) the pictures made inside the block at factor x."""
    global _scale
    old, _scale = _scale, factor
    try:
        yield
    finally:
        _scale = old


def px(value):
    """A 1x pixel place or size (a number or a tuple of them) in the pixels
    of the picture being drawn."""
    if isinstance(value, (tuple, list)):
        return tuple(v * _scale for v in value)
    return value * _scale


def put_pixel(img, xy, colour):
    """Sets the 1x pixel xy of img: a square of scale() x scale() pixels."""
    x, y = px(xy)
    if _scale == 1:
        img.putpixel((x, y), colour)
    else:
        img.paste(colour, (x, y, x + _scale, y + _scale))


# ---------------------------------------------------------------- drawn words

# The words each picture shows, line by line, where they stand: the program
# reads them out to those who cannot see the picture. Recorded at 1x only.
_drawn = {}


def picture_words(picture):
    """The words that picture shows, from assets/texts/pictures.json."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "texts", "pictures.json")
    with open(path, encoding="utf-8") as f:
        return json.load(f)[picture]


def drawn_texts():
    """picture name -> its drawn lines, each {"text", "box": [x, y, w, h]} in
    1x pixels, in reading order; what make-assets writes beside the pictures."""
    return _drawn


def record_text(picture, text, x, y, w, h):
    """Records that picture shows text in the 1x box (x, y, w, h)."""
    if _scale != 1:
        return
    box = [math.floor(x), math.floor(y)]
    box += [math.ceil(x + w) - box[0], math.ceil(y + h) - box[1]]
    _drawn.setdefault(picture, []).append({"text": text, "box": box})


def record_word_picture(picture, word, size):
    """Records that the whole of picture, size (w, h) at 1x, is word."""
    record_text(picture, word, 0, 0, *size)


def record_line(ctx, picture, text, x, baseline, width=None):
    """Records a line drawn with ctx's current font from (x, baseline): its
    box spans the font's ascent and descent."""
    ascent, descent = font_extents(ctx)[:2]
    if width is None:
        width = text_extents(ctx, text).x_advance
    record_text(picture, text, x, baseline - ascent, width, ascent + descent)


# ---------------------------------------------------------------- surfaces

def context(surf, factor=None):
    """A context on surf whose user space is the 1x picture's pixels."""
    ctx = cairo.Context(surf)
    factor = _scale if factor is None else factor
    if factor != 1:
        ctx.scale(factor, factor)
    return ctx


def surface(width, height, factor=None):
    """A new ARGB cairo surface for a width x height (1x pixels) picture and
    its context; factor overrides the current scale (1 for a surface in the
    target's own device pixels)."""
    factor = _scale if factor is None else factor
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, width * factor, height * factor)
    return surf, context(surf, factor)


def _layout_context(ctx):
    """ctx as it is at 1x: same font, options and transformation without the
    picture's scale, so that text measures the same at every size."""
    if _scale == 1:
        return ctx
    m = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))
    m.set_matrix(ctx.get_matrix().multiply(cairo.Matrix(1 / _scale, 0, 0, 1 / _scale, 0, 0)))
    m.set_font_face(ctx.get_font_face())
    m.set_font_matrix(ctx.get_font_matrix())
    m.set_font_options(ctx.get_font_options())
    return m


def text_extents(ctx, text):
    """ctx.text_extents(text) as measured at 1x."""
    return _layout_context(ctx).text_extents(text)


def font_extents(ctx):
    """ctx.font_extents() as measured at 1x."""
    return _layout_context(ctx).font_extents()


def _glyphs(ctx, text):
    """The glyphs of text at the current point, placed as at 1x, and the
    point after them."""
    x, y = ctx.get_current_point()
    layout = _layout_context(ctx)
    glyphs = layout.get_scaled_font().text_to_glyphs(x, y, text, False)
    ext = layout.text_extents(text)
    return glyphs, (x + ext.x_advance, y + ext.y_advance)


def show_text(ctx, text):
    """ctx.show_text(text) with the glyphs where 1x puts them: at 2x each
    glyph is hinted for its size, but words and lines keep their spacing."""
    if _scale == 1:
        ctx.show_text(text)
        return
    glyphs, end = _glyphs(ctx, text)
    ctx.show_glyphs(glyphs)
    ctx.move_to(*end)


def text_path(ctx, text):
    """ctx.text_path(text) with the glyphs where 1x puts them."""
    if _scale == 1:
        ctx.text_path(text)
        return
    glyphs, end = _glyphs(ctx, text)
    ctx.glyph_path(glyphs)
    ctx.move_to(*end)


def to_image(surf):
    """Cairo ARGB32 (premultiplied BGRA) -> Pillow RGBA."""
    surf.flush()
    w, h = surf.get_width(), surf.get_height()
    data = bytes(surf.get_data())
    stride = surf.get_stride()
    img = Image.frombuffer("RGBA", (w, h), data, "raw", "BGRa", stride, 1)
    return img.copy()


def svg_to_image(svg_text, width, height):
    """Render SVG source at an exact pixel size (1x pixels) with rsvg-convert."""
    width, height = px((width, height))
    out = subprocess.run(
        ["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png"],
        input=svg_text.encode("utf-8"), capture_output=True, check=True).stdout
    img = Image.open(io.BytesIO(out)).convert("RGBA")
    assert img.size == (width, height), img.size
    return img


def rgb(hexstr):
    """'#rrggbb' -> (r, g, b) floats for cairo."""
    h = hexstr.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def hinted_font(ctx, face, px, antialias=cairo.ANTIALIAS_GRAY, weight=cairo.FONT_WEIGHT_BOLD):
    """Small lettering snapped to whole pixels: full hinting, hinted metrics."""
    opts = cairo.FontOptions()
    opts.set_antialias(antialias)
    opts.set_hint_style(cairo.HINT_STYLE_FULL)
    opts.set_hint_metrics(cairo.HINT_METRICS_ON)
    ctx.set_font_options(opts)
    ctx.select_font_face(face, cairo.FONT_SLANT_NORMAL, weight)
    ctx.set_font_size(px)


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


# ---------------------------------------------------------------- encoders

def _check_size(img, size):
    """size is the 1x picture's; the image must be that size at scale()."""
    if size is not None and img.size != px(tuple(size)):
        raise ValueError(f"picture is {img.size}, wanted {px(tuple(size))}")


def save_jpeg(img, path, size=None, quality=90):
    """Baseline JPEG with full colour resolution, no metadata."""
    _check_size(img, size)
    img.convert("RGB").save(path, "JPEG", quality=quality, subsampling=0,
                            optimize=False, progressive=False)


def save_bmp24(img, path, size=None):
    """Uncompressed 24-bit BMP."""
    _check_size(img, size)
    img.convert("RGB").save(path, "BMP")


def save_gif(img, path, size=None, transparent=False, colors=255):
    """Single-frame GIF.

    With transparent=True, pixels whose alpha is below 128 become one
    transparent palette index; everything else is opaque.
    """
    _check_size(img, size)
    rgba = img.convert("RGBA")
    opaque = Image.new("RGB", rgba.size, (0, 0, 0))
    opaque.paste(rgba, mask=rgba.split()[3])
    ncol = colors - 1 if transparent else colors
    pal = opaque.quantize(colors=ncol, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    if not transparent:
        pal.save(path, "GIF", optimize=False)
        return
    tindex = ncol  # first free index
    alpha = rgba.split()[3]
    px = pal.load()
    ap = alpha.load()
    for y in range(rgba.height):
        for x in range(rgba.width):
            if ap[x, y] < 128:
                px[x, y] = tindex
    palette = pal.getpalette()[: 3 * ncol]
    palette += [255, 0, 255]  # never shown
    pal.putpalette(palette)
    pal.save(path, "GIF", transparency=tindex, optimize=False)


def write_ico(path, images):
    """ICO of BMP-style entries, in the order given.

    images: list of (Pillow image, bits) with bits 8 (256-colour palette) or
    32 (BGRA). Every entry is fully opaque: empty AND mask, alpha 255.
    """
    entries = []
    for img, bits in images:
        w, h = img.size
        rgb_img = img.convert("RGB")
        mask_row = ((w + 31) // 32) * 4
        mask = bytes(mask_row * h)
        if bits == 8:
            pal = rgb_img.quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                                   dither=Image.Dither.NONE)
            palette = pal.getpalette()[: 256 * 3]
            palette += [0] * (256 * 3 - len(palette))
            pal_bytes = b"".join(bytes((palette[i * 3 + 2], palette[i * 3 + 1], palette[i * 3], 0))
                                 for i in range(256))
            row = ((w + 3) // 4) * 4
            px = pal.load()
            pixels = b"".join(bytes(px[x, y] for x in range(w)) + bytes(row - w)
                              for y in range(h - 1, -1, -1))
            colours = 256
        elif bits == 32:
            pal_bytes = b""
            px = rgb_img.load()
            pixels = b"".join(bytes((px[x, y][2], px[x, y][1], px[x, y][0], 255))
                              for y in range(h - 1, -1, -1) for x in range(w))
            colours = 0
        else:
            raise ValueError(bits)
        header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, bits, 0,
                             len(pixels) + len(mask), 0, 0, colours if bits == 8 else 0, 0)
        entries.append((w, h, bits, colours, header + pal_bytes + pixels + mask))
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for w, h, bits, colours, data in entries:
        out += struct.pack("<BBBBHHII", w % 256, h % 256, colours % 256, 0, 1, bits,
                           len(data), offset)
        offset += len(data)
    out += b"".join(e[4] for e in entries)
    with open(path, "wb") as f:
        f.write(out)


def out_path(out_dir, name):
    """Where the picture NAME.EXT goes; at 2x it is NAME@2x.EXT."""
    if _scale != 1:
        stem, ext = os.path.splitext(name)
        name = f"{stem}@{_scale}x{ext}"
    return os.path.join(out_dir, name)
