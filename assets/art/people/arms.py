"""Arms and hands, one-arm and two-arm poses."""
import math

import cairo

import artlib

from .looks import ARMS_OWN, SPORTS, TOPS
from .paint import capsule, col, ellipse, light, shade


# one-arm poses: (person, side S, shoulder x sx, face turn ex, head half-width w)


def _arm_down(person, S, sx, ex, w):
    """Hanging at the side."""
    person.draw_arm(S, (S * (sx + 0.14), 2.5), (S * (sx + 0.17), 3.4), hand="relaxed",
                    hand_angle=math.pi / 2 - S * 0.05)


def _arm_hip(person, S, sx, ex, w):
    """Fist on the hip."""
    person.draw_arm(S, (S * (sx + 0.5), 2.4), (S * (person.ww + 0.1), 2.95), hand="fist",
                    hand_angle=math.pi if S > 0 else 0.0)


def _arm_point_up(person, S, sx, ex, w):
    """Pointing up."""
    person.draw_arm(S, (S * (sx + 0.4), 1.3), (S * (sx + 0.32), 0.55), hand="point",
                    hand_angle=-math.pi / 2 - S * 0.08)


def _arm_fist_front(person, S, sx, ex, w):
    # a fist thrust at the viewer: the forearm is foreshortened to
    # almost nothing, the fist is big
    fx, fy = S * 0.3, 2.0
    person.draw_arm(S, (S * (sx + 0.2), 2.42), (fx + S * 0.12, fy + 0.12), hand="none",
                    parts=("upper",))
    person.draw_arm(S, (S * (sx + 0.2), 2.42), (fx + S * 0.12, fy + 0.12), hand="none",
                    parts=("fore",))
    person.fist_at_viewer(fx, fy, S, 1.2)


def _arm_ear(person, S, sx, ex, w):
    """A hand at the ear, as on a telephone."""
    person.draw_arm(S, (S * (sx + 0.28), 2.3), (S * (w + 0.2), 0.98), hand="phone",
                    hand_angle=-math.pi / 2 - S * 0.55)


def _arm_mic(person, S, sx, ex, w):
    """Holding a microphone to the mouth, its ball just under the chin."""
    head = (S * 0.13 + ex, 1.05)
    tail = (S * 0.55, 1.75)
    grip = (head[0] + (tail[0] - head[0]) * 0.52, head[1] + (tail[1] - head[1]) * 0.52)
    ang = math.pi if S > 0 else 0.0
    wrist = (grip[0] - math.cos(ang) * 0.13, grip[1])
    person.draw_arm(S, (S * (sx + 0.12), 2.55), wrist, hand="grip", hand_angle=ang,
                    before_hand=lambda c: person.hand_mic(head, tail), edge=True)
    person.anchor("mic", *head)


def _arm_gesture(person, S, sx, ex, w):
    """An open hand raised beside the chest."""
    person.draw_arm(S, (S * (sx + 0.26), 2.55), (S * (sx + 0.12), 1.88), hand="open",
                    hand_angle=-math.pi / 2 + S * 0.4)


def _arm_chin(person, S, sx, ex, w):
    """A hand under the chin."""
    person.draw_arm(S, (S * (sx - 0.12), 2.6), (S * 0.2, 1.1), hand="chin",
                    hand_angle=-math.pi / 2 - S * 0.75)


def _arm_shake(person, S, sx, ex, w):
    """Held out for a handshake."""
    person.draw_arm(S, (S * (sx + 0.16), 2.62), (S * (sx + 0.4), 2.3), hand="shake",
                    hand_angle=-0.2 if S > 0 else math.pi + 0.2)


def _umbrella_place(S):
    """Where an umbrella resting on the shoulder of side S is held: the grip
    in front of the chest, the shaft's lean from upright (towards S) and the
    length from the grip to the middle of the canopy's rim."""
    return (S * 0.35, 2.05), 0.62, 1.35


def _arm_umbrella(person, S, sx, ex, w):
    """Holding an open umbrella that rests on the shoulder (the canopy is
    drawn behind the figure, see FAR_PROPS)."""
    grip, lean, length = _umbrella_place(S)
    ang = math.pi if S > 0 else 0.0
    wrist = (grip[0] - math.cos(ang) * 0.13, grip[1])
    person.draw_arm(S, (S * (sx + 0.12), 2.62), wrist, hand="grip", hand_angle=ang,
                    before_hand=lambda c: person.umbrella_shaft(grip, S * lean, length))


