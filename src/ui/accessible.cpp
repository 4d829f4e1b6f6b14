#include "ui/accessible.h"

#include <QtGui/private/qhighdpiscaling_p.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <memory>

#include "ui/labeltext.h"
#include "ui/screenwidget.h"

namespace kirmavo::ui {

namespace {

bool installed = false;

const QString kDoubleClick = QStringLiteral("doubleClick");

// A press runs from the event loop, as a mouse event would, through the same
// delivery and under the same failure rule. An entry shows its twin while the
// pointer is on it; pressing the entry points at it and clicks the twin, as
// the mouse does.
void press(ScreenWidget *screen, int control, Event event) {
  const ScreenDef &def = screen->definition();
  const int twin = def.indexOf(def.controls[std::size_t(control)].twin);
  QMetaObject::invokeMethod(
      screen,
      [screen = QPointer<ScreenWidget>(screen), control, twin, event] {
        // Only a shown control on a shown screen takes a click.
        const auto shown = [&screen](int c) { return screen->isVisible() && screen->state().visible[std::size_t(c)]; };
        if (!screen || !shown(control)) return;
        if (twin < 0) return screen->sink().deliver(control, event);
        screen->sink().deliver(control, Event::MouseMove);
        if (shown(twin)) screen->sink().deliver(twin, event);
      },
      Qt::QueuedConnection);
}

// The screen's control of this name is there and visible now.
bool showing(const ScreenWidget &screen, std::string_view control) {
  const int i = screen.definition().indexOf(control);
  return i >= 0 && screen.state().visible[std::size_t(i)];
}

// Positions go out in the display's pixels, as a screen reader moves the
// pointer and clicks: Qt 6.4's bridge passes on what an interface says, and
// widgets speak in logical pixels, which differ at a scale factor.
QRect onDisplay(const QRect &global, const QWidget *widget) {
  const QWindow *window = widget->window()->windowHandle();
  return window ? QHighDpi::toNativePixels(global, window) : global;
}

QPoint fromDisplay(const QPoint &native, const QWidget *widget) {
  const QWindow *window = widget->window()->windowHandle();
  return window ? QHighDpi::fromNativePixels(native, window) : native;
}

QString readable(const QString &caption) {
  return shownText(caption).trimmed();
}

// Every text of the program is Russian: a screen reader reads it with a
// Russian voice whatever the session's language.
const QString kRussian = QStringLiteral("language:ru;");

// A character's place as a screen reader may take it. Orca's review keeps
// the text that lies inside the window, not inside the box that shows it: a
// character out of sight (scrolled off, or cut off at the edge) is placed
// beyond the window's edge on the side where it went, so that it is not
// reviewed and the text stays in order.
QRect placeInSight(const QRect &character, const QRect &inSight, const QRect &window) {
  if (character.intersects(inSight)) return character;
  if (character.top() < inSight.top())
    return QRect(character.x(), window.top() - character.height() - 2, character.width(), character.height());
  return QRect(character.x(), window.bottom() + 2, character.width(), character.height());
}

// A text read line by line as the screen shows it: the lines are the ones
// drawn, and the whole text is Russian. A line as the screen reader gets it
// ends before its breaking space or line break: Qt's bridge measures a range
// with the character after it, which would otherwise be the next line's
// first and bring a line out of sight into view.
class LinedText : public QAccessibleTextInterface {
 public:
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    return read(line(clamp(offset)), start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
    const int first = line(clamp(offset)).first;
    if (first == 0) return *start = *end = 0, QString();
    return read(line(first - 1), start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
    const int next = line(clamp(offset)).second;
    if (next >= characterCount()) return *start = *end = characterCount(), QString();
    return read(line(next), start, end);
  }

  QString attributes(int, int *start, int *end) const override {
    *start = 0;
    *end = characterCount();
    return kRussian;
  }

 protected:
  // The drawn line that holds an offset, up to the next line's first
  // character, so that the lines cover the whole text.
  virtual std::pair<int, int> line(int offset) const = 0;
  int clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }

 private:
  QString read(std::pair<int, int> whole, int *start, int *end) const {
    *start = whole.first;
    *end = whole.second;
    if (*end > *start && text(*end - 1, *end).at(0).isSpace()) --*end;
    return text(*start, *end);
  }
};

// Something a screen reader finds in a screen that is not a widget of its
// own: a leaf, child of the screen's window.
class LeafAccessible : public QAccessibleInterface {
 public:
  explicit LeafAccessible(ScreenWidget *screen) : screen_(screen) {}

