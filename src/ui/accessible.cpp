#include "ui/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <algorithm>
#include <climits>

#include "ui/screenwidget.h"

namespace kirmavo::ui {

namespace {

bool installed = false;

const QString kDoubleClick = QStringLiteral("doubleClick");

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
  ControlAccessible(ScreenWidget *screen, int control) : screen_(screen), control_(control) {}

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
    const ScreenDef &def = screen_->definition();
    if (control_ < 0)
      return t == QAccessible::Name          ? qstr(def.pictureName)
             : t == QAccessible::Description ? qstr(def.pictureDescription)
                                             : QString();
    switch (t) {
      case QAccessible::Name:
        return row().accessibleName.empty() ? readable(screen_->state().caption[std::size_t(control_)])
                                            : qstr(row().accessibleName);
      case QAccessible::Description:
        return qstr(row().accessibleDescription);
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
    switch (control_ < 0 ? Role::Picture : row().role) {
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
    const std::string_view clicked = row().twin.empty() ? row().name : row().twin;
    if (def.handlerFor(clicked, Event::Click)) names << pressAction();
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
    if (action == kDoubleClick) return qstr(row().doubleClickText);
    return {};
  }

  QStringList keyBindingsForAction(const QString &) const override { return {}; }

  // The action runs from the event loop, as a mouse event would, through the
  // same delivery and under the same failure rule.
  void doAction(const QString &action) override {
    if (!screen_ || control_ < 0 || !actionNames().contains(action)) return;
    ScreenWidget *screen = screen_.data();
    const int control = control_;
    // An entry shows its twin while the pointer is on it; pressing the entry
    // points at it and clicks the twin, as the mouse does.
    const int twin = screen->definition().indexOf(screen->definition().controls[std::size_t(control)].twin);
    const Event event = action == kDoubleClick ? Event::DblClick : Event::Click;
    QMetaObject::invokeMethod(
        screen,
        [screen, control, twin, event] {
          // Only a shown control on a shown screen takes a click.
          const auto shown = [screen](int c) { return screen->isVisible() && screen->state().visible[std::size_t(c)]; };
          if (!shown(control)) return;
          if (twin < 0) return screen->sink().deliver(control, event);
          screen->sink().deliver(control, Event::MouseMove);
          if (shown(twin)) screen->sink().deliver(twin, event);
        },
        Qt::QueuedConnection);
  }

  QString imageDescription() const override { return text(QAccessible::Description); }
  QSize imageSize() const override { return rect().size(); }
  QPoint imagePosition() const override { return rect().topLeft(); }

 private:
  const Control &row() const { return screen_->definition().controls[std::size_t(control_)]; }

  QPointer<ScreenWidget> screen_;
  int control_;
};

// A screen: a window named for what it shows, whose children are its shown
// controls in reading order.
class ScreenAccessible final : public QAccessibleWidget {
 public:
  explicit ScreenAccessible(ScreenWidget *screen)
      : QAccessibleWidget(screen, QAccessible::Window), seen_(screen->state()) {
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
  }

  ~ScreenAccessible() override {
    for (Child &c : children_)
      if (c.id) QAccessible::deleteAccessibleInterface(c.id);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return qstr(screen()->definition().accessibleName);
    if (t == QAccessible::Description) return qstr(screen()->definition().accessibleDescription);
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
      }
      if (renamed && now.visible[i] && screen()->definition().controls[i].accessibleName.empty())
        send(QAccessible::NameChanged);
    }
  }

 private:
  struct Child {
    int control;  // -1: the screen's picture
    mutable QAccessibleInterface *iface = nullptr;
    mutable QAccessible::Id id = 0;
  };

  ScreenWidget *screen() const { return static_cast<ScreenWidget *>(widget()); }

  Role role(const Child &c) const {
    return c.control < 0 ? Role::Picture : screen()->definition().controls[std::size_t(c.control)].role;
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
  std::vector<Child> children_;  // reading order
};

QAccessibleInterface *screenFactory(const QString &, QObject *object) {
  auto *screen = qobject_cast<ScreenWidget *>(object);
  if (!screen || !installed) return nullptr;
  return new ScreenAccessible(screen);
}

}  // namespace

void installAccessibility() {
  if (!installed) QAccessible::installFactory(screenFactory);
  installed = true;
}

void accessibleControlChanged(ScreenWidget &screen, int control) {
  if (!installed || !QAccessible::isActive()) return;
  if (auto *iface = dynamic_cast<ScreenAccessible *>(QAccessible::queryAccessibleInterface(&screen)))
    iface->controlChanged(control);
}

}  // namespace kirmavo::ui
