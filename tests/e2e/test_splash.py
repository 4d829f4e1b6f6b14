"""The splash screen on the real binary: placement, staying on top, the ring,
the music, the click into the main menu, and ending by a close request."""
import os
import subprocess
import unittest

import e2e
from tour import HOTSPOT


class SplashEndToEnd(unittest.TestCase):
    def test_centred_on_top_ring_music_and_click(self):
        with e2e.Program() as app:
            win = app.window("Form1")
            x, y, w, h = e2e.geometry(win)
            dw, dh = e2e.display_size()
            self.assertEqual((w, h), (448, 336))
            self.assertEqual((x, y), ((dw - w) // 2, (dh - h) // 2))

            # Another program's window, active and covering the whole display.
            other = subprocess.Popen(["xmessage", "-geometry", f"{dw}x{dh}+0+0", "another program"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                other_win = app.window("xmessage")
                e2e.sh("xdotool", "windowactivate", "--sync", other_win, check=False)
                # Once the other program has painted its window.
                e2e.poll(lambda: e2e.screenshot().getpixel((5, 5)) != (0, 0, 0))
                shot = e2e.screenshot()
                self.assertEqual(shot.getpixel((x + 5, y + 5)), (0, 0, 0), "Form1 went behind")
                self.assertNotEqual(shot.getpixel((5, 5)), (0, 0, 0))
            finally:
                other.kill()
                other.wait()

            ring = (x + 224, y + 80)
            self.assertLess(e2e.screenshot().getpixel(ring)[0], 120, "the ring starts grey")
            self.assertGreater(e2e.record_rms(1.0), e2e.AUDIBLE, "the splash music plays")

            red = lambda: (lambda r, g, _: r > 200 and g < 80)(*e2e.screenshot().getpixel(ring))
            app.move_on("Form1", *HOTSPOT)
            self.assertTrue(e2e.poll(red, timeout=2), "the ring turns red on the word")
            app.move_on("Form1", 60, 60)
            self.assertTrue(e2e.poll(lambda: e2e.screenshot().getpixel(ring)[0] < 120, timeout=2), "and grey off it")

            app.click_on("Form1", *HOTSPOT)
            self.assertTrue(e2e.poll(lambda: e2e.visible_window("Form2")), "the main menu opens")
            self.assertIsNone(e2e.visible_window("Form1"))
            self.assertLess(e2e.record_rms(0.6), e2e.SILENT, "the music stops at once")
            self.assertIsNone(app.proc.poll())

    def test_a_close_request_ends_the_program(self):
        with e2e.Program() as app:
            win = app.window("Form1")
            # The window manager's shortcut goes to the active window, which
            # a new window becomes a moment after it is mapped.
            self.assertTrue(e2e.poll(lambda: e2e.sh("xdotool", "getactivewindow", check=False).strip() == win))
            e2e.key("alt+F4")
            self.assertEqual(app.wait_exit(5), 0)
            self.assertEqual(e2e.running_instances(), [])

    def test_without_a_display_one_clear_line_and_a_failure_status(self):
        for display in (None, ":999"):
            with self.subTest(display=display):
                env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
                if display:
                    env["DISPLAY"] = display
                run = subprocess.run([e2e.BIN], env=env, capture_output=True, text=True, timeout=20)
                self.assertNotEqual(run.returncode, 0)
                self.assertLess(run.returncode, 128, "it exits, it does not crash")
                lines = run.stderr.strip().splitlines()
                self.assertEqual(len(lines), 1, run.stderr)
                self.assertIn("display", lines[0])


if __name__ == "__main__":
    unittest.main()
