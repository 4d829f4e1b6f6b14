// The registry, Show/Hide/End and the failure rule, on real (offscreen) windows.
#include <QScreen>
#include <QTest>

#include "testsupport.h"

using namespace kirmavo;
using namespace kirmavo::testing;

class ShellTest : public QObject {
  Q_OBJECT
 private slots:
  void startShowsOnlyTheSplashScreenCentredAndOnTop() {
    Harness h;
    h.shell.start();
    for (int id = Form2; id <= Form20; ++id) QVERIFY(!h.shell.instance(FormId(id)));
    Form &splash = h.form(Form1);
    QVERIFY(splash.widget().isVisible());
    QCOMPARE(splash.widget().size(), QSize(448, 336));
    QVERIFY(splash.widget().windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(splash.widget().windowFlags() & Qt::FramelessWindowHint);
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(splash.widget().geometry().center(), display.center());
    QCOMPARE(h.players.size(), std::size_t(1));
    QCOMPARE(h.players[0]->file, QStringLiteral("08-Miami.mp3"));
  }

  void aScreenShownAgainIsTheSameInstanceAsLeft() {
    Harness h;
    Form &menu = h.open(Form2);
    click(menu, "Image15");  // the host protests: the close-up shows
    QVERIFY(menu.isVisible("Image16"));
    h.shell.run([&] { menu.switchTo(Form18); });
    QVERIFY(!menu.widget().isVisible());
    QVERIFY(h.shown(Form18));
    Form &again = h.open(Form2);
    QCOMPARE(&again, &menu);
    QVERIFY(again.isVisible("Image16"));
    QVERIFY(again.widget().isVisible());
  }

  void loadRunsOnceAndOnlyAtTheFirstShow() {
    Harness h;
    int loads = 0;
    h.shell.setFaultHook([&](Operation op, const QString &target) {
      if (op == Operation::ReadProperty && target == QLatin1String("Form18.hWnd")) ++loads;
      return false;
    });
    for (int visit = 0; visit < 3; ++visit) {
      h.open(Form18);
      h.shell.run([&] { h.shell.hide(Form18); });
    }
    QCOMPARE(loads, 1);
  }

  // The screens a screen opens are made ahead while the user looks at it;
  // none of it shows: no window, no Load, no player until the Show, and the
  // screen then looks as one made at its Show.
  void screensMadeAheadStayUnseenUntilTheirShow() {
    QImage expected;
    {
      Harness direct;
      expected = direct.open(Form17).widget().grab().toImage();
    }

    Harness h;
    Form &menu = h.open(Form2);
    int loads = 0;  // of the other screens
    h.shell.setFaultHook([&](Operation op, const QString &target) {
      if (op == Operation::ReadProperty && target.endsWith(QLatin1String(".hWnd"))) ++loads;
      return false;
    });
    QTRY_VERIFY(menu.widget().isVisible());
    QTest::qWait(300);  // its first frame, then the idle moments after it
    int visible = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) visible += w->isVisible();
    QCOMPARE(visible, 1);
    QCOMPARE(loads, 0);
    QVERIFY(h.players.empty());
    for (FormId id : {Form3, Form17, Form18, Form19, Form20}) QVERIFY(!h.shell.instance(id));

    Form &concerts = h.open(Form17);
    QCOMPARE(loads, 1);  // its Load, at its Show
    QCOMPARE(concerts.widget().grab().toImage(), expected);
    h.open(Form3);
    QCOMPARE(loads, 2);
    QCOMPARE(h.players.size(), std::size_t(1));
    QCOMPARE(h.players[0]->file, QStringLiteral("02-Mother.mp3"));
  }

