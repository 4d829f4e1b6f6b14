// The pure rules: pixel conversion for the topmost placement, rectangles,
// colours, the routing of mouse events, the logical pixel that holds a
// position on a display of any ratio, and where windows are asked to appear
// whatever the window manager does with them.
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "shell/placement.h"
#include "ui/model.h"

using namespace kirmavo;
using namespace kirmavo::ui;

namespace {

// What a desktop does to the n-th Show, counted over all windows: where the
// window manager puts a window asked for at a point, where the window is
// once its first answer is read (the user's drag may come first), and where
// it is when hidden.
struct Desktop {
  std::function<QPoint(int window, QPoint asked, int show)> map = [](int, QPoint asked, int) { return asked; };
  std::function<QPoint(int window, QPoint at, int show)> firstAnswer = [](int, QPoint at, int) { return at; };
  std::function<QPoint(int window, QPoint at, int show)> whileShown = [](int, QPoint at, int) { return at; };
  // Where the program reads the window to be at its first answer.
  std::function<QPoint(int window, QPoint at, int show)> read = [](int, QPoint at, int) { return at; };
};

constexpr QPoint kHomes[] = {{416, 324}, {363, 279}, {0, 15}};

}  // namespace

Q_DECLARE_METATYPE(Desktop)

class ModelTest : public QObject {
  Q_OBJECT
 private slots:
  void conversion_data() {
    QTest::addColumn<float>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("whole") << 6720.0f << 448;
    QTest::newRow("zero") << 0.0f << 0;
    QTest::newRow("2.5 to even 2") << 37.5f << 2;
    QTest::newRow("3.5 to even 4") << 52.5f << 4;
    QTest::newRow("-2.5 to even -2") << -37.5f << -2;
    QTest::newRow("just below half") << 37.4f << 2;
    QTest::newRow("just above half") << 37.6f << 3;
    QTest::newRow("negative position") << -840.0f << -56;
    QTest::newRow("largest in range") << 2147483520.0f * 15.0f << 2147483520;
  }
  void conversion() {
    QFETCH(float, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
  }

  void conversionErrors_data() {
    QTest::addColumn<float>("twips");
    QTest::addColumn<float>("divisor");
    QTest::newRow("out of 32-bit range") << 3.3e10f * 15.0f << 15.0f;
    QTest::newRow("negative out of range") << -3.3e10f * 15.0f << 15.0f;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 15.0f;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 15.0f;
    QTest::newRow("division by zero") << 1.0f << 0.0f;
    QTest::newRow("zero by zero") << 0.0f << 0.0f;
    QTest::newRow("overflow") << std::numeric_limits<float>::max() << 0.5f;
  }
  void conversionErrors() {
    QFETCH(float, twips);
    QFETCH(float, divisor);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, twipsToPixels(twips, divisor));
  }

  void rectangles() {
    QCOMPARE(pixelRect({2760, 2280, 1215, 495}), QRect(184, 152, 81, 33));
    QCOMPARE(pixelRect({-840, 120, 3015, 495}), QRect(-56, 8, 201, 33));
    // 5080 twips is 338.67 pixels: it rounds to the nearest pixel.
    QCOMPARE(pixelRect({5080, 5040, 30, 495}).left(), 339);
  }

  void colours_data() {
    QTest::addColumn<uint>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("blue") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("light yellow") << 0x0080FFFFu << QColor(255, 255, 128);
    QTest::newRow("pale blue") << 0x00FFC0C0u << QColor(192, 192, 255);
    QTest::newRow("window text") << 0x80000008u << QColor(0, 0, 0);
    QTest::newRow("highlighted text") << 0x8000000Eu << QColor(255, 255, 255);
    QTest::newRow("button text") << 0x80000012u << QColor(0, 0, 0);
  }
  void colours() {
    QFETCH(uint, value);
    QFETCH(QColor, colour);
    QCOMPARE(toQColor(value), colour);
  }

  // Positions come as device pixel / ratio: a hotspot starting at logical L
  // takes device pixels from ceil(L * ratio) on, and not the one before.
  void aDevicePixelBelongsToTheLogicalPixelItStartsIn() {
    for (qreal r : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
      for (int logical = 0; logical <= 300; ++logical) {
        const int first = int(std::ceil(logical * r - 1e-9));
        const QPoint inside = ui::logicalPixel(QPointF(first / r, first / r));
        const QPoint before = ui::logicalPixel(QPointF((first - 1) / r, (first - 1) / r));
        QVERIFY2(inside == QPoint(logical, logical) && before == QPoint(logical - 1, logical - 1),
                 qPrintable(QStringLiteral("ratio %1, logical %2").arg(r).arg(logical)));
      }
    }
  }

  void routing_data() {
    // A stack, top-most first: a shape over everything, a hidden image,
    // a picture-less image, a transparent label, a line and a big image.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hiddenShown");
    QTest::addColumn<int>("expected");
    QTest::newRow("shape takes no mouse: the label beneath") << QPoint(12, 12) << false << 3;
    QTest::newRow("hidden image is skipped") << QPoint(32, 32) << false << 2;
    QTest::newRow("hidden image once shown") << QPoint(32, 32) << true << 1;
    QTest::newRow("picture-less hotspot") << QPoint(45, 45) << false << 2;
    QTest::newRow("label over its whole rectangle") << QPoint(1, 29) << false << 3;
    QTest::newRow("line takes no mouse: the screen") << QPoint(85, 85) << false << -1;
    QTest::newRow("last pixel inside") << QPoint(99, 49) << false << 5;
    QTest::newRow("right edge is outside") << QPoint(100, 49) << false << -1;
  }
  void routing() {
    QFETCH(QPoint, point);
    QFETCH(bool, hiddenShown);
    QFETCH(int, expected);
    const std::vector<Control> controls = {
        {.name = "Shape1", .kind = Kind::Shape, .rect = {0, 0, 1500, 1500}},
        {.name = "Image9", .kind = Kind::Image, .rect = {300, 300, 600, 600}, .visible = false},
        {.name = "Image8", .kind = Kind::Image, .rect = {300, 300, 900, 900}},
        {.name = "Label1", .kind = Kind::Label, .rect = {0, 0, 450, 450}},
        {.name = "Line1", .kind = Kind::Line, .rect = {0, 0, 1500, 1500}},
        {.name = "Image1", .kind = Kind::Image, .rect = {0, 0, 1500, 750}},
    };
    std::vector<bool> visible = {true, hiddenShown, true, true, true, true};
    QCOMPARE(route(controls, visible, point), expected);
  }

