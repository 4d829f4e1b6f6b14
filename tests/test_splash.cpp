// The splash screen on real widgets: the ring follows the pointer on the
// hotspot, and a click there closes the music and opens the main menu.
#include <QTest>

#include "testsupport.h"

using namespace kirmavo;
using namespace kirmavo::testing;

namespace {

// A point on the microphone's ring, above the word.
const QPoint kRing(224, 80);

// The word "start", where the ring turns red and a click leaves.
QRect hotspot() {
  return rectOf(screens::splash(), "Label1");
}

bool ringIsRed(Form &f) {
  const QColor c = pixel(f, kRing);
  return c.red() > 200 && c.green() < 80;
}

}  // namespace

class SplashTest : public QObject {
  Q_OBJECT
 private slots:
  void startsGreyWithItsMusic() {
    Harness h;
    h.shell.start();
    Form &f = h.form(Form1);
    QVERIFY(f.isVisible("Image1"));
    QVERIFY(!f.isVisible("Image2"));  // stored visible, hidden by Load
    QVERIFY(!ringIsRed(f));
    QVERIFY(QTest::qWaitFor([&] { return h.players[0]->started; }));
    QVERIFY(!h.players[0]->closed);
  }

  void ringFollowsThePointer_data() {
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<bool>("red");
    const QRect word = hotspot();
    const QPoint inside = word.topLeft() + QPoint(6, 3), alsoInside = word.bottomRight() - QPoint(4, 4);
    const QPoint outside(100, 100), corner(0, 0);
    QTest::newRow("onto the word") << QList<QPoint>{word.center()} << true;
    QTest::newRow("on inside the hotspot") << QList<QPoint>{inside, alsoInside} << true;
    QTest::newRow("just outside the hotspot") << QList<QPoint>{inside, QPoint(word.left() - 1, inside.y())} << false;
    QTest::newRow("below the hotspot") << QList<QPoint>{inside, QPoint(inside.x(), word.bottom() + 1)} << false;
    QTest::newRow("elsewhere") << QList<QPoint>{inside, outside} << false;
    QTest::newRow("back again") << QList<QPoint>{inside, corner, inside} << true;
    QTest::newRow("only over the normal picture") << QList<QPoint>{outside, corner} << false;
  }
  void ringFollowsThePointer() {
    QFETCH(QList<QPoint>, moves);
    QFETCH(bool, red);
    Harness h;
    h.shell.start();
    Form &f = h.form(Form1);
    for (QPoint p : moves) moveTo(f, p);
    QCOMPARE(f.isVisible("Image2"), red);
    QCOMPARE(f.isVisible("Image1"), !red);
    QCOMPARE(ringIsRed(f), red);
  }

  void clicksOutsideTheHotspotDoNothing() {
    Harness h;
    h.shell.start();
    Form &f = h.form(Form1);
    const QRect word = hotspot();
    for (QPoint p : {QPoint(10, 10), kRing, QPoint(word.left() - 1, word.center().y())}) clickAt(f, p);
    moveTo(f, word.center());
    clickAt(f, QPoint(100, 300));  // on the highlighted picture
    QVERIFY(f.widget().isVisible());
    QVERIFY(!h.shell.shownInstance(Form2));
    QVERIFY(!h.players[0]->closed);
  }

  void clickOnTheHotspotLeavesForTheMainMenuForGood() {
    Harness h;
    h.shell.start();
    Form &f = h.form(Form1);
    moveTo(f, "Label1");
    click(f, "Label1");
    QVERIFY(h.players[0]->closed);
    QVERIFY(!f.widget().isVisible());
    QVERIFY(h.shown(Form2));
    QVERIFY(f.isVisible("Image2"));  // hidden as it was left
    // Nothing brings it back: every way back from a section leads to the menu.
    Form &about = h.open(Form20);
    click(about, "Image5");
    QVERIFY(h.shown(Form2));
    QVERIFY(!f.widget().isVisible());
    QVERIFY(!h.players[0]->isPlaying());
  }
};

QTEST_MAIN(SplashTest)
#include "test_splash.moc"
