#include "ui/screenwidget.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>

#include "ui/accessible.h"
#include "ui/fonts.h"
#include "ui/labeltext.h"
#include "ui/pictures.h"
#include "ui/textbox.h"

namespace kirmavo::ui {

namespace {

// A read-only, multi-line text box with a vertical scroll bar.
QPlainTextEdit *makeTextBox(QWidget *parent, const Control &c, const QString &text) {
  auto *box = new QPlainTextEdit(parent);
  box->setGeometry(pixelRect(c.rect));
  box->setReadOnly(true);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setFrameShape(QFrame::NoFrame);
  box->setFocusPolicy(Qt::ClickFocus);
  box->setContextMenuPolicy(Qt::NoContextMenu);
  box->setFont(toQFont(c.font));
  QPalette pal = box->palette();
  pal.setColor(QPalette::Base, toQColor(c.backColor));
  pal.setColor(QPalette::Text, toQColor(c.foreColor));
  box->setPalette(pal);
  // A dark scroll bar, so the box reads as one piece on the black screens.
  QPalette bar = box->verticalScrollBar()->palette();
  bar.setColor(QPalette::Window, QColor(24, 24, 24));
  bar.setColor(QPalette::Base, QColor(24, 24, 24));
  bar.setColor(QPalette::Button, QColor(88, 20, 20));
  bar.setColor(QPalette::Light, QColor(120, 40, 40));
  bar.setColor(QPalette::Midlight, QColor(104, 30, 30));
  bar.setColor(QPalette::Mid, QColor(60, 16, 16));
  bar.setColor(QPalette::Dark, QColor(40, 10, 10));
  bar.setColor(QPalette::Shadow, QColor(0, 0, 0));
  bar.setColor(QPalette::ButtonText, QColor(230, 200, 200));
  box->verticalScrollBar()->setPalette(bar);
  markThumb(*box->verticalScrollBar());
  box->document()->setDocumentMargin(2);
  keepSelectionInside(*box);
  box->setPlainText(shownText(text));
  return box;
}

// A transparent image of a logical size, in the device pixels of a ratio.
QPixmap canvas(QSize size, qreal devicePixelRatio) {
  QPixmap image(QSizeF(size.width() * devicePixelRatio, size.height() * devicePixelRatio).toSize());
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::transparent);
  return image;
}

// The window icon: six small images, and up to 256 pixels where the display
// is dense enough to want them.
QIcon programIcon(qreal devicePixelRatio) {
  QIcon icon(QStringLiteral(":/images/kirmavo.ico"));
  if (devicePixelRatio > 1)
    for (int size : {64, 128, 256}) icon.addFile(QStringLiteral(":/images/icon-%1.png").arg(size));
  return icon;
}

}  // namespace

ScreenWidget::ScreenWidget(const ScreenDef &def, const ScreenState &state, EventSink &sink, Pictures &pictures)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      def_(def),
      state_(state),
      sink_(sink),
      pictures_(pictures) {
  setWindowTitle(qstr(def.name));
  setFixedSize(def.pixelSize());
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  textBoxes_.resize(def.controls.size(), nullptr);
  images_.resize(def.controls.size());
  for (std::size_t i = 0; i < def.controls.size(); ++i)
    if (def.controls[i].kind == Kind::TextBox) textBoxes_[i] = makeTextBox(this, def.controls[i], state.caption[i]);
}

void ScreenWidget::decodeShownPictures() {
  for (std::string_view name : shownPictures(def_, state_)) pictures_.picture(name, devicePixelRatioF());
}

void ScreenWidget::rehearseFirstFrame() {
  const qreal ratio = devicePixelRatioF();
  QImage offscreen(size() * ratio, QImage::Format_RGB32);
  offscreen.setDevicePixelRatio(ratio);
  rehearse(offscreen);
}

void ScreenWidget::paintAhead() {
  winId();
  QBackingStore *store = backingStore();
  if (!store) return rehearseFirstFrame();
  store->resize(size());
  store->beginPaint(rect());
  rehearse(*store->paintDevice());
  store->endPaint();
}

void ScreenWidget::rehearse(QPaintDevice &target) {
  rehearsing_ = true;
  render(&target);
  rehearsing_ = false;
}

QPlainTextEdit *ScreenWidget::textBox(int control) const {
  return textBoxes_.at(std::size_t(control));
}

