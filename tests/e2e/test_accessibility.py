"""The program as a screen reader meets it, over the accessibility bus that
a11y-bus turns on: the tree of every screen against a table, the news a
screen reader is told, and the whole presentation walked through accessible
actions alone, without a single mouse or key event. What the screens are
called comes from the program's own tables (the screen-tables tool); the
tree, the order and the actions are checked here."""
import json
import os
import subprocess
import time
import unittest

import pyatspi
from gi.repository import GLib

import e2e
import tour

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "..", "..", "assets", "texts")
IMAGES = os.path.join(HERE, "..", "..", "assets", "images")

TABLES = json.loads(subprocess.run([os.environ["KIRMAVO_TABLES"]], check=True, capture_output=True).stdout)


def said(form, control):
    """What a screen reader first reads of a control, as the screen's table has it."""
    return TABLES[form]["read"][control]


BUTTON, IMAGE, LABEL, TEXT, RADIO = "push button", "image", "label", "text", "radio button"
PRESS = ["Press"]
BACK = (BUTTON, said("Form17", "Image1"), PRESS)
ALL_RESIDENTS = (BUTTON, said("Form4", "Image5"), PRESS)
BANNER = (IMAGE, TABLES["Form3"]["picture"], [])


class Prefix(str):
    """A long text: the name must start with it."""


with open(os.path.join(IMAGES, "drawn-texts.json"), encoding="utf-8") as f:
    DRAWN = json.load(f)


def drawn(picture):
    """The words drawn on a picture, line by line, as they read."""
    return [(LABEL, line["text"], []) for line in DRAWN[picture]]


BUBBLE = TABLES["bubble"]
INSTRUCTION, SUCCESS = BUBBLE["instruction"], BUBBLE["success"]
FIRST_WARNING, SECOND_WARNING = BUBBLE["first_warning"], BUBBLE["second_warning"]

LOGO, HOST_NAME = said("Form2", "Image2"), said("Form2", "Image15")
CLOSE_UP, POKE = said("Form2", "Image16"), said("Form2", "Image17")
MENU_TOP = [(BUTTON, LOGO, PRESS), (LABEL, INSTRUCTION, [])]
HOST = (BUTTON, HOST_NAME, PRESS)
CORNERS = [(BUTTON, "E X I T", PRESS), (BUTTON, "О программе", PRESS)]
RESIDENTS_ENTRY, AFISHA, MULTIMEDIA, TV_SHOW = (said("Form2", f"Image{n}") for n in (3, 4, 5, 6))
ENTRIES = [(BUTTON, name, PRESS) for name in (RESIDENTS_ENTRY, AFISHA, MULTIMEDIA, TV_SHOW)]
JOKES_BUTTON, WALLPAPERS_BUTTON = said("Form19", "Image1"), said("Form19", "Image2")
WALLPAPERS_TEXT = Prefix("Обои для рабочего стола от художников шоу Vostrel")
JOKES = (LABEL, Prefix("Дачница из Подмосковья"), [])

with open(os.path.join(TEXTS, "residents.json"), encoding="utf-8") as f:
    RESIDENTS = {r["form"]: r["caption"] for r in json.load(f)}
# The directory reads the top row, the centre, then the bottom row.
DIRECTORY_ORDER = [11, 12, 13, 14, 15, 16, 4, 5, 6, 7, 8, 9, 10]

