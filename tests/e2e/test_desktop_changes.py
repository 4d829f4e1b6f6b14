"""When the desktop changes under the running program: the display resized
or split into monitors, the shown screen minimised or the desktop shown,
the program copied into a folder whose name is not UTF-8, and a first start
that no longer answers. The session runs at 1920x1080 for this file: xrandr
can only make an Xvfb display smaller than it started."""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

import e2e
from tour import ABOUT_LABEL, SIZES, back, open_section, to_menu

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.normpath(os.path.join(HERE, "..", ".."))
BUILD = os.path.dirname(os.path.realpath(e2e.BIN))
SECTIONS = (("RESIDENTS", "Form3"), ("AFISHA", "Form17"), ("TV-SHOW", "Form18"), ("MULTIMEDIA", "Form19"))
SPLASH_TRACK = "08-Miami.mp3"


def xrandr(*args):
    e2e.sh("xrandr", *args)


def monitors():
    """(x, y, width, height, primary) of each monitor the X server reports."""
    out = e2e.sh("xrandr", "--listmonitors")
    found = []
    for m in re.finditer(r"^\s*\d+: (\S+) (\d+)/\d+x(\d+)/\d+\+(\d+)\+(\d+)", out, re.M):
        name, w, h, x, y = m.groups()
        found.append((int(x), int(y), int(w), int(h), name.startswith("+*") or name.startswith("*")))
    return found


def primary_area():
    ms = monitors()
    return next((m[:4] for m in ms if m[4]), ms[0][:4])


def inside(window, area):
    x, y, w, h = e2e.geometry(window)
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah


