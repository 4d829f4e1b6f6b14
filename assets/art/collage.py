"""Pieces of the about screen's collage.

The figures are SVG fragments in page pixels (rendered with rsvg-convert);
the lettering helpers draw with cairo on top of the rendered artwork.
"""
import math

import cairo

# ------------------------------------------------------------------ palettes

SKIN = {"hi": "#fde4d0", "base": "#f7cfb1", "shade": "#e9ab86", "deep": "#cf8a66"}
HAIR = {"hi": "#6a4332", "base": "#34201a", "shade": "#1d110d"}
YELLOW = {"hi": "#fff3a0", "base": "#ffd43a", "shade": "#f2ac06", "deep": "#cf8600"}
ORANGE = {"hi": "#ffac5e", "base": "#ff7d1e", "shade": "#e2590c", "deep": "#b4420a"}


# ------------------------------------------------------------------ the woman

def woman_svg(dx=0.0, dy=0.0, scale=1.0):
    """A young woman, knees-up: long dark hair swept over her left shoulder,
    yellow bandeau top, short orange skirt, one hand on her hip.

    Drawn for a figure whose centre line is x=410 and whose hair starts at
    y=58; dx, dy and scale move it on the page. Returns (defs, body).
    """
    s, h, y, o = SKIN, HAIR, YELLOW, ORANGE
    # the head is drawn at a size that gives her a woman's proportions: about
    # three heads from its top to her waist
    HEAD = "translate(410,152) scale(1.2) translate(-410,-147)"
    defs = f"""
  <linearGradient id="wSkin" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="{s['hi']}"/><stop offset="0.55" stop-color="{s['base']}"/>
    <stop offset="1" stop-color="#f1c09d"/></linearGradient>
  <linearGradient id="wSkinV" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="{s['base']}"/><stop offset="1" stop-color="#f2c29f"/></linearGradient>
  <linearGradient id="wHair" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#4a2c21"/><stop offset="0.5" stop-color="{h['base']}"/>
    <stop offset="1" stop-color="{h['shade']}"/></linearGradient>
  <linearGradient id="wYellow" x1="0" y1="0" x2="1" y2="0.4">
    <stop offset="0" stop-color="#ffe266"/><stop offset="0.6" stop-color="{y['base']}"/>
    <stop offset="1" stop-color="#f6bb16"/></linearGradient>
  <linearGradient id="wOrange" x1="0" y1="0" x2="1" y2="0.3">
    <stop offset="0" stop-color="#ff9a44"/><stop offset="0.55" stop-color="{o['base']}"/>
    <stop offset="1" stop-color="#f0650f"/></linearGradient>
  <radialGradient id="wBlush" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#f48a7c" stop-opacity="0.55"/>
    <stop offset="1" stop-color="#f48a7c" stop-opacity="0"/></radialGradient>
  <clipPath id="cTorso"><path d="{TORSO}"/></clipPath>
  <clipPath id="cNeck"><path d="{NECK}"/></clipPath>
  <clipPath id="cFace"><path d="{FACE}"/></clipPath>
  <clipPath id="cArmL"><path d="{ARM_L}"/></clipPath>
  <clipPath id="cArmR"><path d="{ARM_R}"/></clipPath>
  <clipPath id="cSkirt"><path d="{SKIRT}"/></clipPath>
  <clipPath id="cTop"><path d="{BANDEAU}"/></clipPath>
  <clipPath id="cLock"><path d="{LOCK}"/></clipPath>
  <clipPath id="cLegs"><path d="{LEGS}"/></clipPath>
  <filter id="wSoft" x="-0.2" y="-0.2" width="1.4" height="1.4">
    <feGaussianBlur stdDeviation="1.6"/></filter>
  <filter id="wShadow" x="-0.3" y="-0.3" width="1.6" height="1.6">
    <feGaussianBlur stdDeviation="5"/></filter>
"""
    body = f"""
<g transform="translate({dx},{dy}) translate(410,58) scale({scale}) translate(-410,-58)">
  <g transform="{HEAD}">
  <!-- hair behind the head and shoulders -->
  <path d="{HAIR_BACK}" fill="url(#wHair)"/>
  <path d="M388,120 C386,136 389,150 395,158 L399,158 C395,146 393,134 394,118 Z" fill="{h['shade']}"/>
  </g>
  <!-- legs, under the skirt -->
  <path d="{LEGS}" fill="url(#wSkinV)"/>
  <g clip-path="url(#cLegs)">
    <path d="M400,380 L412,380 L414,420 L402,420 Z" fill="{s['shade']}"/>
    <path d="M436,380 L460,380 L460,420 L440,420 Z" fill="{s['shade']}"/>
    <path d="M376,390 L384,390 L382,420 L374,420 Z" fill="{s['hi']}"/>
  </g>
  <!-- torso -->
  <path d="{TORSO}" fill="url(#wSkin)"/>
  <g clip-path="url(#cTorso)">
    <path d="M432,236 C446,250 440,290 434,310 C430,326 440,340 446,350 L470,350 L470,200 Z" fill="{s['shade']}"/>
    <path d="M368,238 C392,247 430,247 455,238 L453,248 C430,254 392,254 370,248 Z" fill="{s['shade']}" opacity="0.8"/>
    <path d="M380,268 C386,284 390,300 388,322 L382,330 C380,306 378,288 372,272 Z" fill="{s['hi']}" opacity="0.8"/>
    <path d="M409,300 C407,304 409,310 412,310 C414,307 413,302 409,300 Z" fill="{s['deep']}"/>
    <path d="M410,262 C409,276 410,288 410,296" stroke="{s['shade']}" stroke-width="1.2" fill="none" stroke-linecap="round" opacity="0.7"/>
    <path d="M372,326 C392,334 430,334 450,326 L452,350 L370,350 Z" fill="{s['shade']}" opacity="0.7"/>
    <!-- collar bones -->
    <path d="M386,184 C394,188 402,188 407,186" stroke="{s['shade']}" stroke-width="1.3" fill="none" stroke-linecap="round"/>
    <path d="M434,184 C426,188 418,188 413,186" stroke="{s['shade']}" stroke-width="1.3" fill="none" stroke-linecap="round"/>
    <path d="M376,186 C384,183 394,184 398,190" stroke="{s['hi']}" stroke-width="2.2" fill="none" stroke-linecap="round" opacity="0.9"/>
  </g>
  <!-- neck -->
  <path d="{NECK}" fill="url(#wSkin)"/>
  <g clip-path="url(#cNeck)">
    <path d="M396,136 C404,152 418,152 426,136 L426,160 C418,168 404,168 396,160 Z" fill="{s['shade']}"/>
    <path d="M414,150 C418,160 420,170 419,182 L430,182 L430,146 Z" fill="{s['shade']}"/>
  </g>
  <!-- skirt -->
  <path d="{SKIRT}" fill="url(#wOrange)"/>
  <g clip-path="url(#cSkirt)">
    <path d="M370,330 C398,338 426,338 452,330 L453,344 C426,351 398,351 368,344 Z" fill="{o['shade']}"/>
    <path d="M368,344 C398,351 426,351 453,344" stroke="{o['deep']}" stroke-width="1.2" fill="none"/>
    <path d="M392,350 L384,410 L396,410 Z" fill="{o['shade']}"/>
    <path d="M418,351 L420,410 L430,410 Z" fill="{o['shade']}"/>
    <path d="M440,348 L452,410 L470,410 L470,340 Z" fill="{o['shade']}"/>
    <path d="M446,350 L462,410 L470,410 L470,345 Z" fill="{o['deep']}" opacity="0.8"/>
    <path d="M372,350 L360,410 L368,410 Z" fill="{o['hi']}" opacity="0.9"/>
    <path d="M404,351 L404,410 L410,410 Z" fill="{o['hi']}" opacity="0.75"/>
  </g>
  <!-- bandeau top -->
  <path d="{BANDEAU}" fill="url(#wYellow)"/>
  <g clip-path="url(#cTop)">
    <path d="M430,196 C440,214 444,232 440,252 L470,252 L470,196 Z" fill="{y['shade']}"/>
    <path d="M364,236 C390,246 430,246 458,236 L458,252 L364,252 Z" fill="{y['shade']}" opacity="0.9"/>
    <path d="M372,204 C386,200 396,200 404,203 C396,206 386,208 374,212 Z" fill="{y['hi']}"/>
    <path d="M403,214 C392,212 382,214 370,220" stroke="{y['shade']}" stroke-width="1.3" fill="none" stroke-linecap="round"/>
    <path d="M403,230 C392,228 381,230 369,234" stroke="{y['shade']}" stroke-width="1.3" fill="none" stroke-linecap="round"/>
    <path d="M418,214 C429,212 440,214 452,220" stroke="{y['deep']}" stroke-width="1.2" fill="none" stroke-linecap="round"/>
    <path d="M418,230 C429,228 441,230 453,234" stroke="{y['deep']}" stroke-width="1.2" fill="none" stroke-linecap="round"/>
  </g>
  <!-- the twist in the middle of the top -->
  <path d="M403,204 C407,200 414,200 418,204 C421,214 421,232 418,244 C414,248 407,248 403,244 C400,232 400,214 403,204 Z" fill="{y['base']}"/>
  <path d="M411,202 C415,202 418,204 418,204 C421,214 421,232 418,244 C415,247 412,247 411,247 C414,232 414,214 411,202 Z" fill="{y['shade']}"/>
  <path d="M405,208 C404,218 404,230 405,240" stroke="{y['hi']}" stroke-width="1.6" fill="none" stroke-linecap="round"/>
  <!-- her right arm, hanging -->
  {_hand(HAND_L, "under")}
  <path d="{ARM_L}" fill="url(#wSkin)"/>
  <g clip-path="url(#cArmL)">
    <path d="M362,214 C360,240 358,262 360,282 C358,310 360,330 360,352 L374,352 L374,200 Z" fill="{s['shade']}"/>
    <path d="M346,210 C343,230 342,252 342,270" stroke="{s['hi']}" stroke-width="3" fill="none" stroke-linecap="round"/>
    <path d="M346,360 C350,366 354,370 360,368" stroke="{s['deep']}" stroke-width="1" fill="none" stroke-linecap="round"/>
  </g>
  {_hand(HAND_L, "over")}
  <path d="M343.5,341 C344,346 352,348 358.5,344" stroke="#e7bd45" stroke-width="2.2" fill="none" stroke-linecap="round"/>
  <path d="M344,338.5 C346,342 352,343 358.5,340.5" stroke="#c9962a" stroke-width="1" fill="none" stroke-linecap="round"/>
  <!-- her left arm, hand on the hip -->
  {_hand(HAND_R, "under")}
  <path d="{ARM_R}" fill="url(#wSkin)"/>
  <g clip-path="url(#cArmR)">
    <path d="M470,200 C482,226 492,248 500,262 C494,282 474,304 458,322 L500,330 L500,190 Z" fill="{s['shade']}"/>
    <path d="M440,330 C444,336 446,340 444,344 L430,344 L430,330 Z" fill="{s['shade']}"/>
    <path d="M441,334 C443,330 447,326 451,322" stroke="{s['deep']}" stroke-width="1" fill="none" stroke-linecap="round"/>
    <path d="M437,332 C439,328 443,322 447,318" stroke="{s['deep']}" stroke-width="1" fill="none" stroke-linecap="round"/>
  </g>
  <g transform="{HEAD}">
  <!-- long front lock over her left shoulder -->
  <path d="{LOCK}" fill="url(#wHair)"/>
  <g clip-path="url(#cLock)">
    <path d="M436,96 C448,126 440,160 448,200 C454,230 448,256 440,290 L470,290 L470,90 Z" fill="{h['shade']}"/>
    <path d="M440,110 C446,140 440,168 446,196 C450,218 448,240 444,262" stroke="{h['hi']}" stroke-width="2.2" fill="none" stroke-linecap="round" opacity="0.9"/>
  </g>
  <!-- face -->
  <path d="M382,104 C377,104 376,112 378,118 C380,124 384,126 387,124 Z" fill="{s['shade']}"/>
  <path d="M383,108 C381,110 381,116 383,120" stroke="{s['deep']}" stroke-width="1" fill="none"/>
  <circle cx="385" cy="130" r="3.2" fill="none" stroke="#e0b64a" stroke-width="1.4"/>
  <path d="{FACE}" fill="url(#wSkin)"/>
  <g clip-path="url(#cFace)">
    <path d="M428,92 C436,108 436,128 426,142 C420,150 414,152 410,152 L440,160 L444,90 Z" fill="{s['shade']}"/>
    <path d="M380,76 C396,92 424,96 444,86 L444,104 C424,108 398,104 380,96 Z" fill="{s['shade']}" opacity="0.75"/>
    <ellipse cx="396" cy="126" rx="8" ry="5" fill="url(#wBlush)"/>
    <ellipse cx="426" cy="126" rx="7" ry="5" fill="url(#wBlush)"/>
  </g>
  <!-- eyebrows -->
  <path d="M391,104 C395,100 401,100 405,102" stroke="#2b1812" stroke-width="2" fill="none" stroke-linecap="round"/>
  <path d="M416,102 C420,99 426,99 430,102" stroke="#2b1812" stroke-width="2" fill="none" stroke-linecap="round"/>
  <!-- eyes -->
  {_eye(398.5, 112.5, 1)}
  {_eye(422.5, 112.0, -1)}
  <!-- nose -->
  <path d="M412,114 C412,120 414,125 415,127 C413,129 410,129 408,128" stroke="{s['deep']}" stroke-width="1.2" fill="none" stroke-linecap="round"/>
  <path d="M409,122 C410,125 411,127 414,127 C413,124 412,121 412,117 Z" fill="{s['hi']}" opacity="0.6"/>
  <!-- lips -->
  <path d="M402,136 C405,134 408,133 410.5,134.5 C413,133 416,134 419,136 C415,137 406,137 402,136 Z" fill="#c2475a"/>
  <path d="M402,136 C405,142 416,142 419,136 C414,137.5 407,137.5 402,136 Z" fill="#de6a78"/>
  <path d="M407,139.5 C409,140.3 412,140.3 414,139.5" stroke="#f6a3ad" stroke-width="1.1" fill="none" stroke-linecap="round"/>
  <path d="M400,135 C401,136 402,136.4 403,136.2" stroke="#b8605a" stroke-width="0.9" fill="none"/>
  <path d="M421,135 C420,136 419,136.4 418,136.2" stroke="#b8605a" stroke-width="0.9" fill="none"/>
  <!-- fringe swept to the side -->
  <path d="{FRINGE}" fill="url(#wHair)"/>
  <path d="M396,72 C410,70 428,78 436,96" stroke="{h['hi']}" stroke-width="2" fill="none" stroke-linecap="round" opacity="0.9"/>
  <path d="M392,68 C386,74 384,84 384,96" stroke="{h['hi']}" stroke-width="1.6" fill="none" stroke-linecap="round" opacity="0.7"/>
  </g>
</g>
"""
    return defs, body


