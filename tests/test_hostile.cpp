// What a hostile user tries on the real widgets: double clicks with every
// button, and clicks while the report of a failed step is open.
#include <QTest>

#include "testsupport.h"

using namespace kirmavo;
using namespace kirmavo::testing;

namespace {

void play(Form &f, const QStringList &steps) {
  const QMap<QString, QPoint> at = {{"logo", {20, 40}}, {"AFISHA", {170, 350}}};
  for (const QString &step : steps) {
    const QPoint p = at.value(step.section(':', 1));
    if (step.startsWith("move:"))
      moveTo(f, p);
    else
      clickAt(f, p);
  }
}

}  // namespace

class HostileTest : public QObject {
  Q_OBJECT
 private slots:
  // Two quick clicks on the host's enlarged head, with each button: only the
  // left button's second press is a double click, which ends the program;
  // another button's pair is two clicks, the second warning stays up.
  void onlyTheLeftButtonDoubleClicks_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("ends");
    QTest::newRow("left") << int(Qt::LeftButton) << true;
    QTest::newRow("right") << int(Qt::RightButton) << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << false;
    QTest::newRow("back") << int(Qt::BackButton) << false;
  }
  void onlyTheLeftButtonDoubleClicks() {
    QFETCH(int, button);
    QFETCH(bool, ends);
    Harness h;
    Form &f = h.open(Form2);
    clickAt(f, {100, 250});  // the photo: the enlarged head appears
    QVERIFY(f.isVisible("Image16"));
    const QPoint band(135, 100);  // on the head, outside the spot that the first click arms
    const auto b = Qt::MouseButton(button);
    QWidget &w = f.widget();
    send(w, QEvent::MouseButtonPress, band, b, b);
    send(w, QEvent::MouseButtonRelease, band, b, Qt::NoButton);
    send(w, QEvent::MouseButtonDblClick, band, b, b);
    send(w, QEvent::MouseButtonRelease, band, b, Qt::NoButton);
    QCOMPARE(h.exits, ends ? std::vector<int>{0} : std::vector<int>{});
    QCOMPARE(h.shown(Form2), !ends);
    if (!ends) QVERIFY(f.isVisible("Image17"));  // the clicks did count
  }

  // While the user reads the report of a failed step, the program stands
  // still: the screen left behind takes no clicks, and the program ends, with
  // a failure status, only once the report is closed.
  void nothingRunsWhileTheReportIsOpen() {
    Harness h;
    h.shell.setFaultHook(
        [](Operation op, const QString &target) { return op == Operation::Hide && target == "Form2"; });
    QStringList reports;
    std::vector<int> exitsDuringReport;
    Form &menu = h.open(Form2);
    h.shell.setReportHook([&](const QString &report) {
      reports << report;
      exitsDuringReport = h.exits;
      clickAt(menu, {100, 250});  // the photo, which shows the enlarged head
      QCoreApplication::processEvents();
    });
    play(menu, {"click:logo", "move:AFISHA", "click:AFISHA"});
    QCOMPARE(reports, QStringList{"Hide Form2 failed"});
    QVERIFY(exitsDuringReport.empty());
    QVERIFY(!menu.isVisible("Image16"));
    QCOMPARE(h.exits, std::vector<int>{1});
  }
};

QTEST_MAIN(HostileTest)
#include "test_hostile.moc"