void ScreenWidget::controlChanged(int control) {
  accessibleControlChanged(*this, control);
  // A focused control that goes away hands the focus on to the next stop.
  if (control == focus_ && !state_.visible[std::size_t(control)]) {
    const std::vector<int> order = focusOrder(*this);
    const auto next = firstStopAfter(order, control);
    moveFocus(order.empty() ? -1 : next != order.end() ? *next : order.front());
  }
  const Control &c = def_.controls.at(std::size_t(control));
  if (c.kind == Kind::TextBox) return;
  QRect r = pixelRect(c.rect);
  if (c.kind == Kind::Line)
    r = QRect(QPoint(toPixel(c.rect.left), toPixel(c.rect.top)), QPoint(toPixel(c.rect.width), toPixel(c.rect.height)))
            .normalized();
  update(r.adjusted(-1, -1, 1, 1));
}

// Takes the window's own position of the event: above scale 1 the widget's
// position() comes rounded to a whole logical pixel, the window's keeps where
// the device pixel lies, and this widget is the window.
int ScreenWidget::target(QPointF position) const {
  const QPoint pixel = logicalPixel(position);
  // Beyond the screen, in a window that a window manager enlarged: nothing.
  if (!QRect(QPoint(0, 0), def_.pixelSize()).contains(pixel) && rect().contains(pixel)) return kNowhere;
  return route(def_.controls, state_.visible, pixel);
}

void ScreenWidget::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QRect screen(QPoint(0, 0), def_.pixelSize());
  // A window manager may make the window larger than the screen: the rest
  // is black.
  if (!screen.contains(rect())) {
    for (const QRect &beyond : QRegion(rect()).subtracted(screen)) p.fillRect(beyond, Qt::black);
    p.setClipRect(screen);  // controls that reach past the screen are cut at its edge, as on the screen
  }
  const QPixmap *back = def_.picture.empty() ? nullptr : &pictures_.picture(def_.picture, devicePixelRatioF());
  // The back colour shows only where the screen's picture leaves room.
  if (!back || back->deviceIndependentSize().width() < screen.width() ||
      back->deviceIndependentSize().height() < screen.height())
    p.fillRect(screen, toQColor(def_.backColor));
  if (back) p.drawPixmap(0, 0, *back);
  for (int i = int(def_.controls.size()) - 1; i >= 0; --i)
    if (state_.visible[std::size_t(i)]) paintControl(p, def_.controls[std::size_t(i)], i);
  if (focus_ >= 0 && !rehearsing_) {
    // The focus ring: yellow on a black edge, seen on any picture.
    const QRect ring = focusRing(focus_);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 4));
    p.drawRect(ring.adjusted(2, 2, -2, -2));
    p.setPen(QPen(QColor(255, 214, 0), 2));
    p.drawRect(ring.adjusted(2, 2, -2, -2));
  }
  p.end();
  if (!painted_ && !rehearsing_) {
    painted_ = true;
    // Decoding the six icon images would delay the first frame: the window
    // manager gets the icon just after it.
    if (def_.icon)
      QMetaObject::invokeMethod(
          this, [this] { setWindowIcon(programIcon(devicePixelRatioF())); }, Qt::QueuedConnection);
    sink_.firstPainted();
  }
}

void ScreenWidget::paintControl(QPainter &p, const Control &c, int index) {
  const QRect r = pixelRect(c.rect);
  // Pictures, captions and frames in the pixels of the device painted on.
  const qreal dpr = p.device()->devicePixelRatioF();
  switch (c.kind) {
    case Kind::Image:
      if (!c.picture.empty()) p.drawPixmap(r.topLeft(), pictures_.picture(c.picture, dpr));
      break;
    case Kind::Label: {
      const QString &caption = state_.caption[std::size_t(index)];
      if (caption.isEmpty()) break;
      // The laid-out text is kept until the caption changes: a repaint only
      // copies it. What does not fit the label is cut off.
      Drawn &cached = images_[std::size_t(index)];
      if (cached.caption != caption || cached.image.isNull() || cached.image.devicePixelRatio() != dpr) {
        cached.caption = caption;
        cached.image = canvas(r.size(), dpr);
        QPainter text(&cached.image);
        text.setPen(toQColor(c.foreColor));
        LabelText(c, caption, &cached.image).draw(text);
      }
      p.drawPixmap(r.topLeft(), cached.image);
      break;
    }
    case Kind::Shape: {
      const qreal w = std::max(1, c.borderWidth);
      QPen pen(toQColor(c.borderColor), w);
      pen.setJoinStyle(Qt::MiterJoin);
      // The outline lies inside the rectangle.
      const QRectF box = QRectF(QPointF(0, 0), r.size()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
      if (c.shape != ShapeStyle::RoundedRectangle) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.translated(r.topLeft()));
        break;
      }
      // A rounded outline is smoothed once and then only copied.
      QPixmap &outline = images_[std::size_t(index)].image;
      if (outline.isNull() || outline.devicePixelRatio() != dpr) {
        outline = canvas(r.size(), dpr);
        QPainter shape(&outline);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.setPen(pen);
        const qreal radius = std::min<qreal>(10.0, std::min(box.width(), box.height()) / 4);
        shape.drawRoundedRect(box, radius, radius);
      }
      p.drawPixmap(r.topLeft(), outline);
      break;
    }
    case Kind::Line: {
      p.setPen(QPen(toQColor(c.borderColor), 1));
      // A one-pixel line covers the pixels right of and below its ends; wider
      // in device pixels, it is centred there so it covers the same ones.
      const QPointF centre = dpr > 1 ? QPointF(0.5, 0.5) : QPointF();
      p.drawLine(QPointF(toPixel(c.rect.left), toPixel(c.rect.top)) + centre,
                 QPointF(toPixel(c.rect.width), toPixel(c.rect.height)) + centre);
      break;
    }
    case Kind::TextBox:
    case Kind::Player:
    case Kind::DrawnText:
      break;  // child windows, or nothing at all
  }
}