def _hand(hand, layer):
    """A hand as a palm and round-ended fingers, each with a fine darker
    edge. The "under" layer (the fingers behind the palm, then the palm) is
    drawn before the arm, whose end covers the palm's top, so the hand grows
    out of the wrist; the "over" layer is any finger in front of the palm
    (the thumb of a hanging hand)."""
    s = SKIN
    out = []

    def finger(a, b, w):
        d = f"M{a[0]},{a[1]} L{b[0]},{b[1]}"
        out.append(f'<path d="{d}" stroke="{s["deep"]}" stroke-width="{w + 1.1}" stroke-linecap="round" fill="none"/>')
        out.append(f'<path d="{d}" stroke="{s["base"]}" stroke-width="{w}" stroke-linecap="round" fill="none"/>')

    if layer == "over":
        for a, b, w in hand["front"]:
            finger(a, b, w)
        return "\n  ".join(out)
    for a, b, w in hand["behind"]:
        finger(a, b, w)
    cx, cy, rx, ry, rot = hand["palm"]
    out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + 0.55}" ry="{ry + 0.55}" '
               f'transform="rotate({rot} {cx} {cy})" fill="{s["deep"]}"/>')
    out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" '
               f'transform="rotate({rot} {cx} {cy})" fill="url(#wSkin)"/>')
    return "\n  ".join(out)


