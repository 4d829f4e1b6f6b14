"""What a hostile user and an ordinary desktop do to the real program: drag a
selection out of a text box, double click with every button, Alt+drag a
screen, start it a second time (with and without a session bus), start it
where there is no X11."""
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

import e2e
import xprobe
from tour import ABOUT_EXIT, BACK, CLOSEUP_BAND, ENTRIES, EXIT_LABEL, PHOTO, back, open_section, to_menu

# The text boxes, in screen pixels: left, top, width, height.
TEXT_BOXES = {"Form17": ("AFISHA", (8, 176, 809, 169)), "Form18": ("TV-SHOW", (16, 272, 521, 177))}
HEAD_BAND = CLOSEUP_BAND  # Form2: on the host's enlarged head, outside the spot its click arms


def bus_processes():
    """Pids of every bus daemon and bus launcher on the machine."""
    out = e2e.sh("ps", "-eo", "pid=,comm=")
    return {int(p) for p, name in (line.split(None, 1) for line in out.splitlines() if line.strip())
            if name.strip() in ("dbus-daemon", "dbus-launch")}


def xdo(*args):
    e2e.sh("xdotool", *map(str, args))


def copied(unlike=""):
    """What ctrl+c in the focused text box puts on the clipboard: once it is
    something other than unlike, or as it is at the deadline."""
    xdo("key", "--clearmodifiers", "ctrl+c")
    clipboard = lambda: e2e.sh("xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING", check=False)
    return e2e.poll(lambda: (lambda text: text if text.strip() and text != unlike else None)(clipboard()),
                    timeout=2) or clipboard()


class TextBoxes(unittest.TestCase):
    def test_a_selection_is_not_dragged_out(self):
        for screen, (entry, (left, top, width, height)) in TEXT_BOXES.items():
            with self.subTest(screen), e2e.Program() as app:
                to_menu(app)
                open_section(app, entry, screen)
                ox, oy = app.origin(screen)
                x, y = ox + left + 60, oy + top + 20
                # Select a few lines.
                xdo("mousemove", x, y)
                xdo("mousedown", 1)
                for step in range(1, 6):
                    xdo("mousemove", x + 20 * step, y + 8 * step)
                    time.sleep(0.02)
                xdo("mouseup", 1)
                selected = copied()
                self.assertTrue(selected.strip())
                # Press on the selection and leave the box upwards, 2 px at a
                # time, as a hand does.
                sx, sy = x + 40, y + 14
                xdo("mousemove", sx, sy)
                xdo("mousedown", 1)
                for yy in range(sy, oy + top - 30, -2):
                    xdo("mousemove", sx, yy)
                    time.sleep(0.01)
                xdo("mouseup", 1)
                self.assertTrue(e2e.poll(xprobe.pointer_grab_free, timeout=2.0),
                                "the program holds the pointer after the button went up")
                # The press selected afresh, up to the top of the box: the old
                # selection was not picked up and carried.
                again = copied(unlike=selected)
                self.assertTrue(again.strip())
                self.assertNotEqual(again, selected, "the press on the selection started a drag")
                self.assertIsNone(app.proc.poll())
                back(app, screen)  # the back arrow reacts at once
                self.assertIsNone(e2e.visible_window(screen))


class Buttons(unittest.TestCase):
    def test_only_the_left_button_double_clicks(self):
        # (xdotool button, whether the pair ends the program)
        for button, ends in ((3, False), (2, False), (1, True)):
            with self.subTest(button=button), e2e.Program() as app:
                to_menu(app)
                ox, oy = app.origin("Form2")
                head = (ox + HEAD_BAND[0] - 10, oy + HEAD_BAND[1] - 10, ox + HEAD_BAND[0] + 10, oy + HEAD_BAND[1] + 10)
                before = e2e.screenshot().crop(head)
                app.click_on("Form2", *PHOTO)
                self.assertTrue(e2e.changed(head, before), "the close-up did not appear")
                app.move_on("Form2", *HEAD_BAND)
                xdo("click", "--repeat", 2, "--delay", 60, button)
                status = app.wait_exit(2)
                if ends:
                    self.assertEqual(status, 0, "a left double click on the head ends the program")
                else:
                    self.assertIsNone(status, f"button {button} twice ended the program")
                    self.assertTrue(e2e.visible_window("Form2"))


