"""On a display smaller than the screens (the session runs at 640x480 for
this test), every section is still left through its back arrow."""
import unittest

import e2e
from tour import ABOUT_LABEL, BACK, back, open_section, to_menu


class SmallDisplay(unittest.TestCase):
    def test_every_section_can_be_left(self):
        width, height = e2e.display_size()
        self.assertTrue(width <= 640 and height <= 480, "run through the session at 640x480")
        with e2e.Program() as app:
            to_menu(app)
            for entry, screen in (("RESIDENTS", "Form3"), ("AFISHA", "Form17"), ("TV-SHOW", "Form18"),
                                  ("MULTIMEDIA", "Form19")):
                with self.subTest(screen):
                    open_section(app, entry, screen)
                    x, y = app.origin(screen)
                    self.assertTrue(x >= 0 and y >= 0, f"{screen} at {x},{y}")
                    ax, ay = x + BACK[screen][0], y + BACK[screen][1]
                    self.assertTrue(0 <= ax < width and 0 <= ay < height, f"{screen}'s back arrow is off the display")
                    back(app, screen)
                    self.assertIsNone(e2e.visible_window(screen))
            app.click_on("Form2", *ABOUT_LABEL)
            app.window("Form20")
            back(app, "Form20")
            self.assertIsNone(e2e.visible_window("Form20"))


if __name__ == "__main__":
    unittest.main()