def _eye(cx, cy, side):
    """One eye; side -1 mirrors the outer corner to the right."""
    w = 6.2
    lx, rx = cx - w, cx + w
    outer_up = -0.8 * side
    return f"""
  <path d="M{lx},{cy + 0.5} C{cx - 3},{cy - 4} {cx + 3},{cy - 4.2} {rx},{cy + outer_up} C{cx + 3},{cy + 3} {cx - 3},{cy + 3.2} {lx},{cy + 0.5} Z" fill="#fbf7f4"/>
  <circle cx="{cx + 0.3}" cy="{cy + 0.2}" r="2.9" fill="#5a3320"/>
  <circle cx="{cx + 0.3}" cy="{cy + 0.2}" r="1.5" fill="#1b0f0a"/>
  <circle cx="{cx - 0.8}" cy="{cy - 1.0}" r="0.9" fill="#ffffff"/>
  <path d="M{lx - 0.6},{cy + 0.3} C{cx - 3},{cy - 4.6} {cx + 3},{cy - 4.8} {rx + 0.8},{cy + outer_up - 0.8}" stroke="#1b0f0a" stroke-width="1.7" fill="none" stroke-linecap="round"/>
  <path d="M{lx + 1},{cy + 2.6} C{cx - 2},{cy + 4} {cx + 2},{cy + 4} {rx - 1},{cy + 2.2}" stroke="{SKIN['shade']}" stroke-width="0.8" fill="none"/>
"""