  bool isValid() const override { return !screen_.isNull(); }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return screen_ ? screen_->windowHandle() : nullptr; }
  QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(screen_.data()); }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  void setText(QAccessible::Text, const QString &) override {}

 protected:
  QPointer<ScreenWidget> screen_;
};

// One drawn control, or (control -1) the screen's own picture. A label that
// is read is also a text, read line by line as it is drawn. Once the screen
// has gone, it is an empty, invisible leaf.
class ControlAccessible final : public LeafAccessible,
                                public QAccessibleActionInterface,
                                public QAccessibleImageInterface,
                                public LinedText {
 public:
  ControlAccessible(ScreenWidget *screen, int control) : LeafAccessible(screen), control_(control) {}

  QString text(QAccessible::Text t) const override {
    if (!screen_) return {};
    const ScreenDef &def = screen_->definition();
    if (control_ < 0)
      return t == QAccessible::Name          ? qstr(def.pictureName)
             : t == QAccessible::Description ? qstr(def.pictureDescription)
                                             : QString();
    switch (t) {
      case QAccessible::Name:
        return row().accessibleName.empty() ? readable(caption()) : qstr(row().accessibleName);
      case QAccessible::Description:
        return qstr(showing(*screen_, row().describedOnce.shown) ? row().describedOnce.description
                                                                 : row().accessibleDescription);
      default:
        return {};
    }
  }

  QRect rect() const override {
    if (!screen_) return {};
    return onDisplay(QRect(screen_->mapToGlobal(area().topLeft()), area().size()), screen_);
  }

  QAccessible::Role role() const override {
    if (!screen_) return QAccessible::NoRole;
    switch (control_ < 0 ? Role::Picture : row().role) {
      case Role::Button:  // one that chooses among views is one of a set
        return row().selects.empty() ? QAccessible::Button : QAccessible::RadioButton;
      case Role::Text:
        return QAccessible::StaticText;
      default:
        return QAccessible::Graphic;
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (!screen_) return s.invisible = true, s;
    if (!screen_->isVisible() || (control_ >= 0 && !screen_->state().visible[std::size_t(control_)]))
      s.invisible = true;
    if (role() == QAccessible::StaticText) s.readOnly = true;
    if (isLabel()) s.multiLine = true;
    if (control_ >= 0 && !row().selects.empty()) {
      s.checkable = true;
      s.checked = showing(*screen_, row().selects);  // its view is shown
    }
    if (control_ >= 0 && keyboardActive()) {  // the arrows reach every control that reads
      s.focusable = true;
      s.focused = screen_->hasFocus() && screen_->focusedControl() == control_;
    }
    return s;
  }

  void *interface_cast(QAccessible::InterfaceType type) override {
    if (!screen_) return nullptr;
    if (type == QAccessible::ActionInterface && !actionNames().isEmpty())
      return static_cast<QAccessibleActionInterface *>(this);
    if (type == QAccessible::ImageInterface && role() != QAccessible::StaticText)
      return static_cast<QAccessibleImageInterface *>(this);
    if (type == QAccessible::TextInterface && isText()) return static_cast<QAccessibleTextInterface *>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (!screen_ || control_ < 0) return names;
    const ScreenDef &def = screen_->definition();
    if (!clickedBy(def, row()).empty()) names << pressAction();
    if (!row().doubleClickText.empty() && def.handlerFor(row().name, Event::DblClick)) names << kDoubleClick;
    return names;
  }

  QString localizedActionName(const QString &action) const override {
    if (action == pressAction()) return QStringLiteral("нажать");
    if (action == kDoubleClick) return QStringLiteral("двойной щелчок");
    return {};
  }

  QString localizedActionDescription(const QString &action) const override {
    if (action == pressAction()) return QStringLiteral("то же, что щелчок мышью");
    if (action == kDoubleClick && screen_ && control_ >= 0) return qstr(row().doubleClickText);
    return {};
  }

  QStringList keyBindingsForAction(const QString &) const override { return {}; }

  void doAction(const QString &action) override {
    if (!screen_ || control_ < 0 || !actionNames().contains(action)) return;
    press(screen_.data(), control_, action == kDoubleClick ? Event::DblClick : Event::Click);
  }

  QString imageDescription() const override { return text(QAccessible::Description); }
  QSize imageSize() const override { return rect().size(); }
  QPoint imagePosition() const override { return rect().topLeft(); }

  // A label's text: the caption, as laid out on the screen.
  QString text(int start, int end) const override {
    const QString &all = laidOut().text();
    return all.mid(start, end < 0 ? -1 : end - start);
  }
  using LeafAccessible::text;
  int characterCount() const override { return int(laidOut().text().size()); }

  QRect characterRect(int offset) const override {
    if (!screen_) return {};
    const QRect drawn = glyphBox(offset).translated(area().topLeft());
    if (drawn.isEmpty()) return {};
    const QPoint origin = screen_->mapToGlobal(QPoint(0, 0));
    return onDisplay(
        placeInSight(drawn.translated(origin), area().translated(origin), screen_->rect().translated(origin)), screen_);
  }

  int offsetAtPoint(const QPoint &point) const override {
    if (!screen_) return -1;
    const QPoint local = screen_->mapFromGlobal(fromDisplay(point, screen_));
    if (!area().contains(local)) return -1;
    if (isDrawn()) return int(qint64(local.x() - area().left()) * characterCount() / std::max(1, area().width()));
    return laidOut().offsetAt(local - area().topLeft());
  }

  // Nothing is selected in a label, and its caret stays at the start.
  void selection(int, int *start, int *end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}

 private:
  const Control &row() const { return screen_->definition().controls[std::size_t(control_)]; }
  const QString &caption() const { return screen_->state().caption[std::size_t(control_)]; }
  bool isLabel() const { return screen_ && control_ >= 0 && row().kind == Kind::Label && row().role == Role::Text; }
  // A line of words drawn in a picture: one line, its letters across its box.
  bool isDrawn() const { return screen_ && control_ >= 0 && row().kind == Kind::DrawnText; }
  bool isText() const { return isLabel() || isDrawn(); }

  // Where a character is, from the control's top left. The picture's letters
  // are not laid out here, so a drawn line shares its box out evenly.
  QRect glyphBox(int offset) const {
    if (!isDrawn()) return laidOut().characterRect(offset).toAlignedRect();
    const int count = characterCount(), width = area().width();
    if (offset < 0 || offset >= count) return {};
    const int left = int(qint64(width) * offset / count), right = int(qint64(width) * (offset + 1) / count);
    return {left, 0, std::max(1, right - left), area().height()};
  }

  // What the control covers of the screen, in the screen's pixels.
  QRect area() const { return control_ < 0 ? screen_->rect() : pixelRect(row().rect) & screen_->rect(); }

  // The caption laid out as the screen draws it, again once it changes.
  const LabelText &laidOut() const {
    static const Control none{.name = {}, .kind = Kind::Label};
    const QString now = isText() ? caption() : QString();
    if (!layout_ || layoutOf_ != now) {
      layout_ = std::make_unique<LabelText>(isLabel() ? row() : none, now);
      layoutOf_ = now;
    }
    return *layout_;
  }

  std::pair<int, int> line(int offset) const override {
    return isDrawn() ? std::pair{0, characterCount()} : laidOut().lineAt(offset);
  }

  int control_;
  mutable std::unique_ptr<LabelText> layout_;
  mutable QString layoutOf_;
};

// What the screen reader speaks at once, wherever the user stands: a
// notification that shows itself, outside the screen's children, so that
// reading the screen finds each text once, where it is.
class Announcement final : public LeafAccessible {
 public:
  explicit Announcement(ScreenWidget *screen) : LeafAccessible(screen) {}

  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

  void say(const QString &text) {
    text_ = text;
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
  }

 private:
  QString text_;
};

// A screen: a window named for what it shows, whose children are its shown
// controls in reading order.
class ScreenAccessible final : public QAccessibleWidget {
 public:
  explicit ScreenAccessible(ScreenWidget *screen)
      : QAccessibleWidget(screen, QAccessible::Window), seen_(screen->state()), heard_(seen_.caption.size()) {
    const ScreenDef &def = screen->definition();
    if (!def.pictureName.empty()) children_.push_back({-1});
    for (std::size_t i = 0; i < def.controls.size(); ++i) {
      const Control &c = def.controls[i];
      if (c.role == Role::Unset || c.role == Role::Hidden) continue;
      if (c.role == Role::TextBox) {
        QPlainTextEdit *box = screen->textBox(int(i));
        box->setAccessibleName(qstr(c.accessibleName));
        box->setAccessibleDescription(qstr(c.accessibleDescription));
      }
      children_.push_back({int(i)});
    }
    std::stable_sort(children_.begin(), children_.end(), [&def](const Child &a, const Child &b) {
      const auto order = [&def](const Child &c) {
        return c.control < 0 ? -1 : def.controls[std::size_t(c.control)].readingOrder;
      };
      return order(a) < order(b);
    });
    coveringFirst();
  }

  ~ScreenAccessible() override {
    for (Child &c : children_)
      if (c.id) QAccessible::deleteAccessibleInterface(c.id);
    if (announcementId_) QAccessible::deleteAccessibleInterface(announcementId_);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return qstr(screen()->definition().accessibleName);
    if (t == QAccessible::Description) return qstr(screen()->definition().accessibleDescription);
    return QAccessibleWidget::text(t);
  }

  QRect rect() const override { return onDisplay(QAccessibleWidget::rect(), widget()); }

  int childCount() const override { return int(shown().size()); }

  QAccessibleInterface *child(int index) const override {
    const std::vector<std::size_t> list = shown();
    return index >= 0 && std::size_t(index) < list.size() ? at(list[std::size_t(index)]) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface *child) const override {
    const std::vector<std::size_t> list = shown();
    for (std::size_t i = 0; i < list.size(); ++i)
      if (at(list[i]) == child) return int(i);
    return -1;
  }

  QAccessibleInterface *childAt(int x, int y) const override {
    // Text boxes are windows above the drawn controls; among those, the first
    // in the stacking order lies on top; the screen's picture lies beneath.
    const auto depth = [this](const Child &c) {
      if (c.control < 0) return INT_MAX;
      return role(c) == Role::TextBox ? -1 : c.control;
    };
    const Child *top = nullptr;
    for (std::size_t k : shown())
      if (at(k)->rect().contains(x, y) && (!top || depth(children_[k]) < depth(*top))) top = &children_[k];
    return top ? top->iface : nullptr;
  }

  // Compares with what the screen reader last heard and tells it the news.
  void controlChanged(int control) {
    const ScreenState &now = screen()->state();
    const std::size_t i = std::size_t(control);
    const bool appeared = now.visible[i] && !seen_.visible[i];
    const bool vanished = !now.visible[i] && seen_.visible[i];
    const bool renamed = now.caption[i] != seen_.caption[i];
    seen_.visible[i] = now.visible[i];
    seen_.caption[i] = now.caption[i];
    for (std::size_t k = 0; k < children_.size(); ++k) {
      if (children_[k].control != control) continue;
      // What comes back after it went is a new object, so that no screen
      // reader keeps the states it cached while it was hidden; the old one
      // stays readable until then, for those still reading its news.
      if (appeared && std::exchange(children_[k].gone, false) && children_[k].id) {
        QAccessible::deleteAccessibleInterface(std::exchange(children_[k].id, 0));
        children_[k].iface = nullptr;
      }
      QAccessibleInterface *c = at(k);
      const auto send = [c](QAccessible::Event type) {
        QAccessibleEvent event(c, type);
        QAccessible::updateAccessibility(&event);
      };
      if (appeared) {
        send(QAccessible::ObjectCreated);
        send(QAccessible::ObjectShow);
      }
      if (vanished) {
        send(QAccessible::ObjectHide);
        send(QAccessible::ObjectDestroyed);
        children_[k].gone = true;
        continue;
      }
      const Control &row = screen()->definition().controls[i];
      if (renamed && now.visible[i] && row.accessibleName.empty()) send(QAccessible::NameChanged);
      if (!screen()->isVisible()) continue;
      if (row.accessibleLive && now.visible[i] && (appeared || renamed)) {
        news_.replies << readable(now.caption[i]);
        heard_[i] = now.caption[i];
      }
      if (appeared && !clickedBy(screen()->definition(), row).empty()) news_.appeared << c->text(QAccessible::Name);
    }
    if (appeared || vanished) viewChanged(control, appeared);
    if (!news_.replies.isEmpty() || !news_.appeared.isEmpty()) announceSoon();
  }

  // A view came or went: the buttons that choose it change their selected
  // state, and the one now selected is said.
  void viewChanged(int view, bool shown) {
    const ScreenDef &def = screen()->definition();
    for (std::size_t k = 0; k < children_.size(); ++k) {
      const int c = children_[k].control;
      if (c < 0 || def.controls[std::size_t(c)].selects != def.controls[std::size_t(view)].name) continue;
      QAccessible::State changed;
      changed.checked = true;
      QAccessibleStateChangeEvent event(at(k), changed);
      QAccessible::updateAccessibility(&event);
      if (shown && screen()->isVisible())
        news_.replies << QStringLiteral("Выбрано: %1.").arg(at(k)->text(QAccessible::Name));
    }
  }

  // The screen has just been shown and the focus is on it: its live replies
  // are spoken after what the focus says, unless they were heard already
  // and have not changed since.
  void screenShown() {
    const ScreenState &now = screen()->state();
    for (const Child &c : children_) {
      const std::size_t i = std::size_t(c.control);
      if (c.control >= 0 && screen()->definition().controls[i].accessibleLive && now.visible[i] &&
          now.caption[i] != heard_[i])
        news_.replies << readable(heard_[i] = now.caption[i]);
    }
    if (!news_.replies.isEmpty()) announceSoon();
  }

  QAccessibleInterface *childFor(int control) const {
    for (std::size_t k = 0; k < children_.size(); ++k)
      if (children_[k].control == control) return at(k);
    return nullptr;
  }

 private:
  struct Child {
    int control;  // -1: the screen's picture
    mutable QAccessibleInterface *iface = nullptr;
    mutable QAccessible::Id id = 0;
    bool gone = false;  // hidden since the screen reader last met it
  };

  ScreenWidget *screen() const { return static_cast<ScreenWidget *>(widget()); }

  Role role(const Child &c) const {
    return c.control < 0 ? Role::Picture : screen()->definition().controls[std::size_t(c.control)].role;
  }

  // A screen reader's mouse review takes the first child under the pointer:
  // a control lying over another, on its middle, comes before it. The rest
  // keeps the reading order; the screen's picture lies under everything.
  void coveringFirst() {
    const ScreenDef &def = screen()->definition();
    const auto depth = [this](const Child &c) {
      if (c.control < 0) return INT_MAX;
      return role(c) == Role::TextBox ? -1 : c.control;
    };
    const auto area = [&def, this](const Child &c) {
      return c.control < 0 ? screen()->rect() : pixelRect(def.controls[std::size_t(c.control)].rect) & screen()->rect();
    };
    std::vector<Child> ordered;
    for (const Child &c : children_) {
      auto under = std::find_if(ordered.begin(), ordered.end(), [&](const Child &placed) {
        return depth(c) < depth(placed) && area(placed).contains(area(c).center());
      });
      ordered.insert(under, c);
    }
    children_ = std::move(ordered);
  }

  // Everything one handler changed is said at once, after it: a second
  // notification would cut the first short.
  void announceSoon() {
    if (std::exchange(announcing_, true)) return;
    QMetaObject::invokeMethod(
        screen(),
        [this] {
          announcing_ = false;
          QStringList parts = news_.replies;
          if (news_.appeared.size() == 1)
            parts << QStringLiteral("Новая кнопка: %1.").arg(news_.appeared.front());
          else if (news_.appeared.size() > 1)
            parts << QStringLiteral("Новые кнопки: %1.").arg(news_.appeared.join(QStringLiteral(", ")));
          news_ = {};
          if (parts.isEmpty() || !screen()->isVisible()) return;
          if (!announcement_) {
            announcement_ = new Announcement(screen());
            announcementId_ = QAccessible::registerAccessibleInterface(announcement_);
          }
          announcement_->say(parts.join(QLatin1Char(' ')));
        },
        Qt::QueuedConnection);
  }

  std::vector<std::size_t> shown() const {
    std::vector<std::size_t> list;
    const ScreenState &state = screen()->state();
    for (std::size_t k = 0; k < children_.size(); ++k)
      if (children_[k].control < 0 || state.visible[std::size_t(children_[k].control)]) list.push_back(k);
    return list;
  }

  QAccessibleInterface *at(std::size_t k) const {
    const Child &c = children_[k];
    if (c.iface) return c.iface;
    if (role(c) == Role::TextBox) {
      c.iface = QAccessible::queryAccessibleInterface(screen()->textBox(c.control));
    } else {
      c.iface = new ControlAccessible(screen(), c.control);
      c.id = QAccessible::registerAccessibleInterface(c.iface);
    }
    return c.iface;
  }

  ScreenState seen_;             // what the screen reader was last told
  std::vector<QString> heard_;   // by control: the live reply it last spoke
  std::vector<Child> children_;  // reading order, controls lying over others first
  struct News {
    QStringList replies, appeared;
  } news_;
  bool announcing_ = false;
  Announcement *announcement_ = nullptr;
  QAccessible::Id announcementId_ = 0;
};

ScreenAccessible *accessibleOf(ScreenWidget &screen) {
  if (!installed || !QAccessible::isActive()) return nullptr;
  return dynamic_cast<ScreenAccessible *>(QAccessible::queryAccessibleInterface(&screen));
}

// A read-only text box as the screen reader needs it: Qt's own interface for
// QPlainTextEdit places every paragraph's first line at the top of the box
// and counts the scroll bar in lines, so a screen reader finds the visible
// text at the wrong place. Here lines are the lines on the display, and a
// character's place is where the box draws it.
class TextBoxAccessible final : public QAccessibleWidget, public LinedText {
 public:
  explicit TextBoxAccessible(QPlainTextEdit *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  QRect rect() const override { return onDisplay(QAccessibleWidget::rect(), widget()); }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
  }

  void *interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  void selection(int index, int *start, int *end) const override {
    const QTextCursor c = box()->textCursor();
    *start = index == 0 && c.hasSelection() ? c.selectionStart() : 0;
    *end = index == 0 && c.hasSelection() ? c.selectionEnd() : 0;
  }
  int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override {
    QTextCursor c = box()->textCursor();
    c.clearSelection();
    box()->setTextCursor(c);
  }
  void setSelection(int, int start, int end) override {
    QTextCursor c(box()->document());
    c.setPosition(clamp(start));
    c.setPosition(clamp(end), QTextCursor::KeepAnchor);
    box()->setTextCursor(c);
  }
  int cursorPosition() const override { return box()->textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor c = box()->textCursor();
    c.setPosition(clamp(position));
    box()->setTextCursor(c);
  }

  QString text(int start, int end) const override {
    return box()->document()->toPlainText().mid(start, end < 0 ? -1 : end - start);
  }
  using QAccessibleWidget::text;
  int characterCount() const override { return box()->document()->characterCount() - 1; }

  // Where the box draws a character; out of sight if scrolled off.
  QRect characterRect(int offset) const override {
    QTextCursor c(box()->document());
    c.setPosition(clamp(offset));
    QRect r = box()->cursorRect(c);  // in the viewport, scroll included
    const QString ch = text(offset, offset + 1);
    r.setWidth(std::max(1, ch.isEmpty() || ch == QLatin1String("\n") ? 1 : box()->fontMetrics().horizontalAdvance(ch)));
    const QWidget *view = box()->viewport();
    const QWidget *window = box()->window();
    const QRect placed = placeInSight(QRect(view->mapToGlobal(r.topLeft()), r.size()),
                                      QRect(view->mapToGlobal(QPoint(0, 0)), view->size()),
                                      QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    return onDisplay(placed, box());
  }

  int offsetAtPoint(const QPoint &point) const override {
    const QPoint local = box()->viewport()->mapFromGlobal(fromDisplay(point, box()));
    if (!box()->viewport()->rect().contains(local)) return -1;
    return box()->cursorForPosition(local).position();
  }

  void scrollToSubstring(int start, int) override {
    QTextCursor c = box()->textCursor();
    c.setPosition(clamp(start));
    box()->setTextCursor(c);
    box()->ensureCursorVisible();
  }

 private:
  QPlainTextEdit *box() const { return static_cast<QPlainTextEdit *>(widget()); }

  // The displayed line that holds an offset; a paragraph's last line takes
  // its line break.
  std::pair<int, int> line(int offset) const override {
    const QTextBlock block = box()->document()->findBlock(offset);
    const QTextLayout *layout = block.layout();
    const QTextLine line = layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
    if (!line.isValid())
      return {block.position(), block.position() + block.length() - (block.next().isValid() ? 0 : 1)};
    const int start = block.position() + line.textStart();
    if (line.lineNumber() == layout->lineCount() - 1 && block.next().isValid()) return {start, block.next().position()};
    return {start, start + line.textLength()};
  }
};

QAccessibleInterface *screenFactory(const QString &, QObject *object) {
  if (!installed) return nullptr;
  if (auto *screen = qobject_cast<ScreenWidget *>(object)) return new ScreenAccessible(screen);
  auto *box = qobject_cast<QPlainTextEdit *>(object);
  if (box && qobject_cast<ScreenWidget *>(box->parentWidget())) return new TextBoxAccessible(box);
  return nullptr;
}

bool bridgeActive = false;   // as the platform (or a test) last announced it
bool readerRunning = false;  // as the accessibility bus (or a test) last told it

// The screens in sight take the keyboard or give it back as the keyboard
// turns on or off. A screen reader that has just come first learns which
// screen is active: the window manager's news of it may have gone out before
// the bridge knew anyone listened, and the screen reader would then not name
// the screen.
void keyboardChanged() {
  const bool on = keyboardActive();
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *screen = qobject_cast<ScreenWidget *>(w); screen && screen->isVisible())
      QMetaObject::invokeMethod(
          screen,
          [screen, on] {
            if (!on) return screen->giveBackKeyboard();
            if (screen->isActiveWindow() && screen->isVisible()) {
              QAccessible::State active;
              active.active = true;
              QAccessibleStateChangeEvent event(screen, active);
              QAccessible::updateAccessibility(&event);
            }
            screen->takeKeyboard();
          },
          Qt::QueuedConnection);
}

// The bridge turns on a moment after the start, or once the desktop's flags
// say so: with a screen reader already running, the keyboard turns on then.
class KeyboardOnActivation final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    const bool before = keyboardActive();
    bridgeActive = active;
    if (keyboardActive() != before) keyboardChanged();
  }
};

}  // namespace

