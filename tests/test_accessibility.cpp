// What a screen reader gets of the screens, from the fields of each screen's
// definition and each control's row: every control either read or
// deliberately left out, checked against the screens' own handler tables, and
// a press that goes where a click goes, under the same failure rule.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <climits>
#include <memory>
#include <set>
#include <vector>

#include "screens/drawntext.h"
#include "screens/screens.h"
#include "testsupport.h"
#include "ui/accessible.h"
#include "ui/screenwidget.h"

using namespace kirmavo;
using namespace kirmavo::testing;

namespace {

QAccessibleInterface *screenOf(Form &f) {
  return QAccessible::queryAccessibleInterface(&f.widget());
}

QAccessibleInterface *childNamed(QAccessibleInterface *screen, const QString &name) {
  for (int i = 0; i < screen->childCount(); ++i)
    if (screen->child(i)->text(QAccessible::Name) == name) return screen->child(i);
  return nullptr;
}

// A screen on its own, outside any shell: what it reports goes nowhere.
struct LoneScreen {
  struct : ui::EventSink {
    void deliver(int, ui::Event) override {}
    void closeRequested() override {}
    void firstPainted() override {}
  } sink;
  ui::Pictures pictures;
  const ui::ScreenState state;
  ui::ScreenWidget widget;
  explicit LoneScreen(const ui::ScreenDef &def) : state(def), widget(def, state, sink, pictures) {}
};

QJsonDocument sourceText(const char *name) {
  QFile file(QStringLiteral(KIRMAVO_SOURCE_DIR "/assets/texts/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", name);
  return QJsonDocument::fromJson(file.readAll());
}

QStringList strings(const QJsonValue &v) {
  QStringList all;
  for (const QJsonValue &s : v.toArray()) all << s.toString();
  return all;
}

void press(QAccessibleInterface *control, const QString &action = QAccessibleActionInterface::pressAction()) {
  QVERIFY(control);
  QVERIFY(control->actionInterface());
  QVERIFY(control->actionInterface()->actionNames().contains(action));
  control->actionInterface()->doAction(action);
}

// A range's place as Qt's bridge gives it to a screen reader: the
// characters' places joined, the one at the range's end included.
QRect rangeExtents(QAccessibleTextInterface *text, int start, int end) {
  QRect r = text->characterRect(start);
  for (int i = start + 1; i <= end; ++i) r |= text->characterRect(i);
  return r;
}

// The lines of a text, first to last, as a screen reader reads them.
struct Line {
  int start, end;
  QString text;
};
std::vector<Line> linesOf(QAccessibleTextInterface *text) {
  std::vector<Line> lines;
  int start = 0, end = 0;
  QString line = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
  for (int before = -1; start > before && start < text->characterCount(); before = lines.back().start) {
    lines.push_back({start, end, line});
    line = text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
  }
  return lines;
}

// What Orca's review keeps of a line: its place meets the window's
// (edges that touch count).
bool reviewed(const QRect &line, const QRect &window) {
  return !line.isNull() && line.adjusted(0, 0, 1, 1).intersects(window.adjusted(0, 0, 1, 1));
}

// A screen reader runs, over the platform's bridge, for as long as this
// lives: the keyboard drives the screens.
struct ScreenReaderOn {
  ScreenReaderOn() {
    QAccessible::setActive(true);
    ui::screenReaderRunning(true);
  }
  ~ScreenReaderOn() {
    ui::screenReaderRunning(false);
    QAccessible::setActive(false);
  }
  ScreenReaderOn(const ScreenReaderOn &) = delete;
  ScreenReaderOn &operator=(const ScreenReaderOn &) = delete;
};

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { ui::installAccessibility(); }

  void everyControlIsReadOrLeftOutOnPurpose() {
    std::set<std::string> windowNames;
    for (FormId n : kAllForms) {
      const ui::ScreenDef &def = screens::definition(FormId(n));
      const QByteArray where = QByteArray(def.name.data(), qsizetype(def.name.size()));
      QVERIFY2(ui::qstr(def.accessibleName).startsWith(QStringLiteral("Kirmavo — ")), where);
      windowNames.insert(def.accessibleName);
      QVERIFY2(def.picture.empty() == def.pictureName.empty(), where);

      std::set<std::string_view> pressable, doubleClicks;
      std::set<int> readingOrder;
      for (const ui::Control &c : def.controls) {
        const QByteArray control = where + ' ' + QByteArray(c.name.data(), qsizetype(c.name.size()));
        // Whatever is drawn is read or left out on purpose; frames, lines and
        // players are never read.
        const bool drawn = c.kind == ui::Kind::Image || c.kind == ui::Kind::Label || c.kind == ui::Kind::TextBox ||
                           c.kind == ui::Kind::DrawnText;
        QVERIFY2((c.role != ui::Role::Unset) == drawn, control);
        // The words drawn on a picture read with it, just before it.
        if (!c.drawnOn.empty())
          QVERIFY2(def.indexOf(c.drawnOn) >= 0 && def.controls[std::size_t(def.indexOf(c.drawnOn))].readingOrder ==
                                                       c.readingOrder,
                   control);
        else if (c.role != ui::Role::Unset && c.role != ui::Role::Hidden)
          QVERIFY2(c.readingOrder > 0 && readingOrder.insert(c.readingOrder).second, control);
        if (c.role == ui::Role::Picture)
          QVERIFY2(!c.accessibleName.empty() && !c.accessibleDescription.empty(), control);
        if (c.role == ui::Role::Button) {
          QVERIFY2(!c.accessibleName.empty() || c.kind == ui::Kind::Label, control);  // a label reads its caption
          QVERIFY2(c.twin.empty() || def.indexOf(c.twin) >= 0, control);
          if (const std::string_view clicked = ui::clickedBy(def, c); !clicked.empty()) pressable.insert(clicked);
        }
        if (!c.doubleClickText.empty()) doubleClicks.insert(c.name);
        QVERIFY2((c.role == ui::Role::TextBox) == (c.kind == ui::Kind::TextBox), control);
      }
      for (const ui::Handler &h : def.handlers) {
        const QByteArray target = where + ' ' + QByteArray(h.target.data(), qsizetype(h.target.size()));
        if (h.event == ui::Event::Click) QVERIFY2(pressable.contains(h.target), target);
        if (h.event == ui::Event::DblClick) QVERIFY2(doubleClicks.contains(h.target), target);
      }
    }
    QCOMPARE(windowNames.size(), std::size_t(kFormCount));
  }

  // Every word a picture shows is read, in the picture's place and in the
  // order drawn, as the texts it is drawn from say: a text edited without
  // drawing its picture again, or a picture whose words go unread, fails here.
  void thePicturesWordsAreReadAsTheirTextsSay() {
    const QJsonObject pictures = sourceText("pictures.json").object();
    const ui::ScreenDef &chief = screens::profile(Form4);
    const QString heading = ui::qstr(chief.controls[std::size_t(chief.indexOf("Image4"))].accessibleName);
    struct Case {
      FormId form;
      std::string_view picture;  // the control showing it; none: the screen's own
      QStringList words;
    };
    std::vector<Case> cases;
    for (const QJsonValue &r : sourceText("residents.json").array())
      if (FormId form = FormId(r[QLatin1String("form")].toInt()); form != Form4)
        cases.push_back({form, {}, QStringList{heading, r[QLatin1String("caption")].toString()} +
                                       strings(r[QLatin1String("bio")])});
    const QJsonObject about = pictures[QLatin1String("form20-collage.jpg")].toObject();
    QStringList aboutWords;
    for (const char *key : {"title", "studio", "studio_web", "paragraph", "offer", "studio_mail", "model"})
      aboutWords << about[QLatin1String(key)].toString();
    for (const QJsonValue &credit : about[QLatin1String("credits")].toArray())
      aboutWords << strings(credit).join(QStringLiteral(": "));
    aboutWords << about[QLatin1String("signature")].toString();
    cases.push_back({Form20, {}, aboutWords});
    for (auto [picture, control] : {std::pair{"form18-man.jpg", "Image2"}, std::pair{"form18-woman.jpg", "Image3"}}) {
      const QJsonObject caption = pictures[QLatin1String(picture)].toObject();
      cases.push_back({Form18, control, {caption[QLatin1String("name")].toString(),
                                         caption[QLatin1String("title")].toString()}});
    }
    const QJsonObject sheet = pictures[QLatin1String("form19-sheet.jpg")].toObject();
    QStringList credits;
    for (const QString &author : strings(sheet[QLatin1String("authors")]))
      credits << QStringLiteral("Автор: ") + author << strings(sheet[QLatin1String("sizes")]);
    cases.push_back({Form19, "Image3", credits});
    QCOMPARE(cases.size(), std::size_t(12 + 1 + 2 + 1));

    Harness h;
    h.shell.start();
    for (const Case &c : cases) {
      Form &f = h.open(c.form);
      const ui::ScreenDef &def = f.definition();
      const QByteArray where = QByteArray(def.name.data(), qsizetype(def.name.size())) + ' ' +
                               QByteArray(c.picture.data(), qsizetype(c.picture.size()));
      QAccessibleInterface *screen = screenOf(f);
      // The sheet is read only while it is shown, as it is seen.
      const auto sheetRead = [screen] {
        for (int i = 0; i < screen->childCount(); ++i)
          if (screen->child(i)->text(QAccessible::Name).startsWith(QStringLiteral("Автор"))) return true;
        return false;
      };
      if (c.form == Form19) {
        QVERIFY2(!sheetRead(), where);
        press(childNamed(screen, QStringLiteral("Обои")));
        QVERIFY(QTest::qWaitFor([&] { return f.widget().state().visible[std::size_t(def.indexOf(c.picture))]; }));
      }
      QRect picture = screen->rect();
      if (!c.picture.empty()) {
        const QRect local = ui::pixelRect(def.controls[std::size_t(def.indexOf(c.picture))].rect);
        picture = QRect(f.widget().mapToGlobal(local.topLeft()), local.size());
      }
      // The screen's labels are read too, but they are not the picture's.
      QStringList labels;
      for (std::size_t i = 0; i < def.controls.size(); ++i)
        if (def.controls[i].kind == ui::Kind::Label) labels << f.caption(def.controls[i].name);
      QStringList read;
      for (int i = 0; i < screen->childCount(); ++i) {
        QAccessibleInterface *child = screen->child(i);
        const QString text = child->text(QAccessible::Name);
        if (child->role() != QAccessible::StaticText || labels.contains(text) || !picture.contains(child->rect()))
          continue;
        read << text;
        QVERIFY2(child->state().readOnly, qPrintable(text));
      }
      QVERIFY2(read.join(QLatin1Char(' ')) == c.words.join(QLatin1Char(' ')),
               where + ": read «" + read.join(QLatin1Char('|')).toUtf8() + "»");
      if (c.form == Form19) {
        press(childNamed(screen, QStringLiteral("Шуточные новости")));
        QVERIFY2(QTest::qWaitFor([&] { return !sheetRead(); }), where);
      }
    }
  }

  // Whatever words a screen's pictures show, a screen reader reads there too:
  // a word picture by its name or description, a longer text line by line.
  void everyDrawnWordIsReadOnItsScreen() {
    int words = 0;
    for (FormId n : kAllForms) {
      const ui::ScreenDef &def = screens::definition(n);
      const ui::ScreenState state(def);
      QString read = ui::qstr(def.pictureName) + '\n' + ui::qstr(def.pictureDescription);
      for (std::size_t i = 0; i < def.controls.size(); ++i) {
        const ui::Control &c = def.controls[i];
        if (c.role == ui::Role::Unset || c.role == ui::Role::Hidden) continue;
        read += '\n' + (c.accessibleName.empty() ? state.caption[i] : ui::qstr(c.accessibleName)) + '\n' +
                ui::qstr(c.accessibleDescription);
      }
      for (std::string_view picture : ui::picturesOf(def))
        for (std::string_view line : screens::drawnLines(picture)) {
          ++words;
          QVERIFY2(read.contains(ui::qstr(line)), qPrintable(QString::fromLatin1(def.name.data(), def.name.size()) +
                                                               QStringLiteral(": ") + ui::qstr(line)));
        }
    }
    QVERIFY(words > 100);  // the record is built in
  }

  // The words over a picture take no click: every point of them goes where
  // it went without them.
  void theDrawnWordsTakeNoClick() {
    for (FormId n : kAllForms) {
      const ui::ScreenDef &def = screens::definition(n);
      std::vector<ui::Control> without;
      std::copy_if(def.controls.begin(), def.controls.end(), std::back_inserter(without),
                   [](const ui::Control &c) { return c.kind != ui::Kind::DrawnText; });
      const std::vector<bool> all(def.controls.size(), true), allWithout(without.size(), true);
      const auto name = [](std::span<const ui::Control> controls, int i) {
        return i < 0 ? std::string_view("the screen") : controls[std::size_t(i)].name;
      };
      for (const ui::Control &c : def.controls) {
        if (c.kind != ui::Kind::DrawnText) continue;
        const QRect r = ui::pixelRect(c.rect);
        for (QPoint p : {r.topLeft(), r.center(), r.bottomRight()})
          QCOMPARE(name(def.controls, ui::route(def.controls, all, p)), name(without, ui::route(without, allWithout, p)));
      }
    }
  }

  void pressesGoWhereClicksGo() {
    Harness h;
    h.shell.start();
    QAccessibleInterface *splash = screenOf(h.form(Form1));
    QCOMPARE(splash->text(QAccessible::Name), QStringLiteral("Kirmavo — заставка"));
    QCOMPARE(splash->role(), QAccessible::Window);
    press(childNamed(splash, QStringLiteral("start")));
    QVERIFY(!h.shown(Form2));  // from the event loop, as a click would
    QVERIFY(QTest::qWaitFor([&] { return h.shown(Form2); }));
    QVERIFY(!h.shown(Form1));
    QVERIFY(h.players[0]->closed);

    // The entries appear with the sobriety test; an entry opens its section.
    QAccessibleInterface *menu = screenOf(h.form(Form2));
    QVERIFY(!childNamed(menu, QStringLiteral("Резиденты")));
    QVERIFY(childNamed(menu, QStringLiteral("Логотип VOSTREL"))
                ->text(QAccessible::Description)
                .startsWith(QStringLiteral("Тест на трезвость: нажмите")));
    press(childNamed(menu, QStringLiteral("Логотип VOSTREL")));
    QVERIFY(QTest::qWaitFor([&] { return childNamed(menu, QStringLiteral("Резиденты")); }));
    // The logo no longer asks for the test once it is passed.
    QCOMPARE(childNamed(menu, QStringLiteral("Логотип VOSTREL"))->text(QAccessible::Description),
             QStringLiteral("Тест на трезвость пройден: разделы внизу экрана"));
    press(childNamed(menu, QStringLiteral("Резиденты")));
    QVERIFY(QTest::qWaitFor([&] { return h.shown(Form3); }));
    QVERIFY(!h.shown(Form2));
  }

  void aStalePressOnAHiddenScreenDoesNothing() {
    Harness h;
    h.shell.start();
    Form &menu = h.open(Form2);
    press(childNamed(screenOf(menu), QStringLiteral("О программе")));
    QVERIFY(QTest::qWaitFor([&] { return h.shown(Form20); }));
    QAccessibleInterface *about = screenOf(h.form(Form20));
    QAccessibleInterface *exit = childNamed(about, QStringLiteral("E X I T"));
    press(childNamed(about, QStringLiteral("Назад в главное меню")));
    QVERIFY(QTest::qWaitFor([&] { return h.shown(Form2); }));
    press(exit);  // a screen reader that has not caught up
    QVERIFY(queueDrained());
    QVERIFY(h.exits.empty());
    QVERIFY(h.shown(Form2));
  }

  void aFailedPressEndsTheProgramAsAFailedClickDoes() {
    Harness h;
    h.shell.setFaultHook(
        [](Operation op, const QString &target) { return op == Operation::Show && target == QStringLiteral("Form2"); });
    h.shell.start();
    press(childNamed(screenOf(h.form(Form1)), QStringLiteral("start")));
    QVERIFY(QTest::qWaitFor([&] { return !h.exits.empty(); }));
    QCOMPARE(h.exits, std::vector<int>{1});
    QVERIFY(h.shownAtExit.empty());  // Form1 was hidden before Show failed
  }

  void theHostsDoubleClickIsASecondAction() {
    Harness h;
    h.shell.start();
    Form &menu = h.open(Form2);
    QAccessibleInterface *screen = screenOf(menu);
    press(childNamed(screen, QStringLiteral("Ведущий")));
    QVERIFY(QTest::qWaitFor([&] { return childNamed(screen, QStringLiteral("Голова ведущего крупным планом")); }));
    QAccessibleInterface *closeup = childNamed(screen, QStringLiteral("Голова ведущего крупным планом"));
    QCOMPARE(closeup->actionInterface()->actionNames().size(), 2);
    press(closeup, closeup->actionInterface()->actionNames().at(1));
    QVERIFY(QTest::qWaitFor([&] { return !h.exits.empty(); }));
    QCOMPARE(h.exits, std::vector<int>{0});
    QVERIFY(!menu.isVisible("Image17"));  // the double click alone, not its first click
  }

  // The keyboard, while an assistive technology is active: the focus starts
  // on a shown screen's first control, Tab follows the reading order, Return
  // and Space press like a click; without one, no key does anything.
  void theKeyboardWorksOnlyWithAnAssistiveTechnology() {
    Harness h;
    h.shell.start();
    Form &splash = h.form(Form1);
    QTest::keyClick(&splash.widget(), Qt::Key_Return);
    QVERIFY(queueDrained());
    QVERIFY(!h.shown(Form2));
    QCOMPARE(splash.widget().focusedControl(), -1);

    // The platform's bridge alone, as a screen reader that quit leaves it,
    // does not turn the keyboard on.
    QAccessible::setActive(true);
    auto cleanup = qScopeGuard([] {
      ui::screenReaderRunning(false);
      QAccessible::setActive(false);
    });
    QTest::keyClick(&splash.widget(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents();  // a press would be queued
    QVERIFY(!h.shown(Form2));
    ui::screenReaderRunning(true);
    QVERIFY(QTest::qWaitFor([&] { return splash.widget().focusedControl() == splash.definition().indexOf("Label1"); }));
    QTest::keyClick(&splash.widget(), Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&] { return h.shown(Form2); }));

    Form &menu = h.form(Form2);
    ui::ScreenWidget &w = menu.widget();
    const auto focused = [&w] { return std::string(w.definition().controls.at(std::size_t(w.focusedControl())).name); };
    QCOMPARE(focused(), "Image2");  // the logo, first in reading order
    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(QTest::qWaitFor([&] { return menu.isVisible("Image3"); }));
    QVERIFY(menu.caption("Label1").startsWith(QStringLiteral("У тебя получилось")));
    std::vector<std::string> order;
    for (int i = 0; i < 8; ++i) {
      QTest::keyClick(&w, Qt::Key_Tab);
      order.push_back(focused());
    }
    QCOMPARE(order, (std::vector<std::string>{"Image15", "Label3", "Label2", "Image3", "Image4", "Image5", "Image6",
                                              "Image2"}));
    QTest::keyClick(&w, Qt::Key_Backtab);
    QCOMPARE(focused(), "Image6");
    // An entry is pressed as the mouse does it: onto it, then its twin.
    QTest::keyClick(&w, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&] { return h.shown(Form18); }));
    QVERIFY(!h.shown(Form2));
    QCOMPARE(w.focusedControl(), -1);  // a hidden screen holds no focus

