#include "ui/textbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace kirmavo::ui {

namespace {

class NoDragOut : public QObject {
 public:
  explicit NoDragOut(QPlainTextEdit &box) : QObject(&box), box_(box) {}

  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::MouseButtonPress) return false;
    const auto *press = static_cast<QMouseEvent *>(event);
    // Qt's text box starts a drag when the press lands on the selection; with
    // the selection gone it selects afresh from the press. The caret goes to
    // the press, which is on view, so the text does not scroll.
    if (press->button() == Qt::LeftButton && !(press->modifiers() & Qt::ShiftModifier) &&
        box_.textCursor().hasSelection())
      box_.setTextCursor(box_.cursorForPosition(press->position().toPoint()));
    return false;
  }

 private:
  QPlainTextEdit &box_;
};

// The application's style, with a dark trough and a solid, light thumb on the
// scroll bars: the style's own thumb and trough are shades of one colour.
class MarkedThumbStyle : public QProxyStyle {
 public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                          const QWidget *widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar) return;
    const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
    if (thumb.isEmpty() || !(option->state & State_Enabled)) return;
    // The trough in the palette's dark colour, which the style only tints.
    painter->fillRect(subControlRect(control, option, SC_ScrollBarGroove, widget),
                      option->palette.color(QPalette::Window));
    const bool active =
        (option->activeSubControls & SC_ScrollBarSlider) && (option->state & (State_Sunken | State_MouseOver));
    painter->save();
    painter->setPen(QColor(232, 150, 150));
    painter->setBrush(active ? QColor(214, 96, 96) : QColor(192, 74, 74));
    painter->drawRect(thumb.adjusted(1, 0, -2, -1));
    painter->restore();
  }
};

}  // namespace

void markThumb(QScrollBar &bar) {
  static QStyle *const style = [] {
    auto *made = new MarkedThumbStyle;
    made->setParent(qApp);
    return made;
  }();
  bar.setStyle(style);
}

void keepSelectionInside(QPlainTextEdit &box) {
  box.viewport()->installEventFilter(new NoDragOut(box));
}

}  // namespace kirmavo::ui