# The figure's shapes, page pixels for a figure centred on x=410.
# Hands: fingers as (knuckle, tip, width), the palm as (cx, cy, rx, ry, turn).
# Her right hand hangs beside her thigh, the thumb in front along the
# fingers; her left rests on the hip, the fingers forward and down.
HAND_L = {
    "behind": [((346, 360), (345.5, 377), 4.0), ((349.5, 362), (349.5, 381), 4.2),
               ((353, 362), (353.5, 380), 4.0), ((356, 360), (356.5, 375), 3.5)],
    "palm": (351, 353, 7.6, 10, -3),
    "front": [((357.5, 349), (359, 365), 4.4)],
}
HAND_R = {
    "behind": [((440, 322), (433, 335), 3.8), ((443, 325), (436.5, 339), 4.0),
               ((446.5, 327.5), (441, 341), 3.9), ((450, 329), (446, 340), 3.4)],
    "palm": (446.5, 322, 7.2, 8.4, 40),
    "front": [],
}
FACE = ("M384,104 C383,122 390,138 402,147 C407,151 414,151 419,147 "
        "C430,139 437,124 437,104 C437,86 425,78 410,78 C395,78 384,87 384,104 Z")
NECK = "M399,134 L398,176 C404,182 416,182 422,176 L421,134 Z"
TORSO = ("M400,168 C396,178 380,180 368,183 C358,186 354,194 356,206 "
         "C360,220 368,232 371,240 C377,258 380,276 379,292 C378,312 372,334 368,352 "
         "L452,352 C448,334 442,312 441,292 C440,276 443,258 449,240 "
         "C454,232 462,220 464,206 C466,194 462,186 452,183 C440,180 424,178 420,168 Z")
