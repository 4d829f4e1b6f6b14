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
# Places chosen within a picture rather than its middle: beside the close-up
# on the host's photo, the close-up's band and its middle.
PHOTO = (100, 250)
CLOSEUP_BAND = (135, 100)
CLOSEUP_MIDDLE = (176, 140)
BACK = {form: e2e.point(form, control)
        for form, control in {"Form3": "Image1", "Form17": "Image1", "Form18": "Image5", "Form19": "Image5",
                              "Form20": "Image5"}.items()}
PROFILE_BACK = {"Form4": e2e.point("Form4", "Image5")}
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