def centred(window, area):
    x, y, w, h = e2e.geometry(window)
    ax, ay, aw, ah = area
    return abs(x - (ax + (aw - w) // 2)) <= 1 and abs(y - (ay + (ah - h) // 2)) <= 1


class DisplayChanges(unittest.TestCase):
    """The screens follow the primary monitor: the shown one at once, the
    ones made ahead or hidden when they next appear."""

    def setUp(self):
        self.full = e2e.display_size()
        self.assertEqual(self.full, (1920, 1080), "run through the session at 1920x1080")
        self.addCleanup(self.restore)

    def restore(self):
        for name in re.findall(r"^\s*\d+: \+?\*?(\S+) ", e2e.sh("xrandr", "--listmonitors"), re.M):
            if name != "screen":
                e2e.sh("xrandr", "--delmonitor", name, check=False)
        e2e.sh("xrandr", "--output", "screen", "--mode", "1920x1080", "--fb", "1920x1080", check=False)

    def resize(self, width, height):
        mode = f"{width}x{height}"
        if mode not in e2e.sh("xrandr"):
            xrandr("--newmode", mode, "60", str(width), str(width + 24), str(width + 160), str(width + 320),
                   str(height), str(height + 3), str(height + 9), str(height + 38))
            xrandr("--addmode", "screen", mode)
        xrandr("--output", "screen", "--mode", mode, "--fb", mode)
        self.assertEqual(e2e.display_size(), (width, height))

    def assertFollows(self, app, change, area):
        """After change, the menu and then every section are centred on
        area, entirely on it, and each is left through its back arrow."""
        to_menu(app)
        # Every section made ahead, and one shown and hidden, before the change.
        open_section(app, "MULTIMEDIA", "Form19")
        back(app, "Form19")
        change()
        menu = app.window("Form2")
        self.assertTrue(e2e.poll(lambda: centred(menu, area), timeout=3),
                        f"the menu stays at {e2e.geometry(menu)} on {area}")
        self.assertTrue(inside(menu, area))
        for entry, screen in SECTIONS:
            with self.subTest(screen):
                open_section(app, entry, screen)
                window = app.window(screen)
                self.assertTrue(centred(window, area), f"{screen} at {e2e.geometry(window)} on {area}")
                self.assertTrue(inside(window, area))
                back(app, screen)
                self.assertIsNone(e2e.visible_window(screen))
        app.click_on("Form2", *ABOUT_LABEL)
        about = app.window("Form20")
        self.assertTrue(centred(about, area), f"Form20 at {e2e.geometry(about)}")
        back(app, "Form20")
        self.assertIsNone(app.proc.poll())

    def test_a_smaller_resolution(self):
        with e2e.Program() as app:
            self.assertFollows(app, lambda: self.resize(1024, 768), (0, 0, 1024, 768))

    def test_the_display_split_into_two_monitors(self):
        # The right half becomes the primary monitor: the old centre lies on
        # the seam.
        def split():
            xrandr("--setmonitor", "left", "960/254x1080/286+0+0", "none")
            xrandr("--setmonitor", "*right", "960/254x1080/286+960+0", "screen")
            self.assertEqual(primary_area(), (960, 0, 960, 1080))

        with e2e.Program() as app:
            self.assertFollows(app, split, (960, 0, 960, 1080))


def wm_state(window):
    out = e2e.sh("xprop", "-id", window, "WM_STATE", check=False)
    m = re.search(r"window state: (\w+)", out)
    return m.group(1) if m else None


def active_window():
    return e2e.sh("xdotool", "getactivewindow", check=False).strip()


class PlacesOverShows(unittest.TestCase):
    """Screens shown again and again come back where they were, whatever
    moved one in its first second or whichever window manager runs."""

    def setUp(self):
        self.assertEqual(e2e.display_size(), (1920, 1080), "run through the session at 1920x1080")
        self.addCleanup(DisplayChanges.restore, self)

    resize = DisplayChanges.resize

    def tour(self, app, rounds):
        """Where each screen is at each of its Shows: every section from the
        menu and back, rounds times."""
        seen = {}
        for _ in range(rounds):
            for entry, screen in SECTIONS:
                open_section(app, entry, screen)
                seen.setdefault(screen, []).append(e2e.geometry(app.window(screen))[:2])
                back(app, screen)
                seen.setdefault("Form2", []).append(e2e.geometry(app.window("Form2"))[:2])
        return seen

    def replace(self, *command):
        """Another window manager takes over from the one running."""
        before = e2e.sh("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
        subprocess.Popen([*command, "--replace"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.assertTrue(e2e.poll(lambda: e2e.sh("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
                                 not in (before, "")), f"{command[0]} did not take over")

    def test_xfwm4_on_a_narrow_primary_monitor(self):
        # xfwm4 keeps a window on its monitor: the screens wider than the
        # 640 px primary monitor start at its left edge, and none moves from
        # Show to Show.
        if not shutil.which("xfwm4"):
            self.skipTest("xfwm4 is not installed")
        xrandr("--setmonitor", "*left", "640/169x1080/286+0+0", "screen")
        xrandr("--setmonitor", "right", "1280/338x1080/286+640+0", "none")
        self.assertEqual(primary_area(), (0, 0, 640, 1080))
        self.replace("xfwm4", "--compositor=off")
        self.addCleanup(self.replace, "openbox", "--sm-disable")
        with e2e.Program() as app:
            to_menu(app)
            seen = self.tour(app, 3)
            self.assertIsNone(app.proc.poll())
        for screen, places in seen.items():
            w, h = SIZES[screen]
            self.assertEqual(set(places), {(max((640 - w) // 2, 0), (1080 - h) // 2)}, f"{screen}: {places}")

    def test_a_move_in_the_first_second_is_a_place_to_keep(self):
        # A user's Alt+drag as the screen appears; a window manager that puts
        # one screen in the display's corner once.
        cases = (("a user's move", (1920, 1080), "TV-SHOW", "Form18", lambda x, y: (x + 30, y + 20)),
                 ("a window manager's", (800, 520), "MULTIMEDIA", "Form19", lambda x, y: (0, 0)))
        for name, size, entry, moved, where in cases:
            with self.subTest(name):
                self.resize(*size)
                with e2e.Program() as app:
                    to_menu(app)
                    open_section(app, entry, moved)
                    window = app.window(moved)
                    target = where(*e2e.geometry(window)[:2])
                    e2e.sh("xdotool", "windowmove", window, *map(str, target))
                    self.assertTrue(e2e.poll(lambda: e2e.geometry(window)[:2] == target), e2e.geometry(window))
                    back(app, moved)
                    first = e2e.geometry(app.window("Form2"))[:2]
                    seen = self.tour(app, 3)
                    self.assertEqual(seen.pop(moved), [target] * 3, f"{moved}, moved to {target}")
                    for screen, places in seen.items():
                        self.assertEqual(set(places), {places[0]}, f"{screen} moves from Show to Show: {places}")
                    self.assertEqual(seen["Form2"][0], first)
                    w, h = SIZES["Form2"]
                    self.assertEqual(first, ((size[0] - w) // 2, (size[1] - h) // 2), "the menu is not centred")

    def test_window_managers_replaced_mid_run(self):
        config = tempfile.NamedTemporaryFile("w", suffix=".i3config", delete=False)
        config.write("# i3 config file (v4)\nfont pango:DejaVu Sans 8\nfocus_follows_mouse no\n")
        config.close()
        self.addCleanup(os.unlink, config.name)

        centred = {screen: ((1920 - w) // 2, (1080 - h) // 2) for screen, (w, h) in SIZES.items()}
        with e2e.Program() as app:
            to_menu(app)
            under_openbox_first = self.tour(app, 1)
            self.replace("i3", "-c", config.name)
            under_i3 = self.tour(app, 3)
            self.replace("openbox", "--sm-disable")
            under_openbox = self.tour(app, 3)
            self.assertIsNone(app.proc.poll())
        self.assertEqual({screen: set(places) for screen, places in under_openbox_first.items()},
                         {screen: {centred[screen]} for screen in under_openbox_first})
        # Under each window manager, every Show of a screen finds it at one
        # place: where the rule puts it, or where it was before the window
        # manager took over (the menu, shown then, may be moved by it as it
        # takes over, and keeps that place). Only the first screen shown
        # after the takeover may be off at its first Show, by the shift
        # that the program learns from it.
        largest_shift = 64
        for manager, seen, before in (("i3", under_i3, under_openbox_first), ("openbox", under_openbox, under_i3)):
            for screen, places in seen.items():
                with self.subTest(manager=manager, screen=screen):
                    if screen == SECTIONS[0][1]:
                        off = [abs(a - b) for a, b in zip(places[0], places[1])]
                        self.assertLess(max(off), largest_shift, f"{screen} under {manager}: {places}")
                        places = places[1:]
                    self.assertEqual(set(places), {places[0]}, f"{screen} moves under {manager}: {places}")
                    if screen != "Form2":
                        self.assertIn(places[0], (centred[screen], before[screen][-1]),
                                      f"{screen} under {manager}: {places}")


class SecondStartBringsBack(unittest.TestCase):
    def test_a_hidden_screen_comes_back_viewable_in_front_and_active(self):
        def minimise(window):
            e2e.sh("xdotool", "windowminimize", window)

        def show_desktop(window):
            e2e.key("super+d")  # openbox's own shortcut

        for how in (minimise, show_desktop):
            with self.subTest(how.__name__), e2e.Program() as first:
                to_menu(first)
                menu = first.window("Form2")
                how(menu)
                self.assertTrue(e2e.poll(lambda: e2e.visible_window("Form2") is None),
                                "the menu did not leave the display")
                with e2e.Program() as second:
                    self.assertEqual(second.wait_exit(5), 0, second.stderr())
                self.assertTrue(e2e.poll(lambda: e2e.visible_window("Form2") == menu, timeout=3),
                                f"the menu is still gone ({wm_state(menu)})")
                self.assertEqual(wm_state(menu), "Normal")
                self.assertTrue(e2e.poll(lambda: active_window() == menu, timeout=2), "the menu is not active")
                self.assertEqual(e2e.stacking()[-1], int(menu), "the menu is not in front")
                # And it still answers.
                open_section(first, "MULTIMEDIA", "Form19")
                back(first, "Form19")
                self.assertEqual(len(e2e.running_instances()), 1)


class StoppedFirstStart(unittest.TestCase):
    def test_a_second_start_runs_within_two_seconds_and_says_why(self):
        with e2e.Program() as first:
            splash = first.window("Form1")
            os.kill(first.proc.pid, signal.SIGSTOP)
            try:
                started = time.monotonic()
                with e2e.Program() as second:
                    others = lambda: [w for w in e2e.sh("xdotool", "search", "--onlyvisible", "--name", "^Form1$",
                                                         check=False).split() if w != splash]
                    self.assertTrue(e2e.poll(others, timeout=5, step=0.01), "the second start shows nothing")
                    waited = time.monotonic() - started
                    self.assertLess(waited, 2.0, f"the second start waited {waited:.1f} s")
                    self.assertIsNone(second.proc.poll())
                    second.proc.kill()
                    second.proc.wait(5)
                    lines = second.proc.stderr.read().strip().splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertIn("does not answer", lines[0])
            finally:
                os.kill(first.proc.pid, signal.SIGCONT)


class ForeignFolderName(unittest.TestCase):
    def test_the_music_plays_from_a_windows_1251_folder(self):
        scratch = tempfile.mkdtemp(prefix="kirmavo-cp1251-")
        self.addCleanup(shutil.rmtree, scratch, True)
        # "Презентация Вострель", as an old archive unpacks it: not UTF-8.
        name = "Презентация Вострель".encode("cp1251")
        with self.assertRaises(UnicodeDecodeError):
            name.decode("utf-8")
        folder = os.path.join(os.fsencode(scratch), name)
        os.mkdir(folder)
        for f in ("kirmavo", "kirmavo-media.so"):
            shutil.copy2(os.path.join(BUILD, f), os.path.join(folder, f.encode()))
        track = os.path.join(BUILD, SPLASH_TRACK)
        if not os.path.isfile(track):
            music = os.path.join(scratch, "music")
            subprocess.run([os.path.join(PROJECT, "scripts", "make-demo-music"), music], check=True,
                           capture_output=True, timeout=300)
            track = os.path.join(music, SPLASH_TRACK)
        shutil.copyfile(track, os.path.join(folder, SPLASH_TRACK.encode()))
        # Started from the test's folder, where no track lies.
        with e2e.Program(binary=os.fsdecode(os.path.join(folder, b"kirmavo"))) as app:
            app.window("Form1")
            self.assertGreater(e2e.record_rms(1.5), e2e.AUDIBLE, "the splash music does not play")
            self.assertIsNone(app.proc.poll())


if __name__ == "__main__":
    unittest.main()