BANDEAU = ("M364,206 C374,199 394,198 410,204 C426,198 446,199 458,206 C456,218 454,230 453,240 "
           "C430,248 392,248 368,240 C367,230 366,218 364,205 Z")
SKIRT = ("M370,331 C398,339 426,339 452,331 C456,350 462,374 467,396 "
         "C440,405 382,405 353,396 C358,374 364,350 370,331 Z")
LEGS = ("M371,396 L409,396 C409,404 408,412 406,420 L376,420 C373,412 371,404 371,396 Z "
        "M413,396 L451,396 C451,404 449,412 446,420 L416,420 C414,412 413,404 413,396 Z")
ARM_L = ("M374,181 C356,180 346,192 344,214 C342,238 340,258 340,276 "
         "C339,300 342,324 344,344 C348,347 354,347 358,344 "
         "C357,322 357,300 360,280 C362,258 366,240 370,222 "
         "C371,204 380,190 374,181 Z")
ARM_R = ("M446,181 C464,180 473,196 476,214 C482,232 490,248 494,262 "
         "C496,271 492,277 486,281 C476,293 466,306 459,319 "
         "C455,322 447,321 442,316 "
         "C455,302 464,290 473,275 C470,258 462,240 458,226 C455,208 440,190 446,181 Z")
HAIR_BACK = ("M386,124 C372,96 386,60 412,58 C440,56 456,78 454,106 "
             "C453,136 468,160 472,192 C474,212 468,226 458,232 L434,166 L399,159 "
             "C391,152 386,140 386,124 Z")
FRINGE = ("M382,106 C378,80 394,62 414,62 C436,62 450,80 446,104 "
          "C444,118 440,128 436,134 C438,116 434,100 424,90 C414,94 398,92 390,86 "
          "C386,92 385,100 386,112 Z")
LOCK = ("M430,84 C444,92 450,110 450,132 C450,156 458,176 462,198 "
        "C466,224 460,252 452,272 C448,282 442,290 436,294 C442,274 446,252 444,228 "
        "C442,206 436,188 438,166 C440,148 438,124 430,104 Z")


# ------------------------------------------------------------------ helpers

def svg_document(width, height, defs, body, background="#ffffff"):
    bg = f'<rect width="{width}" height="{height}" fill="{background}"/>' if background else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{bg}{body}</svg>')


def image_to_surface(img):
    """An opaque Pillow image -> a cairo surface that can be drawn on."""
    rgba = img.convert("RGBA")
    w, h = rgba.size
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    stride = surf.get_stride()
    data = surf.get_data()
    raw = rgba.tobytes("raw", "BGRa", stride)
    data[:len(raw)] = raw
    surf.mark_dirty()
    return surf


# ------------------------------------------------------------------ blue portrait

BLUE = {"pale": "#dce9fb", "hi": "#b4cdf1", "base": "#8aaee5", "shade": "#5b84cc",
        "deep": "#2c4f9c", "navy": "#0f2660", "ink": "#07163f"}


def _spiral(cx, cy, r0, r1, a0, a1, wmax, squash=0.42, tilt=-14.0, steps=120, taper=(0.0, 1.0)):
    """A tapered stroke along an (elliptic) spiral, as a closed SVG path.

    The radius runs from r0 to r1 while the angle runs from a0 to a1 degrees;
    the stroke is widest in its middle and comes to points at both ends.
    taper gives the part of the whole stroke that this piece covers, so a
    stroke cut into pieces keeps one smooth width profile.
    """
    ct, st = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))

    def point(t, off):
        a = math.radians(a0 + (a1 - a0) * t)
        r = r0 + (r1 - r0) * t + off
        x, y = r * math.cos(a), r * math.sin(a) * squash
        return cx + x * ct - y * st, cy + x * st + y * ct

    outer, inner = [], []
    for i in range(steps + 1):
        t = i / steps
        tt = taper[0] + (taper[1] - taper[0]) * t
        w = wmax * math.sin(math.pi * tt) ** 0.7
        outer.append(point(t, w / 2))
        inner.append(point(t, -w / 2))
    pts = outer + inner[::-1]
    d = "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + " Z"
    return d


