#include "ui/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <algorithm>
#include <climits>

#include "ui/screenwidget.h"

namespace kirmavo::ui {

namespace {

AccessibleTable table = nullptr;

const QString kDoubleClick = QStringLiteral("doubleClick");

// The control that a press clicks: the entry's twin where the entry only
// shows it, or the control itself; empty if a click does nothing.
std::string_view clickedBy(const ScreenDef &def, const AccessibleControl &entry) {
  const std::string_view clicked = entry.pressThrough.empty() ? entry.control : entry.pressThrough;
  return def.handlerFor(clicked, Event::Click) ? clicked : std::string_view{};
}

const AccessibleControl *entryOf(const ScreenWidget &screen, int control) {
  if (!table || control < 0) return nullptr;
  const ScreenDef &def = screen.definition();
  for (const AccessibleControl &entry : table(def.id).controls)
    if (def.indexOf(entry.control) == control) return &entry;
  return nullptr;
}

// A press runs from the event loop, as a mouse event would, through the same
// delivery and under the same failure rule.
void press(ScreenWidget *screen, int control, const AccessibleControl &entry, Event event) {
  const int twin = entry.pressThrough.empty() ? -1 : screen->definition().indexOf(entry.pressThrough);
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

QString readable(const QString &caption) {
  QString text = caption;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text.trimmed();
}

// One drawn control, or (control -1) the screen's own picture.
class ControlAccessible final : public QAccessibleInterface,
                                public QAccessibleActionInterface,
                                public QAccessibleImageInterface {
 public:
  ControlAccessible(ScreenWidget *screen, int control, const AccessibleControl *entry, const AccessibleScreen &table)
      : screen_(screen), control_(control), entry_(entry), table_(table) {}

  bool isValid() const override { return !screen_.isNull(); }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return screen_ ? screen_->windowHandle() : nullptr; }
  QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(screen_.data()); }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  void setText(QAccessible::Text, const QString &) override {}

  QString text(QAccessible::Text t) const override {
    if (!screen_) return {};
    if (control_ < 0)
      return t == QAccessible::Name          ? table_.pictureName
             : t == QAccessible::Description ? table_.pictureDescription
                                             : QString();
    switch (t) {
      case QAccessible::Name:
        return entry_->name.isEmpty() ? readable(screen_->state().caption[std::size_t(control_)]) : entry_->name;
      case QAccessible::Description:
        return entry_->description;
      default:
        return {};
    }
  }

  QRect rect() const override {
    if (!screen_) return {};
    const QRect local = control_ < 0
                            ? screen_->rect()
                            : pixelRect(screen_->definition().controls[std::size_t(control_)].rect) & screen_->rect();
    return QRect(screen_->mapToGlobal(local.topLeft()), local.size());
  }

  QAccessible::Role role() const override {
    switch (control_ < 0 ? Role::Picture : entry_->role) {
      case Role::Button:
        return QAccessible::Button;
      case Role::Text:
        return QAccessible::StaticText;
      default:
        return QAccessible::Graphic;
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (!screen_ || !screen_->isVisible() || (control_ >= 0 && !screen_->state().visible[std::size_t(control_)]))
      s.invisible = true;
    if (role() == QAccessible::StaticText) s.readOnly = true;
    if (control_ >= 0 && keyboardActive() && !clickedBy(screen_->definition(), *entry_).empty()) {
      s.focusable = true;
      s.focused = screen_->hasFocus() && screen_->focusedControl() == control_;
    }
    return s;
  }

  void *interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface && !actionNames().isEmpty())
      return static_cast<QAccessibleActionInterface *>(this);
    if (type == QAccessible::ImageInterface && role() != QAccessible::StaticText)
      return static_cast<QAccessibleImageInterface *>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (!screen_ || control_ < 0) return names;
    const ScreenDef &def = screen_->definition();
    if (!clickedBy(def, *entry_).empty()) names << pressAction();
    if (!entry_->doubleClick.isEmpty() && def.handlerFor(entry_->control, Event::DblClick)) names << kDoubleClick;
    return names;
  }

