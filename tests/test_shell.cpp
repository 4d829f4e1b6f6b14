// The registry, Show/Hide/End and the failure rule, on real (offscreen) windows.
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "testsupport.h"

using namespace kirmavo;
using namespace kirmavo::testing;

namespace {

// The program's screens with one screen's definition changed.
ui::ScreenDef altered;
ui::Catalogue alteredCatalogue(ui::ScreenDef def) {
  altered = std::move(def);
  ui::Catalogue screens = screens::catalogue();
  screens.definition = [](FormId id) -> const ui::ScreenDef & {
    return id == altered.id ? altered : screens::catalogue().definition(id);
  };
  return screens;
}

// A shell of a catalogue, with what it reported and how it ended.
struct Outcome {
  std::vector<int> exits;
  QStringList reports;
  void watch(Shell &shell) {
    shell.setExitHook([this](int status) { exits.push_back(status); });
    shell.setReportHook([this](const QString &report) { reports << report; });
  }
};

}  // namespace

class ShellTest : public QObject {
  Q_OBJECT
 private slots:
  void startShowsOnlyTheSplashScreenCentredAndOnTop() {
    Harness h;
    h.shell.start();
    for (FormId id : kAllForms) QVERIFY(id == Form1 || !h.shell.shownInstance(id));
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
    // Its first frame, then the idle work for the screens it opens: each
    // made, down to its pictures.
    const std::vector<FormId> next = h.shell.catalogue().nextScreens(Form2);
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(next.begin(), next.end(),
                                         [&](FormId id) {
                                           return h.shell.madeInstance(id) &&
                                                  picturesDecoded(h.shell, id, menu.widget().devicePixelRatioF());
                                         }),
                             5000);
    int visible = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) visible += w->isVisible();
    QCOMPARE(visible, 1);
    QCOMPARE(loads, 0);
    QVERIFY(h.players.empty());
    for (FormId id : next) QVERIFY(!h.shell.shownInstance(id));  // not shown yet

    Form &concerts = h.open(Form17);
    QCOMPARE(loads, 1);  // its Load, at its Show
    QCOMPARE(concerts.widget().grab().toImage(), expected);
    h.open(Form3);
    QCOMPARE(loads, 2);
    QCOMPARE(h.players.size(), std::size_t(1));
    QCOMPARE(h.players[0]->file, QStringLiteral("02-Mother.mp3"));
  }

  // On the splash, with the pointer nowhere near its word, the menu is made
  // and its pictures decoded before anything shows it.
  void theSplashGetsTheMenuReadyBeforeItsShow() {
    Harness h;
    h.shell.start();
    const std::vector<std::string_view> pictures = ui::picturesOf(screens::definition(Form2));
    QVERIFY(!pictures.empty());
    const qreal ratio = h.form(Form1).widget().devicePixelRatioF();
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(pictures.begin(), pictures.end(),
                    [&](std::string_view name) { return h.shell.pictures().isDecoded(name, ratio); }),
        5000);
    QVERIFY(h.shell.madeInstance(Form2));
    QVERIFY(!h.shell.shownInstance(Form2));
    QVERIFY(!h.shell.madeInstance(Form2)->widget().isVisible());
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

  // A click that the window system queued for a screen before it was hidden,
  // or before another screen was shown over it, arrives late: it runs
  // nothing, and the one screen in front stays the only one. A press or a
  // click on a screen still in sight means the window manager stacked it over
  // the one in front: that one comes back on top; a hidden screen's late
  // click and a mere pointer move bring nothing back.
  void aLateClickOnAScreenNotInFrontDoesNothing() {
    RecordingWindowSystem windows;
    const auto broughtBack = [&windows] {
      std::vector<QString> found;
      for (const RecordingWindowSystem::Call &c : windows.calls)
        if (c.what == "bringBack") found.push_back(c.window);
      windows.calls.clear();
      return found;
    };
    Harness h(&windows);
    Form &directory = h.open(Form3);
    h.shell.run([&] { directory.switchTo(Form4); });
    click(directory, "Label3");  // a name, on the hidden directory
    QVERIFY(!h.shown(Form11));
    QVERIFY(h.shown(Form4));
    QCOMPARE(broughtBack(), std::vector<QString>{});

    Form &menu = h.open(Form2);
    h.shell.run([&] { menu.show(Form20); });  // "E X I T": the about screen over the menu
    menu.setVisible("Image18", true);         // the residents' entry, as the pointer shows it
    windows.calls.clear();
    moveTo(menu, "Image18");
    QCOMPARE(broughtBack(), std::vector<QString>{});
    send(menu.widget(), QEvent::MouseButtonPress, centreOf(menu, "Image18"), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(broughtBack(), std::vector<QString>{QStringLiteral("Form20")});
    send(menu.widget(), QEvent::MouseButtonRelease, centreOf(menu, "Image18"), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(broughtBack(), std::vector<QString>{QStringLiteral("Form20")});
    QVERIFY(!h.shown(Form3));
    QVERIFY(h.shown(Form2) && h.shown(Form20));
    // The screen in front itself brings nothing back.
    send(h.form(Form20).widget(), QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(broughtBack(), std::vector<QString>{});
    // In front again, the menu takes its clicks.
    h.shell.run([&] { h.form(Form20).switchTo(Form2); });
    click(menu, "Image18");
    QVERIFY(h.shown(Form3));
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
    QCOMPARE(h.shell.shownInstance(Form2) != nullptr, menuCreated);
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

  // Under a window manager that places only new windows where they are
  // asked (weston's XWayland), a hidden screen gives back its window at
  // once, so that its next Show makes a new one; elsewhere it keeps it.
  void aScreenHiddenUnderAWindowManagerThatPlacesOnlyNewWindowsGivesItsWindowBack() {
    for (bool onlyNew : {false, true}) {
      RecordingWindowSystem windows;
      windows.onlyNewWindowsPlaced = onlyNew;
      Harness h(&windows);
      Form &menu = h.open(Form2);
      QVERIFY(menu.widget().internalWinId());
      h.shell.run([&] { menu.switchTo(Form18); });
      QCOMPARE(menu.widget().internalWinId() == 0, onlyNew);
      h.shell.run([&] { h.form(Form18).switchTo(Form2); });
      QVERIFY(menu.widget().isVisible() && menu.widget().internalWinId());
    }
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

  // What the shell does between the user's events, getting the next screens
  // ready, fails as a handler does: reported, and the program ends.
  void idleWorkGoesThroughTheFailureRule() {
    static bool failing = false;
    ui::Catalogue screens = screens::catalogue();
    screens.nextScreens = [](FormId id) {
      if (failing) throw std::runtime_error("the next screens are unknown");
      return screens::catalogue().nextScreens(id);
    };
    Shell shell(screens);
    Outcome outcome;
    outcome.watch(shell);
    shell.start();
    failing = true;  // from the splash screen's first idle moment on
    auto reset = qScopeGuard([] { failing = false; });
    QTRY_COMPARE(outcome.exits, std::vector<int>{1});
    QCOMPARE(outcome.reports, QStringList{QStringLiteral("the next screens are unknown")});
  }

  // A screen's player is known by its own row: a failing close names it, and
  // a second player row, which nothing would make or close, is refused.
  void aScreensPlayerIsItsOneRow_data() {
    QTest::addColumn<bool>("second");
    QTest::addColumn<QString>("report");
    QTest::newRow("renamed") << false << "close Form3.WindowsMediaPlayer7 failed";
    QTest::newRow("a second") << true << "More than one player on Form3: WindowsMediaPlayer7 and WindowsMediaPlayer2";
  }
  void aScreensPlayerIsItsOneRow() {
    QFETCH(bool, second);
    QFETCH(QString, report);
    ui::ScreenDef directory = screens::catalogue().definition(Form3);
    for (ui::Control &c : directory.controls)
      if (c.kind == ui::Kind::Player) c.name = "WindowsMediaPlayer7";
    if (second) directory.controls.push_back({.name = "WindowsMediaPlayer2", .kind = ui::Kind::Player});
    Shell shell(alteredCatalogue(directory), [](const QString &file) { return std::make_unique<FakePlayer>(file); });
    Outcome outcome;
    outcome.watch(shell);
    shell.setFaultHook([](Operation op, const QString &target) {
      return op == Operation::ClosePlayer && target == QLatin1String("Form3.WindowsMediaPlayer7");
    });
    shell.run([&] { shell.show(Form3); });
    if (!second) click(*shell.shownInstance(Form3), "Image1");  // the back arrow closes the player first
    QCOMPARE(outcome.exits, std::vector<int>{1});
    QCOMPARE(outcome.reports, QStringList{report});
  }
};

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
