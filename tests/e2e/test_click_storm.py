"""Clicks at the X server's own pace: bursts with no delay between the clicks,
never waiting for a screen to appear. A click that the X server sent to a
screen just before the program hid it, or just before the about screen
covered it, must do nothing: after every burst exactly one screen is shown,
or the main menu with the about screen over it.

KIRMAVO_STORM_BURSTS sets the number of bursts of each storm (60 over the
directory, half that over the menu, by default); the figures are printed at
the end."""
import os
import random
import sys
import time
import unittest

import e2e
from tour import ABOUT_LABEL, BACK, ENTRIES, EXIT_LABEL, PROFILES, SIZES, open_section, to_menu

BURSTS = int(os.environ.get("KIRMAVO_STORM_BURSTS", "60"))
GROUP = {f"Form{n}" for n in range(3, 17)}  # the directory and its profiles

# Form3: the centres of its thirteen names, in screen pixels, row by row.
NAMES = sorted((name for name, _, _ in PROFILES), key=lambda at: (at[1], at[0]))
# The trigger: the top row left to right, from a pointer at rest below the directory.
TOP_ROW = NAMES[:6]
REST = (8, SIZES["Form3"][1] + 14)
# A profile's "ВСЕ РЕЗИДЕНТЫ", from its bottom-left corner: every profile has it there.
EXIT_FROM_BOTTOM = (40, -26)


def shown():
    """The titles of every shown screen, in one call to the X server."""
    out = e2e.sh("xdotool", "search", "--onlyvisible", "--name", "^Form[0-9]+$", "getwindowname", "%@", check=False)
    return set(out.split())


def clicks(points):
    """One xdotool call: each point a move and a click, no delay at all."""
    args = []
    for x, y in points:
        args += ["mousemove", str(x), str(y), "click", "--delay", "0", "1"]
    e2e.sh("xdotool", *args)


def caught_up(timeout=5):
    """Waits until the program has handled the burst: one screen shown, the
    same a quarter of a second later (the first screen that shows alone may
    still have a click of the burst on its way); whether it came."""
    def steady():
        now = shown()
        return len(now) == 1 and e2e.holds(lambda: shown() == now, 0.25)
    return e2e.poll(steady, timeout)


