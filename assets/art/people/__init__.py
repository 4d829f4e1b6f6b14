"""Flat-illustration people for the program's photographs.

A person is drawn from smooth Bezier shapes with two or three tones per
surface (a shadow crescent on the side away from the light and a thin
highlight on the lit side), in one consistent house style.

Entry points
------------

draw_person(ctx, x, y, height, framing="waist", **look) -> anchors
    Draws one person on a cairo context. (x, y) is the top of the head
    (the crown, without hair volume or hat) on the figure's centre line;
    height is the distance in pixels from the crown down to the framing
    cut: the chest, waist or knees for framing="chest", "waist", "knees",
    the soles of the shoes for framing="full"; the head (crown to chin) is
    height / 2.2, 3.0, 5.8 or 7.45. Except with "full" the legs run on
    below the cut, so clip or let the picture edge cut them. Returns a dict
    of device points ("mouth", "chin", "head", "crown", "hand_l",
    "hand_r", "mic", ...) and "unit", the head height in px.

The studio backdrops are in backdrop.py and the residents' photographs in
render_profiles.py, beside the pictures that use them.

Modules: paint (colours, paths, the house shading), looks (the look options
as data), figure (the person and the order of its parts), body, clothes,
head, hair, headwear, arms, props.

Example:

    surf, ctx = artlib.surface(300, 200)
    backdrop.draw_backdrop(ctx, 300, 200, "curtain")
    a = people.draw_person(ctx, 150, 30, 170, framing="waist", hair="curly",
                           top="striped", arm_r="mic", expression="grin")
    # a["mouth"] is where to aim a speech bubble; a["unit"] the head's size

Look options (all optional)
---------------------------

  build        "slim" | "medium" | "broad" | "heavy" | "female"
  skin         "#rrggbb" base skin colour
  hair         "short" | "side_part" | "crop" | "quiff" | "receding" |
               "bald" | "curly" | "long" | "bob" | "long_f"
  hair_color   "#rrggbb"
  beard        None | "stubble" | "moustache" | "goatee" | "beard"
  expression   "neutral" | "smile" | "grin" | "shout" | "talk" | "smirk"
  turn         -1..1, turns the face towards screen left/right a little
  tilt         degrees, tilts the head about the chin
  head_scale   draws the head larger (or smaller) about the chin
  face_w, jaw, nose, eye_shape, eye_color, ears, lines, brows
               face variety: width factor; "normal" | "square" | "narrow" |
               "round"; "small" | "straight" | "big" | "round"; "almond" |
               "round" | "narrow"; iris colour; ear size; age lines; brows
               "frown" | "thick"
  glasses      None | "rect" | "round"
  sunglasses   True / False
  hat          None | "hat" | "cap" (hat_color, cap_pattern="camo")
  top          "suit" | "suit_open" | "shirt" | "shirt_open" | "striped" |
               "patterned" | "sports" | "sweater" | "tshirt" | "camo" |
               "embroidered" | "uniform" | "jacket" (open, over shirt) |
               "bandeau" (bare shoulders, a band of colour shirt)
  jacket, shirt, tie, pattern_colors, lips   colours ("#rrggbb")
  collar       the open shirt under "suit_open": "flat" (its points lie
               under the lapels) | "spread" (a crisp collar that stands up
               round the neck, its points spread over the lapels)
  band         colour of a chest band on a T-shirt (None for none)
  bottom       "trousers" | "kilt" | "skirt"; trousers: their colour (the
               skirt's too); seen below the waist or in tall pictures
  eyes         "open" | "closed"
  arms         a pose for both arms: "down" | "crossed" | "paper" |
               "fists_up" | "stretch" | "guitar"
  arm_l, arm_r a pose for one arm, seen from the viewer (arm_l is on the
               screen's left): "down" | "hip" | "point_up" | "fist_front" |
               "ear" | "mic" | "gesture" | "chin" | "shake" | "present" |
               "pocket" (the hand in a trouser pocket) | "stand" (holding
               the microphone stand) | "umbrella" (an open umbrella resting
               on the shoulder)
  stand_mic    True draws a microphone on a stand in front of the mouth
  scarf        colour of a scarf, or None
  flower       colour of a flower with ribbons on the lapel, or None
  neck         head units to lengthen the neck by (0: the house style's)
  blush        rosy cheeks: True, False, or None for smiling faces and women
"""

from .figure import draw_person
from .looks import FRAMINGS

__all__ = ["draw_person", "FRAMINGS"]
