// What each screen should hold at a moment: the readiness policy as a table
// of moments, each with the levels it must give every screen.
#include <QTest>

#include "screens/screens.h"
#include "shell/readiness.h"

using namespace kirmavo;
using namespace std::chrono_literals;

namespace {

// Splits a comma list into screen ids, so "2,3" gives {2,3} and an empty string gives an empty
// list; an item that is not a number becomes 0 through toInt.
QList<int> numbers(const QString &list) {
  QList<int> ids;
  for (const QString &n : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) ids << n.toInt();
  return ids;
}

// A moment written as "shown=2 kept=2,3 hidden=19@100 pointer=17 unframed=1@40":
// the screens in sight (their first frame out unless unframed, shown so many
// milliseconds ago), the kept screens shown once, screens hidden so many
// milliseconds ago, the screen that the pointer is on an opener of, and the
// one it came to so many milliseconds ago ("arriving=5@10"; 0: that screen
// has shown since). Shown and kept
// screens hold all they can; others hold what "made=" (an instance and a
// window), "decoded=" (its pictures) and "painted=" (all of it) say. The
// screens each opens are the program's own.
Situation moment(const QString &text) {
  // Starts every screen with all its flags false and no timings, so any screen not named in the
  // text holds nothing.
  Situation now;
  // Screen ids are 1-based: slot i belongs to FormId(i + 1). Filling each slot's opens from the
  // program's own catalogue lets the policy see which screens each shown or kept screen leads to.
  for (int i = 0; i < kFormCount; ++i) now.screens[std::size_t(i)].opens = screens::nextScreens(FormId(i + 1));
  // Maps a 1-based id from the text to its slot, so "19" reaches slot 18.
  auto facts = [&now](int id) -> ScreenFacts & { return now.screens.at(std::size_t(id - 1)); };
  // Marks a screen as holding everything at once: an instance, a window, pixels and decoded
  // pictures.
  auto holdsAll = [](ScreenFacts &s) { s.made = s.hasWindow = s.holdsPixels = s.decoded = true; };
  // Takes the milliseconds after '@', so "19@100" gives 100 ms; without an '@' the section is
  // empty and gives 0 ms.
  auto ago = [](const QString &timed) { return std::chrono::milliseconds(timed.section(QLatin1Char('@'), 1).toInt()); };
  // Takes the id before '@', so "19@100" gives 19, and a bare "5" gives 5.
  auto screen = [](const QString &timed) { return timed.section(QLatin1Char('@'), 0, 0).toInt(); };
  // Parts are applied left to right, and order matters: "shown=1 unframed=1" ends unframed, but
  // with the parts swapped "shown" would set framed back to true.
  for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // The key is the text before the first '='. The value is everything after it, so timed items
    // such as "19@100,1@250" stay whole.
    const QString key = part.section(QLatin1Char('='), 0, 0);
    const QString value = part.section(QLatin1Char('='), 1);
    const QStringList items = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // An unknown key stops the run through qFatal, so a misspelt key cannot quietly leave a screen
    // empty and let a row pass. For "arriving", id 0 becomes nullopt, which marks that the screen
    // arrived at has shown since.
    if (key == QLatin1String("shown"))
      for (int id : numbers(value)) facts(id).shown = facts(id).framed = true, holdsAll(facts(id));
    else if (key == QLatin1String("unframed"))
      for (const QString &u : items) facts(screen(u)).framed = false, facts(screen(u)).shownFor = ago(u);
    else if (key == QLatin1String("kept"))
      for (int id : numbers(value)) facts(id).kept = facts(id).framed = true, holdsAll(facts(id));
    else if (key == QLatin1String("hidden"))
      for (const QString &h : items) facts(screen(h)).hiddenFor = ago(h);
    else if (key == QLatin1String("pointer"))
      now.pointerOpens = FormId(value.toInt());
    else if (key == QLatin1String("arriving"))
      now.pointerArriving =
          PointerArrival{screen(value) ? std::optional(FormId(screen(value))) : std::nullopt, ago(value)};
    else if (key == QLatin1String("made"))
      for (int id : numbers(value)) facts(id).made = facts(id).hasWindow = true;
    else if (key == QLatin1String("decoded"))
      for (int id : numbers(value)) facts(id).decoded = true;
    else if (key == QLatin1String("painted"))
      for (int id : numbers(value)) holdsAll(facts(id));
    else
      qFatal("unknown part %s", qPrintable(part));
  }
  // Returns the finished moment by value for wantedReadiness, nextChange or plan to read.
  return now;
}

