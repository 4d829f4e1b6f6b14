"""The failure rule on the real program: with a fault injected into Show,
Hide, a property or the player's close, the program reports the error on
stderr and in a message box in front of the screens; while the box is open
nothing more happens; once it is closed the program exits with a failure
status, leaving nothing running."""
import os
import re
import time
import unittest

import e2e
from tour import BUBBLE, ENTRIES, HOTSPOT, LOGO

FAULTY = os.environ["KIRMAVO_FAULTY"]


def unlock(app):
    ox, oy = app.origin("Form2")
    x, y = ENTRIES["AFISHA"]
    entry = (ox + x - 10, oy + y - 5, ox + x + 10, oy + y + 5)
    before = e2e.screenshot().crop(entry)
    app.click_on("Form2", *LOGO)
    # The entries appear.
    if not e2e.changed(entry, before):
        raise AssertionError("the logo's click showed no entries")


def open_afisha(app):
    unlock(app)
    x, y = ENTRIES["AFISHA"]
    app.move_on("Form2", x, y)
    app.move_on("Form2", x + 2, y)
    app.click_on("Form2", x + 2, y)


def hot_text(app):
    app.move_on("Form2", *BUBBLE)


BOX_TITLE = "Kirmavo"


def xdo(*args):
    e2e.sh("xdotool", *map(str, args))


def report_text(box):
    """The message box's text, selected with the mouse and copied, as a user
    would: from its first letter to its last."""
    info = e2e.sh("xwininfo", "-id", box)
    left, top, width, height = (int(re.search(rf"{key}:\s+(-?\d+)", info).group(1)) for key in
                                ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
    shot = e2e.screenshot().crop((left, top, left + width, top + height - 40)).convert("L")
    # The text: dark pixels right of the icon, above the button row.
    ink = [(x, y) for y in range(shot.height) for x in range(56, shot.width) if shot.getpixel((x, y)) < 90]
    if not ink:
        return ""
    first_row, last_row = min(y for _, y in ink), max(y for _, y in ink)
    start_x = min(x for x, y in ink if y <= first_row + 8)
    end_x = max(x for x, y in ink if y >= last_row - 8)
    xdo("mousemove", left + start_x + 1, top + first_row + 4, "mousedown", 1)
    for step in range(1, 11):
        xdo("mousemove", left + start_x + (end_x - start_x + 4) * step // 10,
               top + first_row + 4 + (last_row - first_row - 8) * step // 10)
    e2e.sh("xdotool", "mouseup", "1")
    e2e.sh("xdotool", "key", "--clearmodifiers", "ctrl+c")
    return e2e.poll(lambda: e2e.sh("xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING", check=False),
                    timeout=2)


class FailureRule(unittest.TestCase):
    # fault, what the user does once the main menu is up (None: the start
    # hotspot is the failing step), screens that must never appear
    CASES = [
        ("Show:Form2", None, {"Form2"}),
        ("Hide:Form1", None, {"Form2"}),
        ("close:Form1.WindowsMediaPlayer1", None, {"Form2"}),
        ("reading:Form2.Height", None, {"Form2"}),
        ("Hide:Form2", open_afisha, {"Form17"}),
        ("Show:Form17", open_afisha, {"Form17"}),
        ("setting:Form2.Label1.Caption", hot_text, set()),
    ]

    def test_faults(self):
        for fault, action, never in self.CASES:
            with self.subTest(fault), e2e.Program("--fail", fault, binary=FAULTY) as app:
                app.window("Form1")
                seen = set()
                app.click_on("Form1", *HOTSPOT)
                if action is not None:
                    app.window("Form2")
                    action(app)
                failed_at = time.monotonic()
                box = None
                while box is None and app.proc.poll() is None and time.monotonic() - failed_at < 3.0:
                    seen |= e2e.shown_screens()
                    box = e2e.visible_window(BOX_TITLE)
                self.assertIsNotNone(box, f"no report on the display; status {app.proc.poll()}")
                # The report stays up, in front, and the program waits for it.
                e2e.holds(lambda: not (seen.update(e2e.shown_screens()) or seen & never) and app.proc.poll() is None,
                          0.5)
                self.assertFalse(seen & never, f"shown after the failing step: {seen & never}")
                self.assertIsNone(app.proc.poll(), "ended before the user closed the report")
                self.assertEqual(e2e.sh("xdotool", "getwindowpid", box).strip(), str(app.proc.pid))
                self.assertEqual(e2e.stacking()[-1], int(box), "the report is behind a screen")
                text = report_text(box)
                self.assertIn("Программа остановлена из-за ошибки", text)
                self.assertIn(fault.split(":", 1)[1], text)

                e2e.sh("xdotool", "key", "--clearmodifiers", "Escape")
                status = app.wait_exit(1.0)
                self.assertEqual(status, 1, "the report closed, the program ends with a failure status")
                report = app.stderr()
                self.assertIn("run-time error", report)
                self.assertIn(fault.split(":", 1)[1], report)
                self.assertEqual(e2e.shown_screens(), set())
                self.assertEqual(e2e.running_instances(FAULTY), [])

if __name__ == "__main__":
    unittest.main()
