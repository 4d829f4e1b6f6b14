"""A screen reader that starts after the program and quits while it runs.
The accessibility bus is up with its flags off (a11y-bus with
KIRMAVO_A11Y_FLAGS=off), as on a desktop where nobody has asked for a screen
reader yet, so the program starts out of its reach; Orca's start turns the
flags on, and Orca must then hear the shown screen and use its keys. When it
quits, the flag stays on, but no key acts any more."""
import re
import shutil
import tempfile
import unittest

import pyatspi

import e2e
import screenreader
import tour
import test_accessibility as accessibility
from test_accessibility import NAMES, said, assert_no_key_acts


class ScreenReaderComesAndGoes(unittest.TestCase):
    application = accessibility.ScreenReader.application
    showing_frames = accessibility.ScreenReader.showing_frames
    frame = accessibility.ScreenReader.frame

    def setUp(self):
        e2e.move(0, 0)
        self.app = e2e.Program()
        self.addCleanup(self.app.close)
        self.work = tempfile.mkdtemp(prefix="kirmavo-orca-later-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)

    def orca(self):
        # Each run of Orca with its own settings and log, as after a restart
        # of the session; one folder for both leaves the second deaf to keys.
        orca = screenreader.Orca(tempfile.mkdtemp(dir=self.work))
        self.addCleanup(orca.close)
        return orca

    def hear(self, orca, *texts):
        """Each text begins a line Orca spoke since its mark."""
        for text in texts:
            self.assertTrue(orca.wait_spoken("^" + re.escape(text), 15),
                            f"Orca did not say {text!r}; it said: {orca.spoken()}")

    def test_orca_started_after_the_program_and_quitting_again(self):
        self.app.window("Form1")
        # Before any screen reader, Return does nothing: Orca, started after
        # it, still finds the splash screen.
        e2e.sh("xdotool", "key", "Return")
        orca = self.orca()
        self.hear(orca, NAMES["Form1"], said("Form1", "Label1"))
        self.assertEqual(e2e.shown_screens(), {"Form1"})
        orca.mark()
        e2e.sh("xdotool", "key", "Return")
        self.assertTrue(e2e.poll(lambda: e2e.shown_screens() == {"Form2"}, 5), e2e.shown_screens())
        self.hear(orca, NAMES["Form2"])
        # Orca quits mid-tour; the flag it turned on stays on.
        orca.close()
        assert_no_key_acts(self, "Form2", said("Form2", "Image2"), lambda: self.app.click_on("Form2", *tour.PHOTO))
        # It comes back: it hears the screen in front and the control with
        # the focus, and Tab takes the focus on, as Orca hears.
        orca = self.orca()
        self.hear(orca, NAMES["Form2"], said("Form2", "Image2"))
        orca.mark()
        e2e.sh("xdotool", "key", "Tab")
        logo = said("Form2", "Image2")
        focused = e2e.poll(lambda: [c.name for c in self.frame("Form2")
                                    if c.name != logo and pyatspi.STATE_FOCUSED in accessibility.states(c)], 5)
        self.assertEqual(len(focused), 1, focused)
        self.hear(orca, focused[0])


if __name__ == "__main__":
    unittest.main()