// Writes ids in the order the plan gives them, so "release=5,6" also checks that order.
QString joined(const std::vector<FormId> &ids) {
  QStringList out;
  for (FormId id : ids) out << QString::number(int(id));
  return out.join(QLatin1Char(','));
}

// A plan as "wait", "counts", "release=19", "make=3" (or "paint=", "decode="),
// "again=17", in that order, for what it holds.
QString steps(const Plan &p) {
  // Appends parts in a fixed order (wait, counts, release, work, again) so each row's expected
  // string can be compared exactly.
  QStringList out;
  if (p.waiting) out << QStringLiteral("wait");
  if (p.pointerCounts) out << QStringLiteral("counts");
  if (!p.release.empty()) out << QStringLiteral("release=") + joined(p.release);
  // The plan's screen is written only for real work; with Work::None it is not printed at all.
  switch (p.work) {
    case Work::PaintAhead:
      out << QStringLiteral("paint=%1").arg(int(p.screen));
      break;
    case Work::Make:
      out << QStringLiteral("make=%1").arg(int(p.screen));
      break;
    case Work::Decode:
      out << QStringLiteral("decode=%1").arg(int(p.screen));
      break;
    case Work::None:
      break;
  }
  // lookAgainIn is optional, and only its count is written, so 70 ms becomes "again=70".
  if (p.lookAgainIn) out << QStringLiteral("again=%1").arg(p.lookAgainIn->count());
  return out.join(QLatin1Char(' '));
}

// The screens at each level above Released: "shown=2 painted=17 made=3,18".
QString levels(const Wanted &wanted) {
  // Goes through every screen in id order, so each group lists ids in ascending order whatever
  // order the policy found them in.
  QStringList shown, painted, made;
  for (int i = 0; i < kFormCount; ++i) {
    const QString id = QString::number(i + 1);
    switch (wanted[std::size_t(i)]) {
      case Readiness::Shown:
        shown << id;
        break;
      case Readiness::PaintedAhead:
        painted << id;
        break;
      case Readiness::Made:
        made << id;
        break;
      case Readiness::Released:
        break;
    }
  }
  // Groups with no screens are left out, so a moment where every screen is Released gives the
  // empty string.
  QStringList out;
  if (!shown.isEmpty()) out << QStringLiteral("shown=") + shown.join(QLatin1Char(','));
  if (!painted.isEmpty()) out << QStringLiteral("painted=") + painted.join(QLatin1Char(','));
  if (!made.isEmpty()) out << QStringLiteral("made=") + made.join(QLatin1Char(','));
  return out.join(QLatin1Char(' '));
}

}  // namespace