class WindowManager(unittest.TestCase):
    def test_screens_cannot_be_moved_or_resized(self):
        with e2e.Program() as app:
            window = app.window("Form1")
            before = e2e.geometry(window)
            x, y = before[0] + 30, before[1] + 30
            xdo("mousemove", x, y)
            xdo("keydown", "alt")
            xdo("mousedown", 1)
            for step in range(1, 11):
                xdo("mousemove", x + 12 * step, y + 9 * step)
                time.sleep(0.02)
            xdo("mouseup", 1)
            xdo("keyup", "alt")
            self.assertTrue(e2e.holds(lambda: e2e.geometry(window) == before, 0.3),
                            f"Alt+drag moved the screen: {e2e.geometry(window)}")
            # The request: of the Motif functions, only closing.
            hints = e2e.sh("xprop", "-id", window, "_MOTIF_WM_HINTS")
            flags, functions = (int(v, 16) for v in re.findall(r"0x[0-9a-f]+", hints)[:2])
            self.assertTrue(flags & 1, hints)
            self.assertEqual(functions & 0x3f, 0x20, hints)
            # What the window manager then offers (openbox keeps minimising:
            # it ignores the minimise and maximise bits of these hints).
            allowed = e2e.sh("xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS")
            for action in ("MOVE", "RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"):
                self.assertNotRegex(allowed, rf"_NET_WM_ACTION_{action}\b")
            self.assertIsNone(app.proc.poll())


class SecondStart(unittest.TestCase):
    def test_a_second_start_brings_the_first_to_the_front(self):
        with e2e.Program() as first:
            to_menu(first)
            menu = int(first.window("Form2"))
            w, h = e2e.display_size()
            cover = xprobe.AboveWindow("cover", w, h)
            try:
                e2e.poll(lambda: cover.window in e2e.stacking() and
                         e2e.stacking().index(cover.window) > e2e.stacking().index(menu))
                self.assertGreater(e2e.stacking().index(cover.window), e2e.stacking().index(menu))
                with e2e.Program() as second:
                    status = second.wait_exit(5)
                    self.assertEqual(status, 0, second.stderr())
                self.assertTrue(e2e.poll(lambda: e2e.stacking().index(menu) > e2e.stacking().index(cover.window)),
                                "the running presentation did not come to the front")
            finally:
                cover.close()
            self.assertIsNone(first.proc.poll())
            self.assertEqual(e2e.shown_screens(), {"Form2"})
            self.assertEqual(len(e2e.running_instances()), 1)
            # The first still works.
            open_section(first, "MULTIMEDIA", "Form19")
            back(first, "Form19")

    def test_without_a_session_bus_each_start_runs_and_no_bus_is_started(self):
        runtime = tempfile.mkdtemp(prefix="kirmavo-nobus-")
        os.chmod(runtime, 0o700)
        env = {k: v for k, v in os.environ.items() if k != "DBUS_SESSION_BUS_ADDRESS"}
        env["XDG_RUNTIME_DIR"] = runtime
        buses = bus_processes()
        programs = []
        try:
            for _ in range(2):
                programs.append(subprocess.Popen([e2e.BIN], env=env, stdout=subprocess.DEVNULL,
                                                 stderr=subprocess.DEVNULL))
            count = lambda: len(e2e.sh("xdotool", "search", "--onlyvisible", "--name", "^Form1$",
                                       check=False).split())
            self.assertTrue(e2e.poll(lambda: count() == 2, timeout=10), "both starts show their splash screen")
            self.assertTrue(e2e.holds(lambda: bus_processes() - buses == set(), 0.5),
                            f"a bus was started for the program: {bus_processes() - buses}")
        finally:
            for p in programs:
                p.kill()
                p.wait(5)
            shutil.rmtree(runtime, ignore_errors=True)