def _far_umbrella(person, S):
    grip, lean, length = _umbrella_place(S)
    person.umbrella_canopy(grip, S * lean, length)


def _arm_pocket(person, S, sx, ex, w):
    """The hand in the trouser pocket: drawn behind the body, the elbow out
    to the side and the hand hidden behind the hip."""
    person.draw_arm(S, (S * (sx + 0.24), 2.45), (S * (person.ww - 0.12), 3.02), hand="none")


def _arm_stand(person, S, sx, ex, w):
    """Holding the microphone stand at chest height (the hand is drawn over
    the stand, see draw_arms_and_props)."""
    grip = (person.turn * 0.05 + S * 0.32, 1.95)
    ang = math.pi if S > 0 else 0.0
    wrist = (grip[0] - math.cos(ang) * 0.13, grip[1])
    person.draw_arm(S, (S * (sx + 0.2), 2.62), wrist, hand="none", edge=True)
    person.over_stand.append(lambda: person.draw_hand(wrist, ang, S, "grip"))


def _arm_sheet(person, S, sx, ex, w):
    """A small sheet of paper held up at the chest in one hand, its outer
    edge in the grip."""
    ang = math.pi if S > 0 else 0.0
    grip = (S * 0.52, 2.02)
    wrist = (grip[0] - math.cos(ang) * 0.13, grip[1])
    person.draw_arm(S, (S * (sx + 0.16), 2.72), wrist, hand="grip", hand_angle=ang, edge=True,
                    before_hand=lambda c: person.paper_sheet(S * 0.3 - 0.25, 1.7, 0.5, 0.64,
                                                             angle=S * 0.07))


def _arm_present(person, S, sx, ex, w):
    """An open hand held out in front of the waist, palm up, as if showing
    something."""
    person.draw_arm(S, (S * (sx + 0.1), 2.62), (S * 0.42, 2.36), hand="open",
                    hand_angle=-0.45 if S < 0 else math.pi + 0.45)


ARM_POSES = {
    "down": _arm_down,
    "hip": _arm_hip,
    "point_up": _arm_point_up,
    "fist_front": _arm_fist_front,
    "ear": _arm_ear,
    "mic": _arm_mic,
    "gesture": _arm_gesture,
    "chin": _arm_chin,
    "shake": _arm_shake,
    "umbrella": _arm_umbrella,
    "pocket": _arm_pocket,
    "stand": _arm_stand,
    "present": _arm_present,
    "sheet": _arm_sheet,
}

# what a one-arm pose holds behind the whole figure
FAR_PROPS = {
    "umbrella": _far_umbrella,
}


# poses of both arms: (person, shoulder x sx)


def _arms_crossed(person, sx):
    # forearms stacked across the belly: the screen-left arm below,
    # its hand tucked under the other upper arm; the screen-right arm
    # on top, its fingers gripping the screen-left upper arm
    el_l, wr_l = (-sx - 0.1, 2.6), (sx - 0.05, 2.42)
    el_r, wr_r = (sx + 0.1, 2.52), (-sx + 0.05, 2.2)
    kw = dict(hand="none", thick=1.12, hl=0.025, edge=True)
    person.draw_arm(-1, el_l, wr_l, **kw)
    person.draw_arm(1, el_r, wr_r, **kw)
    person.draw_arm(-1, el_l, wr_l, parts=("upper",), **kw)
    person.draw_arm(1, el_r, wr_r, parts=("upper",), **kw)
    for k in range(4):
        y0 = 1.98 + k * 0.075
        person.fill(lambda c, y0=y0: capsule(c, (-sx + 0.14, y0 + 0.12), 0.037, (-sx - 0.06, y0 + 0.04), 0.031),
                    person.skin, sh=0.016, shadow=person.skin_sh, grad=0.0)
    person.anchor("hand_l", sx, 2.4)
    person.anchor("hand_r", -sx, 2.1)


def _arms_paper(person, sx):
    """Holding a sheet of paper in front of the chest."""
    person.paper_sheet(-0.42, 1.98, 0.84, 0.98, angle=-0.03)
    for s in (-1, 1):
        person.draw_arm(s, (s * (sx + 0.1), 2.8), (s * 0.6, 2.45), hand="grip",
                        hand_angle=math.pi if s > 0 else 0.0)


