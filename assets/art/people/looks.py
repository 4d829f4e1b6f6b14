"""The looks as data."""

SKIN = {
    "fair": "#f5cfb0",
    "light": "#efc09d",
    "medium": "#dba27b",
    "tan": "#c68660",
}

HAIR = {
    "black": "#1d1716",
    "dark": "#2e211b",
    "brown": "#5a3a26",
    "chestnut": "#7a4a2a",
    "blond": "#c9a063",
    "grey": "#8d8a88",
}

BUILDS = {
    #          shoulder chest waist hip  neck  arm
    "slim": (0.90, 0.74, 0.66, 0.70, 0.17, 0.92),
    "medium": (0.98, 0.82, 0.74, 0.76, 0.19, 1.0),
    "broad": (1.08, 0.92, 0.82, 0.82, 0.21, 1.08),
    "heavy": (1.04, 0.96, 0.98, 0.96, 0.22, 1.08),
    "female": (0.80, 0.70, 0.55, 0.76, 0.15, 0.84),
}

DEFAULTS = dict(
    build="medium", skin="light", hair="short", hair_color="dark", beard=None,
    expression="smile", turn=0.0, tilt=0.0, glasses=None, sunglasses=False,
    hat=None, hat_color="#3a3533", cap_pattern=None, top="suit",
    jacket="#25262e", shirt="#f4f4f2", tie="#2a1d24", pattern_colors=None,
    band=None, bottom="trousers", trousers=None, arms=None, arm_l="down",
    arm_r="down", stand_mic=False, scarf=None, flower=None, eyes="open",
    lips=None, seed=1, jaw="normal", brows=None, eye_shape="almond",
    eye_color="#5a3a26", nose="straight", face_w=1.0, lines=False, ears=1.0,
    head_scale=1.0, collar="flat", neck=0.0, blush=None,
)

SPORTS = ["#1f3f8f", "#eeeef0", "#d3142a"]

CAMO = ["#5d6b3a", "#3b432a", "#8a7b52", "#232619"]


FRAMINGS = {"chest": 2.2, "waist": 3.0, "knees": 5.8, "full": 7.45}


# the face, in head units
# jaw: half-widths at the jaw's corner and at the chin
JAWS = {"normal": (0.28, 0.11), "square": (0.31, 0.15), "narrow": (0.24, 0.08), "round": (0.30, 0.13)}
# nose: half-width of the tip and its height
NOSES = {"small": (0.038, 0.665), "straight": (0.048, 0.68), "big": (0.068, 0.7), "round": (0.06, 0.685)}
# eye: half-width, height above and below the centre line, eyes wide open
EYES = {"almond": (0.066, 0.052, 0.03), "round": (0.062, 0.06, 0.036), "narrow": (0.07, 0.04, 0.022)}
# how far each expression narrows the eyes (1 shut) and raises the brows
SQUINTS = {"smile": 0.3, "grin": 0.55, "smirk": 0.3, "shout": -0.2, "talk": 0.0, "neutral": 0.0}
BROW_RAISES = {"shout": -0.045, "grin": -0.015, "talk": -0.01}

# the tops: where the hem falls (head units; tucked-in shirts end at the
# belt), the sleeve's radii at shoulder, elbow and wrist (None: the body's
# own), and what colours the sleeve: the "jacket" or "shirt" colour, the
# skin, or the first of the pattern's colours (these are its defaults)
_JACKET = dict(hem=3.62, arm=(0.2, 0.16, 0.135), sleeve="jacket")
_SHIRT = dict(hem=3.27, arm=None, sleeve="shirt")
TOPS = {
    "suit": _JACKET,
    "suit_open": _JACKET,
    "uniform": _JACKET,
    "jacket": _JACKET,
    "camo": dict(hem=3.62, arm=(0.2, 0.16, 0.135), sleeve=CAMO),
    "sweater": dict(hem=3.62, arm=(0.19, 0.15, 0.12), sleeve="shirt"),
    "sports": dict(hem=3.62, arm=(0.19, 0.15, 0.12), sleeve=SPORTS),
    "shirt": _SHIRT,
    "shirt_open": _SHIRT,
    "striped": _SHIRT,
    "patterned": _SHIRT,
    "embroidered": _SHIRT,
    "tshirt": dict(hem=3.45, arm=None, sleeve="shirt"),
    "bandeau": dict(hem=3.2, arm=None, sleeve="skin"),
}
# the sleeve's radii of a bare arm or a shirt sleeve
ARMS_OWN = {"female": (0.155, 0.12, 0.085), None: (0.18, 0.145, 0.115)}