class PrivateServer:
    """An X server of its own, beside the session's, with a colour depth."""

    def __init__(self, depth):
        read, write = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"1024x768x{depth}",
                                      "-noreset", "-nolisten", "tcp"], pass_fds=(write,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()  # once it listens

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait(5)


class OddEnvironments(unittest.TestCase):
    def test_the_libraries_complaints_do_not_reach_the_user(self):
        # What the environment lacks: the program runs as ever, its music
        # where the audio server still lets it in, and says nothing.
        nowhere = tempfile.mkdtemp(prefix="kirmavo-gone-")
        os.rmdir(nowhere)
        cases = [
            ("HOME is not a folder", {"HOME": "/dev/null"}, True),
            ("HOME does not exist", {"HOME": nowhere}, True),
            ("no pulse cookie", {"PULSE_COOKIE": os.path.join(nowhere, "cookie")}, True),
            ("no runtime folder", {"XDG_RUNTIME_DIR": None}, False),
        ]
        for what, env, music in cases:
            with self.subTest(what), e2e.Program(env=env) as app:
                app.window("Form1")
                if music:
                    self.assertGreater(e2e.record_rms(1.0), e2e.AUDIBLE, "the splash music")
                to_menu(app)
                open_section(app, "MULTIMEDIA", "Form19")  # a second player
                back(app, "Form19")
                app.click_on("Form2", *EXIT_LABEL)
                app.window("Form20")
                app.click_on("Form20", *ABOUT_EXIT)
                self.assertEqual(app.wait_exit(5), 0)
                self.assertEqual(app.stderr(), "")

    def test_a_display_with_too_few_colours_is_named_in_one_line(self):
        server = PrivateServer(8)
        try:
            run = subprocess.run([e2e.BIN], env={**os.environ, "DISPLAY": server.display}, capture_output=True,
                                 text=True, timeout=20)
        finally:
            server.close()
        self.assertEqual(run.returncode, 2, run.stderr)
        self.assertEqual(run.stderr.splitlines(), [
            "kirmavo: the display's colour depth is 8 bits, too low for the program's pictures: "
            "it needs at least 16 (start the X server with 24-bit colour)"])

    def test_the_display_gone_is_one_line(self):
        server = PrivateServer(24)
        try:
            env = {**os.environ, "DISPLAY": server.display}
            with e2e.Program(env=env) as app:
                splash = lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Form1$"], env=env,
                                                capture_output=True, text=True).stdout.strip()
                self.assertTrue(e2e.poll(splash, timeout=10), "the splash screen did not appear")
                server.close()
                self.assertIsNotNone(app.wait_exit(10), "the program outlived its display")
                self.assertNotEqual(app.proc.returncode, 0)
                self.assertEqual(app.stderr().splitlines(), ["kirmavo: lost the connection to the display"])
        finally:
            server.close()


class NoX11(unittest.TestCase):
    def test_the_message_says_what_is_missing(self):
        # (environment over a bare one, what the message says)
        cases = [
            ({"WAYLAND_DISPLAY": "wayland-0", "XDG_SESSION_TYPE": "wayland"}, "needs X11 or XWayland"),
            ({"WAYLAND_DISPLAY": "wayland-0"}, "needs X11 or XWayland"),
            ({"XDG_SESSION_TYPE": "wayland"}, "needs X11 or XWayland"),
            ({}, "start it in a graphical session"),
        ]
        base = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM")}
        for extra, says in cases:
            with self.subTest(**extra):
                run = subprocess.run([e2e.BIN], env={**base, **extra}, capture_output=True, text=True, timeout=20)
                self.assertEqual(run.returncode, 2)
                self.assertIn(says, run.stderr)
                self.assertEqual(len(run.stderr.strip().splitlines()), 1, run.stderr)


if __name__ == "__main__":
    unittest.main()