def _arms_fists_up(person, sx):
    """Both fists raised."""
    for s in (-1, 1):
        person.draw_arm(s, (s * (sx + 0.24), 1.3), (s * (sx + 0.08), 0.62), hand="fist",
                        hand_angle=-math.pi / 2 + s * 0.12)


def _arms_stretch(person, sx):
    # both arms reach out towards the screen's right, the hands far apart
    # as a fisherman shows his catch: one at full stretch, the other bent
    # back to the chest with its palm facing the first
    person.draw_arm(1, (sx + 0.5, 1.68), (sx + 0.95, 1.56), hand="open", hand_angle=-0.1)
    person.draw_arm(-1, (-0.05, 2.45), (sx - 0.12, 2.12), hand="open", hand_angle=-1.15, edge=True)


def _arms_guitar(person, sx):
    """Playing a guitar."""
    rotp = person.draw_guitar()
    # fretting hand on the neck, strumming hand over the sound hole
    fret = rotp(1.35, 0.0)
    # the neck is drawn again over the forearm's end and the fingers close
    # round it, so it runs through the hand
    person.draw_arm(1, (sx + 0.58, 2.42), (fret[0] - 0.05, fret[1] + 0.14), hand="grip", hand_angle=-1.9,
                    before_hand=lambda c: person.guitar_neck(1.1, 1.65), edge=True)
    strum = rotp(-0.15, 0.05)
    person.draw_arm(-1, (-sx - 0.3, 2.35), (strum[0] - 0.08, strum[1] - 0.05), hand="relaxed", hand_angle=1.1)


TWO_ARM_POSES = {
    "crossed": _arms_crossed,
    "paper": _arms_paper,
    "fists_up": _arms_fists_up,
    "stretch": _arms_stretch,
    "guitar": _arms_guitar,
}



def _palm(c):
    c.move_to(0.0, -0.09)
    c.curve_to(0.08, -0.11, 0.17, -0.1, 0.21, -0.08)
    c.curve_to(0.25, -0.05, 0.25, 0.06, 0.21, 0.09)
    c.curve_to(0.15, 0.11, 0.06, 0.1, 0.0, 0.085)
    c.close_path()


def _hand_fist(person, kind, skin, shd):
    """A closed hand: a fist, a grip round something, a pointing finger or a telephone shape."""
    def fist(c):
        c.move_to(-0.01, -0.095)
        c.curve_to(0.08, -0.12, 0.19, -0.12, 0.23, -0.08)
        c.curve_to(0.27, -0.04, 0.27, 0.07, 0.22, 0.1)
        c.curve_to(0.15, 0.12, 0.05, 0.11, -0.01, 0.09)
        c.close_path()
    person.fill(fist, skin, sh=0.035, hl=0.012, shadow=shd, grad=0.0)
    # finger creases
    for k in range(3):
        yy = -0.055 + k * 0.05
        person.p.stroke(lambda c, yy=yy: (c.move_to(0.17, yy + 0.025), c.curve_to(0.21, yy + 0.02, 0.23, yy + 0.01, 0.245, yy)),
                        person.skin_deep, 0.012, alpha=0.75)
    if kind == "point":
        person.fill(lambda c: capsule(c, (0.18, -0.07), 0.042, (0.42, -0.075), 0.036), skin, sh=0.02, shadow=shd, grad=0.0)
    if kind == "phone":
        person.fill(lambda c: capsule(c, (0.12, -0.07), 0.042, (0.3, -0.2), 0.036), skin, sh=0.02, shadow=shd, grad=0.0)
        person.fill(lambda c: capsule(c, (0.18, 0.06), 0.036, (0.33, 0.16), 0.03), skin, sh=0.02, shadow=shd, grad=0.0)
    else:
        # thumb across the front
        person.fill(lambda c: capsule(c, (0.04, -0.04), 0.048, (0.17, 0.0), 0.038), skin, sh=0.02, hl=0.008, shadow=shd, grad=0.0)
        person.p.stroke(lambda c: (c.move_to(0.07, 0.04), c.curve_to(0.12, 0.045, 0.16, 0.04, 0.19, 0.03)),
                        person.skin_deep, 0.01, alpha=0.6)