  QString localizedActionName(const QString &action) const override {
    if (action == pressAction()) return QStringLiteral("нажать");
    if (action == kDoubleClick) return QStringLiteral("двойной щелчок");
    return {};
  }

  QString localizedActionDescription(const QString &action) const override {
    if (action == pressAction()) return QStringLiteral("то же, что щелчок мышью");
    if (action == kDoubleClick) return entry_->doubleClick;
    return {};
  }

  QStringList keyBindingsForAction(const QString &) const override { return {}; }

  void doAction(const QString &action) override {
    if (!screen_ || control_ < 0 || !actionNames().contains(action)) return;
    press(screen_.data(), control_, *entry_, action == kDoubleClick ? Event::DblClick : Event::Click);
  }

  QString imageDescription() const override { return text(QAccessible::Description); }
  QSize imageSize() const override { return rect().size(); }
  QPoint imagePosition() const override { return rect().topLeft(); }

 private:
  QPointer<ScreenWidget> screen_;
  int control_;
  const AccessibleControl *entry_;
  const AccessibleScreen &table_;
};

// What the screen reader speaks at once, wherever the user stands: a
// notification that shows itself, outside the screen's children, so that
// reading the screen finds each text once, where it is.
class Announcement final : public QAccessibleInterface {
 public:
  explicit Announcement(ScreenWidget *screen) : screen_(screen) {}

  bool isValid() const override { return !screen_.isNull(); }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return screen_ ? screen_->windowHandle() : nullptr; }
  QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(screen_.data()); }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  void setText(QAccessible::Text, const QString &) override {}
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
  QPointer<ScreenWidget> screen_;
  QString text_;
};

// A screen: a window named for what it shows, whose children are its shown
// controls in reading order.
class ScreenAccessible final : public QAccessibleWidget {
 public:
  ScreenAccessible(ScreenWidget *screen, const AccessibleScreen &table)
      : QAccessibleWidget(screen, QAccessible::Window), table_(table), seen_(screen->state()) {
    const ScreenDef &def = screen->definition();
    if (!table.pictureName.isEmpty()) add(-1, nullptr);
    for (const AccessibleControl &entry : table.controls) {
      const int control = def.indexOf(entry.control);
      if (control < 0 || entry.role == Role::Hidden) continue;
      if (entry.role == Role::TextBox) {
        QPlainTextEdit *box = screen->textBox(control);
        box->setAccessibleName(entry.name);
        box->setAccessibleDescription(entry.description);
      }
      add(control, &entry);
    }
    coveringFirst();
  }

  ~ScreenAccessible() override {
    for (Child &c : children_)
      if (c.id) QAccessible::deleteAccessibleInterface(c.id);
    if (announcementId_) QAccessible::deleteAccessibleInterface(announcementId_);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return table_.name;
    if (t == QAccessible::Description) return table_.description;
    return QAccessibleWidget::text(t);
  }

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
    const auto depth = [](const Child &c) {
      if (c.control < 0) return INT_MAX;
      return c.entry->role == Role::TextBox ? -1 : c.control;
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
        // Gone for good: if it comes back it is a new object, so that no
        // screen reader keeps the states it cached while it was hidden.
        if (children_[k].id) {
          QAccessible::deleteAccessibleInterface(std::exchange(children_[k].id, 0));
          children_[k].iface = nullptr;
        }
        continue;
      }
      if (renamed && now.visible[i] && children_[k].entry->name.isEmpty()) send(QAccessible::NameChanged);
      const AccessibleControl *entry = children_[k].entry;
      if (!entry || !screen()->isVisible()) continue;
      if (entry->live && now.visible[i] && (appeared || renamed)) news_.replies << readable(now.caption[i]);
      if (appeared && !clickedBy(screen()->definition(), *entry).empty()) news_.appeared << c->text(QAccessible::Name);
    }
    if (!news_.replies.isEmpty() || !news_.appeared.isEmpty()) announceSoon();
  }

  // The screen has just been shown and the focus is on it: its live replies
  // are spoken after what the focus says.
  void screenShown() {
    const ScreenState &now = screen()->state();
    for (const Child &c : children_)
      if (c.entry && c.entry->live && now.visible[std::size_t(c.control)])
        news_.replies << readable(now.caption[std::size_t(c.control)]);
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
    const AccessibleControl *entry;
    mutable QAccessibleInterface *iface = nullptr;
    mutable QAccessible::Id id = 0;
  };

  ScreenWidget *screen() const { return static_cast<ScreenWidget *>(widget()); }

  void add(int control, const AccessibleControl *entry) { children_.push_back({control, entry}); }

  // A screen reader's mouse review takes the first child under the pointer:
  // a control lying over another, on its middle, comes before it. The rest
  // keeps the reading order; the screen's picture lies under everything.
  void coveringFirst() {
    const ScreenDef &def = screen()->definition();
    const auto depth = [](const Child &c) {
      if (c.control < 0) return INT_MAX;
      return c.entry->role == Role::TextBox ? -1 : c.control;
    };
    const auto area = [&def, this](const Child &c) {
      return c.control < 0 ? screen()->rect() : pixelRect(def.controls[std::size_t(c.control)].rect);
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
    if (c.entry && c.entry->role == Role::TextBox) {
      c.iface = QAccessible::queryAccessibleInterface(screen()->textBox(c.control));
    } else {
      c.iface = new ControlAccessible(screen(), c.control, c.entry, table_);
      c.id = QAccessible::registerAccessibleInterface(c.iface);
    }
    return c.iface;
  }

  const AccessibleScreen &table_;
  ScreenState seen_;             // what the screen reader was last told
  std::vector<Child> children_;  // reading order, controls lying over others first
  struct News {
    QStringList replies, appeared;
  } news_;
  bool announcing_ = false;
  Announcement *announcement_ = nullptr;
  QAccessible::Id announcementId_ = 0;
};

