"""A whole person: the look resolved, the parts drawn in their order."""
import contextlib
import math

import artlib

from .arms import TWO_ARM_POSES, Arms
from .body import Body
from .clothes import Clothes
from .hair import Hair
from .head import Head
from .headwear import Headwear
from .looks import BUILDS, DEFAULTS, FRAMINGS, HAIR, SKIN
from .paint import Painter, col, mix, shade, take_path
from .props import Props


class Person(Body, Clothes, Head, Hair, Headwear, Arms, Props):
    """One figure drawn in head units: the crown at (0, 0), the chin at
    (0, 1). scale is the picture's pixels per 1x pixel."""

    def __init__(self, ctx, unit, look, scale=1):
        unknown = set(look) - set(DEFAULTS)
        if unknown:
            raise TypeError(f"unknown look options: {sorted(unknown)}")
        self.L = dict(DEFAULTS)
        self.L.update(look)
        L = self.L
        self.ctx = ctx
        self.scale = scale
        self.p = Painter(ctx, unit, scale)
        self.unit = unit
        self.sw, self.cw, self.ww, self.hw, self.nw, self.armf = BUILDS[L["build"]]
        self.female = L["build"] == "female"
        self.skin = col(SKIN.get(L["skin"], L["skin"]))
        self.skin_sh = shade(mix(self.skin, "#c0604a", 0.25), 0.86)
        self.skin_deep = shade(mix(self.skin, "#a04838", 0.35), 0.7)
        self.hair_c = col(HAIR.get(L["hair_color"], L["hair_color"]))
        self.turn = L["turn"]
        self.anchors = {}
        self.over_stand = []  # hands drawn over the microphone stand
        arms = L["arms"]
        if arms is not None and arms not in TWO_ARM_POSES:
            raise ValueError(f"unknown two-arm pose {arms!r}")

    def anchor(self, name, x, y):
        dx, dy = self.ctx.user_to_device(x, y)
        self.anchors[name] = (dx / self.scale, dy / self.scale)

    def fill(self, build, base, **kw):
        path = take_path(self.ctx, build)
        self.p.fill(path, base, **kw)
        return path

    def in_head(self, fn):
        """Run fn in the head's frame (tilted and scaled about the chin)."""
        ctx = self.ctx
        ctx.save()
        if self.L["tilt"] or self.L["head_scale"] != 1.0:
            ctx.translate(0, 0.95)
            ctx.rotate(math.radians(self.L["tilt"]))
            ctx.scale(self.L["head_scale"], self.L["head_scale"])
            ctx.translate(0, -0.95)
        fn()
        ctx.restore()

    def draw(self, bottom, feet=False):
        """Draw the whole figure down to bottom (in head units), with shoes
        there when feet is true."""
        L = self.L
        self.head_w = (0.34 if self.female else 0.37) * L["face_w"]
        self.draw_far_props()
        self.in_head(lambda: self.draw_hair_back(self.head_w))
        # a longer neck lowers everything under it
        with self.below_neck():
            self.draw_arms_and_props(bottom, behind=True)
            self.draw_legs(bottom)
            if feet:
                self.draw_shoes(bottom)
        self.draw_neck(L["neck"])
        with self.below_neck():
            self.draw_torso(self.hem())
            if self.hem() < 3.3 and L["top"] != "bandeau":
                self.draw_belt()
            if L["bottom"] == "kilt":
                self.draw_kilt()
            elif L["bottom"] == "skirt":
                self.draw_skirt()
            if L["scarf"]:
                self.draw_scarf(col(L["scarf"]))
        self.draw_head()
        with self.below_neck():
            self.draw_arms_and_props(bottom, behind=False)

    @contextlib.contextmanager
    def below_neck(self):
        """The frame of everything under the neck."""
        if not self.L["neck"]:
            yield
            return
        self.ctx.save()
        self.ctx.translate(0, self.L["neck"])
        try:
            yield
        finally:
            self.ctx.restore()


def draw_person(ctx, x, y, height, framing="waist", **look):
    """Draw a person; see the module's documentation. Returns the anchors."""
    extent = FRAMINGS[framing]
    unit = height / extent
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(unit, unit)
    # the one place the picture's scale is read: everything below is given it
    person = Person(ctx, unit, look, artlib.scale())
    person.draw(7.15 if framing == "full" else 7.6, feet=framing == "full")
    ctx.restore()
    anchors = dict(person.anchors)
    anchors["unit"] = unit
    return anchors
