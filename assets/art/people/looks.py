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
    head_scale=1.0, guest=None, collar="flat",
)

SPORTS = ["#1f3f8f", "#eeeef0", "#d3142a"]

CAMO = ["#5d6b3a", "#3b432a", "#8a7b52", "#232619"]

TWO_ARM_POSES = {"crossed", "paper", "fists_up", "stretch", "guitar"}

FRAMINGS = {"chest": 2.2, "waist": 3.0, "knees": 5.8, "full": 7.45}
