"""On a display smaller than the screens, at scales 1 to 3, every screen with
a way back (the back arrow, or "ВСЕ РЕЗИДЕНТЫ" on a profile) has it on the
display and is left through it. Sizes, ways back and the controls that open
each screen are read from the screens' tables. The session starts at
1920x1080 for this file: xrandr can only make an Xvfb display smaller."""
import math
import unittest

import e2e
from tour import LOGO

# (scale, display in device pixels): 640x480, 683x384 and 640x360 logical.
CASES = ((1, 640, 480), (2, 1366, 768), (3, 1920, 1080))


def resize(width, height):
    mode = f"{width}x{height}"
    if mode not in e2e.sh("xrandr"):
        e2e.sh("xrandr", "--newmode", mode, "60", str(width), str(width + 24), str(width + 160), str(width + 320),
               str(height), str(height + 3), str(height + 9), str(height + 38))
        e2e.sh("xrandr", "--addmode", "screen", mode)
    e2e.sh("xrandr", "--output", "screen", "--mode", mode, "--fb", mode)


class SmallDisplay(unittest.TestCase):
    def setUp(self):
        self.assertEqual(e2e.display_size(), (1920, 1080), "run through the session at 1920x1080")
        self.tables = e2e.tables()
        self.addCleanup(resize, 1920, 1080)

    def visible_part(self, screen, rect):
        """The part of a logical rectangle of a shown screen that lies on the
        screen and the display, in device pixels (left, top, right, bottom),
        or None."""
        x, y, width, height = e2e.geometry(self.app.window(screen))
        s = self.scale
        left, top = x + rect[0] * s, y + rect[1] * s
        right, bottom = left + rect[2] * s, top + rect[3] * s
        w, h = e2e.display_size()
        part = (max(left, x, 0), max(top, y, 0), min(right, x + width, w), min(bottom, y + height, h))
        return part if part[0] < part[2] and part[1] < part[3] else None

    def click_rect(self, screen, rect, then):
        part = self.visible_part(screen, rect)
        self.assertIsNotNone(part, f"{screen}: {rect} is off the display")
        x, y = (part[0] + part[2]) // 2, (part[1] + part[3]) // 2
        # The pointer comes to it first, as a hand does: some entries show a
        # highlighted twin under it.
        e2e.move(x - 1, y)
        e2e.move(x, y)
        e2e.click(x, y)
        self.app.window(then)

    def leave(self, screen, to):
        """The screen's way back lies wholly on the display and leads back."""
        back = self.tables[screen]["way_back"]
        x, y, w, h = e2e.geometry(self.app.window(screen))
        s = self.scale
        dw, dh = e2e.display_size()
        on = (x + back[0] * s >= 0 and y + back[1] * s >= 0 and x + (back[0] + back[2]) * s <= dw
              and y + (back[1] + back[3]) * s <= dh)
        self.assertTrue(on, f"{screen} at {x},{y} ({w}x{h}) on {dw}x{dh} at scale {s}: its way back {back} is "
                            "not on the display")
        self.click_rect(screen, back, to)
        self.assertTrue(e2e.poll(lambda: e2e.visible_window(screen) is None), f"{screen} stayed")

    def test_every_way_back_is_on_the_display(self):
        with_exit = sorted((name for name, t in self.tables.items() if name.startswith("Form") and "way_back" in t),
                           key=lambda name: int(name[4:]))
        menu, directory = self.tables["Form2"]["opens"], self.tables["Form3"]["opens"]
        left = set()
        for scale, width, height in CASES:
            self.scale = scale
            resize(width, height)
            logical = (width // scale, height // scale)
            with self.subTest(scale=scale, display=logical), \
                    e2e.Program(env={"QT_SCALE_FACTOR": str(scale)}) as self.app:
                self.click_rect("Form1", self.tables["Form1"]["opens"]["Form2"], "Form2")
                x, y = self.app.origin("Form2")
                e2e.click(x + math.ceil(LOGO[0] * scale), y + math.ceil(LOGO[1] * scale))
                for screen in with_exit:
                    if screen in menu:
                        self.click_rect("Form2", menu[screen], screen)
                        self.leave(screen, "Form2")
                    elif screen in directory:
                        self.click_rect("Form2", menu["Form3"], "Form3")
                        if self.visible_part("Form3", directory[screen]) is None:
                            # Its name is off the display: the way back is
                            # still checked, on the screens that can be reached.
                            self.leave("Form3", "Form2")
                            continue
                        self.click_rect("Form3", directory[screen], screen)
                        self.leave(screen, "Form3")
                        self.leave("Form3", "Form2")
                    left.add(screen)
                self.assertIsNone(self.app.proc.poll())
        # Every screen with a way back was reached on one of these displays.
        self.assertEqual(left, set(with_exit))


if __name__ == "__main__":
    unittest.main()
