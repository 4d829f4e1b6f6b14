"""The program as a screen reader meets it, over the accessibility bus that
a11y-bus turns on: the tree of every screen against a table, the news a
screen reader is told, and the whole presentation walked through accessible
actions alone, without a single mouse or key event."""
import json
import os
import time
import unittest

import pyatspi
from gi.repository import GLib

import e2e

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "..", "..", "assets", "texts")

BUTTON, IMAGE, LABEL, TEXT = "push button", "image", "label", "text"
PRESS = ["Press"]
BACK = (BUTTON, "Назад в главное меню", PRESS)
ALL_RESIDENTS = (BUTTON, "Все резиденты", PRESS)
BANNER = (IMAGE, "Баннер VOSTREL: силуэты резидентов на красной сцене", [])


class Prefix(str):
    """A long text: the name must start with it."""


INSTRUCTION = ("Для начала проверим тебя на алкогольное опьянение. Попробуй навести курсор на лучший в мире "
               "комедийный клуб и кликнуть по нему разок...")
SUCCESS = "У тебя получилось. Ты на все 97'5 трезв. Теперь тыкай всюду, может куда-нибудь и поподёшь..."
FIRST_WARNING = ("Ты пьяный? Попрошу не тыкать в меня, у меня пухнет голова от такого дурачества. Здесь я "
                 "устанавливаю правила, иначе нам придётся расстаться!")
SECOND_WARNING = "Ты сам напросился... Мы расстаёмся, да???"