void ScreenWidget::mouseMoveEvent(QMouseEvent *event) {
  const int control = target(event->scenePosition());
  if (std::exchange(pointerOn_, control) != control && control != kNowhere) sink_.pointerOn(control);
  if (control != kNowhere) sink_.deliver(control, Event::MouseMove);
}

// Whatever the pointer is on when it comes back is news.
void ScreenWidget::leaveEvent(QEvent *event) {
  pointerOn_ = -2;
  QWidget::leaveEvent(event);
}

void ScreenWidget::hideEvent(QHideEvent *event) {
  pointerOn_ = -2;
  // A hidden screen holds no focus; shown again, it starts where the user
  // left it (the name that opened a profile, the entry that opened a
  // section), else at its first control.
  if (focus_ >= 0) resume_ = focus_;
  focus_ = -1;
  justShown_ = false;
  QWidget::hideEvent(event);
}

// With an assistive technology active, a shown screen takes the keyboard and
// its first control the focus, whatever showed it.
void ScreenWidget::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (keyboardActive()) takeKeyboard();
}

void ScreenWidget::takeKeyboard() {
  setFocusPolicy(Qt::StrongFocus);
  for (QPlainTextEdit *box : textBoxes_)
    if (box) {
      box->setFocusPolicy(Qt::StrongFocus);
      box->setTabChangesFocus(true);
    }
  const std::vector<int> order = focusOrder(*this);
  const bool resumes = std::find(order.begin(), order.end(), resume_) != order.end();
  focus_ = resumes ? resume_ : order.empty() ? -1 : order.front();
  justShown_ = true;
  if (isActiveWindow()) return moveFocus(focus_);
  // Where the window's focus goes once it is active, rather than to a text
  // box first in Qt's own chain.
  if (focus_ >= 0 && !isTextBox(*this, focus_)) setFocus(Qt::OtherFocusReason);
}

void ScreenWidget::giveBackKeyboard() {
  if (focus_ >= 0) update(focusRing(resume_ = focus_));
  focus_ = -1;
  justShown_ = false;
  setFocusPolicy(Qt::NoFocus);
  for (QPlainTextEdit *box : textBoxes_)
    if (box) {
      box->setFocusPolicy(Qt::ClickFocus);
      box->setTabChangesFocus(false);
      // A box keeps what a click gives it; the focus that Tab gave goes back
      // to the screen.
      if (box->hasFocus()) setFocus(Qt::OtherFocusReason);
    }
}

void ScreenWidget::focusInEvent(QFocusEvent *event) {
  QWidget::focusInEvent(event);
  if (keyboardActive() && focus_ >= 0) moveFocus(focus_);
}

QRect ScreenWidget::focusRing(int control) const {
  return pixelRect(def_.controls.at(std::size_t(control)).rect).adjusted(-3, -3, 3, 3) & rect();
}