def _sparkle(x, y, r):
    k = r * 0.22
    return (f"M{x},{y - r} C{x + k},{y - k} {x + k},{y - k} {x + r},{y} "
            f"C{x + k},{y + k} {x + k},{y + k} {x},{y + r} "
            f"C{x - k},{y + k} {x - k},{y + k} {x - r},{y} "
            f"C{x - k},{y - k} {x - k},{y - k} {x},{y - r} Z")


def portrait_svg():
    """A large face in blue tones behind a white swirl, at the page's top right.

    Returns (defs, body); the portrait fades into the white page at its edges.
    The swirl is a tilted ring: its far half passes behind her head and its
    near half in front of her face.
    """
    b = BLUE
    defs = f"""
  <radialGradient id="pBack" cx="0.62" cy="0.3" r="0.75">
    <stop offset="0" stop-color="#5b8ddc"/><stop offset="0.55" stop-color="#2a56a6"/>
    <stop offset="1" stop-color="{b['navy']}"/></radialGradient>
  <linearGradient id="pSkin" x1="0" y1="0" x2="1" y2="0.3">
    <stop offset="0" stop-color="{b['pale']}"/><stop offset="0.5" stop-color="{b['hi']}"/>
    <stop offset="1" stop-color="{b['base']}"/></linearGradient>
  <linearGradient id="pHair" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#21459a"/><stop offset="0.55" stop-color="{b['navy']}"/>
    <stop offset="1" stop-color="{b['ink']}"/></linearGradient>
  <radialGradient id="pFade" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0.7" stop-color="#fff"/><stop offset="1" stop-color="#000"/></radialGradient>
  <mask id="pMask" maskUnits="userSpaceOnUse" x="380" y="-120" width="420" height="460">
    <ellipse cx="594" cy="118" rx="150" ry="198" fill="url(#pFade)"/></mask>
  <radialGradient id="pCheek" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#eef4fd" stop-opacity="0.8"/>
    <stop offset="1" stop-color="#eef4fd" stop-opacity="0"/></radialGradient>
  <clipPath id="pcHair"><path d="{P_HAIR_BACK}"/></clipPath>
  <clipPath id="pcFace"><path d="{P_FACE}"/></clipPath>
  <clipPath id="pcNeck"><path d="{P_NECK}"/></clipPath>
  <filter id="pGlow" x="-0.2" y="-0.2" width="1.4" height="1.4">
    <feGaussianBlur stdDeviation="3"/></filter>
"""
    ring = [
        # (r0, r1, a0, a1, width, opacity): angles over 180 are the far side
        (112, 100, -20, 330, 13.0, 0.97),
        (96, 84, 20, 300, 6.0, 0.9),
        (126, 118, 100, 380, 4.0, 0.85),
        (84, 128, -60, 150, 8.0, 0.9),
    ]
    cx, cy = 572, 150

    def pieces(front):
        out = []
        for r0, r1, a0, a1, w, op in ring:
            # split each stroke where it crosses from one side to the other
            cuts = [a0] + [k * 180 for k in range(-2, 4) if a0 < k * 180 < a1] + [a1]
            for u, v in zip(cuts, cuts[1:]):
                mid = ((u + v) / 2) % 360
                if (mid < 180) == front:
                    t0, t1 = (u - a0) / (a1 - a0), (v - a0) / (a1 - a0)
                    out.append((r0 + (r1 - r0) * t0, r0 + (r1 - r0) * t1, u, v,
                                w, op, t0, t1))
        return out

    def draw(front, glow):
        parts = []
        for r0, r1, u, v, w, op, t0, t1 in pieces(front):
            d = _spiral(cx, cy, r0, r1, u, v, w * (2.4 if glow else 1.0), taper=(t0, t1))
            fill = "#e6f0ff" if glow else "#ffffff"
            parts.append(f'<path d="{d}" fill="{fill}" opacity="{0.6 if glow else op}"/>')
        return "".join(parts)

    sparkles = "".join(f'<path d="{_sparkle(x, y, r)}" fill="#ffffff"/>'
                       for x, y, r in ((478, 126, 7), (650, 214, 6), (536, 266, 5), (630, 36, 5),
                                       (664, 120, 4)))
    body = f"""
<g mask="url(#pMask)">
  <rect x="380" y="-10" width="290" height="330" fill="url(#pBack)"/>
  <circle cx="646" cy="28" r="84" fill="#7aa5e6" opacity="0.3"/>
  <circle cx="500" cy="250" r="60" fill="#7aa5e6" opacity="0.18"/>
  <g filter="url(#pGlow)">{draw(False, True)}</g>
  {draw(False, False)}
  <!-- hair behind -->
  <path d="{P_HAIR_BACK}" fill="url(#pHair)"/>
  <path d="M630,120 C642,160 640,200 626,238" stroke="#3c67b8" stroke-width="3" fill="none" stroke-linecap="round"/>
  <path d="M646,150 C652,180 650,210 640,236" stroke="#31599f" stroke-width="2" fill="none" stroke-linecap="round"/>
  <g clip-path="url(#pcHair)">
    <path d="M546,58 C526,74 516,98 514,126" stroke="#3c67b8" stroke-width="2.4" fill="none" stroke-linecap="round"/>
    <path d="M616,52 C636,64 644,86 642,110" stroke="#3c67b8" stroke-width="2.4" fill="none" stroke-linecap="round"/>
    <path d="M506,160 C504,190 510,220 500,250" stroke="#2f5aa8" stroke-width="2" fill="none" stroke-linecap="round"/>
  </g>
  <!-- neck and shoulders -->
  <path d="{P_NECK}" fill="url(#pSkin)"/>
  <g clip-path="url(#pcNeck)">
    <path d="M548,180 C560,204 588,208 602,188 L606,236 C588,246 562,244 548,232 Z" fill="{b['shade']}"/>
    <path d="M590,196 C594,222 606,244 640,258 L690,330 L600,330 Z" fill="{b['shade']}"/>
    <path d="M476,300 C498,280 520,268 538,260 C530,276 512,294 502,320 Z" fill="{b['pale']}" opacity="0.8"/>
  </g>
  <!-- face -->
  <path d="{P_FACE}" fill="url(#pSkin)"/>
  <g clip-path="url(#pcFace)">
    <path d="M596,86 C610,110 612,146 600,176 C592,192 582,202 572,206 L640,212 L640,70 Z" fill="{b['base']}"/>
    <path d="M604,110 C612,136 608,164 596,186 L640,200 L640,100 Z" fill="{b['shade']}"/>
    <path d="M542,146 C546,162 552,176 562,188 C552,176 546,162 544,146 Z" stroke="{b['pale']}" stroke-width="3" fill="none" stroke-linecap="round"/>
    <ellipse cx="552" cy="152" rx="11" ry="7" fill="url(#pCheek)"/>
  </g>
  <!-- brows, eyes -->
  <path d="M541,115 C548,109 557,107 566,110" stroke="{b['ink']}" stroke-width="2.4" fill="none" stroke-linecap="round"/>
  <path d="M584,109 C591,105 599,105 606,110" stroke="{b['ink']}" stroke-width="2.4" fill="none" stroke-linecap="round"/>
  {_blue_eye(554, 128, 1)}
  {_blue_eye(594, 126, -1)}
  <!-- nose -->
  <path d="M580,147 C581,151 582,153 582,156 C579,160 574,160 570,158" stroke="{b['deep']}" stroke-width="1.6" fill="none" stroke-linecap="round"/>
  <path d="M572,150 C573,155 575,157 579,157 C578,150 578,143 578,137 Z" fill="{b['pale']}" opacity="0.7"/>
  <!-- lips -->
  <path d="M557,176 C562,172 567,171 572,173.5 C577,171 583,171.5 589,174.5 C582,177.5 565,177.8 557,176 Z" fill="#22468f"/>
  <path d="M557,176 C562,187 584,188 589,174.5 C582,177.5 565,177.8 557,176 Z" fill="#4369b6"/>
  <path d="M558,176 C566,179 582,178.5 588,174" stroke="{b['navy']}" stroke-width="1.2" fill="none" stroke-linecap="round"/>
  <path d="M567,181 C571,182.3 576,182.3 580,180.6" stroke="{b['pale']}" stroke-width="1.6" fill="none" stroke-linecap="round"/>
  <path d="M555,174.5 C556.5,176.5 558,177 559.5,176.5" stroke="{b['deep']}" stroke-width="1.1" fill="none" stroke-linecap="round"/>
  <path d="M590.5,172.5 C590,174.5 588.5,175.5 587,175.2" stroke="{b['deep']}" stroke-width="1.1" fill="none" stroke-linecap="round"/>
  <!-- hair in front: a side-swept fringe falling past her cheek -->
  <path d="{P_FRINGE}" fill="url(#pHair)"/>
  <path d="M594,64 C566,62 542,78 534,104 C528,124 528,150 520,172" stroke="#4c77c6" stroke-width="3" fill="none" stroke-linecap="round"/>
  <path d="M600,70 C612,80 618,94 618,110" stroke="#3c67b8" stroke-width="2" fill="none" stroke-linecap="round"/>
  <path d="M604,64 C584,66 562,78 550,100" stroke="#2f5aa8" stroke-width="1.8" fill="none" stroke-linecap="round"/>
  <path d="M586,72 C568,78 552,92 544,112 C538,128 538,146 532,164" stroke="#1a3a85" stroke-width="2" fill="none" stroke-linecap="round"/>

  <!-- the near half of the swirl, in front of her face -->
  <g filter="url(#pGlow)">{draw(True, True)}</g>
  {draw(True, False)}
  {sparkles}
</g>
"""
    return defs, body