def _hand_relaxed(person, kind, skin, shd):
    """A hanging hand seen from the side."""
    def mitten(c):
        c.move_to(0.0, -0.08)
        c.curve_to(0.08, -0.1, 0.2, -0.1, 0.3, -0.075)
        c.curve_to(0.37, -0.06, 0.41, -0.01, 0.39, 0.03)
        c.curve_to(0.36, 0.08, 0.3, 0.085, 0.22, 0.085)
        c.curve_to(0.14, 0.09, 0.06, 0.09, 0.0, 0.08)
        c.close_path()
    person.fill(mitten, skin, sh=0.03, hl=0.01, shadow=shd, grad=0.0)
    for yy, x0 in ((-0.035, 0.23), (0.005, 0.24), (0.045, 0.23)):
        person.p.stroke(lambda c, yy=yy, x0=x0: (c.move_to(x0, yy), c.curve_to(x0 + 0.05, yy + 0.005, x0 + 0.09, yy + 0.01, x0 + 0.12, yy + 0.02)),
                        person.skin_deep, 0.01, alpha=0.55)
    person.fill(lambda c: capsule(c, (0.05, -0.06), 0.04, (0.2, -0.1), 0.03), skin, sh=0.015, hl=0.008,
                shadow=shd, grad=0.0)


def _hand_open(person, kind, skin, shd):
    """An open hand: fingers spread, held out to shake, or under the chin."""
    spread = {"open": 0.1, "shake": 0.0, "chin": 0.02}[kind]
    person.fill(_palm, skin, sh=0.03, hl=0.01, shadow=shd, grad=0.0)
    lens = [0.19, 0.21, 0.2, 0.16]
    for k in range(4):
        y0 = -0.075 + k * 0.05
        a = (k - 1.5) * spread
        x1 = 0.2 + math.cos(a) * lens[k]
        y1 = y0 + math.sin(a) * lens[k]
        person.fill(lambda c, y0=y0, x1=x1, y1=y1: capsule(c, (0.19, y0), 0.028, (x1, y1), 0.023),
                    skin, sh=0.015, shadow=shd, grad=0.0)
    ta = -0.9 if kind != "shake" else -1.2
    person.fill(lambda c: capsule(c, (0.05, -0.07), 0.04, (0.05 + math.cos(ta) * 0.17, -0.07 + math.sin(ta) * 0.17), 0.032),
                skin, sh=0.015, hl=0.008, shadow=shd, grad=0.0)


HANDS = {
    "fist": _hand_fist,
    "grip": _hand_fist,
    "point": _hand_fist,
    "phone": _hand_fist,
    "relaxed": _hand_relaxed,
    "open": _hand_open,
    "shake": _hand_open,
    "chin": _hand_open,
}