void ScreenWidget::moveFocus(int control) {
  if (focus_ >= 0 && focus_ != control) update(focusRing(focus_));
  focus_ = control;
  if (control < 0) return;
  update(focusRing(control));
  if (isTextBox(*this, control)) {
    // Qt's own text box tells the screen reader itself.
    textBox(control)->setFocus(Qt::TabFocusReason);
    if (std::exchange(justShown_, false)) accessibleFocusMoved(*this, -1, true);
    return;
  }
  if (!hasFocus()) return setFocus(Qt::TabFocusReason);  // comes back through focusInEvent
  // After Qt's own news that the window has the focus, which would otherwise
  // take the screen reader from the control to the window.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!hasFocus() || focus_ < 0 || isTextBox(*this, focus_)) return;
        accessibleFocusMoved(*this, focus_, std::exchange(justShown_, false));
      },
      Qt::QueuedConnection);
}

std::vector<int>::const_iterator ScreenWidget::firstStopAfter(const std::vector<int> &stops, int control) const {
  const int reading = def_.controls.at(std::size_t(control)).readingOrder;
  return std::find_if(stops.begin(), stops.end(),
                      [this, reading](int c) { return def_.controls[std::size_t(c)].readingOrder > reading; });
}

bool ScreenWidget::focusNextPrevChild(bool next) {
  if (!keyboardActive()) return QWidget::focusNextPrevChild(next);
  const std::vector<int> order = focusOrder(*this);
  if (order.empty()) return true;
  auto at = std::find(order.begin(), order.end(), focus_);
  std::ptrdiff_t i = at == order.end() ? (next ? -1 : 0) : at - order.begin();
  // The arrows left the focus between two stops: Tab goes on from there.
  if (at == order.end() && focus_ >= 0) i = (firstStopAfter(order, focus_) - order.begin()) - (next ? 1 : 0);
  const auto n = std::ptrdiff_t(order.size());
  i = ((i + (next ? 1 : -1)) % n + n) % n;
  if (order[std::size_t(i)] != focus_ || !hasFocus()) moveFocus(order[std::size_t(i)]);
  return true;
}

void ScreenWidget::keyPressEvent(QKeyEvent *event) {
  if (!keyboardActive() || focus_ < 0) return QWidget::keyPressEvent(event);
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!event->isAutoRepeat()) pressFocused(*this, focus_);
      return;
    case Qt::Key_Down:
    case Qt::Key_Up:
      if (plain) return readOn(event->key() == Qt::Key_Down);
      [[fallthrough]];
    default:
      return QWidget::keyPressEvent(event);
  }
}

// The arrows go from the focused control to the next one read, or the one
// before, round from the last to the first as Tab does.
void ScreenWidget::readOn(bool forward) {
  const std::vector<int> order = readingOrder(*this);
  const auto at = std::find(order.begin(), order.end(), focus_);
  if (at == order.end()) return;
  const auto n = std::ptrdiff_t(order.size());
  const std::ptrdiff_t i = ((at - order.begin()) + (forward ? 1 : -1) + n) % n;
  moveFocus(order[std::size_t(i)]);
}

bool ScreenWidget::continuesPressElsewhere(const QMouseEvent &event) {
  static QPointer<ScreenWidget> lastScreen;
  static quint64 lastTime = 0;
  const bool elsewhere =
      lastScreen && lastScreen != this &&
      event.timestamp() - lastTime < quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  lastScreen = this;
  lastTime = event.timestamp();
  return elsewhere && keyboardActive();
}

void ScreenWidget::mousePressEvent(QMouseEvent *event) {
  pressed_ = continuesPressElsewhere(*event) ? -2 : target(event->scenePosition());
  swallowRelease_ = false;
  sink_.pressed();
}

void ScreenWidget::mouseReleaseEvent(QMouseEvent *event) {
  const int pressed = std::exchange(pressed_, -2);
  if (std::exchange(swallowRelease_, false)) return;
  // A click is a press and a release over the same control.
  const int released = target(event->scenePosition());
  if (pressed != -2 && released == pressed) sink_.deliver(released, Event::Click);
}

void ScreenWidget::mouseDoubleClickEvent(QMouseEvent *event) {
  // Only the left button double-clicks; another button's second press is an
  // ordinary press.
  if (event->button() != Qt::LeftButton) return mousePressEvent(event);
  if (continuesPressElsewhere(*event)) return;
  // The second press of a double click: DblClick replaces its Click.
  sink_.pressed();
  pressed_ = -2;
  swallowRelease_ = true;
  if (const int control = target(event->scenePosition()); control != kNowhere) sink_.deliver(control, Event::DblClick);
}

void ScreenWidget::closeEvent(QCloseEvent *event) {
  event->ignore();
  sink_.closeRequested();
}

}  // namespace kirmavo::ui