  // A screen out of sight gives back its window; shown again, it is where
  // and as it was, still on top.
  void aHiddenScreenComesBackAsItWas() {
    Harness h;
    Form &tv = h.open(Form18);
    QTRY_VERIFY(tv.widget().isVisible());
    const QImage before = tv.widget().grab().toImage();
    const QRect where = tv.widget().geometry();
    h.shell.run([&] { tv.switchTo(Form2); });
    QTRY_VERIFY_WITH_TIMEOUT(!tv.widget().windowHandle(), 2000);
    QVERIFY(h.form(Form2).widget().windowHandle());  // the menu keeps its window
    h.shell.run([&] { h.form(Form2).switchTo(Form18); });
    QVERIFY(tv.widget().isVisible());
    QCOMPARE(tv.widget().geometry(), where);
    QVERIFY(tv.widget().windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(tv.widget().grab().toImage(), before);
  }

  // A failing step ends its handler and the program; steps already done stay
  // done; nothing runs afterwards.
  void failureRule_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("playerClosed");
    QTest::addColumn<bool>("splashShown");
    QTest::addColumn<bool>("menuCreated");
    QTest::newRow("close fails") << int(Operation::ClosePlayer) << "Form1.WindowsMediaPlayer1" << false << true
                                 << false;
    QTest::newRow("Hide fails") << int(Operation::Hide) << "Form1" << true << true << false;
    QTest::newRow("Show fails") << int(Operation::Show) << "Form2" << true << false << false;
    QTest::newRow("a read in Load fails") << int(Operation::ReadProperty) << "Form2.Top" << true << false << true;
  }
  void failureRule() {
    QFETCH(int, op);
    QFETCH(QString, target);
    QFETCH(bool, playerClosed);
    QFETCH(bool, splashShown);
    QFETCH(bool, menuCreated);
    Harness h;
    h.shell.start();
    h.shell.setFaultHook([&](Operation o, const QString &t) { return int(o) == op && t == target; });
    Form &splash = h.form(Form1);
    click(splash, "Label1");
    QCOMPARE(h.exits, std::vector<int>{1});
    QCOMPARE(h.closedAtExit, std::vector<bool>{playerClosed});
    // Form2 is never shown: either it was not created or its Load failed.
    QCOMPARE(h.shownAtExit, splashShown ? std::vector<FormId>{Form1} : std::vector<FormId>{});
    QCOMPARE(h.shell.instance(Form2) != nullptr, menuCreated);
    // Then the program is gone: nothing on screen, no handler runs.
    QVERIFY(!splash.widget().isVisible());
    moveTo(splash, "Label1");
    QVERIFY(!splash.isVisible("Image2"));
    QCOMPARE(h.exits.size(), std::size_t(1));
  }

  // Whatever a step lets out, not only a run-time error, goes through the
  // failure rule: reported, the program ends with a failure status, steps
  // already done stay done, and nothing runs afterwards.
  void anyExceptionGoesThroughTheFailureRule_data() {
    QTest::addColumn<int>("thrown");
    QTest::addColumn<QString>("report");
    QTest::newRow("a run-time error") << 0 << "Show Form2 failed";
    QTest::newRow("a standard exception") << 1 << "std::bad_alloc";
    QTest::newRow("anything else") << 2 << "Unexpected error";
  }
  void anyExceptionGoesThroughTheFailureRule() {
    QFETCH(int, thrown);
    QFETCH(QString, report);
    Harness h;
    h.shell.start();
    QStringList reports;
    h.shell.setReportHook([&](const QString &r) { reports << r; });
    h.shell.setFaultHook([thrown](Operation op, const QString &target) -> bool {
      if (op != Operation::Show || target != QLatin1String("Form2")) return false;
      if (thrown == 1) throw std::bad_alloc();
      if (thrown == 2) throw 42;
      return true;
    });
    Form &splash = h.form(Form1);
    click(splash, "Label1");
    QCOMPARE(reports, QStringList{report});
    QCOMPARE(h.exits, std::vector<int>{1});
    QCOMPARE(h.closedAtExit, std::vector<bool>{true});
    QVERIFY(h.shownAtExit.empty());  // Form1 was hidden before Show failed
    moveTo(splash, "Label1");
    QVERIFY(!splash.isVisible("Image2"));
    QCOMPARE(h.exits.size(), std::size_t(1));
  }

  void aFailingAssignmentLeavesEarlierStepsDone() {
    Harness h;
    h.shell.start();
    Form &splash = h.form(Form1);
    h.shell.setFaultHook([](Operation op, const QString &t) {
      return op == Operation::SetProperty && t == QLatin1String("Form1.Image2.Visible");
    });
    moveTo(splash, "Label1");
    QVERIFY(!splash.isVisible("Image1"));  // done before the failure
    QVERIFY(!splash.isVisible("Image2"));  // the failing step
    QCOMPARE(h.exits, std::vector<int>{1});
  }