def _blue_eye(cx, cy, side):
    """An almond eye under a heavy lid; side 1 has its outer corner on the
    left, side -1 on the right."""
    w = 10.0
    ox, ix = cx - w * side, cx + w * side       # outer and inner corners
    oy, iy = cy - 1.8, cy + 1.0
    b = BLUE
    eye = (f"M{ox},{oy} C{cx - 4 * side},{cy - 6.5} {cx + 5 * side},{cy - 6} {ix},{iy} "
           f"C{cx + 4 * side},{cy + 4.5} {cx - 5 * side},{cy + 4.2} {ox},{oy} Z")
    cid = f"pEye{int(cx)}"
    return f"""
  <clipPath id="{cid}"><path d="{eye}"/></clipPath>
  <path d="M{ox - 1 * side},{oy - 2} C{cx - 4 * side},{cy - 11} {cx + 5 * side},{cy - 10} {ix + 1 * side},{iy - 4}" stroke="{b['shade']}" stroke-width="4" fill="none" stroke-linecap="round" opacity="0.7"/>
  <path d="{eye}" fill="#eef4fd"/>
  <g clip-path="url(#{cid})">
    <circle cx="{cx + 0.8 * side}" cy="{cy - 0.3}" r="4.6" fill="{b['deep']}"/>
    <circle cx="{cx + 0.8 * side}" cy="{cy - 0.3}" r="2.4" fill="{b['ink']}"/>
    <circle cx="{cx - 0.8 * side}" cy="{cy - 2.0}" r="1.3" fill="#ffffff"/>
    <path d="M{ox},{cy - 9} L{ix},{cy - 9} L{ix},{iy - 1.5} C{cx + 5 * side},{cy - 4} {cx - 4 * side},{cy - 4.6} {ox},{oy + 1.2} Z" fill="{b['shade']}" opacity="0.6"/>
  </g>
  <path d="M{ix + 0.5 * side},{iy} C{cx + 5 * side},{cy - 6} {cx - 4 * side},{cy - 6.5} {ox - 1.5 * side},{oy - 0.4}" stroke="{b['ink']}" stroke-width="2.4" fill="none" stroke-linecap="round"/>
  <path d="M{ox},{oy} L{ox - 4.5 * side},{oy - 3.2}" stroke="{b['ink']}" stroke-width="1.7" fill="none" stroke-linecap="round"/>
  <path d="M{ox + 1 * side},{oy - 4.5} C{cx - 3 * side},{cy - 10} {cx + 4 * side},{cy - 9.5} {ix - 0.5 * side},{iy - 5}" stroke="{b['deep']}" stroke-width="1" fill="none" stroke-linecap="round"/>
  <path d="M{ox + 2 * side},{oy + 2.6} C{cx - 3 * side},{cy + 4.6} {cx + 3 * side},{cy + 4.8} {ix - 1.5 * side},{iy + 1.8}" stroke="{b['shade']}" stroke-width="0.9" fill="none"/>
"""


P_FACE = ("M536,118 C534,146 544,174 560,192 C566,199 572,202 578,200 "
          "C596,190 610,168 612,136 C614,100 598,74 572,72 C550,72 536,92 536,118 Z")
P_NECK = ("M554,182 C556,208 552,228 544,244 C526,256 500,270 474,304 L690,304 L690,272 "
          "C648,262 614,250 604,234 C598,218 596,202 598,184 Z")
P_HAIR_BACK = ("M540,62 C566,38 616,40 638,72 C656,98 650,132 660,162 "
               "C672,198 660,238 640,264 C628,278 612,278 606,264 "
               "C618,238 622,202 612,162 L540,150 C538,186 540,222 526,248 "
               "C520,264 502,272 494,260 C486,238 500,212 498,182 C494,142 510,86 540,62 Z")
P_FRINGE = ("M598,60 C570,54 540,68 528,98 C519,122 522,148 516,170 "
            "C512,188 504,198 494,206 C516,204 532,190 538,170 C544,150 540,126 550,108 "
            "C562,92 582,86 598,84 C608,92 614,104 616,120 C626,96 620,70 598,60 Z")
