"""The accessibility bus itself comes after the program, as on a desktop that
starts it only when the user turns a screen reader on (a11y-bus with
KIRMAVO_A11Y_FLAGS=later: a session bus and nothing more). The program must
not start that bus itself, and once it appears, and Orca with it, the
program must be read: Orca hears the shown screen and its keys work."""
import os
import shutil
import subprocess
import tempfile
import unittest

import e2e
import screenreader
import test_screenreader_later as later
from test_accessibility import NAMES, said

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def bus_up():
    """Whether the accessibility bus's launcher owns its name on the session bus."""
    out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                         capture_output=True, text=True, check=False).stdout
    return "boolean true" in out


class BusComesLater(unittest.TestCase):
    hear = later.ScreenReaderComesAndGoes.hear

    def setUp(self):
        if os.environ.get("KIRMAVO_A11Y_FLAGS") != "later":
            self.skipTest("runs under a11y-bus with KIRMAVO_A11Y_FLAGS=later")
        e2e.move(0, 0)
        self.work = tempfile.mkdtemp(prefix="kirmavo-bus-later-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)

    def start_bus(self):
        # As a desktop without X11's root-window address (Wayland) starts it:
        # programs learn of it from the session bus alone.
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        launcher = subprocess.Popen([LAUNCHER, "--launch-immediately", "--a11y=1"], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def stop():
            launcher.terminate()
            launcher.wait(10)
        self.addCleanup(stop)
        self.assertTrue(e2e.poll(bus_up, 10), "the accessibility bus did not come up")

    def test_orca_hears_the_program_once_the_bus_comes(self):
        app = e2e.Program()
        self.addCleanup(app.close)
        app.window("Form1")
        # Nobody asked for a screen reader: the program starts no
        # accessibility bus of its own (the session bus would start one for
        # anyone who calls it).
        self.assertTrue(e2e.holds(lambda: not bus_up(), 1.5), "the program started the accessibility bus")

        self.start_bus()
        orca = screenreader.Orca(self.work)
        self.addCleanup(orca.close)
        if os.environ.get("KIRMAVO_ORCA_LOG"):
            self.addCleanup(shutil.copy, orca.log, os.environ["KIRMAVO_ORCA_LOG"])
        self.hear(orca, NAMES["Form1"], said("Form1", "Label1"))
        orca.mark()
        e2e.sh("xdotool", "key", "Return")
        self.assertTrue(e2e.poll(lambda: e2e.shown_screens() == {"Form2"}, 5), e2e.shown_screens())
        self.hear(orca, NAMES["Form2"])


if __name__ == "__main__":
    unittest.main()
