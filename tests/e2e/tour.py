"""Paths through the real program's screens, as a user clicks them."""
import time

import e2e

# Where the tour clicks, read off the program's own tables.
HOTSPOT = e2e.point("Form1", "Label1")          # the word "start"
LOGO = e2e.point("Form2", "Image2")             # the logo banner
ENTRIES = {entry: e2e.point("Form2", control)
           for entry, control in {"RESIDENTS": "Image3", "AFISHA": "Image4", "MULTIMEDIA": "Image5",
                                  "TV-SHOW": "Image6"}.items()}
ABOUT_LABEL = e2e.point("Form2", "Label2")      # "О программе"
EXIT_LABEL = e2e.point("Form2", "Label3")       # "E X I T"
# On the host's photo beside the close-up, on the close-up's band beside the
# spot that its click arms, and on that spot.
_photo, _closeup, _spot = (e2e.tables()["Form2"]["rects"][c] for c in ("Image15", "Image16", "Image17"))
PHOTO = ((_photo[0] + _closeup[0]) // 2, (_closeup[1] + _closeup[3] + _photo[1] + _photo[3]) // 2)
CLOSEUP_BAND = (_spot[0] - 9, _spot[1] + 20)
CLOSEUP_MIDDLE = e2e.point("Form2", "Image17")
BUBBLE = e2e.point("Form2", "Label1")           # the host's reply
BACK = {form: e2e.point(form, control)
        for form, control in {"Form3": "Image1", "Form17": "Image1", "Form18": "Image5", "Form19": "Image5",
                              "Form20": "Image5"}.items()}
PROFILE_BACK = {"Form4": e2e.point("Form4", "Image5")}
# The directory's thirteen names with the profile that each opens and the
# spot on that profile that leads back to the directory.
PROFILES = [(e2e.opener("Form3", profile), profile, e2e.way_back(profile))
            for profile in sorted(e2e.tables()["Form3"]["opens"], key=lambda form: int(form[4:]))]
CHIEF = e2e.opener("Form3", "Form4")           # the central name
# "E X I T" on the about screen, right of its letters: near the right end of
# the part of the label inside the screen.
_exit = e2e.inside("Form20", e2e.tables()["Form20"]["rects"]["Label2"])
ABOUT_EXIT = (_exit[2] - 15, (_exit[1] + _exit[3]) // 2)
# Each screen's size in pixels.
SIZES = {form: tuple(e2e.tables()[form]["size"]) for form in ("Form1", "Form2", "Form3", "Form17", "Form18", "Form19",
                                                              "Form20")}


def to_menu(app):
    """From the splash screen to the unlocked main menu."""
    app.window("Form1")
    app.click_on("Form1", *HOTSPOT)
    app.window("Form2")
    app.click_on("Form2", *LOGO)
    time.sleep(0.1)


def open_section(app, entry, screen):
    x, y = ENTRIES[entry]
    app.move_on("Form2", x, y)
    app.move_on("Form2", x + 2, y)
    app.click_on("Form2", x + 2, y)
    app.window(screen)


def back(app, screen):
    app.click_on(screen, *BACK[screen])
    app.window("Form2")
