// Every caption fits its label as drawn with the stand-in font: wrapped at
// word boundaries within the label's width, inside its height, and (for the
// labels that reach past a screen's edge) with its letters inside the screen.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>

#include "screens/screens.h"
#include "ui/fonts.h"
#include "ui/pictures.h"

using namespace kirmavo;

namespace {

// A caption drawn the way its label draws it (wrapped at word boundaries, top
// aligned) but with nothing clipped: the label's column starts at x = 100.
struct Drawn {
  QImage canvas;
  QRect area;
  int flags;
};

Drawn draw(const ui::Control &c, const QString &text, QSize label) {
  const int align = c.alignment == ui::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
  Drawn d{QImage(label.width() + 200, label.height() * 4 + 40, QImage::Format_ARGB32_Premultiplied),
          {},
          Qt::TextWordWrap | Qt::AlignTop | align};
  d.area = QRect(100, 0, label.width(), d.canvas.height());
  d.canvas.fill(Qt::transparent);
  QPainter p(&d.canvas);
  p.setFont(ui::toQFont(c.font));
  p.setPen(Qt::black);
  p.drawText(d.area, d.flags, text);
  return d;
}

// Where a caption puts ink when nothing clips it, in label coordinates.
QRect inkOf(const ui::Control &c, const QString &text, QSize label) {
  const QImage canvas = draw(c, text, label).canvas;
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (qAlpha(canvas.pixel(x, y)) > 64) ink |= QRect(x - 100, y, 1, 1);
  return ink;
}

// Every pixel of ink, however faint, of each line of a caption, in label
// coordinates; the lines are told apart by their pitch.
QList<QRect> lineInk(const ui::Control &c, const QString &text, QSize label) {
  const Drawn d = draw(c, text, label);
  const QFontMetrics metrics(ui::toQFont(c.font));
  const int height = metrics.boundingRect(d.area, d.flags, text).height();
  const int lines = std::max(1, qRound(qreal(height) / metrics.lineSpacing()));
  const qreal pitch = qreal(height) / lines;
  QList<QRect> ink(lines);
  for (int y = 0; y < d.canvas.height(); ++y)
    for (int x = 0; x < d.canvas.width(); ++x)
      if (qAlpha(d.canvas.pixel(x, y)) > 0) ink[std::min(int(y / pitch), lines - 1)] |= QRect(x - 100, y, 1, 1);
  return ink;
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void everyCaptionFitsItsLabel() {
    int checked = 0;
    for (FormId id : kAllForms) {
      const ui::ScreenDef &def = screens::definition(FormId(id));
      const ui::ScreenState state(def);
      const QRect client(QPoint(0, 0), def.pixelSize());
      for (std::size_t i = 0; i < def.controls.size(); ++i) {
        const ui::Control &c = def.controls[i];
        if (c.kind != ui::Kind::Label || state.caption[i].isEmpty()) continue;
        const QRect label = ui::pixelRect(c.rect);
        QString text = state.caption[i];
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QRect ink = inkOf(c, text, label.size()).translated(label.topLeft());
        const QString where = QStringLiteral("%1.%2: %3").arg(ui::qstr(def.name), ui::qstr(c.name), text.left(40));
        QVERIFY2(label.contains(ink), qPrintable(where));
        QVERIFY2(client.contains(ink), qPrintable(where));
        ++checked;
      }
    }
    QVERIFY(checked >= 20);
  }

  // Each directory name keeps clear of the red frame round its label: every
  // line of it leaves at least 4 pixels, the frame's 2-pixel line included,
  // between its ink and the frame's outer edge on either side.
  void theDirectoryNamesKeepClearOfTheirFrames() {
    const ui::ScreenDef &def = screens::definition(Form3);
    int checked = 0;
    for (const ui::Control &label : def.controls) {
      if (label.kind != ui::Kind::Label) continue;
      const auto frame = std::ranges::find_if(def.controls, [&](const ui::Control &s) {
        return s.kind == ui::Kind::Shape && s.rect.left == label.rect.left && s.rect.width == label.rect.width;
      });
      QVERIFY2(frame != def.controls.end(), label.name.data());
      const QRect box = ui::pixelRect(label.rect);
      const QRect edges = ui::pixelRect(frame->rect).translated(-box.left(), 0);
      const QString caption = ui::qstr(label.caption);
      const QList<QRect> lines = lineInk(label, caption, box.size());
      for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("%1 line %2 of \"%3\": ink from %4 to %5, frame from %6 to %7")
                                  .arg(ui::qstr(label.name))
                                  .arg(i + 1)
                                  .arg(caption)
                                  .arg(lines[i].left())
                                  .arg(lines[i].right())
                                  .arg(edges.left())
                                  .arg(edges.right());
        QVERIFY2(!lines[i].isEmpty(), qPrintable(where));
        QVERIFY2(lines[i].left() - edges.left() >= 4, qPrintable(where));
        QVERIFY2(edges.right() - lines[i].right() >= 4, qPrintable(where));
      }
      ++checked;
    }
    QCOMPARE(checked, 13);
  }

  void theWebAddressIsOneLine() {
    const ui::ScreenDef &def = screens::definition(Form20);
    const ui::Control &address = def.controls[std::size_t(def.indexOf("Label3"))];
    const QFontMetrics metrics(ui::toQFont(address.font));
    QVERIFY(metrics.horizontalAdvance(ui::qstr(address.caption)) <= ui::pixelRect(address.rect).width());
  }
};

QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