# What a screen reader reads on each screen as it first appears: the window's
# name, then (role, name, actions) of each child in reading order, except
# that a control lying over another comes first, and the screen's own
# picture, under everything, last: mouse review takes the first child under
# the pointer.
NAMES = {form: TABLES[form]["window"] for form in TABLES["screens"]}
TREES = {
    "Form1": [(BUTTON, said("Form1", "Label1"), PRESS), (IMAGE, said("Form1", "Image1"), [])],
    "Form2": MENU_TOP + [HOST] + CORNERS,
    "Form3": [(BUTTON, RESIDENTS[n], PRESS) for n in DIRECTORY_ORDER] + [BACK, BANNER],
    "Form4": [(IMAGE, said("Form4", "Image4"), []), (LABEL, "Шеф", []), (IMAGE, said("Form4", "Image1"), []),
              (IMAGE, said("Form4", "Image3"), []), (IMAGE, said("Form4", "Image2"), []),
              (LABEL, Prefix("Шеф\u00a0– капитан резидентов"), []), ALL_RESIDENTS],
    **{f"Form{n}": drawn(f"form{n}-page.jpg") + [ALL_RESIDENTS, (IMAGE, TABLES[f"Form{n}"]["picture"], [])]
       for n in range(5, 17)},
    "Form17": [(LABEL, "Организация концертов Vostrel и ЗАКАЗ СТОЛИКОВ - (555) 555-01-86", []), BACK,
               (TEXT, said("Form17", "Text47"), ["SetFocus"]), BANNER],
    "Form18": [(IMAGE, said("Form18", f"Image{n}"), []) for n in (4, 1)] +
              drawn("form18-man.jpg") + [(IMAGE, said("Form18", "Image2"), [])] +
              drawn("form18-woman.jpg") + [(IMAGE, said("Form18", "Image3"), [])] +
              [BACK, (TEXT, said("Form18", "Text47"), ["SetFocus"])],
    "Form19": [(RADIO, JOKES_BUTTON, PRESS), (RADIO, WALLPAPERS_BUTTON, PRESS), BACK, JOKES],
    "Form20": drawn("form20-collage.jpg") + [(LABEL, "www.vostrel.ru", []),
               (LABEL, "Комментарии, идеи или ошибки в программе также писать...", []), BACK,
               (BUTTON, "E X I T", PRESS), (IMAGE, TABLES["Form20"]["picture"], [])],
}


def pump(seconds=0.0):
    """Lets the accessibility events that have arrived reach the listeners."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def states(acc):
    return set(acc.getState().getStates())


def read(frame):
    """The frame's children as (role, name, actions), as a screen reader lists them."""
    return [(c.getRoleName(), c.name, actions(c)) for c in frame]


def assert_no_key_acts(test, form, control, mouse):
    """On a shown screen whose first control takes a press, Return, Space,
    Tab and the arrows do nothing: what the mouse does after them, mouse(), is what happens
    there first (it changes the tree), and no control has or takes the
    keyboard focus."""
    before = read(test.frame(form))
    e2e.sh("xdotool", "key", "Return", "space", "Tab", "Down", "Up", "Return")
    mouse()
    test.assertTrue(e2e.poll(lambda: NAMES[form] not in test.showing_frames() or read(test.frame(form)) != before, 5),
                    f"the mouse changed nothing on {form}")
    test.assertEqual(e2e.shown_screens(), {form})
    frame = test.frame(form)
    test.assertTrue(any(c.name == control for c in frame), read(frame))
    focus = {pyatspi.STATE_FOCUSED, pyatspi.STATE_FOCUSABLE}
    test.assertEqual([c.name for c in frame if states(c) & focus], [])


