// How a label's caption lies in its rectangle: broken into lines at word
// boundaries to the label's width, lines from the top, each aligned as the
// label is. The screen draws these lines and a screen reader reads the same
// ones, line by line and at the places they are drawn.
#pragma once

#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <utility>

#include "ui/model.h"

class QPainter;
class QPaintDevice;

namespace kirmavo::ui {

// A caption as the screen shows it: one line break between lines.
QString shownText(const QString &caption);

class LabelText {
 public:
  // Laid out for the device it is drawn on (its resolution sets the font's
  // size in pixels); null: the resolution of any image the program draws
  // into, which is where the screen draws its captions.
  LabelText(const Control &label, const QString &caption, const QPaintDevice *device = nullptr);
  LabelText(const LabelText &) = delete;
  LabelText &operator=(const LabelText &) = delete;

  // Draws the lines with the label's top left at (0, 0); the painter's clip
  // cuts off what does not fit.
  void draw(QPainter &painter) const;

  const QString &text() const { return text_; }
  // The drawn line that holds a character: [first, end) in text(); a line
  // ends after its breaking space or line break.
  std::pair<int, int> lineAt(int offset) const;
  // Where a character is drawn, from the label's top left; empty beyond
  // the text.
  QRectF characterRect(int offset) const;
  // The character at a point from the label's top left; -1 if none.
  int offsetAt(QPointF point) const;

 private:
  qreal lineLeft(const QTextLine &line) const;

  QString text_;
  QTextLayout layout_;
  Alignment alignment_;
  qreal width_;
};

}  // namespace kirmavo::ui
