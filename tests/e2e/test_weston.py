"""The program under weston's XWayland: weston runs inside the test
desktop's X server as a window of its own, and the program on the X display
that weston's XWayland gives. The clicks are real ones on weston's window,
which weston passes on to the program's screens."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import e2e
from tour import BACK, ENTRIES, HOTSPOT, LOGO, SIZES

SECTIONS = (("RESIDENTS", "Form3"), ("MULTIMEDIA", "Form19"))


class UnderWeston(unittest.TestCase):
    def setUp(self):
        if not (shutil.which("weston") and shutil.which("Xwayland")):
            self.skipTest("weston with XWayland is not installed")
        runtime = tempfile.mkdtemp(prefix="kirmavo-weston-")
        self.addCleanup(shutil.rmtree, runtime, True)
        log = os.path.join(runtime, "weston.log")
        env = {k: v for k, v in os.environ.items() if k != "WAYLAND_DISPLAY"}
        env["XDG_RUNTIME_DIR"] = runtime
        weston = subprocess.Popen(["weston", "--backend=x11-backend.so", "--width=1024", "--height=600", "--xwayland",
                                   "--socket=wayland-kirmavo", f"--log={log}"],
                                  env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (weston.kill(), weston.wait(10)))

        def listening():
            with open(log, encoding="utf-8", errors="replace") as f:
                return re.search(r"xserver listening on display (:\d+)", f.read())
        found = e2e.poll(lambda: os.path.exists(log) and listening(), timeout=20)
        self.assertTrue(found, "weston's XWayland did not start")
        self.display = found.group(1)
        outer = e2e.poll(lambda: e2e.sh("xdotool", "search", "--classname", "^weston", check=False).split())
        self.assertTrue(outer, "weston's window did not appear")
        info = e2e.sh("xwininfo", "-id", outer[0])
        self.offset = tuple(int(re.search(rf"Absolute upper-left {axis}:\s+(-?\d+)", info).group(1)) for axis in "XY")
        # The pointer comes into weston's window from outside, as weston
        # wants to see it come before it passes clicks on.
        e2e.move(*e2e.display_size())
        e2e.move(self.offset[0] + 10, self.offset[1] + 10)

    def inner(self, *args):
        return subprocess.run(args, capture_output=True, text=True, timeout=10, check=False,
                              env=dict(os.environ, DISPLAY=self.display)).stdout

    def window(self, name, timeout=10):
        found = e2e.poll(lambda: self.inner("xdotool", "search", "--onlyvisible", "--name", f"^{name}$").split(),
                         timeout)
        self.assertTrue(found, f"{name} did not appear")
        return found[0]

    def origin(self, name):
        info = self.inner("xwininfo", "-id", self.window(name))
        return tuple(int(re.search(rf"Absolute upper-left {axis}:\s+(-?\d+)", info).group(1)) for axis in "XY")

    def click_on(self, name, x, y):
        # weston gives the pointer to the window under it as the pointer
        # moves: it comes from one pixel away.
        ox, oy = self.origin(name)
        e2e.move(self.offset[0] + ox + x - 1, self.offset[1] + oy + y)
        e2e.click(self.offset[0] + ox + x, self.offset[1] + oy + y)

    def test_every_screen_comes_back_where_it_was_placed(self):
        width, height = map(int, self.inner("xdotool", "getdisplaygeometry").split())
        centred = {screen: ((width - w) // 2, (height - h) // 2) for screen, (w, h) in SIZES.items()}
        env = {"DISPLAY": self.display, "WAYLAND_DISPLAY": None, "QT_QPA_PLATFORM": "xcb"}
        with e2e.Program(env=env) as app:
            # weston puts a new window in its place after its first frame.
            self.window("Form1")
            self.assertTrue(e2e.poll(lambda: self.origin("Form1") == centred["Form1"]), self.origin("Form1"))
            # weston passes clicks on to the window it has made active.
            splash = int(self.window("Form1"))
            self.assertTrue(e2e.poll(lambda: re.findall(r"0x[0-9a-f]+", self.inner(
                "xprop", "-root", "_NET_ACTIVE_WINDOW")) == [hex(splash)]), "weston did not make the splash active")
            self.assertTrue(e2e.poll(lambda: not self.inner("xdotool", "search", "--onlyvisible", "--name", "^Form1$")
                                     or self.click_on("Form1", *HOTSPOT), timeout=10), "the splash screen stays")
            self.window("Form2")
            self.assertTrue(e2e.poll(lambda: self.origin("Form2") == centred["Form2"]), self.origin("Form2"))
            self.click_on("Form2", *LOGO)
            seen = {}
            for _ in range(3):
                for entry, screen in SECTIONS:
                    x, y = ENTRIES[entry]
                    for dx in (0, 2):
                        ox, oy = self.origin("Form2")
                        e2e.move(self.offset[0] + ox + x + dx, self.offset[1] + oy + y)
                    self.click_on("Form2", x + 2, y)
                    self.window(screen)
                    e2e.poll(lambda: self.origin(screen) == centred[screen], timeout=1)
                    seen.setdefault(screen, []).append(self.origin(screen))
                    self.click_on(screen, *BACK[screen])
                    self.window("Form2")
                    e2e.poll(lambda: self.origin("Form2") == centred["Form2"], timeout=1)
                    seen.setdefault("Form2", []).append(self.origin("Form2"))
            self.assertIsNone(app.proc.poll())
        self.assertEqual(seen, {screen: [centred[screen]] * len(places) for screen, places in seen.items()})


if __name__ == "__main__":
    unittest.main()
