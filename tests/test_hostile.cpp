// What a hostile user tries on the real widgets: double clicks with every
// button, clicks while the report of a failed step is open, and a window
// manager that enlarges a screen's window.
#include <QTest>
#include <QWindow>

#include "testsupport.h"

using namespace kirmavo;
using namespace kirmavo::testing;

namespace {

void play(Form &f, const QStringList &steps) {
  const QMap<QString, QPoint> at = menuPoints();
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

  // A tiling window manager makes a window larger than its screen: the
  // screen is drawn as before in the top-left corner, black beyond it
  // (whatever the screen's back colour), and a click beyond it is nobody's,
  // even where a control's rectangle lies (Form20's "E X I T" reaches past
  // the screen's right edge).
  void aWindowEnlargedByTheWindowManager_data() {
    QTest::addColumn<int>("screen");
    QTest::newRow("splash, red") << int(Form1);
    QTest::newRow("directory, red behind a banner") << int(Form3);
    QTest::newRow("about, black") << int(Form20);
  }
  void aWindowEnlargedByTheWindowManager() {
    QFETCH(int, screen);
    Harness h;
    Form &f = h.open(FormId(screen));
    ui::ScreenWidget &w = f.widget();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize own = w.size();
    const QImage before = w.grab().toImage();
    w.windowHandle()->resize(own + QSize(300, 200));  // as the window manager's configure arrives
    QTRY_COMPARE(w.size(), own + QSize(300, 200));
    const QImage after = w.grab().toImage();
    QCOMPARE(after.copy(QRect(QPoint(0, 0), own)), before);
    for (const QRect &beyond : QRegion(w.rect()).subtracted(QRect(QPoint(0, 0), own)))
      for (int y = beyond.top(); y <= beyond.bottom(); y += 7)
        for (int x = beyond.left(); x <= beyond.right(); x += 7) QCOMPARE(after.pixelColor(x, y), QColor(Qt::black));
    if (screen != Form20) return;
    const QRect exitLabel =
        ui::pixelRect(f.definition().controls.at(std::size_t(f.definition().indexOf("Label2"))).rect);
    QVERIFY(exitLabel.right() >= own.width());
    clickAt(f, QPoint(own.width() + 10, exitLabel.center().y()));
    QVERIFY(h.exits.empty());
    clickAt(f, QPoint(own.width() - 10, exitLabel.center().y()));
    QCOMPARE(h.exits, std::vector<int>{0});
  }
};

QTEST_MAIN(HostileTest)
#include "test_hostile.moc"
