// What each screen should hold at a moment: the readiness policy as a table
// of moments, each with the levels it must give every screen.
#include <QTest>

#include "screens/screens.h"
#include "shell/readiness.h"

using namespace kirmavo;
using namespace std::chrono_literals;

namespace {

QList<int> numbers(const QString &list) {
  QList<int> ids;
  for (const QString &n : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) ids << n.toInt();
  return ids;
}

// A moment written as "shown=2 kept=2,3 hidden=19@100 pointer=17 unframed=1":
// the screens in sight (their first frame out unless unframed), the kept
// screens shown once, screens hidden so many milliseconds ago, and the
// screen that the pointer is on an opener of. The screens each opens are
// the program's own.
Situation moment(const QString &text) {
  Situation now;
  for (int i = 0; i < kFormCount; ++i) now.screens[std::size_t(i)].opens = screens::nextScreens(FormId(i + 1));
  auto facts = [&now](int id) -> ScreenFacts & { return now.screens.at(std::size_t(id - 1)); };
  for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString key = part.section(QLatin1Char('='), 0, 0);
    const QString value = part.section(QLatin1Char('='), 1);
    if (key == QLatin1String("shown"))
      for (int id : numbers(value)) facts(id).shown = facts(id).framed = true;
    else if (key == QLatin1String("unframed"))
      for (int id : numbers(value)) facts(id).framed = false;
    else if (key == QLatin1String("kept"))
      for (int id : numbers(value)) facts(id).kept = facts(id).framed = true;
    else if (key == QLatin1String("hidden"))
      for (const QString &h : value.split(QLatin1Char(',')))
        facts(h.section(QLatin1Char('@'), 0, 0).toInt()).hiddenFor =
            std::chrono::milliseconds(h.section(QLatin1Char('@'), 1).toInt());
    else if (key == QLatin1String("pointer"))
      now.pointerOpens = FormId(value.toInt());
    else
      qFatal("unknown part %s", qPrintable(part));
  }
  return now;
}

// The screens at each level above Released: "shown=2 painted=17 made=3,18".
QString levels(const Wanted &wanted) {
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
  QStringList out;
  if (!shown.isEmpty()) out << QStringLiteral("shown=") + shown.join(QLatin1Char(','));
  if (!painted.isEmpty()) out << QStringLiteral("painted=") + painted.join(QLatin1Char(','));
  if (!made.isEmpty()) out << QStringLiteral("made=") + made.join(QLatin1Char(','));
  return out.join(QLatin1Char(' '));
}

}  // namespace

class ReadinessTest : public QObject {
  Q_OBJECT
 private slots:
  void whatEachScreenShouldBe_data() {
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("wanted");
    QTest::newRow("nothing shown: nothing held") << ""
                                                 << "";
    QTest::newRow("the splash, before its first frame: only itself") << "shown=1 unframed=1"
                                                                     << "shown=1";
    QTest::newRow("the splash: the menu made") << "shown=1"
                                               << "shown=1 made=2";
    QTest::newRow("the pointer on the splash's word: the menu painted ahead") << "shown=1 pointer=2"
                                                                              << "shown=1 painted=2";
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
    QTest::newRow("a kept screen hidden long ago still keeps its window") << "shown=20 kept=2,3 hidden=2@9000,3@9000"
                                                                          << "shown=20 painted=2,3 made=17,18,19";
    QTest::newRow("the pointer on an opener of a screen in sight") << "shown=2,20 kept=2 pointer=20"
                                                                   << "shown=2,20 made=3,17,18,19";
  }
  void whatEachScreenShouldBe() {
    QFETCH(QString, now);
    QFETCH(QString, wanted);
    QCOMPARE(levels(wantedReadiness(moment(now))), wanted);
  }

  // The shell looks again when a hidden screen's window falls due, and only
  // then.
  void theNextChangeIsTheFirstWindowDue_data() {
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("due");  // -1: none
    QTest::newRow("nothing hidden") << "shown=2 kept=2 pointer=17" << -1;
    QTest::newRow("one hidden") << "shown=2 kept=2 hidden=19@100" << 200;
    QTest::newRow("the sooner of two") << "shown=2 kept=2 hidden=19@100,1@250" << 50;
    QTest::newRow("already due") << "shown=2 kept=2 hidden=19@300" << -1;
    QTest::newRow("the pointer on an opener: none due") << "shown=2 kept=2 hidden=19@100 pointer=17" << -1;
    QTest::newRow("a kept screen is never due") << "shown=17 kept=2 hidden=2@10" << -1;
  }
  void theNextChangeIsTheFirstWindowDue() {
    QFETCH(QString, now);
    QFETCH(int, due);
    const std::optional<std::chrono::milliseconds> next = nextChange(moment(now));
    QCOMPARE(next ? int(next->count()) : -1, due);
  }
};

QTEST_MAIN(ReadinessTest)
#include "test_readiness.moc"