MENU_TOP = [(BUTTON, "Логотип VOSTREL", PRESS), (LABEL, INSTRUCTION, [])]
HOST = (BUTTON, "Ведущий", PRESS)
CORNERS = [(BUTTON, "E X I T", PRESS), (BUTTON, "О программе", PRESS)]
ENTRIES = [(BUTTON, name, PRESS) for name in ("Резиденты", "Афиша", "Мультимедиа", "TV-шоу")]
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
TREES = {
    "Form1": ("Kirmavo — заставка", [(BUTTON, "start", PRESS), (IMAGE, "Микрофон-кольцо на стойке", [])]),
    "Form2": ("Kirmavo — главное меню", MENU_TOP + [HOST] + CORNERS),
    "Form3": ("Kirmavo — резиденты",
              [(BUTTON, RESIDENTS[n], PRESS) for n in DIRECTORY_ORDER] + [BACK, BANNER]),
    "Form4": ("Kirmavo — резидент: Шеф",
              [(IMAGE, "RESIDENTS", []), (LABEL, "Шеф", []), (IMAGE, "Шеф в килте", []),
               (IMAGE, "Шеф в кителе", []), (IMAGE, "Шеф на сцене", []),
               (LABEL, Prefix("Шеф – капитан резидентов"), []), ALL_RESIDENTS]),
    **{f"Form{n}": (f"Kirmavo — резидент: {RESIDENTS[n]}",
                    [ALL_RESIDENTS, (IMAGE, f"{RESIDENTS[n]}: рисунок, имя и биография", [])])
       for n in range(5, 17)},
    "Form17": ("Kirmavo — афиша",
               [(LABEL, "Организация концертов Vostrel и ЗАКАЗ СТОЛИКОВ - (555) 555-01-86", []), BACK,
                (TEXT, "Афиша концертов", ["SetFocus"]), BANNER]),
    "Form18": ("Kirmavo — TV-шоу",
               [(IMAGE, "TV-SHOW НА ПАРУС-ТВ", []), (IMAGE, "Логотип телеканала ПАРУС-ТВ", []),
                (IMAGE, "Артём Веденеев, генеральный продюсер телеканала ПАРУС-ТВ", []),
                (IMAGE, "Лидия Сомова, режиссёр программы", []), BACK, (TEXT, "О телеверсии шоу", ["SetFocus"])]),
    "Form19": ("Kirmavo — мультимедиа",
               [(BUTTON, "Шуточные новости", PRESS), (BUTTON, "Обои", PRESS), BACK, JOKES]),
    "Form20": ("Kirmavo — о программе",
               [(LABEL, "www.vostrel.ru", []),
                (LABEL, "Комментарии, идеи или ошибки в программе также писать...", []), BACK,
                (BUTTON, "E X I T", PRESS), (IMAGE, "О программе Kirmavo, студия Тарвел", [])]),
}
NAMES = {form: tree[0] for form, tree in TREES.items()}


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
        title, children = TREES[form]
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
        self.step("Form1", "start", {"Form2"})

    def sobriety_test(self):
        self.press("Form2", "Логотип VOSTREL")
        e2e.poll(lambda: any(c.name == "TV-шоу" for c in self.frame("Form2")), 5)

    # -- the tests

    def test_walk_through_every_screen_by_actions_alone(self):
        self.to_menu()
        self.assertTree("Form2")
        self.assertNotIn(NAMES["Form1"], self.showing_frames())  # the splash screen stays hidden

        self.sobriety_test()
        self.assertTree("Form2", MENU_TOP[:1] + [(LABEL, SUCCESS, [])] + [HOST] + CORNERS + ENTRIES)

        self.step("Form2", "Резиденты", {"Form3"})
        self.assertTree("Form3")
        for n in DIRECTORY_ORDER:
            with self.subTest(profile=n):
                form = f"Form{n}"
                self.step("Form3", RESIDENTS[n], {form})
                self.assertTree(form)
                self.step(form, "Все резиденты", {"Form3"})
        self.step("Form3", "Назад в главное меню", {"Form2"})

        for entry, form in (("Афиша", "Form17"), ("TV-шоу", "Form18")):
            self.step("Form2", entry, {form})
            self.assertTree(form)
            text = next(c for c in self.frame(form) if c.getRoleName() == TEXT)
            self.assertIn(pyatspi.STATE_READ_ONLY, states(text))
            self.assertNotIn(pyatspi.STATE_EDITABLE, states(text))
            self.assertGreater(text.queryText().characterCount, 500)
            self.step(form, "Назад в главное меню", {"Form2"})

        self.step("Form2", "Мультимедиа", {"Form19"})
        self.assertTree("Form19")
        self.press("Form19", "Обои")
        wallpapers = TREES["Form19"][1][:2] + [
            (LABEL, WALLPAPERS_TEXT, []), BACK, (IMAGE, "Шесть обоев для рабочего стола", [])]
        self.assertTrue(e2e.poll(lambda: len(read(self.frame("Form19"))) == 5, 5))
        self.assertTree("Form19", wallpapers)
        self.press("Form19", "Шуточные новости")
        self.assertTrue(e2e.poll(lambda: len(read(self.frame("Form19"))) == 4, 5))
        self.assertTree("Form19")
        self.step("Form19", "Назад в главное меню", {"Form2"})

        self.step("Form2", "О программе", {"Form20"})
        self.assertTree("Form20")
        self.step("Form20", "Назад в главное меню", {"Form2"})
        # Coming back finds the menu as it was left.
        self.assertTree("Form2", MENU_TOP[:1] + [(LABEL, SUCCESS, [])] + [HOST] + CORNERS + ENTRIES)
        self.step("Form2", "E X I T", {"Form2", "Form20"})
        self.press("Form20", "E X I T")
        self.assertEnds()

    def provoke_the_host(self):
        self.to_menu()
        self.press("Form2", "Ведущий")
        self.assertTrue(e2e.poll(lambda: any(c.name == "Голова ведущего крупным планом" for c in self.frame("Form2")),
                                 5))
        self.assertIn((LABEL, FIRST_WARNING, []), read(self.frame("Form2")))

    def test_the_hosts_joke_ends_the_program(self):
        self.provoke_the_host()
        self.press("Form2", "Голова ведущего крупным планом")
        self.assertTrue(e2e.poll(lambda: any(c.name == "Ткнуть ведущего ещё раз" for c in self.frame("Form2")), 5))
        self.assertIn((LABEL, SECOND_WARNING, []), read(self.frame("Form2")))
        self.press("Form2", "Ткнуть ведущего ещё раз")
        self.assertEnds()

    def test_a_double_click_on_the_close_up_ends_the_program(self):
        self.provoke_the_host()
        self.press("Form2", "Голова ведущего крупным планом", "doubleClick")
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
            SUCCESS + " Новые кнопки: Резиденты, Афиша, Мультимедиа, TV-шоу."])

        # Pointing is the mouse's alone: a press is what changes the bubble.
        self.events.clear()
        self.press("Form2", "Ведущий")
        self.assertTrue(e2e.poll(lambda: pump() or ("object:property-change:accessible-name", FIRST_WARNING, 0)
                                 in self.events, 5), self.events)

        self.step("Form2", "Мультимедиа", {"Form19"})
        pump(0.3)
        self.events.clear()
        self.press("Form19", "Обои")
        self.assertTrue(e2e.poll(lambda: pump() or len(self.events) >= 6, 5), self.events)
        added = [name for kind, name, _ in self.events if kind == "object:children-changed:add"]
        self.assertEqual(added, [NAMES["Form19"]] * 2, self.events)
        self.assertIn(("object:children-changed:remove", NAMES["Form19"], -1), self.events)
        hidden = [name for kind, name, on in self.events if kind == "object:state-changed:showing" and not on]
        self.assertEqual(len(hidden), 1)
        self.assertTrue(hidden[0].startswith(JOKES[1]))


if __name__ == "__main__":
    unittest.main()
