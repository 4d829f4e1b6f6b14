"""The presentation as a blind user gets it: Debian's Orca reads it aloud
(its debug log is the transcript), and the tour is walked with the keyboard
alone, Orca's own flat-review click and its mouse review."""
import os
import re
import shutil
import tempfile
import unittest

import e2e
import screenreader
import tour
from test_accessibility import (DIRECTORY_ORDER, DRAWN, ENTRIES, FIRST_WARNING, INSTRUCTION, NAMES, RESIDENTS,
                                SECOND_WARNING, SUCCESS, TABLES)

TEXTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "texts")
NEW_SECTIONS = f"Новые кнопки: {', '.join(e[1] for e in ENTRIES)}."
BACK = "Назад в главное меню"
CHIEFS_STORY = "^Шеф.{1,3}капитан резидентов"
ALL_RESIDENTS = "Все резиденты"


def phrase(text):
    """A spoken line that starts with text."""
    return "^" + re.escape(text)


# A radio button, as Orca names the role in Russian or English.
RADIO = "(переключатель|radio button)"


def radio(selected):
    """A radio button's state and role, as Orca says them in Russian or English."""
    return ("^(выбрано|selected) " if selected else "^(не выбрано|not selected) ") + RADIO


def notice(text):
    """A notification that Orca spoke, in its Russian or its English words."""
    return "(уведомление|notification) " + re.escape(text)


def shown_screens():
    """The screens on the display, in one call to xdotool."""
    out = e2e.sh("xdotool", "search", "--onlyvisible", "--name", "^Form[0-9]+$", "getwindowname", "%@",
                 check=False)
    return set(out.split())


def keys(*names):
    e2e.sh("xdotool", "key", "--delay", "60", *names)


