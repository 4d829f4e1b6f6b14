#include "ui/labeltext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "ui/fonts.h"

namespace kirmavo::ui {

QString shownText(const QString &caption) {
  QString text = caption;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

namespace {

// The layout's own text: a line break is a line separator to it, and a tab
// is drawn as a space.
QString layoutText(QString text) {
  for (QChar &c : text) {
    if (c == QLatin1Char('\n'))
      c = QChar::LineSeparator;
    else if (c == QLatin1Char('\t') || c == QLatin1Char('\r'))
      c = QLatin1Char(' ');
  }
  return text;
}

}  // namespace

LabelText::LabelText(const Control &label, const QString &caption, const QPaintDevice *device)
    : text_(shownText(caption)), alignment_(label.alignment), width_(pixelRect(label.rect).width()) {
  const QFont font = device ? QFont(toQFont(label.font), device) : toQFont(label.font);
  layout_.setText(layoutText(text_));
  layout_.setFont(font);
  QTextOption option;  // wraps at word boundaries; each line is aligned below
  option.setWrapMode(QTextOption::WordWrap);
  option.setAlignment(Qt::AlignLeft);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);
  // Lines one under another with the font's leading between them, as Qt
  // draws a word-wrapped text.
  const qreal leading = QFontMetricsF(font).leading();
  qreal height = -leading;
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(std::max<qreal>(0, width_));
    height += leading;
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout_.endLayout();
}

qreal LabelText::lineLeft(const QTextLine &line) const {
  switch (alignment_) {
    case Alignment::Right:
      return width_ - line.horizontalAdvance();
    case Alignment::Centre:
      return (width_ - line.horizontalAdvance()) / 2;
    case Alignment::Left:
      break;
  }
  return 0;
}

void LabelText::draw(QPainter &painter) const {
  for (int i = 0; i < layout_.lineCount(); ++i) {
    const QTextLine line = layout_.lineAt(i);
    line.draw(&painter, QPointF(lineLeft(line), 0));
  }
}

std::pair<int, int> LabelText::lineAt(int offset) const {
  const QTextLine line = layout_.lineForTextPosition(std::clamp(offset, 0, int(text_.size())));
  if (!line.isValid()) return {int(text_.size()), int(text_.size())};
  return {line.textStart(), line.textStart() + line.textLength()};
}

QRectF LabelText::characterRect(int offset) const {
  if (offset < 0 || offset >= text_.size()) return {};
  const QTextLine line = layout_.lineForTextPosition(offset);
  if (!line.isValid()) return {};
  const qreal left = line.cursorToX(offset), right = line.cursorToX(offset + 1);
  const qreal x = lineLeft(line) + std::min(left, right);
  // A breaking space or line break at the line's end takes no room: it gets
  // one pixel, where the line ends.
  return QRectF(x, line.y(), std::max<qreal>(1, std::abs(right - left)), line.height());
}

int LabelText::offsetAt(QPointF point) const {
  for (int i = 0; i < layout_.lineCount(); ++i) {
    const QTextLine line = layout_.lineAt(i);
    if (point.y() < line.y() || point.y() >= line.y() + line.height()) continue;
    const qreal x = point.x() - lineLeft(line);
    if (x < 0 || x > line.horizontalAdvance()) return -1;
    return line.xToCursor(x, QTextLine::CursorOnCharacter);
  }
  return -1;
}

}  // namespace kirmavo::ui
