"""Paths through the real program's screens, as a user clicks them."""
import time

import e2e

# Pixel positions on the screens.
HOTSPOT = (220, 168)        # Form1: the word "start"
LOGO = (20, 40)             # Form2: the logo banner
ENTRIES = {"RESIDENTS": (50, 350), "AFISHA": (170, 350), "MULTIMEDIA": (290, 350), "TV-SHOW": (400, 350)}
ABOUT_LABEL = (360, 312)    # Form2: "О программе"
EXIT_LABEL = (20, 318)      # Form2: "E X I T"
PHOTO = (100, 250)
CLOSEUP_BAND = (135, 100)
CLOSEUP_MIDDLE = (176, 140)
BACK = {"Form3": (18, 153), "Form17": (18, 153), "Form18": (26, 257), "Form19": (18, 473), "Form20": (442, 353)}
PROFILE_BACK = {"Form4": (40, 352)}
# Each screen's size in pixels.
SIZES = {"Form1": (448, 336), "Form2": (448, 375), "Form3": (816, 172), "Form17": (816, 349), "Form18": (554, 465),
         "Form19": (751, 490), "Form20": (655, 491)}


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
