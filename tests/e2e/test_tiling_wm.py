"""The program under i3, a tiling window manager, which floats windows of a
fixed size and lets the user move them or tile them: sizes, hotspots and
the close key on the tour, a screen tiled larger than itself, and a screen
the user moved."""
import json
import os
import unittest

import e2e
from tour import ABOUT_LABEL, SIZES, back, open_section, to_menu

SECTIONS = (("RESIDENTS", "Form3"), ("AFISHA", "Form17"), ("TV-SHOW", "Form18"), ("MULTIMEDIA", "Form19"))


def i3(*command):
    return json.loads(e2e.sh("i3-msg", *command))


def node_of(window):
    """i3's node for an X window, with whether it floats."""
    def walk(node, floating):
        if node.get("window") == int(window):
            return node, floating
        for child in node.get("nodes", []):
            found = walk(child, floating)
            if found:
                return found
        for child in node.get("floating_nodes", []):
            found = walk(child, True)
            if found:
                return found
        return None
    return walk(i3("-t", "get_tree"), False)


class UnderI3(unittest.TestCase):
    def setUp(self):
        self.assertEqual(os.environ.get("KIRMAVO_E2E_WM"), "i3", "run through the session with KIRMAVO_E2E_WM=i3")

    def assertFloatsBare(self, screen, window):
        node, floating = node_of(window)
        self.assertTrue(floating, f"{screen} is tiled")
        self.assertEqual(e2e.geometry(window)[2:], SIZES[screen])
        self.assertEqual(node["deco_rect"]["height"], 0, f"{screen} has a title bar")
        self.assertEqual(node["border"], "none", f"{screen} has a border")
        if screen != "Form1":
            # Where the program asked, once it knows how i3 shifts a window.
            x, y, w, h = e2e.geometry(window)
            dw, dh = e2e.display_size()
            self.assertEqual((x, y), ((dw - w) // 2, (dh - h) // 2), f"{screen} is not centred")

    def test_the_tour_sizes_hotspots_and_close_key(self):
        with e2e.Program() as app:
            self.assertFloatsBare("Form1", app.window("Form1"))
            to_menu(app)
            menu = app.window("Form2")
            self.assertFloatsBare("Form2", menu)
            for entry, screen in SECTIONS:
                with self.subTest(screen):
                    open_section(app, entry, screen)
                    self.assertFloatsBare(screen, app.window(screen))
                    back(app, screen)
                    self.assertIsNone(e2e.visible_window(screen))
            app.click_on("Form2", *ABOUT_LABEL)
            self.assertFloatsBare("Form20", app.window("Form20"))
            back(app, "Form20")
            self.assertEqual(e2e.shown_screens(), {"Form2"})
            # i3's own close key, on the active screen.
            self.assertTrue(e2e.poll(lambda: e2e.sh("xdotool", "getactivewindow", check=False).strip() == menu))
            e2e.key("alt+shift+q")
            self.assertEqual(app.wait_exit(5), 0)
            self.assertEqual(e2e.running_instances(), [])

    def test_a_tiled_screen_is_black_beyond_itself_and_keeps_its_hotspots(self):
        with e2e.Program() as app:
            to_menu(app)
            menu = app.window("Form2")
            i3(f"[id={menu}] floating disable")
            width, height = SIZES["Form2"]
            self.assertTrue(e2e.poll(lambda: e2e.geometry(menu)[2] > width + 100 and e2e.geometry(menu)[3] > height + 100),
                            f"i3 did not enlarge the menu: {e2e.geometry(menu)}")
            x, y, w, h = e2e.geometry(menu)
            beyond = [(x + px, y + py) for px in range(width + 2, w, 37) for py in range(0, h, 29)]
            beyond += [(x + px, y + py) for px in range(0, width, 37) for py in range(height + 2, h, 29)]
            self.assertTrue(beyond)

            def seen(shot):
                lit = [p for p in beyond if shot.getpixel(p) != (0, 0, 0)]
                inside = {shot.getpixel((x + px, y + py)) for px in range(0, width, 23) for py in range(0, height, 19)}
                return lit, inside

            # Once the enlarged window is painted, or as it is at the deadline.
            lit, inside = e2e.poll(lambda: (lambda s: s if not s[0] and len(s[1]) > 10 else None)(seen(e2e.screenshot())),
                                   timeout=3) or seen(e2e.screenshot())
            self.assertEqual(lit, [], "not black beyond the screen")
            self.assertGreater(len(inside), 10, "the screen itself is not drawn")
            # A click beyond the screen is nobody's; the hotspots are where
            # they were on the screen.
            e2e.click(x + width + 50, y + height + 50)
            app.click_on("Form2", *ABOUT_LABEL)
            # The about screen alone, opened by the click after it: the one
            # beyond the screen opened nothing.
            self.assertTrue(e2e.poll(lambda: e2e.shown_screens() == {"Form20"}), e2e.shown_screens())
            app.window("Form20")
            back(app, "Form20")
            open_section(app, "MULTIMEDIA", "Form19")
            back(app, "Form19")
            self.assertIsNone(app.proc.poll())

    def test_a_screen_moved_by_the_user_stays_where_it_was_put(self):
        with e2e.Program() as app:
            to_menu(app)
            menu = app.window("Form2")
            i3(f"[id={menu}] move position 20 30")
            self.assertTrue(e2e.poll(lambda: e2e.geometry(menu)[:2] == (20, 30)), f"{e2e.geometry(menu)}")
            # Shown again and again, it neither goes back nor creeps.
            for entry, screen in SECTIONS[2:] * 2:
                open_section(app, entry, screen)
                back(app, screen)
                self.assertTrue(e2e.poll(lambda: e2e.geometry(app.window("Form2"))[:2] == (20, 30)),
                                f"after {screen}: {e2e.geometry(app.window('Form2'))}")
            self.assertIsNone(app.proc.poll())


if __name__ == "__main__":
    unittest.main()