class Arms:
    def shoulder(self, s):
        if self.L["top"] == "bandeau":
            return (s * (self.sw - 0.15), 1.56)
        return (s * (self.sw - 0.19), 1.6)

    def arm_widths(self):
        return TOPS[self.L["top"]]["arm"] or ARMS_OWN["female" if self.female else None]

    def draw_arm(self, s, elbow, wrist, hand="relaxed", hand_angle=None, hand_scale=1.0,
                 parts=("upper", "fore"), before_hand=None, thick=1.0, hl=0.008, edge=False):
        """One arm from its shoulder on side s (-1 screen left, 1 right).

        The sleeve is one shape (upper arm and forearm together), so its
        shading runs round the elbow without a seam. before_hand(ctx) draws
        whatever the hand holds, between the arm and the hand."""
        ctx = self.ctx
        L = self.L
        t = L["top"]
        sh = self.shoulder(s)
        r0, r1, r2 = (r * self.armf for r in self.arm_widths())
        r1, r2 = r1 * thick, r2 * thick
        sleeve = self.sleeve_color()
        short = t == "tshirt"
        pattern = t in ("striped", "camo", "patterned")
        if hand_angle is None:
            hand_angle = math.atan2(wrist[1] - elbow[1], wrist[0] - elbow[0])
        mid = (sh[0] + (elbow[0] - sh[0]) * 0.5, sh[1] + (elbow[1] - sh[1]) * 0.5)

        def sleeve_shape(c):
            if short:
                if "upper" in parts:
                    capsule(c, sh, r0, mid, r0 * 0.95)
                return
            if "upper" in parts:
                capsule(c, sh, r0, elbow, r1)
            if "fore" in parts:
                capsule(c, elbow, r1, wrist, r2)

        def skin_shape(c):
            if "upper" in parts:
                capsule(c, mid, r1 * 0.8, elbow, r1 * 0.74)
            if "fore" in parts:
                capsule(c, elbow, r1 * 0.74, wrist, r2 * 0.7)
        if getattr(self, "body_path", None) is not None:
            # the arm's soft shadow on the body behind it
            ctx.save()
            self.p.clip_to(self.body_path)
            dx, dy = self.p._offset(-0.07)
            ctx.translate(dx, dy)
            ctx.new_path()
            sleeve_shape(ctx)
            skin_shape(ctx) if short else None
            ctx.set_source_rgba(0.02, 0.0, 0.04, 0.3)
            ctx.fill()
            ctx.restore()
        if short:
            self.fill(skin_shape, self.skin, sh=0.045, hl=0.012, shadow=self.skin_sh,
                      highlight=light(self.skin, 0.15), grad=0.0)
        if not (short and "upper" not in parts):
            if t == "bandeau":
                # bare arms
                path = self.fill(sleeve_shape, self.skin, sh=0.045, hl=0.0, shadow=self.skin_sh, grad=0.0)
            else:
                path = self.fill(sleeve_shape, sleeve, sh=0.065, hl=hl, deep_sh=0.022,
                                 highlight=light(sleeve, 0.3 if edge else 0.22))
            if edge:
                self.p.outline(path, shade(sleeve, 0.45), 0.016)
            if t == "sports":
                ctx.save()
                self.p.clip_to(path)
                pts = [sh, elbow, wrist] if "upper" in parts and "fore" in parts else (
                    [sh, elbow] if "upper" in parts else [elbow, wrist])
                for wdt, c in ((r1 * 1.15, (L["pattern_colors"] or SPORTS)[1]), (r1 * 0.75, sleeve)):
                    self.p.stroke(lambda cc: [cc.move_to(*pts[0])] + [cc.line_to(*q) for q in pts[1:]], c, wdt,
                                  cap=cairo.LINE_CAP_BUTT)
                self.shade_overlay(path, 0.065, 0.35)
                ctx.restore()
            elif t == "striped":
                segments = [seg for seg, part in (((sh, r0, elbow, r1), "upper"),
                                                  ((elbow, r1, wrist, r2), "fore")) if part in parts]
                self.striped_sleeve(path, segments)
            elif pattern:
                ctx.save()
                self.p.clip_to(path)
                self.draw_pattern(t, sleeve, path)
                ctx.restore()
                # a fine edge keeps a patterned arm apart from a patterned body
                self.p.outline(path, shade(sleeve, 0.45), 0.014, alpha=0.7)
            if short:
                # hem of the short sleeve
                a = math.atan2(elbow[1] - sh[1], elbow[0] - sh[0])
                self.p.stroke(lambda c: (c.move_to(mid[0] - math.sin(a) * r0 * 0.9, mid[1] + math.cos(a) * r0 * 0.9),
                                         c.line_to(mid[0] + math.sin(a) * r0 * 0.9, mid[1] - math.cos(a) * r0 * 0.9)),
                              shade(sleeve, 0.6), 0.02)
        if "upper" in parts and "fore" in parts and not short and not pattern and t != "bandeau":
            # a fold at the inside of a bent elbow
            a1 = math.atan2(elbow[1] - sh[1], elbow[0] - sh[0])
            a2 = math.atan2(wrist[1] - elbow[1], wrist[0] - elbow[0])
            bend = (a2 - a1 + math.pi) % (2 * math.pi) - math.pi
            if abs(bend) > 0.45:
                side = 1 if bend > 0 else -1
                nx, ny = -math.sin(a1) * side, math.cos(a1) * side
                px, py = elbow[0] + nx * r1 * 0.55, elbow[1] + ny * r1 * 0.55
                self.p.stroke(lambda c: (c.move_to(px - math.cos(a1) * r1 * 0.6, py - math.sin(a1) * r1 * 0.6),
                                         c.curve_to(px, py, px, py, px + math.cos(a2) * r1 * 0.6, py + math.sin(a2) * r1 * 0.6)),
                              shade(sleeve, 0.55), 0.018, alpha=0.8)
        if "fore" in parts and not short:
            if t == "embroidered":
                self.cuff_band(elbow, wrist, r2)
            if t in ("suit", "suit_open", "uniform", "jacket"):
                # shirt cuff
                a = math.atan2(wrist[1] - elbow[1], wrist[0] - elbow[0])
                cx, cy = wrist[0] + math.cos(a) * 0.03, wrist[1] + math.sin(a) * 0.03
                cuff = L["shirt"] if t in ("suit", "suit_open") else shade(L["jacket"], 0.8)
                self.fill(lambda c: capsule(c, (wrist[0] - math.cos(a) * 0.02, wrist[1] - math.sin(a) * 0.02), r2 * 0.8,
                                            (cx, cy), r2 * 0.78),
                          cuff, sh=0.02, grad=0.0)
        if before_hand is not None:
            before_hand(ctx)
        self.draw_hand(wrist, hand_angle, s, hand, hand_scale)

    def striped_sleeve(self, path, segments):
        """Stripes that run along each part of the sleeve, as a shirt's do.

        Stripes upright like the body's would line up with those of the shirt
        behind the arm, and the arm would vanish into it."""
        ctx = self.ctx
        colours = self.L["pattern_colors"] or ["#2d4f8a", "#f4f4f2"]
        ctx.save()
        self.p.clip_to(path)
        for n, (p1, ra, p2, rb) in enumerate(segments):
            ctx.save()
            ctx.new_path()
            capsule(ctx, p1, ra, p2, rb)
            ctx.clip()
            length = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
            ctx.translate(*p1)
            ctx.rotate(math.atan2(p2[1] - p1[1], p2[0] - p1[0]))
            # the shirt's own spacing, a stripe down the middle of the arm
            y, i = -0.0375 - 0.15 * 4, 0
            # the upper arm's stripes end across the elbow, the forearm's
            # start there, so the two sets meet instead of crossing
            start = -0.5 if n == 0 else 0.0
            end = length if n + 1 < len(segments) else length + 0.5
            while y < 0.6:
                ctx.rectangle(start, y, end - start, 0.075)
                ctx.set_source_rgb(*col(colours[i % len(colours)]))
                ctx.fill()
                y += 0.15
                i += 1
            ctx.restore()
        ctx.restore()
        self.shade_overlay(path, 0.065, 0.35)
        # a clear edge keeps the arm in front of the striped body; at the
        # shoulder it reads as the sleeve's seam
        self.p.outline(path, shade(col(colours[0]), 0.35), 0.016)

    def cuff_band(self, elbow, wrist, r):
        ctx = self.ctx
        a = math.atan2(wrist[1] - elbow[1], wrist[0] - elbow[0])
        ctx.save()
        ctx.translate(*wrist)
        ctx.rotate(a)
        ctx.rectangle(-0.16, -r, 0.1, 2 * r)
        ctx.clip()
        ctx.rotate(-math.pi / 2)
        self.stitch_band(-r, 0.04, 2 * r, 0.14)
        ctx.restore()

    def draw_hand(self, wrist, angle, s, kind, scale=1.0):
        """A hand at wrist pointing along angle; thumb on the side of s."""
        if kind == "none":
            return
        ctx = self.ctx
        ctx.save()
        ctx.translate(*wrist)
        ctx.rotate(angle)
        ctx.scale(scale, scale)
        # mirror so that the thumb is on the body's side for both arms
        flip = -1 if (s > 0) == (math.cos(angle) >= -1e-9) else 1
        if kind in ("phone",):
            flip = 1 if s > 0 else -1
        ctx.scale(1, flip)
        hs = 1.0 if not self.female else 0.82
        ctx.scale(hs, hs)
        skin, shd = self.skin, self.skin_sh
        HANDS[kind](self, kind, skin, shd)
        ctx.restore()
        self.anchor(f"hand_{'l' if s < 0 else 'r'}", *self._hand_centre(wrist, angle, scale))

    def fist_at_viewer(self, x, y, s, k=1.0):
        """A fist seen from the front, knuckles to the viewer, centred on (x, y)."""
        ctx = self.ctx
        skin, shd, deep = self.skin, self.skin_sh, self.skin_deep
        sleeve = self.sleeve_color()
        t = self.L["top"]
        # the sleeve's opening around the wrist, behind the fist
        self.fill(lambda c: ellipse(c, x + s * 0.16 * k, y + 0.19 * k, 0.33 * k, 0.29 * k, s * 0.3), light(sleeve, 0.06),
                  sh=0.07, hl=0.025, deep_sh=0.02)
        if t in ("suit", "suit_open", "uniform", "jacket"):
            self.fill(lambda c: ellipse(c, x + s * 0.12 * k, y + 0.15 * k, 0.26 * k, 0.23 * k, s * 0.3),
                      self.L["shirt"] if t != "uniform" else shade(sleeve, 0.6), sh=0.03, grad=0.0)
        self.fill(lambda c: ellipse(c, x + s * 0.1 * k, y + 0.13 * k, 0.2 * k, 0.18 * k), shade(shd, 0.8),
                  sh=0.0, grad=0.0)
        # the back of the fist
        self.fill(lambda c: artlib.rounded_rect(c, x - 0.27 * k, y - 0.22 * k, 0.54 * k, 0.46 * k, 0.15 * k),
                  skin, sh=0.05, hl=0.015, shadow=shd, grad=0.0)
        # four curled fingers side by side
        for i in range(4):
            fx = x - 0.255 * k + i * 0.128 * k
            top = y - 0.2 * k + abs(i - 1.3) * 0.012 * k
            self.fill(lambda c, fx=fx, top=top: artlib.rounded_rect(c, fx, top, 0.124 * k, 0.3 * k, 0.06 * k),
                      skin, sh=0.025, hl=0.012, shadow=shd, grad=0.0)
            # the knuckle catches the light
            ellipse(ctx, fx + 0.05 * k, top + 0.05 * k, 0.03 * k, 0.02 * k)
            ctx.set_source_rgba(1, 1, 1, 0.3)
            ctx.fill()
            self.p.stroke(lambda c, fx=fx, top=top: (c.move_to(fx + 0.02 * k, top + 0.2 * k),
                                                     c.curve_to(fx + 0.05 * k, top + 0.23 * k, fx + 0.08 * k, top + 0.23 * k, fx + 0.105 * k, top + 0.2 * k)),
                          deep, 0.012 * k, alpha=0.6)
        # the thumb folded across the front
        tx0, tx1 = x - s * 0.2 * k, x + s * 0.07 * k
        self.fill(lambda c: capsule(c, (tx0, y + 0.15 * k), 0.072 * k, (tx1, y + 0.1 * k), 0.058 * k),
                  skin, sh=0.025, hl=0.012, shadow=shd, grad=0.0)
        self.fill(lambda c: ellipse(c, tx1 - s * 0.01 * k, y + 0.1 * k, 0.04 * k, 0.035 * k),
                  light(skin, 0.25), sh=0.0, grad=0.0)
        self.anchor(f"hand_{'l' if s < 0 else 'r'}", x, y)

    def _hand_centre(self, wrist, angle, scale):
        return (wrist[0] + math.cos(angle) * 0.14 * scale, wrist[1] + math.sin(angle) * 0.14 * scale)

    BEHIND = {"down", "pocket"}

    def draw_arms_and_props(self, bottom, behind):
        """Arms hanging at the sides are drawn behind the torso (behind=True);
        everything else in front of it."""
        L = self.L
        two = L["arms"]
        sx = self.sw - 0.18
        if behind:
            if two is None:
                for s, pose in ((-1, L["arm_l"]), (1, L["arm_r"])):
                    if pose in self.BEHIND:
                        self.one_arm(s, pose, bottom)
            return
        if two is not None:
            TWO_ARM_POSES[two](self, sx)
        else:
            for s, pose in ((-1, L["arm_l"]), (1, L["arm_r"])):
                if pose not in self.BEHIND:
                    self.one_arm(s, pose, bottom)
        if L["stand_mic"]:
            side = 1
            if two is None and L["arm_r"] not in ("down", "hip") and L["arm_l"] in ("down", "hip"):
                side = -1
            if two is None and "stand" in (L["arm_l"], L["arm_r"]):
                side = -1 if L["arm_l"] == "stand" else 1
            self.draw_stand_mic(bottom, x_side=side)
            for draw in self.over_stand:
                draw()

    def draw_far_props(self):
        """What the hands hold behind the whole figure."""
        if self.L["arms"] is None:
            for s, pose in ((-1, self.L["arm_l"]), (1, self.L["arm_r"])):
                if pose in FAR_PROPS:
                    FAR_PROPS[pose](self, s)

    def one_arm(self, s, pose, bottom):
        if pose not in ARM_POSES:
            raise ValueError(f"unknown arm pose {pose!r}")
        ARM_POSES[pose](self, s, self.sw - 0.18, self.turn * 0.05, self.head_w)