// Three table-driven tests. Each one parses a row's moment with moment(), runs one policy
// function, and compares a text rendering with the row's expected text.
class ReadinessTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row pairs a moment with the levels wanted for it. Screens not listed are expected to be
  // Released.
  void whatEachScreenShouldBe_data() {
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("wanted");
    QTest::newRow("nothing shown: nothing held") << ""
                                                 << "";
    // Before the splash's first frame, nothing else is prepared, not even the menu it opens.
    QTest::newRow("the splash, before its first frame: only itself") << "shown=1 unframed=1"
                                                                     << "shown=1";
    QTest::newRow("the splash: the menu made") << "shown=1"
                                               << "shown=1 made=2";
    QTest::newRow("the pointer on the splash's word: the menu painted ahead") << "shown=1 pointer=2"
                                                                              << "shown=1 painted=2";
    // The splash, hidden only 50 ms ago, keeps its pixels (painted=1), and the menu, still
    // unframed, gets nothing made yet.
    QTest::newRow("the splash just left for the menu") << "shown=2 kept=2 hidden=1@50 unframed=2"
                                                       << "shown=2 painted=1";
    QTest::newRow("the splash left 0.3 s ago") << "shown=2 kept=2 hidden=1@300"
                                               << "shown=2 made=3,17,18,19,20";
    QTest::newRow("the menu: its sections and the directory made") << "shown=2 kept=2"
                                                                   << "shown=2 made=3,17,18,19,20";
    QTest::newRow("the pointer on a menu entry: its section painted ahead") << "shown=2 kept=2 pointer=17"
                                                                            << "shown=2 painted=17 made=3,18,19,20";
    QTest::newRow("the pointer on the directory's entry, the directory kept") << "shown=2 kept=2,3 pointer=3"
                                                                              << "shown=2 painted=3 made=17,18,19,20";
    // This row and the next mark the edge: hidden 299 ms ago the section stays painted, while at
    // 300 ms it drops to made only.
    QTest::newRow("a section hidden less than 0.3 s ago keeps its window") << "shown=2 kept=2 hidden=19@299"
                                                                           << "shown=2 painted=19 made=3,17,18,20";
    QTest::newRow("a section hidden longer ago is made only, as the menu opens it") << "shown=2 kept=2 hidden=19@300"
                                                                                    << "shown=2 made=3,17,18,19,20";
    QTest::newRow("the pointer on another entry a moment after: only that section painted")
        << "shown=2 kept=2 hidden=19@100 pointer=17"
        << "shown=2 painted=17 made=3,18,19,20";
    QTest::newRow("a section: the menu kept") << "shown=17 kept=2 hidden=2@5000"
                                              << "shown=17 painted=2 made=3,18,19,20";
    QTest::newRow("the directory with the pointer on a name: that profile painted ahead")
        << "shown=3 kept=2,3 pointer=5"
        << "shown=3 painted=2,5 made=17,18,19,20";
    QTest::newRow("a profile hidden a moment ago") << "shown=3 kept=2,3 hidden=5@200"
                                                   << "shown=3 painted=2,5 made=17,18,19,20";
    QTest::newRow("the pointer on another name a moment after: that profile instead")
        << "shown=3 kept=2,3 hidden=5@100 pointer=6"
        << "shown=3 painted=2,6 made=17,18,19,20";
    QTest::newRow("the pointer back on its name: it stays") << "shown=3 kept=2,3 hidden=5@100 pointer=5"
                                                            << "shown=3 painted=2,5 made=17,18,19,20";
    QTest::newRow("a profile hidden 0.3 s ago: let go") << "shown=3 kept=2,3 hidden=5@400"
                                                        << "shown=3 painted=2 made=17,18,19,20";
    QTest::newRow("a profile: the menu and the directory kept") << "shown=5 kept=2,3"
                                                                << "shown=5 painted=2,3 made=17,18,19,20";
    // A kept screen stays painted however long ago it was hidden, here 9000 ms.
    QTest::newRow("a kept screen hidden long ago still keeps its window") << "shown=20 kept=2,3 hidden=2@9000,3@9000"
                                                                          << "shown=20 painted=2,3 made=17,18,19";
    // Screen 20 is already in sight, so the pointer on its opener paints nothing more, and 20
    // leaves the made list.
    QTest::newRow("the pointer on an opener of a screen in sight") << "shown=2,20 kept=2 pointer=20"
                                                                   << "shown=2,20 made=3,17,18,19";
  }
  void whatEachScreenShouldBe() {
    QFETCH(QString, now);
    QFETCH(QString, wanted);
    // Compares the rendered levels, so a screen at the wrong level shows up as a text difference.
    QCOMPARE(levels(wantedReadiness(moment(now))), wanted);
  }

  // The shell looks again when a hidden screen's window falls due, and only
  // then.
  void theNextChangeIsTheFirstWindowDue_data() {
    QTest::addColumn<QString>("now");
    // The expected delay in milliseconds until the next change, with -1 for none.
    QTest::addColumn<int>("due");  // -1: none
    QTest::newRow("nothing hidden") << "shown=2 kept=2 pointer=17" << -1;
    // Hidden 100 ms ago, with the 300 ms window seen in the levels rows, it falls due in 200 ms.
    QTest::newRow("one hidden") << "shown=2 kept=2 hidden=19@100" << 200;
    // Screen 19 is due in 200 ms and screen 1 in 50 ms, so the sooner one, 50, is returned.
    QTest::newRow("the sooner of two") << "shown=2 kept=2 hidden=19@100,1@250" << 50;
    // A window already at 300 ms is past due, so no later change is reported.
    QTest::newRow("already due") << "shown=2 kept=2 hidden=19@300" << -1;
    // With the pointer on an opener, nothing is reported due, even though screen 19 was hidden
    // only 100 ms ago.
    QTest::newRow("the pointer on an opener: none due") << "shown=2 kept=2 hidden=19@100 pointer=17" << -1;
    QTest::newRow("a kept screen is never due") << "shown=17 kept=2 hidden=2@10" << -1;
  }
  void theNextChangeIsTheFirstWindowDue() {
    QFETCH(QString, now);
    QFETCH(int, due);
    const std::optional<std::chrono::milliseconds> next = nextChange(moment(now));
    // Maps an empty optional to -1 so it can be compared with the column.
    QCOMPARE(next ? int(next->count()) : -1, due);
  }

  // What is done next, from what each screen holds: the policy's order of
  // steps, its first-frame wait and its delay for the pointer.
  void whatIsDoneNext_data() {
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("next");
    // The splash has been unframed for 30 ms and the plan waits 70 more, so the first-frame wait
    // ends at 100 ms.
    QTest::newRow("a first frame due: nothing done, looked at again when the wait ends") << "shown=1 unframed=1@30"
                                                                                         << "wait again=70";
    // Screen 2 has 90 ms left and screen 20 has 40, so the plan looks again at the sooner end.
    QTest::newRow("of two first frames due, the sooner end of wait") << "shown=2,20 unframed=2@10,20@60"
                                                                     << "wait again=40";
    // After 100 ms unframed, the wait no longer holds things up: screen 5 is let go and screen 17
    // is made.
    QTest::newRow("a first frame that never comes holds up no longer than the wait")
        << "shown=3 unframed=3@100 kept=2 painted=5 hidden=5@400"
        << "release=5 make=17";
    // The same moment at only 10 ms unframed waits 90 more, and holds up the release of screen 5
    // as well.
    QTest::newRow("a first frame due holds up letting go too") << "shown=3 unframed=3@10 kept=2 painted=5 hidden=5@400"
                                                               << "wait again=90";
    QTest::newRow("the splash framed: the menu made") << "shown=1"
                                                      << "make=2";
    QTest::newRow("then its pictures decoded") << "shown=1 made=2"
                                               << "decode=2";
    QTest::newRow("then nothing left") << "shown=1 made=2 decoded=2"
                                       << "";
    // At 5 ms after the pointer arrives, the plan looks again in 12 ms. At 16 ms, in the next row,
    // the arrival counts.
    QTest::newRow("the pointer just came to the word: it counts a frame later")
        << "shown=1 made=2 decoded=2 arriving=2@5"
        << "again=12";
    QTest::newRow("a frame later it counts, and the menu is painted ahead") << "shown=1 made=2 decoded=2 arriving=2@16"
                                                                            << "counts paint=2";
    QTest::newRow("the screen the pointer is on is painted before any is made") << "shown=2 kept=2 pointer=17"
                                                                                << "paint=17";
    QTest::newRow("while the pointer's delay runs, the one it was on before keeps its pixels")
        << "shown=2 kept=2 pointer=17 painted=17 made=3,18,19,20 decoded=3,18,19,20 arriving=19@3"
        << "again=14";
    // Once the arrival counts, the old screen 17 is released and screen 19 is painted in the same
    // plan.
    QTest::newRow("the pointer moved on: the one it was on before let go")
        << "shown=2 kept=2 pointer=17 painted=17 made=3,18,19,20 decoded=3,18,19,20 arriving=19@20"
        << "counts release=17 paint=19";
    // With no screen arrived at (nullopt), only the release of 17 remains.
    QTest::newRow("the screen it came to has shown since: nothing counts but the release")
        << "shown=2 kept=2 pointer=17 painted=17 made=3,18,19,20 decoded=3,18,19,20 arriving=0@20"
        << "counts release=17";
    // Only one screen is made per plan, the lowest id not yet made: 17 comes before 19 and 20.
    QTest::newRow("makes in the catalogue's order, one a turn") << "shown=2 kept=2 made=3,18 decoded=3,18"
                                                                << "make=17";
    // Decoding starts only once every wanted screen is made, again in id order: 18 comes after 3
    // and 17.
    QTest::newRow("decodes once every screen wanted is made") << "shown=2 kept=2 made=3,17,18,19,20 decoded=3,17"
                                                              << "decode=18";
    QTest::newRow("a section hidden a moment ago keeps its pixels until due")
        << "shown=2 kept=2 painted=19 hidden=19@250 made=3,17,18,20 decoded=3,17,18,20"
        << "again=51";
    QTest::newRow("due: its pixels let go, the made screen kept")
        << "shown=2 kept=2 painted=19 hidden=19@300 made=3,17,18,20 decoded=3,17,18,20"
        << "release=19";
    // Neither shown 17 nor kept 2 opens 5 or 6, so both are released, listed in id order although
    // the text names 6 last.
    QTest::newRow("screens no longer opened lose their windows")
        << "shown=17 kept=2 made=3,5,18,19,20,6 decoded=3,18,19,20"
        << "release=5,6";
  }
  void whatIsDoneNext() {
    QFETCH(QString, now);
    QFETCH(QString, next);
    // Renders the plan as text, so every part — wait, counts, release, work and delay — is checked
    // in one comparison.
    QCOMPARE(steps(plan(moment(now))), next);
  }
};

// Creates the application object and runs each private slot of ReadinessTest, with every data row.
QTEST_MAIN(ReadinessTest)
#include "test_readiness.moc"
