// Every handler of every screen run against a recording stand-in for a
// screen: where the clicks lead, what the pointer reveals, and the graph that
// getting screens ready reads off the tables must be exactly what the
// handlers do.
#include <QTest>
#include <map>
#include <optional>
#include <queue>
#include <set>

#include "screens/screens.h"

using namespace kirmavo;
using namespace kirmavo::ui;

namespace {

struct Ended {};

// What a handler asked for, step by step.
struct Recorder final : Verbs {
  std::vector<FormId> shown;  // by Show or by a switch
  std::set<std::string_view> revealed;
  void setVisible(std::string_view control, bool visible) override {
    if (visible) revealed.insert(control);
  }
  void setCaption(std::string_view, std::string_view) override {}
  void switchTo(FormId target) override { shown.push_back(target); }
  void show(FormId target) override { shown.push_back(target); }
  void closePlayer() override {}
  [[noreturn]] void end() override { throw Ended{}; }
  void placeTopmost() override {}
};

Recorder run(const ScreenDef &def, std::string_view target, Event event) {
  Recorder r;
  if (const Action *a = def.handlerFor(target, event)) try {
      perform(*a, r, def, target);
    } catch (const Ended &) {
    }
  return r;
}

QByteArray where(const ScreenDef &def, std::string_view control) {
  return QByteArray(def.name.data(), qsizetype(def.name.size())) + '.' +
         QByteArray(control.data(), qsizetype(control.size()));
}

// How many clicks from the splash screen each screen is, by what the
// handlers do: a click that leads nearer the start is a way back.
std::map<FormId, int> distances() {
  std::map<FormId, int> d{{Form1, 0}};
  std::queue<FormId> todo;
  todo.push(Form1);
  while (!todo.empty()) {
    const FormId from = todo.front();
    todo.pop();
    const ScreenDef &def = screens::definition(from);
    for (const Handler &h : def.handlers)
      for (FormId to : run(def, h.target, h.event).shown)
        if (d.emplace(to, d[from] + 1).second) todo.push(to);
  }
  return d;
}

// The screens a click on a control opens ahead (not back, not itself).
std::vector<FormId> ahead(const ScreenDef &def, std::string_view control, const std::map<FormId, int> &d) {
  std::vector<FormId> out;
  for (FormId to : run(def, control, Event::Click).shown)
    if (to != def.id && d.at(to) > d.at(def.id)) out.push_back(to);
  return out;
}

}  // namespace

class HandlersTest : public QObject {
  Q_OBJECT
 private slots:
  void everyScreenIsReachedFromTheSplash() { QCOMPARE(int(distances().size()), kFormCount); }

  // Each screen's definition is found by its id, whatever order its table
  // keeps them in; a profile's look-up refuses a screen that is none.
  void definitionsAreFoundById() {
    for (int id = Form4; id <= Form16; ++id) QCOMPARE(int(screens::profile(FormId(id)).id), id);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, screens::profile(Form3));
  }

  // The list of all screens and the catalogue are the same screens: each id
  // has its own definition under its own name, and there is none past them.
  void theCatalogueHoldsExactlyTheListedScreens() {
    for (FormId id : kAllForms) {
      const ScreenDef &def = screens::definition(id);
      QCOMPARE(def.id, id);
      QCOMPARE(ui::qstr(def.name), QStringLiteral("Form%1").arg(int(id)));
    }
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, screens::definition(kFormEnd));
  }

  // A twin is what the pointer reveals on a control that then lies over it
  // and takes its click; the row that names a twin says exactly that.
  void twinsAreWhatThePointerReveals() {
    int twins = 0;
    for (FormId n : kAllForms) {
      const ScreenDef &def = screens::definition(FormId(n));
      for (std::size_t i = 0; i < def.controls.size(); ++i) {
        const Control &c = def.controls[i];
        std::string_view expected;
        for (std::string_view shown : run(def, c.name, Event::MouseMove).revealed) {
          const int t = def.indexOf(shown);
          QVERIFY2(t >= 0, where(def, shown));
          if (std::size_t(t) < i && pixelRect(def.controls[std::size_t(t)].rect).contains(pixelRect(c.rect)))
            expected = shown;
        }
        QVERIFY2(c.twin == expected, where(def, c.name));
        twins += !expected.empty();
      }
    }
    QCOMPARE(twins, 4);
  }

  // What getting the screen under the pointer ready asks for is what the
  // click there (on the twin, once it shows) does.
  void opensOnClickIsWhereTheClickGoes() {
    const auto d = distances();
    for (FormId n : kAllForms) {
      const ScreenDef &def = screens::definition(FormId(n));
      for (const Control &c : def.controls) {
        const std::vector<FormId> to = ahead(def, ui::clickedBy(def, c), d);
        QVERIFY2(to.size() <= 1, where(def, c.name));
        const std::optional<FormId> opens = screens::opensOnClick(FormId(n), c.name);
        QVERIFY2(to.empty() ? !opens : opens && *opens == to.front(), where(def, c.name));
      }
    }
  }

  // The screens got ready while a screen is in sight: all that its clicks
  // open ahead, unless it opens them one at a time as the pointer comes.
  void nextScreensAreWhereTheClicksGo() {
    const auto d = distances();
    for (FormId n : kAllForms) {
      const ScreenDef &def = screens::definition(FormId(n));
      std::vector<FormId> expected;
      for (const Handler &h : def.handlers)
        if (h.event == Event::Click)
          for (FormId to : ahead(def, h.target, d))
            if (std::ranges::find(expected, to) == expected.end()) expected.push_back(to);
      if (def.opensOneAtATime) {
        QVERIFY2(expected.size() > 1, def.name.data());
        expected.clear();
      }
      QVERIFY2(screens::nextScreens(FormId(n)) == expected, def.name.data());
    }
    // As the user meets them: the menu from the splash, the sections from
    // the menu, and the profiles only as the pointer comes to their names.
    QCOMPARE(screens::nextScreens(Form1), std::vector<FormId>{Form2});
    QCOMPARE(screens::nextScreens(Form2), (std::vector<FormId>{Form3, Form17, Form19, Form18, Form20}));
    QCOMPARE(screens::nextScreens(Form3), std::vector<FormId>{});
    QVERIFY(screens::opensOnClick(Form3, "Label1") == Form5);
    QVERIFY(screens::opensOnClick(Form2, "Image3") == Form3);
    QVERIFY(screens::opensOnClick(Form2, "Label3") == Form20);
    QVERIFY(!screens::opensOnClick(Form17, "Image1"));
  }
};

QTEST_APPLESS_MAIN(HandlersTest)
#include "test_handlers.moc"
