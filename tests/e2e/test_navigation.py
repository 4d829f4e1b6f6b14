"""The real program end to end: the ways into the about screen and back,
the ways to end the program, and the music of the directory and the
multimedia screen."""
import time
import unittest

import e2e
from tour import (ABOUT_EXIT, ABOUT_LABEL, CHIEF, CLOSEUP_BAND, CLOSEUP_MIDDLE, ENTRIES, EXIT_LABEL, PHOTO,
                  PROFILE_BACK, back, open_section, to_menu)


class Navigation(unittest.TestCase):
    def assertEnds(self, app):
        self.assertEqual(app.wait_exit(5), 0)
        self.assertEqual(app.stderr(), "", "the program says nothing")
        self.assertEqual(e2e.running_instances(), [])

    def test_about_screen_both_ways_and_its_exit(self):
        with e2e.Program() as app:
            to_menu(app)
            app.click_on("Form2", *ABOUT_LABEL)  # "О программе" hides the menu
            app.window("Form20")
            self.assertEqual(e2e.shown_screens(), {"Form20"})
            back(app, "Form20")
            self.assertEqual(e2e.shown_screens(), {"Form2"})

            app.click_on("Form2", *EXIT_LABEL)  # "E X I T" leaves it shown behind
            app.window("Form20")
            self.assertEqual(e2e.shown_screens(), {"Form2", "Form20"})
            # The about screen covers the menu completely.
            mx, my, mw, mh = e2e.geometry(app.window("Form2"))
            ax, ay, aw, ah = e2e.geometry(app.window("Form20"))
            self.assertTrue(ax < mx and ay < my and ax + aw > mx + mw and ay + ah > my + mh)
            back(app, "Form20")
            self.assertEqual(e2e.shown_screens(), {"Form2"})

            app.click_on("Form2", *EXIT_LABEL)
            app.window("Form20")
            app.click_on("Form20", *ABOUT_EXIT)
            self.assertEnds(app)

    def test_a_screen_made_ahead_appears_in_the_window_made_for_it(self):
        # Made again at the Show, a window loses what was painted ahead, and
        # the program goes on asking the X server about the old one.
        def made(name):
            ids = e2e.sh("xdotool", "search", "--name", f"^{name}$", check=False).split()
            return ids[0] if len(ids) == 1 and not e2e.visible_window(name) else None

        # The pointer away from the splash's word, or the menu is got ready for
        # the pointer rather than made ahead.
        e2e.move(0, 0)
        with e2e.Program() as app:
            app.window("Form1")
            self.assertEqual(e2e.pointer(), (0, 0))
            menu = e2e.poll(lambda: made("Form2"))
            self.assertTrue(menu, "the menu is not made ahead on the splash screen")
            to_menu(app)
            self.assertEqual(app.window("Form2"), menu)
            x, y = ENTRIES["TV-SHOW"]
            app.move_on("Form2", x, y)
            tvshow = e2e.poll(lambda: made("Form18"))
            self.assertTrue(tvshow, "the TV-show page is not made ahead under the pointer")
            open_section(app, "TV-SHOW", "Form18")
            self.assertEqual(app.window("Form18"), tvshow)

    def test_the_host_ends_the_program(self):
        for last in ("click", "double click"):
            with self.subTest(last), e2e.Program() as app:
                to_menu(app)
                app.click_on("Form2", *PHOTO)
                if last == "click":
                    app.click_on("Form2", *CLOSEUP_BAND)
                    app.click_on("Form2", *CLOSEUP_MIDDLE)
                else:
                    app.move_on("Form2", *CLOSEUP_BAND)
                    e2e.sh("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
                self.assertEnds(app)

    def test_directory_music_plays_under_profiles_and_stops_for_good(self):
        with e2e.Program() as app:
            to_menu(app)
            open_section(app, "RESIDENTS", "Form3")
            self.assertGreater(e2e.record_rms(1.2), e2e.AUDIBLE, "the directory's music")
            app.click_on("Form3", *CHIEF)
            app.window("Form4")
            self.assertGreater(e2e.record_rms(0.8), e2e.AUDIBLE, "goes on under the profile")
            app.click_on("Form4", *PROFILE_BACK["Form4"])
            app.window("Form3")
            self.assertGreater(e2e.record_rms(0.8), e2e.AUDIBLE, "and across the return")
            back(app, "Form3")
            self.assertLess(e2e.record_rms(0.6), e2e.SILENT, "the back arrow stops it")
            open_section(app, "RESIDENTS", "Form3")
            self.assertLess(e2e.record_rms(0.8), e2e.SILENT, "later visits are silent")

    def test_idle_program_uses_no_cpu(self):
        with e2e.Program() as app:
            to_menu(app)
            e2e.move(2, 2)  # pointer off the screens
            # Work put off to idle moments (screens made ahead, the splash
            # screen's window and its player taken down) is over by then.
            time.sleep(2.0)
            used = e2e.idle_ticks(app.proc.pid)
            self.assertIsNotNone(used, "the audio server never went quiet")
            self.assertEqual(used, 0, "CPU ticks while idle on the main menu")

    def test_multimedia_music_stops_for_good(self):
        with e2e.Program() as app:
            to_menu(app)
            open_section(app, "MULTIMEDIA", "Form19")
            self.assertGreater(e2e.record_rms(1.2), e2e.AUDIBLE, "the multimedia music")
            back(app, "Form19")
            self.assertLess(e2e.record_rms(0.6), e2e.SILENT, "the back arrow stops it")
            open_section(app, "MULTIMEDIA", "Form19")
            self.assertLess(e2e.record_rms(0.8), e2e.SILENT, "later visits are silent")


if __name__ == "__main__":
    unittest.main()