ScreenAccessible *accessibleOf(ScreenWidget &screen) {
  if (!table || !QAccessible::isActive()) return nullptr;
  return dynamic_cast<ScreenAccessible *>(QAccessible::queryAccessibleInterface(&screen));
}

QAccessibleInterface *screenFactory(const QString &, QObject *object) {
  auto *screen = qobject_cast<ScreenWidget *>(object);
  if (!screen || !table) return nullptr;
  return new ScreenAccessible(screen, table(screen->definition().id));
}

// The bridge turns on a moment after the start, or whenever a screen reader
// starts: the screens in sight take the keyboard then.
bool bridgeActive = false;  // as the platform (or a test) last announced it

class KeyboardOnActivation final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    bridgeActive = active;
    if (!active) return;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *screen = qobject_cast<ScreenWidget *>(w); screen && screen->isVisible())
        QMetaObject::invokeMethod(screen, &ScreenWidget::takeKeyboard, Qt::QueuedConnection);
  }
};

}  // namespace

void installAccessibility(AccessibleTable accessibleTable) {
  if (!table) {
    QAccessible::installFactory(screenFactory);
    static KeyboardOnActivation observer;
    QAccessible::installActivationObserver(&observer);
  }
  table = accessibleTable;
}

void accessibleControlChanged(ScreenWidget &screen, int control) {
  if (ScreenAccessible *iface = accessibleOf(screen)) iface->controlChanged(control);
}

bool keyboardActive() {
  return table && (bridgeActive || QAccessible::isActive());
}

std::vector<int> focusOrder(const ScreenWidget &screen) {
  std::vector<int> order;
  if (!keyboardActive()) return order;
  const ScreenDef &def = screen.definition();
  for (const AccessibleControl &entry : table(def.id).controls) {
    const int control = def.indexOf(entry.control);
    if (control < 0 || !screen.state().visible[std::size_t(control)]) continue;
    if (entry.role == Role::TextBox || (entry.role == Role::Button && !clickedBy(def, entry).empty()))
      order.push_back(control);
  }
  return order;
}

bool isTextBox(const ScreenWidget &screen, int control) {
  return control >= 0 && screen.definition().controls[std::size_t(control)].kind == Kind::TextBox;
}

void pressFocused(ScreenWidget &screen, int control) {
  const AccessibleControl *entry = entryOf(screen, control);
  if (entry && !clickedBy(screen.definition(), *entry).empty()) press(&screen, control, *entry, Event::Click);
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