  // On any display, down to 640x360 logical pixels, every screen's way back
  // lies on the free area; a screen that fits the free area is centred on
  // the display.
  void everyWayBackIsOnTheDisplay_data() {
    QTest::addColumn<QRect>("display");
    QTest::addColumn<QRect>("free");
    QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 1024);
    QTest::newRow("640x480") << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480);
    QTest::newRow("1366x768 at scale 2") << QRect(0, 0, 683, 384) << QRect(0, 0, 683, 384);
    QTest::newRow("1920x1080 at scale 3") << QRect(0, 0, 640, 360) << QRect(0, 0, 640, 360);
    QTest::newRow("panels above and below") << QRect(0, 0, 800, 480) << QRect(0, 28, 800, 412);
    QTest::newRow("the primary monitor right of another") << QRect(1920, 0, 683, 384) << QRect(1920, 24, 683, 360);
  }
  void everyWayBackIsOnTheDisplay() {
    QFETCH(QRect, display);
    QFETCH(QRect, free);
    RecordingWindowSystem windows;
    windows.display = display;
    windows.free = free;
    Harness h(&windows);
    for (int id = Form1; id <= Form20; ++id) {
      const ui::ScreenDef &def = screens::definition(FormId(id));
      Form &form = h.open(FormId(id));
      const std::optional<QPoint> at = windows.placed(form.name());
      QVERIFY(at);
      QCOMPARE(form.widget().pos(), *at);
      const std::optional<QRect> back = ui::wayBack(def);
      // Every screen but the splash screen and the menu leads back.
      QCOMPARE(back.has_value(), id != Form1 && id != Form2);
      if (back)
        QVERIFY2(free.contains(back->translated(*at)),
                 qPrintable(QStringLiteral("%1 at %2,%3: its way back is off the free area")
                                .arg(form.name())
                                .arg(at->x())
                                .arg(at->y())));
      const QSize size = def.pixelSize();
      const QPoint centred =
          display.topLeft() + QPoint((display.width() - size.width()) / 2, (display.height() - size.height()) / 2);
      if (free.contains(QRect(centred, size))) QCOMPARE(*at, centred);
      h.shell.run([&] { h.shell.hide(FormId(id)); });
    }
  }

  // What a Show asks of the window system: a screen is placed when it is made,
  // and shown active with moving and resizing forbidden; a screen that puts
  // itself in front as it loads is shown inactive first. When the display
  // changes every screen is placed anew, shown or not; a hidden one that missed
  // the change is placed anew at its Show.
  void showsPlaceAndActivateThroughTheWindowSystem() {
    using Call = RecordingWindowSystem::Call;
    RecordingWindowSystem windows;
    Harness h(&windows);
    h.shell.start();
    const QString splash = QStringLiteral("Form1");
    const QPoint centred((1280 - 448) / 2, (1024 - 336) / 2);
    const std::vector<Call> shown{{"stayInFront", splash, {}},  {"place", splash, centred},
                                  {"stayInFront", splash, {}},  {"forbidMoveAndResize", splash, {}},
                                  {"showInactive", splash, {}}, {"forbidMoveAndResize", splash, {}},
                                  {"showActive", splash, {}}};
    QCOMPARE(windows.about(splash), shown);

    Form &menu = h.open(Form2);
    h.shell.run([&] { menu.switchTo(Form18); });
    QVERIFY(!menu.widget().isVisible());
    windows.calls.clear();
    windows.change(QRect(0, 0, 1024, 440), QRect(0, 0, 1024, 420));
    // The one shown, taller than the display: its top-left corner on it.
    QCOMPARE(windows.placed(QStringLiteral("Form18")), QPoint((1024 - 554) / 2, 0));
    QCOMPARE(h.form(Form18).widget().pos(), QPoint((1024 - 554) / 2, 0));
    QCOMPARE(windows.placed(QStringLiteral("Form2")), QPoint((1024 - 448) / 2, (440 - 375) / 2));  // hidden

    // The display changes without a word to the shell while the menu is hidden.
    windows.calls.clear();
    windows.display = windows.free = QRect(0, 0, 800, 600);
    h.shell.run([&] { h.form(Form18).switchTo(Form2); });
    const QPoint again((800 - 448) / 2, (600 - 375) / 2);
    QCOMPARE(windows.about(QStringLiteral("Form2")),
             (std::vector<Call>{{"place", QStringLiteral("Form2"), again},
                                {"forbidMoveAndResize", QStringLiteral("Form2"), {}},
                                {"showActive", QStringLiteral("Form2"), {}}}));
    // Shown again on the same display, it stays where it is.
    windows.calls.clear();
    h.shell.run([&] { h.form(Form2).switchTo(Form18); });
    h.shell.run([&] { h.form(Form18).switchTo(Form2); });
    QCOMPARE(windows.placed(QStringLiteral("Form2")), std::nullopt);
  }

  void endHidesEverythingAndStopsEveryPlayer() {
    Harness h;
    h.shell.start();
    h.open(Form3);
    h.open(Form19);
    Form &about = h.open(Form20);
    click(about, "Label2");
    QCOMPARE(h.exits, std::vector<int>{0});
    for (FormId id : {Form1, Form3, Form19, Form20}) QVERIFY(!h.form(id).widget().isVisible());
    for (FakePlayer *p : h.players) QVERIFY(p->closed);
  }

  void aCloseRequestEndsTheProgram() {
    Harness h;
    h.shell.start();
    h.open(Form2);
    QVERIFY(!h.form(Form2).widget().close());  // the window itself refuses; the program ends instead
    QCOMPARE(h.exits, std::vector<int>{0});
    QVERIFY(!h.form(Form2).widget().isVisible());
    QVERIFY(!h.form(Form1).widget().isVisible());
  }
};

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