void installAccessibility() {
  // The program speaks Russian: a screen reader that asks the application's
  // language (Qt's bridge answers with the default locale) hears so.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  if (!installed) {
    QAccessible::installFactory(screenFactory);
    static KeyboardOnActivation observer;
    QAccessible::installActivationObserver(&observer);
  }
  installed = true;
}

void accessibleControlChanged(ScreenWidget &screen, int control) {
  if (ScreenAccessible *iface = accessibleOf(screen)) iface->controlChanged(control);
}

void screenReaderRunning(bool running) {
  const bool before = keyboardActive();
  readerRunning = running;
  if (keyboardActive() != before) keyboardChanged();
}

bool keyboardActive() {
  return installed && readerRunning && (bridgeActive || QAccessible::isActive());
}

namespace {

// The shown controls that pass, in reading order.
template <typename Keep>
std::vector<int> inReadingOrder(const ScreenWidget &screen, Keep keep) {
  std::vector<int> order;
  if (!keyboardActive()) return order;
  const ScreenDef &def = screen.definition();
  for (std::size_t i = 0; i < def.controls.size(); ++i)
    if (screen.state().visible[i] && keep(def, def.controls[i])) order.push_back(int(i));
  std::stable_sort(order.begin(), order.end(), [&def](int a, int b) {
    return def.controls[std::size_t(a)].readingOrder < def.controls[std::size_t(b)].readingOrder;
  });
  return order;
}

}  // namespace