  // Three windows shown in turn, eight times each: every window comes to its
  // place (where it was placed, or where it was moved and left) and stays
  // there; only the Shows named may find it elsewhere, and never further off
  // than a window manager's shift.
  void placementNeverCreeps_data() {
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<std::vector<QPoint>>("places");
    QTest::addColumn<std::vector<int>>("misplaced");  // Shows, counted over all windows
    const std::vector<QPoint> homes(std::begin(kHomes), std::end(kHomes));
    const QPoint i3(2, 18);
    QTest::newRow("puts a window where asked") << Desktop{} << homes << std::vector<int>{};
    QTest::newRow("shifts every window") << Desktop{.map = [i3](int, QPoint asked, int) { return asked + i3; }} << homes
                                         << std::vector<int>{0};
    QTest::newRow("a user's drag in the first second")
        << Desktop{.firstAnswer = [](int w, QPoint at,
                                     int show) { return w == 1 && show == 1 ? at + QPoint(30, 20) : at; }}
        << std::vector<QPoint>{kHomes[0], kHomes[1] + QPoint(30, 20), kHomes[2]} << std::vector<int>{};
    QTest::newRow("a user's drag later") << Desktop{.whileShown =
                                                        [](int w, QPoint at, int show) {
                                                          return w == 1 && show == 1 ? at + QPoint(30, 20) : at;
                                                        }}
                                         << std::vector<QPoint>{kHomes[0], kHomes[1] + QPoint(30, 20), kHomes[2]}
                                         << std::vector<int>{1};
    QTest::newRow("moves one window once")
        << Desktop{.map = [](int w, QPoint asked, int show) { return w == 2 && show == 2 ? QPoint(0, 0) : asked; }}
        << std::vector<QPoint>{kHomes[0], kHomes[1], QPoint(0, 0)} << std::vector<int>{};
    QTest::newRow("answers before it puts the window, far off")
        << Desktop{.read = [](int, QPoint, int) { return QPoint(1000, 800); }} << homes << std::vector<int>{};
    QTest::newRow("shifts every window and answers once far off")
        << Desktop{.map = [i3](int, QPoint asked, int) { return asked + i3; },
                   .read = [](int, QPoint at, int show) { return show == 4 ? QPoint(-15, -15) : at; }}
        << homes << std::vector<int>{0};
    QTest::newRow("keeps a window wider than its monitor 51 px in") << Desktop{.map = [](int w, QPoint asked, int) {
      return w == 2 ? QPoint(std::max(asked.x(), 51), asked.y()) : asked;
    }} << std::vector<QPoint>{kHomes[0], kHomes[1], QPoint(51, 15)} << std::vector<int>{};
    // Another window manager takes over before the 7th and the 13th Show,
    // and shifts the window shown then as it takes it over; the one that
    // shifts is met anew at the 13th.
    const auto shiftAt = [i3](int show) { return show >= 6 && show < 12 ? QPoint() : i3; };
    QTest::newRow("window managers replaced")
        << Desktop{.map = [shiftAt](int, QPoint asked, int show) { return asked + shiftAt(show); },
                   .whileShown = [shiftAt](int, QPoint at,
                                           int show) { return show == 5 || show == 11 ? at + shiftAt(show + 1) : at; }}
        << homes << std::vector<int>{0, 12};
  }
  void placementNeverCreeps() {
    QFETCH(Desktop, desktop);
    QFETCH(std::vector<QPoint>, places);
    QFETCH(std::vector<int>, misplaced);
    PlacementMemory memory;
    int windows[3];
    std::map<int, std::optional<QPoint>> left;
    for (int w = 0; w < 3; ++w) memory.place(&windows[w], kHomes[w]);
    for (int show = 0; show < 24; ++show) {
      const int w = show % 3;
      const QPoint asked = memory.beforeShow(&windows[w], left[w]);
      QPoint at = desktop.firstAnswer(w, desktop.map(w, asked, show), show);
      if (const std::optional<QPoint> back = memory.seen(&windows[w], desktop.read(w, at, show))) at = *back;
      const bool expectedOff = std::find(misplaced.begin(), misplaced.end(), show) != misplaced.end();
      const QPoint off = at - places[std::size_t(w)];
      QVERIFY2((off == QPoint()) != expectedOff,
               qPrintable(QStringLiteral("Show %1: window %2 at %3,%4").arg(show).arg(w).arg(at.x()).arg(at.y())));
      QVERIFY(std::abs(off.x()) < PlacementMemory::kLargestShift && std::abs(off.y()) < PlacementMemory::kLargestShift);
      left[w] = desktop.whileShown(w, at, show);
    }
  }
};

QTEST_APPLESS_MAIN(ModelTest)
#include "test_model.moc"
