// The screens on a display with a device pixel ratio: run at scale 1, 1.5 and
// 2 (QT_SCALE_FACTOR). Layout and input stay in logical pixels; pictures,
// captions and frames are drawn in device pixels. What does not depend on the
// display's ratio (the 2x pictures' sizes, which logical pixel a device pixel
// belongs to) is tested once, with the pictures and with the model.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPlainTextEdit>
#include <cmath>

#include "screens/screens.h"
#include "testsupport.h"
#include "ui/accessible.h"
#include "ui/pictures.h"

using namespace kirmavo;
using namespace kirmavo::testing;

namespace {

qreal ratio() {
  return qApp->devicePixelRatio();
}

// The first device pixel at or after a logical coordinate, and the position
// that the window system reports for it.
int firstDevicePixel(int logical, qreal r) {
  return int(std::ceil(logical * r - 1e-9));
}
QPointF reported(int deviceX, int deviceY, qreal r) {
  return QPointF(deviceX / r, deviceY / r);
}

bool hasDoubleSize(std::string_view name) {
  return QFile::exists(QStringLiteral(":/images/") + ui::doubleSizeName(name));
}

// Share of the 2x2 blocks of device pixels in a logical rectangle that are
// not one colour: 0 for anything drawn at scale 1 and doubled.
double blocksWithDetail(const QImage &device, QRect logical) {
  int blocks = 0, detailed = 0;
  for (int y = logical.top() * 2; y < (logical.bottom() + 1) * 2; y += 2)
    for (int x = logical.left() * 2; x < (logical.right() + 1) * 2; x += 2) {
      const QRgb c = device.pixel(x, y);
      ++blocks;
      detailed += device.pixel(x + 1, y) != c || device.pixel(x, y + 1) != c || device.pixel(x + 1, y + 1) != c;
    }
  return double(detailed) / blocks;
}

}  // namespace

class HiDpiTest : public QObject {
  Q_OBJECT
 private slots:
  void aScreenDecodesOnlyThePicturesOfItsRatio() {
    Harness h;
    for (FormId id : kAllForms) h.open(id);
    // The pictures of every screen, those decoded in idle moments too.
    const auto allDecoded = [&h] {
      for (FormId id : kAllForms)
        if (!picturesDecoded(h.shell, id, ratio())) return false;
      return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allDecoded(), 5000);
    const QStringList decoded = h.shell.pictures().decoded();
    QVERIFY(decoded.size() >= 30);
    const QString suffix = QLatin1Char('@') + QString::number(ratio()) + QLatin1Char('x');
    for (const QString &key : decoded) {
      if (ratio() == 1) {
        QVERIFY2(!key.contains(QLatin1Char('@')), qPrintable(key));  // not one 2x image at scale 1
        continue;
      }
      // Above scale 1 only the device's own, and a 1x picture only where it
      // has no 2x image.
      if (key.endsWith(suffix)) continue;
      QVERIFY2(!hasDoubleSize(key.toStdString()), qPrintable(key));
      QVERIFY2(decoded.contains(key + suffix), qPrintable(key));
    }
  }