class WithOrca(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="kirmavo-orca-")
        cls.orca = screenreader.Orca(cls.work)

    @classmethod
    def tearDownClass(cls):
        cls.orca.close()
        if os.environ.get("KIRMAVO_ORCA_LOG"):
            shutil.copy(cls.orca.log, os.environ["KIRMAVO_ORCA_LOG"])
        shutil.rmtree(cls.work, ignore_errors=True)

    def setUp(self):
        e2e.move(0, 0)
        self.orca.quiet()
        self.orca.mark()
        self.app = e2e.Program()
        self.addCleanup(self.app.close)
        self.app.window("Form1")

    # -- what Orca said

    def hear(self, *patterns, timeout=8):
        """Each pattern was spoken since the last step."""
        for p in patterns:
            self.assertTrue(self.orca.wait_spoken(p, timeout),
                            f"Orca did not say {p!r}; it said: {self.orca.spoken()}")

    def spoken_once(self, text):
        self.orca.quiet()
        said = [s for s in self.orca.spoken() if text in s]
        self.assertEqual(len(said), 1, f"{text!r} spoken {len(said)} times: {self.orca.spoken()}")

    # -- acting

    def press(self, names, shown, *patterns):
        """Presses keys, then waits for exactly the screens shown and for what Orca says."""
        self.orca.mark()
        keys(*names.split())
        self.assertTrue(e2e.poll(lambda: shown_screens() == shown, 5),
                        f"after {names}: shown {shown_screens()}, wanted {shown}")
        self.hear(*patterns)

    def screen(self, form):
        """Orca names a screen as it appears."""
        return phrase(NAMES[form])

    def to_menu(self):
        self.hear(self.screen("Form1"), phrase("start"))
        self.press("Return", {"Form2"}, self.screen("Form2"), phrase("Логотип VOSTREL"),
                   "уведомление " + re.escape(INSTRUCTION) + "|notification " + re.escape(INSTRUCTION))
        self.spoken_once(INSTRUCTION)

    def assertEnds(self):
        self.assertEqual(self.app.wait_exit(5), 0)
        self.assertEqual(e2e.running_instances(), [])

    # -- the tests

    def test_the_whole_tour_from_the_keyboard(self):
        self.to_menu()
        # The sobriety test: the reply and the four sections, said once.
        self.press("Return", {"Form2"}, re.escape(SUCCESS), re.escape(NEW_SECTIONS))
        self.spoken_once(SUCCESS)
        # Tab goes through the menu in reading order.
        self.press("Tab", {"Form2"}, phrase("Ведущий"))
        self.press("Tab", {"Form2"}, phrase("E X I T"))
        self.press("Tab", {"Form2"}, phrase("О программе"))
        self.press("Tab", {"Form2"}, phrase("Резиденты"))
        self.press("shift+Tab", {"Form2"}, phrase("О программе"))
        self.press("Tab", {"Form2"}, phrase("Резиденты"))

        # Every profile, and back to the directory each time, onto the name
        # just left, so that the next one is one Tab away.
        first = RESIDENTS[DIRECTORY_ORDER[0]]
        self.press("Return", {"Form3"}, self.screen("Form3"), phrase(first))
        for i, n in enumerate(DIRECTORY_ORDER):
            with self.subTest(profile=n):
                if i:
                    self.press("Tab", {"Form3"}, phrase(RESIDENTS[n]))
                # The page opens on its story: the chief's label, or the line
                # drawn under the name.
                if n == 4:
                    self.press("Return", {"Form4"}, self.screen("Form4"), CHIEFS_STORY)
                    # Say-all reads the story on to its end.
                    self.press("KP_Add", {"Form4"}, phrase("Шутит строго по уставу."))
                    self.press("Tab", {"Form4"}, phrase(ALL_RESIDENTS))
                    self.press("Return", {"Form3"}, self.screen("Form3"), phrase(RESIDENTS[n]))
                    continue
                lines = self.drawn(f"form{n}-page.jpg")
                story = lines.index(RESIDENTS[n]) + 1
                self.press("Return", {f"Form{n}"}, self.screen(f"Form{n}"), phrase(lines[story]))
                if not i:
                    # The arrows read on, line by line, and back up to the name.
                    self.press("Down", {f"Form{n}"}, phrase(lines[story + 1]))
                    self.press("Down", {f"Form{n}"}, phrase(lines[story + 2]))
                    self.press("Up Up Up", {f"Form{n}"}, phrase(RESIDENTS[n]))
                    # Flat review: the page's drawn words, line by line from the top.
                    self.review_lines({f"Form{n}"}, *lines)
                    # Tab goes on from where the arrows left the focus.
                    self.press("Tab", {f"Form{n}"}, phrase(lines[story]))
                self.press("Tab", {f"Form{n}"}, phrase(ALL_RESIDENTS))
                self.press("Return", {"Form3"}, self.screen("Form3"), phrase(RESIDENTS[n]))
        # The back arrow comes after the last name. Back on the menu, the
        # focus is on the entry the user came from, and the host's reply,
        # heard already, is not said again.
        self.press("Tab", {"Form3"}, phrase(BACK))
        self.press("Return", {"Form2"}, self.screen("Form2"), phrase("Резиденты"))
        self.orca.quiet()
        self.assertFalse([s for s in self.orca.spoken() if SUCCESS in s], self.orca.spoken())

        # The concerts and the TV show: the back arrow, then the text box.
        for entry, tabs, form, box, start, second in (
                ("Афиша", 1, "Form17", "Афиша концертов", "КОНЦЕРТЫ", "Тольятти"),
                ("TV-шоу", 2, "Form18", "О телеверсии шоу", "Уважаемый читатель!", "телевизионная")):
            with self.subTest(section=form):
                self.press(" ".join(["Tab"] * tabs), {"Form2"}, phrase(entry))
                self.press("Return", {form}, self.screen(form), phrase(BACK))
                self.press("Tab", {form}, phrase(box), re.escape(start))
                # Flat review starts at the text's visible beginning and goes on.
                self.press("KP_Subtract", {form})
                self.press("KP_Up", {form}, re.escape(start))
                self.press("KP_Page_Up KP_Page_Up", {form}, second)
                self.press("KP_Subtract", {form})
                self.press("Tab", {form}, phrase(BACK))
                self.press("Return", {"Form2"}, self.screen("Form2"), phrase(entry))

        # Multimedia: both views.
        self.press("shift+Tab", {"Form2"}, phrase("Мультимедиа"))
        # The view buttons are a set of two, the one shown selected (the
        # screen's description starts with the same words: the button's name
        # is said alone, then its state).
        self.press("Return", {"Form19"}, self.screen("Form19"), "^Шуточные новости\\.$", radio(True))
        self.press("Tab", {"Form19"}, "^Обои\\.$", radio(False))
        self.press("Return", {"Form19"}, notice("Выбрано: Обои."))
        # Where am I: the button says it is the chosen one of its set.
        self.press("KP_Enter", {"Form19"}, "^Обои " + RADIO, "^(выбран|selected)")
        # The caption is read line by line, as it is drawn.
        self.review_lines({"Form19"}, "Обои для рабочего стола", "в трёх размерах", "Шесть обоев для рабочего стола")
        self.press("shift+Tab", {"Form19"}, phrase("Шуточные новости"))
        self.press("Return", {"Form19"}, notice("Выбрано: Шуточные новости."))
        self.review_lines({"Form19"}, "Дачница из Подмосковья", "Учёные доказали")
        self.press("Tab Tab", {"Form19"}, phrase(BACK))
        self.press("Return", {"Form2"}, self.screen("Form2"), phrase("Мультимедиа"))

        # About, and back.
        self.press("shift+Tab shift+Tab shift+Tab", {"Form2"}, phrase("О программе"))
        self.press("Return", {"Form20"}, self.screen("Form20"), phrase(BACK))
        self.review_lines({"Form20"}, *self.drawn("form20-collage.jpg"), side_by_side=True)
        self.press("Return", {"Form2"}, self.screen("Form2"), phrase("О программе"))

        # "E X I T": the about screen over the menu, then its own "E X I T".
        self.press("shift+Tab", {"Form2"}, phrase("E X I T"))
        self.press("Return", {"Form2", "Form20"}, self.screen("Form20"), phrase(BACK))
        self.press("Tab", {"Form2", "Form20"}, phrase("E X I T"))
        keys("Return")
        self.assertEnds()

    def review_lines(self, shown, *texts, side_by_side=False):
        """Orca's flat review, from the top of the screen line by line, reads lines that start with texts (or,
        side by side, hold them: flat review joins things that stand at the same height into one line)."""
        self.press("KP_Subtract", shown)
        self.press("Insert+KP_Home", shown)
        for _ in range(max(8, len(texts))):
            keys("KP_Page_Up")
        self.hear(*map(re.escape if side_by_side else phrase, texts))
        self.press("KP_Subtract", shown)

    @staticmethod
    def drawn(picture):
        """The lines drawn on a picture."""
        return [line["text"] for line in DRAWN[picture]]

    def test_flat_review_of_a_scrolled_box_reads_the_lines_in_sight_in_order(self):
        with open(os.path.join(TEXTS, "concerts.txt"), encoding="utf-8") as f:
            listing = [line.strip() for line in f.read().splitlines()]
        self.to_menu()
        self.press("Return", {"Form2"}, re.escape(SUCCESS))
        self.press("Tab Tab Tab Tab Tab", {"Form2"}, phrase("Афиша"))
        self.press("Return", {"Form17"}, self.screen("Form17"), phrase(BACK))
        self.press("Tab", {"Form17"}, phrase("Афиша концертов"))
        # The listing's text says it is Russian, and Orca asks for a Russian voice.
        self.assertIn("ru", self.orca.languages())
        # To the end of the listing, then a page back: lines are hidden above
        # and below the box.
        self.press("ctrl+End", {"Form17"})
        self.press("Prior", {"Form17"})
        self.orca.quiet()
        # The whole window, top to bottom, line by line.
        self.press("KP_Subtract", {"Form17"})
        self.press("Insert+KP_Home", {"Form17"})
        self.orca.mark()
        for _ in range(24):
            keys("KP_Page_Up")
        self.orca.quiet()
        heard = [s.strip() for s in self.orca.spoken()]
        self.press("KP_Subtract", {"Form17"})
        self.press("Tab", {"Form17"}, phrase(BACK))
        self.press("Return", {"Form2"}, self.screen("Form2"))
        # At the bottom Orca says the last line again.
        of_box = [s for i, s in enumerate(heard) if s and s in listing and (i == 0 or heard[i - 1] != s)]
        at = [listing.index(s) for s in of_box]
        # One stretch of the listing, in order, with neither end of it, and
        # every line of the stretch (empty ones aside) heard.
        # No more lines than the box has room for (no line is lower than
        # 12 pixels): none of those scrolled off above.
        box_height = TABLES["Form17"]["rects"]["Text47"][3]
        self.assertGreaterEqual(len(at), 5, heard)
        self.assertLessEqual(len([line for line in listing[at[0]:at[-1] + 1]]), box_height // 12, heard)
        self.assertEqual(at, sorted(set(at)), heard)
        self.assertEqual(of_box, [line for line in listing[at[0]:at[-1] + 1] if line], heard)
        self.assertNotIn(listing[0], of_box)
        self.assertNotIn(listing[-1], of_box)
        # Every line the review read of the box is a whole line of the listing.
        self.assertFalse([s for s in heard if any(s != line and line and line in s for line in listing[1:])], heard)

    def test_the_hosts_warnings_are_spoken_and_the_third_poke_ends_it(self):
        self.to_menu()
        self.press("Tab", {"Form2"}, phrase("Ведущий"))
        self.press("Return", {"Form2"}, re.escape(FIRST_WARNING),
                   re.escape("Новая кнопка: Голова ведущего крупным планом."))
        self.spoken_once(FIRST_WARNING)
        self.press("Tab", {"Form2"}, phrase("Голова ведущего крупным планом"))
        self.press("Return", {"Form2"}, re.escape(SECOND_WARNING),
                   re.escape("Новая кнопка: Ткнуть ведущего ещё раз."))
        self.spoken_once(SECOND_WARNING)
        self.press("Tab", {"Form2"}, phrase("Ткнуть ведущего ещё раз"))
        keys("Return")
        self.assertEnds()

    def test_orcas_own_click_on_start_opens_the_menu_and_nothing_else(self):
        self.hear(phrase("start"))
        # Flat review on the splash screen, onto "start", and Orca's click.
        self.press("KP_Subtract", {"Form1"})
        self.press("Insert+KP_Page_Up", {"Form1"})
        self.press("KP_Begin", {"Form1"}, phrase("start"))
        self.press("KP_Divide", {"Form2"}, self.screen("Form2"), phrase("Логотип VOSTREL"))
        self.orca.quiet()
        # The host was not poked: no warning, no close-up.
        self.assertFalse([s for s in self.orca.spoken() if "Ты пьяный" in s], self.orca.spoken())
        self.press("Tab", {"Form2"}, phrase("Ведущий"))
        self.press("Tab", {"Form2"}, phrase("E X I T"))

    def test_at_scale_2_orcas_click_and_mouse_review_find_the_controls(self):
        # The same program on a dense display: every position Orca gets is
        # in the display's pixels.
        self.app.close()
        self.app = e2e.Program(env={"QT_SCALE_FACTOR": "2"})
        self.addCleanup(self.app.close)
        self.app.window("Form1")
        self.hear(phrase("start"))
        self.press("KP_Subtract", {"Form1"})
        self.press("Insert+KP_Page_Up", {"Form1"})
        self.press("KP_Begin", {"Form1"}, phrase("start"))
        self.press("KP_Divide", {"Form2"}, self.screen("Form2"), phrase("Логотип VOSTREL"))
        # The keyboard stayed with the program.
        self.press("Tab", {"Form2"}, phrase("Ведущий"))
        for name, (x, y) in (("Логотип VOSTREL", tour.LOGO), ("Ведущий", tour.PHOTO),
                             ("О программе", tour.ABOUT_LABEL), ("E X I T", tour.EXIT_LABEL)):
            with self.subTest(name=name):
                self.orca.mark()
                self.app.move_on("Form2", 2 * x, 2 * y)
                self.hear(phrase(name))

    def test_mouse_review_names_what_is_under_the_pointer(self):
        self.to_menu()
        # Over the bubble: the host's hot reply.
        self.orca.mark()
        self.app.move_on("Form2", *e2e.point("Form2", "Label1"))
        self.hear(re.escape("Горячо!"))
        self.press("Return", {"Form2"}, re.escape(SUCCESS))
        self.press("Tab Tab Tab Tab", {"Form2"}, phrase("Резиденты"))
        self.press("Return", {"Form3"}, self.screen("Form3"))
        for label, control in (("Шеф", "Label2"), ("Лев Шляпкин", "Label3"), ("Эмиль Зонтиков", "Label9")):
            with self.subTest(name=label):
                self.orca.mark()
                self.app.move_on("Form3", *e2e.point("Form3", control))
                self.hear(phrase(label))
        self.orca.mark()
        self.app.move_on("Form3", *e2e.way_back("Form3"))
        self.hear(phrase(BACK))


if __name__ == "__main__":
    unittest.main()