std::vector<int> focusOrder(const ScreenWidget &screen) {
  return inReadingOrder(screen, [](const ScreenDef &def, const Control &row) {
    return row.role == Role::TextBox || row.tabStop || (row.role == Role::Button && !clickedBy(def, row).empty());
  });
}

std::vector<int> readingOrder(const ScreenWidget &screen) {
  return inReadingOrder(screen, [](const ScreenDef &, const Control &row) {
    return row.role != Role::Unset && row.role != Role::Hidden;
  });
}

bool isTextBox(const ScreenWidget &screen, int control) {
  return control >= 0 && screen.definition().controls[std::size_t(control)].kind == Kind::TextBox;
}

void pressFocused(ScreenWidget &screen, int control) {
  const ScreenDef &def = screen.definition();
  if (control >= 0 && def.controls[std::size_t(control)].role == Role::Button &&
      !clickedBy(def, def.controls[std::size_t(control)]).empty())
    press(&screen, control, Event::Click);
}

void accessibleFocusMoved(ScreenWidget &screen, int control, bool screenShown) {
  ScreenAccessible *iface = accessibleOf(screen);
  if (!iface) return;
  if (QAccessibleInterface *child = iface->childFor(control)) {
    QAccessibleEvent event(child, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  }
  if (screenShown) iface->screenShown();
}

}  // namespace kirmavo::ui
