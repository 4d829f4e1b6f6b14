// The main menu's sobriety test, highlights and the host's protest, driven
// through the real widget; and the ways to the sections and the about screen.
#include <QBackingStore>
#include <QFontMetrics>
#include <QTest>

#include "screens/bubble.h"
#include "testsupport.h"
#include "ui/fonts.h"

using namespace kirmavo;
using namespace kirmavo::testing;

namespace {

// Points on the screen, in pixels: the logo and the entries from the table,
// and places chosen within a picture or between controls.
const QMap<QString, QPoint> kAt = [] {
  // The points of the logo and the menu entries come first; the insert then adds the chosen places
  // and, for any name both maps hold, the value from the second map wins. The lambda runs once, so
  // kAt is built before any test runs.
  QMap<QString, QPoint> at = menuPoints();
  at.insert(QMap<QString, QPoint>{
      {"background", {20, 200}},
      {"logo under text", {300, 80}},
      {"bubble", {300, 110}},
      {"photo", {100, 250}},
      {"band", {135, 100}},
      {"middle", {176, 140}},
      {"strip", {50, 372}},
      {"gap", {105, 350}},
      {"frame", {220, 60}},
      {"tail", {210, 160}},
  });
  return at;
}();

// Steps: "move:background", "click:logo", "dbl:band".
void play(Form &f, const QStringList &steps) {
  for (const QString &step : steps) {
    // A step is "kind:name": the part before the first colon picks the gesture, and the rest is
    // looked up in kAt, which gives QPoint(0, 0) for a name it lacks.
    const QString kind = step.section(':', 0, 0);
    const QPoint at = kAt.value(step.section(':', 1));
    // Only "move" and "click" are checked by name; any other kind, such as "dbl", is taken as a
    // double click.
    if (kind == "move")
      moveTo(f, at);
    else if (kind == "click")
      clickAt(f, at);
    else
      doubleClickAt(f, at);
  }
}

// Turns the bubble's caption back into the short name a data row expects.
QString bubble(Form &f) {
  const QString text = f.caption("Label1");
  using namespace screens::bubble;
  for (auto [said, name] : {std::pair{kInstruction, "instruction"},
                            {kHot, "hot"},
                            {kSuccess, "success"},
                            {kFirstWarning, "first warning"},
                            {kSecondWarning, "second warning"}})
    if (text == ui::qstr(said)) return name;
  // No known text matched, so the caption itself is returned and a failing comparison prints what
  // the bubble really says.
  return text;
}

QString highlighted(Form &f) {
  // Lists the visible highlight twins in a fixed order, comma-joined, for example
  // "Image19,Image20"; with none it gives the empty string that rows write as "".
  QStringList on;
  for (auto twin : {"Image18", "Image19", "Image20", "Image21"})
    if (f.isVisible(twin)) on << twin;
  return on.join(',');
}

bool menuShown(Form &f) {
  int shown = 0;
  // The menu is the twelve images Image3 to Image14.
  for (int i = 3; i <= 14; ++i) shown += f.isVisible(QStringLiteral("Image%1").arg(i).toStdString());
  // A partial count is thrown rather than returned as false, so that a state where only some of
  // the menu images show never passes as either answer.
  if (shown != 0 && shown != 12) throw std::runtime_error("menu half shown");
  return shown == 12;
}

// A screen's window, made but out of sight.
QWidget *hiddenWindow(const QString &title) {
  // Returns the first top-level window that has this title and is not visible, or null when that
  // window is shown or absent.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->windowTitle() == title && !w->isVisible()) return w;
  return nullptr;
}

// Whether a screen out of sight has its window, with the screen already
// painted into the window's pixels.
bool paintedAhead(const QString &title) {
  QWidget *w = hiddenWindow(title);
  // A screen counts as painted ahead only if it has a native window and a backing store.
  if (!w || !w->internalWinId() || !w->backingStore()) return false;
  QPaintDevice *pixels = w->backingStore()->paintDevice();
  // Only a backing store that paints into a QImage can be read back here; any other device counts
  // as not painted.
  if (!pixels || pixels->devType() != QInternal::Image) return false;
  // Both sides are converted to RGB32 before they are compared, so a difference in pixel format or
  // alpha alone cannot make the images differ.
  const QImage ahead = static_cast<QImage *>(pixels)->convertToFormat(QImage::Format_RGB32);
  return ahead.size() == w->size() && ahead == w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Each test opens the main menu in a fresh Harness and drives the real widget with the points from
// kAt.
class MainMenuTest : public QObject {
  Q_OBJECT
 private slots:
  void states_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("highlights");
    QTest::addColumn<bool>("head");
    QTest::addColumn<bool>("armed");
    // The bubble column holds a short name from bubble(); menu means all twelve menu images show;
    // head is Image16; armed is Image17.
    QTest::addColumn<int>("exit");  // -1: still running
    using L = QStringList;
    QTest::newRow("at start") << L{} << "instruction" << false << "" << false << false << -1;
    QTest::newRow("logo itself: nothing") << L{"move:logo"} << "instruction" << false << "" << false << false << -1;
    QTest::newRow("bubble: hot") << L{"move:bubble"} << "hot" << false << "" << false << false << -1;
    QTest::newRow("back over the background")
        << L{"move:bubble", "move:background"} << "instruction" << false << "" << false << false << -1;
    QTest::newRow("frame takes no mouse: the banner")
        << L{"move:bubble", "move:frame"} << "hot" << false << "" << false << false << -1;
    // The tail lets the click through to the photo under it, so the first warning and the enlarged
    // head appear.
    QTest::newRow("tail takes no mouse: the photo")
        << L{"click:tail"} << "first warning" << false << "" << true << false << -1;
    // At this point the text lies over the logo and takes the click, so the sobriety test is not
    // passed.
    QTest::newRow("logo under the text is the text")
        << L{"click:logo under text"} << "instruction" << false << "" << false << false << -1;
    // Before the logo is clicked, moving onto or clicking an entry changes nothing.
    QTest::newRow("strip before the test")
        << L{"move:RESIDENTS", "click:RESIDENTS", "move:strip"} << "instruction" << false << "" << false << false << -1;
    QTest::newRow("test passed") << L{"click:logo"} << "success" << true << "" << false << false << -1;
    QTest::newRow("logo again") << L{"click:logo", "click:logo"} << "success" << true << "" << false << false << -1;
    QTest::newRow("menu stays") << L{"click:logo", "move:background"} << "instruction" << true << "" << false << false
                                << -1;
    QTest::newRow("entry highlighted") << L{"click:logo", "move:RESIDENTS", "move:RESIDENTS"} << "success" << true
                                       << "Image18" << false << false << -1;
    QTest::newRow("strip removes it") << L{"click:logo", "move:TV-SHOW", "move:strip"} << "success" << true << ""
                                      << false << false << -1;
    QTest::newRow("gap removes it") << L{"click:logo", "move:RESIDENTS", "move:gap"} << "success" << true << "" << false
                                    << false << -1;
    // Moving straight from one entry to the next leaves the first one lit as well.
    QTest::newRow("entry to entry keeps both") << L{"click:logo", "move:AFISHA", "move:MULTIMEDIA"} << "success" << true
                                               << "Image19,Image20" << false << false << -1;
    QTest::newRow("background removes all") << L{"click:logo", "move:AFISHA", "move:MULTIMEDIA", "move:background"}
                                            << "instruction" << true << "" << false << false << -1;
    // A click on an entry that was never lit leaves the menu in place and opens nothing.
    QTest::newRow("click without highlight")
        << L{"click:logo", "click:AFISHA"} << "success" << true << "" << false << false << -1;
    QTest::newRow("photo: first warning") << L{"click:photo"} << "first warning" << false << "" << true << false << -1;
    QTest::newRow("photo again") << L{"click:photo", "click:photo"} << "first warning" << false << "" << true << false
                                 << -1;
    QTest::newRow("close-up: second warning")
        << L{"click:photo", "click:middle"} << "second warning" << false << "" << true << true << -1;
    QTest::newRow("band once armed") << L{"click:photo", "click:band", "click:band"} << "second warning" << false << ""
                                     << true << true << -1;
    QTest::newRow("middle once armed ends")
        << L{"click:photo", "click:band", "click:middle"} << "second warning" << false << "" << true << true << 0;
    QTest::newRow("double click on the band ends")
        << L{"click:photo", "dbl:band"} << "second warning" << false << "" << true << true << 0;
    // A double click in the middle before it is armed arms it but does not end the program; a
    // later single click there does.
    QTest::newRow("double click in the unarmed middle")
        << L{"click:photo", "dbl:middle"} << "second warning" << false << "" << true << true << -1;
    QTest::newRow("then a click there ends")
        << L{"click:photo", "dbl:middle", "click:middle"} << "second warning" << false << "" << true << true << 0;
    QTest::newRow("double click in the armed middle")
        << L{"click:photo", "click:band", "dbl:middle"} << "second warning" << false << "" << true << true << 0;
    // A double click on the photo gives only the first warning; it does not arm the middle.
    QTest::newRow("double click on the photo")
        << L{"dbl:photo"} << "first warning" << false << "" << true << false << -1;
  }
  void states() {
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(bool, menu);
    QFETCH(QString, highlights);
    QFETCH(bool, head);
    QFETCH(bool, armed);
    QFETCH(int, exit);
    Harness h;
    Form &f = h.open(Form2);
    play(f, steps);
    QCOMPARE(bubble(f), text);
    QCOMPARE(menuShown(f), menu);
    QCOMPARE(highlighted(f), highlights);
    QCOMPARE(f.isVisible("Image16"), head);
    QCOMPARE(f.isVisible("Image17"), armed);
    QCOMPARE(h.exits, exit < 0 ? std::vector<int>{} : std::vector<int>{exit});
    // Once the program has ended, the menu is expected to be hidden.
    QCOMPARE(h.shown(Form2), exit < 0);
  }

  void everyBubbleTextFitsTheBubble() {
    Harness h;
    Form &f = h.open(Form2);
    const QRect label = ui::pixelRect(f.definition().controls[std::size_t(f.definition().indexOf("Label1"))].rect);
    // Pins the bubble's rectangle, so that the fit checked below is measured against known bounds.
    QCOMPARE(label, QRect(224, 64, 209, 65));
    const QFontMetrics metrics(ui::toQFont(ui::kDefaultFont));
    const std::pair<QStringList, int> texts[] = {
        {{}, 135}, {{"move:bubble"}, 62}, {{"click:logo"}, 92}, {{"click:photo"}, 140}, {{"click:middle"}, 41}};
    for (const auto &[steps, length] : texts) {
      play(f, steps);
      const QString text = f.caption("Label1");
      QCOMPARE(cp1251Length(text), length);
      // Measured with word wrap inside the label's own rectangle; the text fits only if both its
      // width and its height stay inside the label.
      const QRect used = metrics.boundingRect(label, Qt::TextWordWrap, text);
      QVERIFY2(used.height() <= label.height() && used.width() <= label.width(), qPrintable(text));
    }
  }

  void highlightedEntriesOpenTheirSections_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("section");
    QTest::newRow("RESIDENTS") << "RESIDENTS" << int(Form3);
    QTest::newRow("AFISHA") << "AFISHA" << int(Form17);
    QTest::newRow("MULTIMEDIA") << "MULTIMEDIA" << int(Form19);
    QTest::newRow("TV-SHOW") << "TV-SHOW" << int(Form18);
  }
  void highlightedEntriesOpenTheirSections() {
    QFETCH(QString, entry);
    QFETCH(int, section);
    Harness h;
    Form &f = h.open(Form2);
    // The logo comes first because entries only light and open once the menu shows.
    play(f, {"click:logo", "move:" + entry, "click:" + entry});
    QVERIFY(!h.shown(Form2));
    QVERIFY(h.shown(FormId(section)));
    // Saved so that the return from the section can be checked against the menu's state as it was
    // left.
    const QString before = highlighted(f);
    // The section's back arrow returns to the menu as it was left.
    Form &s = h.form(FormId(section));
    const auto &def = s.definition();
    for (const auto &handler : def.handlers)
      if (handler.event == ui::Event::Click && ui::qstr(handler.target).startsWith("Image")) click(s, handler.target);
    QVERIFY(h.shown(Form2));
    QVERIFY(!h.shown(FormId(section)));
    QCOMPARE(highlighted(f), before);
    QCOMPARE(bubble(f), QStringLiteral("success"));
  }