class ScreenReader(unittest.TestCase):
    def setUp(self):
        # The pointer rests off every screen, so no hover helps the walk.
        e2e.move(0, 0)
        self.events = []
        self.listener = lambda e: self.events.append((e.type, e.source.name, e.detail1))
        pyatspi.Registry.registerEventListener(
            self.listener, "object:property-change:accessible-name", "object:children-changed",
            "object:state-changed:showing")
        self.app = e2e.Program()
        self.addCleanup(self.app.close)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, self.listener,
                        "object:property-change:accessible-name", "object:children-changed",
                        "object:state-changed:showing")

    # -- reading

    def application(self):
        def find():
            for a in pyatspi.Registry.getDesktop(0):
                if a is not None and a.get_process_id() == self.app.proc.pid:
                    return a
            return None
        app = e2e.poll(find, 10)
        self.assertIsNotNone(app, "the program is not on the accessibility bus")
        return app

    def showing_frames(self):
        return {f.name for f in self.application() if pyatspi.STATE_SHOWING in states(f)}

    def frame(self, form):
        name = NAMES[form]
        for f in self.application():
            if f.name == name and pyatspi.STATE_SHOWING in states(f):
                return f
        self.fail(f"{name} is not showing; showing: {self.showing_frames()}")

    def assertTree(self, form, expected=None):
        title, children = NAMES[form], TREES[form]
        expected = children if expected is None else expected
        got = read(self.frame(form))
        self.assertEqual(len(got), len(expected), f"{title}: {got}")
        for (role, name, acts), (want_role, want_name, want_acts) in zip(got, expected):
            self.assertEqual((role, acts), (want_role, want_acts), f"{title}: {name}")
            if isinstance(want_name, Prefix):
                self.assertTrue(name.startswith(want_name), f"{title}: {name[:80]}")
            else:
                self.assertEqual(name, want_name, title)

    # -- acting

    def press(self, form, name, action="Press"):
        for child in self.frame(form):
            if child.name == name:
                acts = actions(child)
                self.assertIn(action, acts, name)
                child.queryAction().doAction(acts.index(action))
                return
        self.fail(f"no {name!r} on {form}: {read(self.frame(form))}")

    def step(self, form, name, shown, action="Press"):
        """Presses a control and waits until exactly the screens shown are on the display."""
        self.press(form, name, action)
        seen = e2e.poll(lambda: e2e.shown_screens() == shown and set(map(NAMES.get, shown)) == self.showing_frames(),
                        5)
        self.assertTrue(seen, f"after {name!r} on {form}: windows {e2e.shown_screens()}, "
                              f"frames {self.showing_frames()}, wanted {shown}")

    def assertEnds(self):
        self.assertEqual(self.app.wait_exit(5), 0)
        self.assertEqual(e2e.running_instances(), [])

    def start(self):
        self.app.window("Form1")
        e2e.poll(lambda: NAMES["Form1"] in self.showing_frames(), 10)
        self.assertTree("Form1")

    def to_menu(self):
        self.start()
        self.step("Form1", said("Form1", "Label1"), {"Form2"})

    def sobriety_test(self):
        self.press("Form2", LOGO)
        e2e.poll(lambda: any(c.name == TV_SHOW for c in self.frame("Form2")), 5)

    # -- the tests

    def test_no_key_acts_while_no_screen_reader_runs(self):
        # The bus's flag is on, as a screen reader that quit leaves it, and
        # this test reads the tree, but nothing follows the keyboard focus.
        self.start()
        assert_no_key_acts(self, "Form1", said("Form1", "Label1"), lambda: self.app.move_on("Form1", *tour.HOTSPOT))

    def test_walk_through_every_screen_by_actions_alone(self):
        self.to_menu()
        self.assertTree("Form2")
        self.assertNotIn(NAMES["Form1"], self.showing_frames())  # the splash screen stays hidden

        self.sobriety_test()
        self.assertTree("Form2", MENU_TOP[:1] + [(LABEL, SUCCESS, [])] + [HOST] + CORNERS + ENTRIES)

        self.step("Form2", RESIDENTS_ENTRY, {"Form3"})
        self.assertTree("Form3")
        for n in DIRECTORY_ORDER:
            with self.subTest(profile=n):
                form = f"Form{n}"
                self.step("Form3", RESIDENTS[n], {form})
                self.assertTree(form)
                self.step(form, ALL_RESIDENTS[1], {"Form3"})
        self.step("Form3", BACK[1], {"Form2"})

        for entry, form in ((AFISHA, "Form17"), (TV_SHOW, "Form18")):
            self.step("Form2", entry, {form})
            self.assertTree(form)
            text = next(c for c in self.frame(form) if c.getRoleName() == TEXT)
            self.assertIn(pyatspi.STATE_READ_ONLY, states(text))
            self.assertNotIn(pyatspi.STATE_EDITABLE, states(text))
            self.assertGreater(text.queryText().characterCount, 500)
            self.step(form, BACK[1], {"Form2"})

        self.step("Form2", MULTIMEDIA, {"Form19"})
        self.assertTree("Form19")
        # The news is read one item, one drawn line, at a time, in Russian,
        # as every text of the program.
        news = next(c for c in self.frame("Form19") if c.name.startswith(JOKES[1])).queryText()
        line, start, end = news.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
        self.assertEqual((line, start), (news.getText(0, end), 0))
        self.assertTrue(line.startswith(JOKES[1]) and 40 < len(line) < 200 and "\n" not in line, line)
        self.assertIn("language:ru", news.getAttributes(0)[0])
        self.press("Form19", WALLPAPERS_BUTTON)
        wallpapers = TREES["Form19"][:2] + [(LABEL, WALLPAPERS_TEXT, [])] + drawn("form19-sheet.jpg") + [
            BACK, (IMAGE, said("Form19", "Image3"), [])]
        self.assertTrue(e2e.poll(lambda: len(read(self.frame("Form19"))) == len(wallpapers), 5))
        self.assertTree("Form19", wallpapers)
        self.press("Form19", JOKES_BUTTON)
        self.assertTrue(e2e.poll(lambda: len(read(self.frame("Form19"))) == 4, 5))
        self.assertTree("Form19")
        self.step("Form19", BACK[1], {"Form2"})

        self.step("Form2", "О программе", {"Form20"})
        self.assertTree("Form20")
        self.step("Form20", BACK[1], {"Form2"})
        # Coming back finds the menu as it was left.
        self.assertTree("Form2", MENU_TOP[:1] + [(LABEL, SUCCESS, [])] + [HOST] + CORNERS + ENTRIES)
        self.step("Form2", "E X I T", {"Form2", "Form20"})
        self.press("Form20", "E X I T")
        self.assertEnds()

    def provoke_the_host(self):
        self.to_menu()
        self.press("Form2", HOST_NAME)
        self.assertTrue(e2e.poll(lambda: any(c.name == CLOSE_UP for c in self.frame("Form2")), 5))
        self.assertIn((LABEL, FIRST_WARNING, []), read(self.frame("Form2")))

    def test_the_hosts_joke_ends_the_program(self):
        self.provoke_the_host()
        self.press("Form2", CLOSE_UP)
        self.assertTrue(e2e.poll(lambda: any(c.name == POKE for c in self.frame("Form2")), 5))
        self.assertIn((LABEL, SECOND_WARNING, []), read(self.frame("Form2")))
        self.press("Form2", POKE)
        self.assertEnds()

    def test_a_double_click_on_the_close_up_ends_the_program(self):
        self.provoke_the_host()
        self.press("Form2", CLOSE_UP, "doubleClick")
        self.assertEnds()

    def test_the_screen_reader_is_told_what_changes(self):
        self.to_menu()
        pump(0.3)
        self.events.clear()
        self.sobriety_test()
        pump(0.5)
        menu = NAMES["Form2"]
        self.assertIn(("object:property-change:accessible-name", SUCCESS, 0), self.events)
        added = [name for kind, name, _ in self.events if kind == "object:children-changed:add"]
        self.assertEqual(added, [menu] * 4)
        shown = [name for kind, name, on in self.events if kind == "object:state-changed:showing" and on]
        # The entries, then one notification that says the reply and them.
        self.assertEqual(shown, [e[1] for e in ENTRIES] + [
            f"{SUCCESS} Новые кнопки: {', '.join(e[1] for e in ENTRIES)}."])

        # Pointing is the mouse's alone: a press is what changes the bubble.
        self.events.clear()
        self.press("Form2", HOST_NAME)
        self.assertTrue(e2e.poll(lambda: pump() or ("object:property-change:accessible-name", FIRST_WARNING, 0)
                                 in self.events, 5), self.events)

        self.step("Form2", MULTIMEDIA, {"Form19"})
        pump(0.3)
        self.events.clear()
        self.press("Form19", WALLPAPERS_BUTTON)
        # The caption and the sheet come, with the words drawn on the sheet.
        views = 2 + len(DRAWN["form19-sheet.jpg"])
        self.assertTrue(e2e.poll(lambda: pump() or len(self.events) >= 2 * views + 2, 5), self.events)
        added = [name for kind, name, _ in self.events if kind == "object:children-changed:add"]
        self.assertEqual(added, [NAMES["Form19"]] * views, self.events)
        self.assertIn(("object:children-changed:remove", NAMES["Form19"], -1), self.events)
        hidden = [name for kind, name, on in self.events if kind == "object:state-changed:showing" and not on]
        self.assertEqual(len(hidden), 1)
        self.assertTrue(hidden[0].startswith(JOKES[1]))


if __name__ == "__main__":
    unittest.main()