  void theWordStartTakesExactlyItsDevicePixels() {
    // Form1's Label1 turns the ring red while the pointer is on it; around
    // it lies the picture, which turns it grey again.
    Harness h;
    Form &f = h.open(Form1);
    const qreal r = ratio();
    const QRect word = ui::pixelRect(f.definition().controls[std::size_t(f.definition().indexOf("Label1"))].rect);
    const int midX = firstDevicePixel(word.center().x(), r), midY = firstDevicePixel(word.center().y(), r);
    const int left = firstDevicePixel(word.left(), r), right = firstDevicePixel(word.right() + 1, r) - 1;
    const int top = firstDevicePixel(word.top(), r), bottom = firstDevicePixel(word.bottom() + 1, r) - 1;
    const struct {
      const char *where;
      int x, y;
      bool on;
    } probes[] = {
        {"first column", left, midY, true}, {"column before", left - 1, midY, false},
        {"last column", right, midY, true}, {"column after", right + 1, midY, false},
        {"first row", midX, top, true},     {"row above", midX, top - 1, false},
        {"last row", midX, bottom, true},   {"row below", midX, bottom + 1, false},
    };
    for (const auto &probe : probes) {
      QMouseEvent move(QEvent::MouseMove, reported(probe.x, probe.y, r), f.widget().mapToGlobal(QPointF()),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(&f.widget(), &move);
      QVERIFY2(f.isVisible("Image2") == probe.on, probe.where);
      QVERIFY2(f.isVisible("Image1") == !probe.on, probe.where);
    }
  }

  void captionsAndFramesAreDrawnInDevicePixels() {
    if (ratio() != 2) QSKIP("the block measure is for scale 2");
    Harness h;
    Form &menu = h.open(Form2);
    const QImage shot = menu.widget().grab().toImage();
    QCOMPARE(shot.size(), menu.widget().size() * 2);
    // The speech bubble's lettering and the rounded frames of the bubble and
    // of "О программе".
    for (const char *control : {"Label1", "Label2", "Label3"}) {
      const QRect r = ui::pixelRect(menu.definition().controls[std::size_t(menu.definition().indexOf(control))].rect);
      QVERIFY2(blocksWithDetail(shot, r & menu.widget().rect()) > 0.05, control);
    }
    for (const char *frame : {"Shape1", "Shape2"}) {
      const QRect r = ui::pixelRect(menu.definition().controls[std::size_t(menu.definition().indexOf(frame))].rect);
      const QRect corner(r.topLeft(), QSize(8, 8));
      QVERIFY2(blocksWithDetail(shot, corner) > 0.1, frame);
    }
  }

  void theWindowIconReachesTheDisplaysSize() {
    Harness h;
    Form &f = h.open(Form1);
    f.widget().grab();
    QTRY_VERIFY(!f.widget().windowIcon().isNull());
    int largest = 0;
    for (QSize s : f.widget().windowIcon().availableSizes()) largest = std::max(largest, s.width());
    QCOMPARE(largest, ratio() > 1 ? 256 : 48);
  }

  // A screen reader moves the pointer and clicks in the display's pixels:
  // windows, controls and a text box's characters say where they are in
  // those, and a point in those finds the control under it.
  void aScreenReaderFindsEverythingInDisplayPixels() {
    ui::installAccessibility();
    Harness h;
    const auto device = [](QRect logical) {
      const qreal r = ratio();
      return QRect(QPoint(int(std::lround(logical.x() * r)), int(std::lround(logical.y() * r))),
                   QSize(int(std::lround(logical.width() * r)), int(std::lround(logical.height() * r))));
    };
    const auto near = [](QRect a, QRect b) {
      return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
             std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
    };
    const auto global = [](QWidget &w, QRect local) { return QRect(w.mapToGlobal(local.topLeft()), local.size()); };
    for (FormId id : {Form2, Form17}) {
      Form &f = h.open(id);
      QWidget &w = f.widget();
      QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(&w);
      QVERIFY(near(screen->rect(), device(global(w, w.rect()))));
      for (int i = 0; i < screen->childCount(); ++i) {
        QAccessibleInterface *child = screen->child(i);
        const QByteArray name = child->text(QAccessible::Name).left(30).toUtf8();
        const int control = f.definition().indexOf(child->object() ? child->object()->objectName().toStdString() : "");
        if (control < 0 && !child->object()) {
          // A drawn control: it lies where its row puts it, within the screen.
          const bool any =
              std::any_of(f.definition().controls.begin(), f.definition().controls.end(),
                          [&](const ui::Control &c) {
                            return near(child->rect(), device(global(w, ui::pixelRect(c.rect) & w.rect())));
                          }) ||
              near(child->rect(), device(global(w, w.rect())));
          QVERIFY2(any, name);
        }
        // Its middle, in display pixels, finds it (or what lies over it).
        QAccessibleInterface *found = screen->childAt(child->rect().center().x(), child->rect().center().y());
        QVERIFY2(found, name);
        QVERIFY2(found->rect().contains(child->rect().center()), name);
      }
    }
    // A text box's characters, and the point on one.
    Form &concerts = h.form(Form17);
    QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(&concerts.widget());
    QAccessibleInterface *box = nullptr;
    for (int i = 0; i < screen->childCount(); ++i)
      if (screen->child(i)->textInterface()) box = screen->child(i);
    QVERIFY(box);
    QVERIFY(near(box->rect(),
                 device(global(concerts.widget(),
                               concerts.widget().textBox(concerts.definition().indexOf("Text47"))->geometry()))));
    const QRect character = box->textInterface()->characterRect(0);
    QVERIFY2(box->rect().contains(character.center()),
             qPrintable(QStringLiteral("%1,%2").arg(character.x()).arg(character.y())));
    QCOMPARE(box->textInterface()->offsetAtPoint(character.center()), 0);
    // Read with a Russian voice, whatever the session's language.
    int start = -1, end = -1;
    QCOMPARE(box->textInterface()->attributes(5, &start, &end), QStringLiteral("language:ru;"));
    QCOMPARE(start, 0);
    QCOMPARE(end, box->textInterface()->characterCount());
  }
};

QTEST_MAIN(HiDpiTest)
#include "test_hidpi.moc"