  void theSectionUnderThePointerIsPaintedAhead() {
    Harness h;
    Form &f = h.open(Form2);
    play(f, {"click:logo", "move:AFISHA"});
    QTRY_VERIFY(paintedAhead("Form17"));
    // Moving on to another entry: that section instead, and no more than one.
    play(f, {"move:MULTIMEDIA"});
    QTRY_VERIFY(paintedAhead("Form19"));
    // Moving to another entry takes the native window away from the first section, so at most one
    // section is painted ahead at a time.
    QVERIFY(hiddenWindow("Form17") && !hiddenWindow("Form17")->internalWinId());
    play(f, {"click:MULTIMEDIA"});
    QVERIFY(h.shown(Form19));
    // Once left, it gives its window back; the pointer on its entry again
    // makes and paints a new one.
    click(h.form(Form19), "Image5");
    QVERIFY(h.shown(Form2));
    // QTRY waits for the window to be given back after the screen is left, since the test does not
    // assume it happens at once.
    QTRY_VERIFY(!h.form(Form19).widget().internalWinId());
    play(f, {"move:MULTIMEDIA"});
    QTRY_VERIFY(paintedAhead("Form19"));
  }

  void bothCornerLabelsOpenTheAboutScreen() {
    Harness h;
    Form &f = h.open(Form2);
    // On "О программе" the menu is hidden before the about screen shows.
    click(f, "Label2");  // "О программе": the menu is hidden first
    QVERIFY(!h.shown(Form2));
    QVERIFY(h.shown(Form20));
    click(h.form(Form20), "Image5");
    QVERIFY(h.shown(Form2));
    QVERIFY(!h.shown(Form20));

    click(f, "Label3");  // "E X I T": the menu stays shown behind
    QVERIFY(h.shown(Form2));
    QVERIFY(h.shown(Form20));
    QVERIFY(h.exits.empty());
    // Opened from "E X I T", the about screen is larger than the menu in both directions, so it
    // covers the menu that stays shown behind it.
    QVERIFY(h.form(Form20).widget().width() > f.widget().width());
    QVERIFY(h.form(Form20).widget().height() > f.widget().height());
    click(h.form(Form20), "Image5");
    QVERIFY(h.shown(Form2));
    QVERIFY(!h.shown(Form20));

    click(f, "Label3");
    // Here "E X I T" on the about screen ends the program, with status 0.
    click(h.form(Form20), "Label2");  // "E X I T" on the about screen ends the program
    QCOMPARE(h.exits, std::vector<int>{0});
  }
};

// QTEST_MAIN is used here rather than the appless form because the tests drive real widgets.
QTEST_MAIN(MainMenuTest)
#include "test_mainmenu.moc"