    // The screen reader quits: the shown screen gives the focus back, draws
    // no ring, and no key does anything; it comes back, and so does the focus.
    Form &tv = h.form(Form18);
    QVERIFY(QTest::qWaitFor([&] { return tv.widget().focusedControl() >= 0; }));
    const QImage ringed = tv.widget().grab().toImage();
    ui::screenReaderRunning(false);
    QVERIFY(QTest::qWaitFor([&] { return tv.widget().focusedControl() == -1; }));
    QVERIFY(tv.widget().grab().toImage() != ringed);
    QTest::keyClick(&tv.widget(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    QVERIFY(h.shown(Form18));
    ui::screenReaderRunning(true);
    QVERIFY(QTest::qWaitFor([&] { return tv.widget().focusedControl() >= 0; }));
  }

  // Back on a screen, the focus is where the user left it: on the name that
  // opened the profile, not on the directory's first name.
  void theFocusComesBackWhereTheUserLeftIt() {
    const ScreenReaderOn reader;
    Harness h;
    h.shell.start();
    ui::ScreenWidget &directory = h.open(Form3).widget();
    QVERIFY(QTest::qWaitFor([&] { return directory.focusedControl() >= 0; }));
    const int first = directory.focusedControl();
    for (int i = 0; i < 3; ++i) QTest::keyClick(&directory, Qt::Key_Tab);
    const int left = directory.focusedControl();
    QVERIFY(left != first);
    QTest::keyClick(&directory, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&] { return !h.shown(Form3); }));
    FormId opened = Form3;
    for (int id = Form4; id <= Form16; ++id)
      if (h.shown(FormId(id))) opened = FormId(id);
    QVERIFY(opened != Form3);
    ui::ScreenWidget &profile = h.form(opened).widget();
    QVERIFY(QTest::qWaitFor([&] { return profile.focusedControl() >= 0; }));
    while (profile.definition().controls[std::size_t(profile.focusedControl())].accessibleName != "Все резиденты")
      QTest::keyClick(&profile, Qt::Key_Tab);
    QTest::keyClick(&profile, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&] { return h.shown(Form3); }));
    QVERIFY(QTest::qWaitFor([&] { return directory.focusedControl() >= 0; }));
    QCOMPARE(directory.focusedControl(), left);
  }

  // A profile opens on its story, where Tab stops as at a text box; the
  // arrows read on from any control to the next one read and back, so that
  // every line and picture is reached from the keyboard.
  void aStoryIsATabStopAndTheArrowsReadOn() {
    const ScreenReaderOn reader;
    Harness h;
    h.shell.start();
    for (const QJsonValue &r : sourceText("residents.json").array()) {
      const FormId id = FormId(r[QLatin1String("form")].toInt());
      const QJsonValue bio = r[QLatin1String("bio")];
      const QString story = bio.isString() ? bio.toString() : strings(bio).front();  // the chief's is one label
      ui::ScreenWidget &w = h.open(id).widget();
      const auto focused = [&w] { return w.definition().controls.at(std::size_t(w.focusedControl())); };
      QVERIFY2(QTest::qWaitFor([&] { return w.focusedControl() >= 0; }), qPrintable(story));
      QCOMPARE(ui::qstr(focused().caption), story);
      QTest::keyClick(&w, Qt::Key_Up);
      if (id != Form4) QCOMPARE(ui::qstr(focused().caption), r[QLatin1String("caption")].toString());  // the name
      QTest::keyClick(&w, Qt::Key_Down);
      QCOMPARE(ui::qstr(focused().caption), story);
      // Down goes through every line read, in order, to the button and round.
      const std::vector<int> order = ui::readingOrder(w);
      QVERIFY(order.size() >= 3);
      const auto start = std::find(order.begin(), order.end(), w.focusedControl());
      for (std::size_t k = 1; k <= order.size(); ++k) {
        QTest::keyClick(&w, Qt::Key_Down);
        QCOMPARE(w.focusedControl(), order[(std::size_t(start - order.begin()) + k) % order.size()]);
      }
      // Tab: the story, then the way back.
      QTest::keyClick(&w, Qt::Key_Tab);
      QCOMPARE(focused().accessibleName, "Все резиденты");
      QTest::keyClick(&w, Qt::Key_Tab);
      QCOMPARE(ui::qstr(focused().caption), story);
      // From the line above the story, where the arrows left it, Tab goes on
      // to the story.
      QTest::keyClick(&w, Qt::Key_Up);
      QTest::keyClick(&w, Qt::Key_Tab);
      QCOMPARE(ui::qstr(focused().caption), story);
      QTest::keyClick(&w, Qt::Key_Return);  // reading is no press
      QCoreApplication::sendPostedEvents();
      QVERIFY(h.shown(id));
      h.shell.run([&] { h.shell.hide(id); });
    }
  }

  // A control's twin takes its click, whichever of the two has a handler of
  // its own: the screen got ready while the pointer is on the control and the
  // press a screen reader is offered both follow the twin.
  void aTwinTakesItsControlsClick_data() {
    QTest::addColumn<bool>("hasTwin");
    QTest::addColumn<bool>("controlHandles");
    QTest::addColumn<bool>("twinHandles");
    QTest::addColumn<int>("opens");  // 0: nothing
    QTest::newRow("both handle: the twin's") << true << true << true << int(Form6);
    QTest::newRow("the twin alone handles") << true << false << true << int(Form6);
    QTest::newRow("the control alone handles: nothing") << true << true << false << 0;
    QTest::newRow("no twin: the control's own") << false << true << false << int(Form5);
  }
  void aTwinTakesItsControlsClick() {
    QFETCH(bool, hasTwin);
    QFETCH(bool, controlHandles);
    QFETCH(bool, twinHandles);
    QFETCH(int, opens);
    ui::ScreenDef def{.id = Form2, .name = "Form2", .width = 3000, .height = 3000, .controls = {}, .handlers = {}};
    def.controls = {
        {.name = "Twin", .kind = ui::Kind::Image, .rect = {0, 0, 1500, 1500}, .visible = false,
         .role = ui::Role::Hidden},
        {.name = "Entry", .kind = ui::Kind::Image, .rect = {0, 0, 1500, 1500}, .twin = hasTwin ? "Twin" : "",
         .role = ui::Role::Button, .accessibleName = "Entry", .readingOrder = 1},
    };
    if (controlHandles) def.handlers.push_back({"Entry", ui::Event::Click, ui::switchTo(Form5)});
    if (twinHandles) def.handlers.push_back({"Twin", ui::Event::Click, ui::switchTo(Form6)});

    QCOMPARE(int(ui::opensOnClick(def, "Entry").value_or(FormId(0))), opens);

    LoneScreen screen(def);
    QAccessibleInterface *entry =
        childNamed(QAccessible::queryAccessibleInterface(&screen.widget), QStringLiteral("Entry"));
    QVERIFY(entry);
    const bool pressable = entry->actionInterface() &&
                           entry->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
    QCOMPARE(pressable, opens != 0);
  }

  // A control's interface lives no longer than its screen: a screen reader
  // that asks by an old id after the screen went gets nothing, never an
  // interface over a screen that is gone. (Each call also checks the screen,
  // for the moment between the two.)
  void noControlOutlivesItsScreen() {
    auto screen = std::make_unique<LoneScreen>(screens::definition(Form20));
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&screen->widget);
    QVERIFY(frame && frame->childCount() > 0);
    std::vector<QAccessible::Id> ids;
    for (int i = 0; i < frame->childCount(); ++i) {
      QAccessibleInterface *child = frame->child(i);
      QVERIFY(child->role() != QAccessible::NoRole);
      ids.push_back(QAccessible::uniqueId(child));
    }
    screen.reset();
    for (QAccessible::Id id : ids) QVERIFY2(!QAccessible::accessibleInterface(id), QByteArray::number(id));
  }

  // The multimedia screen's view buttons say which view is shown. (That the
  // switch is said is heard in Orca's test: offscreen, no event goes out.)
  void theChosenViewIsSelected() {
    Harness h;
    h.shell.start();
    QAccessibleInterface *screen = screenOf(h.open(Form19));
    const QString jokes = QStringLiteral("Шуточные новости"), wallpapers = QStringLiteral("Обои");
    const auto checked = [&](const QString &name) {
      QAccessibleInterface *button = childNamed(screen, name);
      return button && button->state().checkable && button->state().checked;
    };
    QVERIFY(checked(jokes));
    QVERIFY(!checked(wallpapers));
    QCOMPARE(childNamed(screen, wallpapers)->role(), QAccessible::RadioButton);  // one of a set
    struct Step {
      QString press, selected, other;
    };
    for (const Step &step : {Step{wallpapers, wallpapers, jokes}, Step{jokes, jokes, wallpapers}}) {
      press(childNamed(screen, step.press));
      QVERIFY2(QTest::qWaitFor([&] { return checked(step.selected); }), qPrintable(step.press));
      QVERIFY(!checked(step.other));
    }
  }

  // Every window says what it is and what it shows; every text says what it
  // reads and that it is Russian, so that a screen reader takes a Russian
  // voice whatever the session's language.
  void everyTextHasANameADescriptionAndItsLanguage() {
    Harness h;
    h.shell.start();
    for (FormId id : kAllForms) {
      const ui::ScreenDef &def = screens::definition(id);
      const QByteArray where(def.name.data(), qsizetype(def.name.size()));
      QVERIFY2(!def.accessibleDescription.empty(), where);
      for (const ui::Control &c : def.controls)
        if (c.role == ui::Role::Text || c.role == ui::Role::TextBox)
          QVERIFY2(!c.accessibleDescription.empty(), where + ' ' + QByteArray(c.name.data(), qsizetype(c.name.size())));
      QAccessibleInterface *screen = screenOf(h.open(id));
      QVERIFY2(!screen->text(QAccessible::Name).isEmpty() && !screen->text(QAccessible::Description).isEmpty(), where);
      for (int i = 0; i < screen->childCount(); ++i) {
        QAccessibleInterface *child = screen->child(i);
        const QByteArray control = where + ' ' + child->text(QAccessible::Name).left(40).toUtf8();
        QVERIFY2(!child->text(QAccessible::Name).isEmpty(), control);
        const bool text = child->role() == QAccessible::StaticText || child->role() == QAccessible::EditableText;
        QVERIFY2(!text || child->textInterface(), control);
        if (!child->textInterface()) continue;
        int start = -1, end = -1;
        QCOMPARE(child->textInterface()->attributes(child->textInterface()->characterCount() / 2, &start, &end),
                 QStringLiteral("language:ru;"));
        QCOMPARE(start, 0);
        QCOMPARE(end, child->textInterface()->characterCount());
      }
    }
    QCOMPARE(QLocale().name(), QStringLiteral("ru_RU"));  // the application's locale, as the bridge gives it
  }

  // A label of several lines is read line by line as it is drawn: the
  // lines follow each other down the label, each one where its ink is, and
  // together they are the whole caption.
  void aWrappedLabelReadsLineByLineAsDrawn() {
    Harness h;
    h.shell.start();
    bool wrapped = false;  // some line broke at a space, not where the caption breaks
    for (auto [id, name] : {std::pair{Form19, "Label2"}, std::pair{Form4, "Label1"}, std::pair{Form17, "Label1"}}) {
      Form &form = h.open(id);
      ui::ScreenWidget &w = form.widget();
      QAccessibleInterface *label =
          screenOf(form)->childAt(w.mapToGlobal(centreOf(form, name)).x(), w.mapToGlobal(centreOf(form, name)).y());
      QVERIFY2(label && label->textInterface(), name);
      QAccessibleTextInterface *text = label->textInterface();
      const std::vector<Line> lines = linesOf(text);
      // Between one line and the next, at most the space or line break where
      // it broke.
      QString joined;
      for (std::size_t k = 0; k < lines.size(); ++k) {
        const int next = k + 1 < lines.size() ? lines[k + 1].start : text->characterCount();
        QVERIFY(next - lines[k].end <= 1 && text->text(lines[k].end, next).trimmed().isEmpty());
        joined += text->text(lines[k].start, next);
      }
      const QString caption = form.caption(name).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      QCOMPARE(joined, caption);
      for (std::size_t k = 0; k + 1 < lines.size(); ++k) wrapped |= text->text(lines[k].end, lines[k].end + 1) == " ";
      // Each line's ink (what the label adds to the screen) lies inside its
      // place, under the one before.
      const QImage shot = w.grab().toImage();
      form.setVisible(name, false);
      const QImage without = w.grab().toImage();
      form.setVisible(name, true);
      const auto ink = [&](int x, int y) { return shot.pixel(x, y) != without.pixel(x, y); };
      const QRect area = label->rect().translated(-w.mapToGlobal(QPoint()));
      QRegion places;
      int below = area.top();
      for (const Line &l : lines) {
        const QRect place = rangeExtents(text, l.start, l.end).translated(-w.mapToGlobal(QPoint()));
        QVERIFY2(place.top() >= below && place.height() < 40, qPrintable(l.text));
        below = place.bottom();
        places += place.adjusted(-1, -1, 1, 1);
        bool inked = false;
        for (int y = place.top(); y <= place.bottom() && !inked; ++y)
          for (int x = place.left(); x <= place.right() && !inked; ++x) inked = ink(x, y);
        QVERIFY2(inked || l.text.trimmed().isEmpty(), qPrintable(l.text));
      }
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
          if (ink(x, y))
            QVERIFY2(places.contains(QPoint(x, y)),
                     qPrintable(QStringLiteral("%1 ink at %2,%3").arg(name).arg(x).arg(y)));
    }
    QVERIFY(wrapped);
  }

  // A text box scrolled into its middle: the screen reader's review, which
  // keeps what lies inside the window, finds exactly the lines in sight, in
  // order, and nothing scrolled off above or below.
  void aScrolledBoxShowsOnlyTheLinesInSight() {
    Harness h;
    h.shell.start();
    for (FormId id : {Form17, Form18}) {
      ui::ScreenWidget &w = h.open(id).widget();
      QPlainTextEdit *box = w.textBox(w.definition().indexOf("Text47"));
      QScrollBar *bar = box->verticalScrollBar();
      QVERIFY(bar->maximum() > 2 * bar->pageStep());
      bar->setValue(bar->maximum() - bar->pageStep());  // Ctrl+End, then Page Up
      QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(box)->textInterface();
      const QRect window(w.mapToGlobal(QPoint()), w.size());
      const int first = box->cursorForPosition(QPoint(1, 1)).position();
      const int last = box->cursorForPosition(QPoint(1, box->viewport()->height() - 2)).position();
      QStringList seen, inSight;
      int above = INT_MIN;
      for (const Line &l : linesOf(text)) {
        const QRect place = rangeExtents(text, l.start, l.end);
        const bool shows = l.end >= first && l.start <= last;
        if (shows) inSight << l.text;
        if (!reviewed(place, window)) continue;
        seen << l.text;
        QVERIFY(place.top() > above);
        above = place.top();
      }
      QVERIFY(inSight.size() >= 5);
      QCOMPARE(seen, inSight);
    }
  }

  // Orca's click command may click twice: the second press, arriving on the
  // screen the first one opened, is not a click there.
  void aSecondPressOnTheScreenJustOpenedIsNoClick() {
    Harness h;
    h.shell.start();
    const ScreenReaderOn reader;
    Form &splash = h.form(Form1);
    const auto click = [](QWidget &w, QPoint at, ulong time) {
      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, w.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        e.setTimestamp(time);
        QApplication::sendEvent(&w, &e);
      }
    };
    click(splash.widget(), centreOf(splash, "Label1"), 1000);
    QVERIFY(h.shown(Form2));
    Form &menu = h.form(Form2);
    click(menu.widget(), centreOf(menu, "Image15"), 1100);
    QVERIFY(!menu.isVisible("Image16"));
    click(menu.widget(), centreOf(menu, "Image15"), 3000);  // a later click is one
    QVERIFY(menu.isVisible("Image16"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
