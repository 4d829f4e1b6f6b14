"""A screen reader that starts after the program and quits while it runs.
The accessibility bus is up with its flags off (a11y-bus with
KIRMAVO_A11Y_FLAGS=off), as on a desktop where nobody has asked for a screen
reader yet, so the program starts out of its reach; Orca's start turns the
flags on, and Orca must then hear the shown screen and use its keys. When it
quits, the flag stays on, but no key acts any more."""
import shutil
import tempfile
import unittest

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
        orca = screenreader.Orca(self.work)
        self.addCleanup(orca.close)
        return orca

    def hear(self, orca, *texts):
        """Each text begins a line Orca spoke since its mark."""
        for text in texts:
            self.assertTrue(orca.wait_spoken("^" + text, 15), f"Orca did not say {text!r}; it said: {orca.spoken()}")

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
        # the focus.
        orca = self.orca()
        self.hear(orca, NAMES["Form2"], said("Form2", "Image2"))


if __name__ == "__main__":
    unittest.main()