class ClickStorm(unittest.TestCase):
    def test_one_screen_after_every_burst(self):
        rng = random.Random(int(os.environ.get("KIRMAVO_STORM_SEED", "28")))
        with e2e.Program() as app:
            to_menu(app)
            open_section(app, "RESIDENTS", "Form3")
            dx, dy, _, _ = e2e.geometry(app.window("Form3"))
            names = [(dx + x, dy + y) for x, y in NAMES]
            exits = set()  # learnt from each profile that appears
            sent, seconds, bursts = 0, 0.0, 0
            for burst in range(BURSTS):
                if burst % 2 == 0:
                    # From the directory: rest the pointer, then sweep the top row.
                    if shown() != {"Form3"}:
                        e2e.click(*next(iter(exits_of(shown()))))
                        self.assertTrue(e2e.poll(lambda: shown() == {"Form3"}, timeout=5), shown())
                    e2e.move(dx + REST[0], dy + REST[1])
                    points = [(dx + x, dy + y) for x, y in TOP_ROW]
                else:
                    # Anywhere in the group: names and the profiles' ways back.
                    points = [rng.choice(names + sorted(exits)) for _ in range(rng.randint(6, 14))]
                start = time.monotonic()
                clicks(points)
                seconds += time.monotonic() - start
                sent += len(points)
                # The storm's screens never settle before the next: this only
                # waits for the program to catch up with the clicks.
                ok = caught_up()
                now = shown()
                self.assertTrue(ok and now <= GROUP, f"burst {burst}: shown {sorted(now)} after {points}")
                self.assertIsNone(app.proc.poll(), "the program ended")
                exits |= exits_of(now)
                bursts += 1
            print(f"\ndirectory and profiles: {sent} clicks in {bursts} bursts at {sent / seconds:.0f} clicks/s, "
                  f"one screen shown after each", file=sys.stderr)

    def test_the_about_screen_over_the_menu_or_one_screen(self):
        # The menu's "E X I T" shows the about screen over it, "О программе"
        # switches to it; the about screen's back arrow, the residents' entry
        # and the directory's back arrow lead on. Each place does something
        # on one screen only and nothing on the others.
        rng = random.Random(int(os.environ.get("KIRMAVO_STORM_SEED", "28")))
        allowed = [{"Form2"}, {"Form20"}, {"Form3"}, {"Form2", "Form20"}]
        with e2e.Program() as app:
            to_menu(app)
            dw, dh = e2e.display_size()
            at = lambda screen, x, y: ((dw - SIZES[screen][0]) // 2 + x, (dh - SIZES[screen][1]) // 2 + y)
            entry = at("Form2", *ENTRIES["RESIDENTS"])
            places = [at("Form2", *EXIT_LABEL), at("Form2", *ABOUT_LABEL), at("Form20", *BACK["Form20"]),
                      at("Form3", *BACK["Form3"])]
            sent, seconds = 0, 0.0
            for burst in range(BURSTS // 2):
                points = [rng.choice(places) for _ in range(rng.randint(4, 10))]
                args = []
                for x, y in points:
                    if (x, y) == places[0] and rng.random() < 0.5:
                        # The pointer crosses the residents' entry and clicks it.
                        args += ["mousemove", str(entry[0]), str(entry[1]), "mousemove", str(entry[0] + 2),
                                 str(entry[1]), "click", "--delay", "0", "1"]
                        sent += 1
                    args += ["mousemove", str(x), str(y), "click", "--delay", "0", "1"]
                start = time.monotonic()
                e2e.sh("xdotool", *args)
                seconds += time.monotonic() - start
                sent += len(points)
                ok = e2e.poll(lambda: shown() in allowed, timeout=3)
                self.assertTrue(ok, f"burst {burst}: shown {sorted(shown())}")
                self.assertIsNone(app.proc.poll(), "the program ended")
            print(f"\nmenu and about screen: {sent} clicks in {BURSTS // 2} bursts at {sent / seconds:.0f} clicks/s, "
                  f"one screen or the about screen over the menu after each", file=sys.stderr)


class StackedOver(unittest.TestCase):
    def test_a_click_on_the_menu_stacked_over_the_about_screen_brings_that_back(self):
        # The window manager may put the menu back over the about screen that
        # covers it (raised by a click of its own, say): the click finds the
        # menu, runs nothing there, and the about screen, the one that takes
        # the clicks, comes back on top.
        with e2e.Program() as app:
            to_menu(app)
            app.click_on("Form2", *EXIT_LABEL)
            about = app.window("Form20")
            menu = app.window("Form2")
            self.assertTrue(e2e.poll(lambda: e2e.stacking()[-1:] == [int(about)]), "the about screen is not on top")
            e2e.sh("xdotool", "windowraise", menu)
            self.assertTrue(e2e.poll(lambda: e2e.stacking()[-1:] == [int(menu)]), "the menu was not raised")
            x, y = ENTRIES["RESIDENTS"]
            app.move_on("Form2", x, y)
            app.move_on("Form2", x + 2, y)
            app.click_on("Form2", x + 2, y)
            self.assertTrue(e2e.poll(lambda: e2e.stacking()[-1:] == [int(about)], timeout=3),
                            f"the menu stays over the about screen: {e2e.stacking()[-2:]}")
            self.assertTrue(e2e.holds(lambda: shown() == {"Form2", "Form20"}, 1.0), shown())
            self.assertIsNone(app.proc.poll())


def exits_of(screens):
    """Where the way back of each shown profile is."""
    points = set()
    for name in screens - {"Form3"}:
        window = e2e.visible_window(name)
        if window is None:
            continue  # gone already: a click of the burst was still on its way
        x, y, _, h = e2e.geometry(window)
        points.add((x + EXIT_FROM_BOTTOM[0], y + h + EXIT_FROM_BOTTOM[1]))
    return points


if __name__ == "__main__":
    unittest.main()
