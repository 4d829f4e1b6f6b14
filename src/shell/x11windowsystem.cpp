// The window system on X11: Qt's windows, the hints Qt does not write, and
// where the window manager really puts a window, asked of the X server.
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "shell/placement.h"
#include "shell/windowhints.h"
#include "shell/windowsystem.h"

namespace kirmavo {

namespace {

using platform::PositionQuery;

// A window manager answers a Show at once; a move much later is the user's or
// a tiling layout's.
constexpr std::chrono::milliseconds kFirstAnswerWithin{1000};

class X11WindowSystem final : public QObject, public WindowSystem {
 public:
  QRect displayArea() const override {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
  }
  QRect freeArea() const override {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
  }

  void followDisplay(QObject &context, std::function<void()> changed) override {
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app) return;
    // Lives as long as context; a change of resolution comes as several
    // signals, answered once the burst is over.
    auto *follower = new QObject(&context);
    auto pending = std::make_shared<bool>(false);
    auto later = [follower, pending, changed = std::move(changed)] {
      if (std::exchange(*pending, true)) return;
      QTimer::singleShot(0, follower, [pending, changed] {
        *pending = false;
        changed();
      });
    };
    auto watch = std::make_shared<QMetaObject::Connection[]>(2);
    auto watchPrimary = [follower, watch, later](QScreen *screen) {
      QObject::disconnect(watch[0]);
      QObject::disconnect(watch[1]);
      if (!screen) return;
      watch[0] = QObject::connect(screen, &QScreen::geometryChanged, follower, later);
      watch[1] = QObject::connect(screen, &QScreen::availableGeometryChanged, follower, later);
    };
    watchPrimary(QGuiApplication::primaryScreen());
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, follower, [watchPrimary, later](QScreen *screen) {
      watchPrimary(screen);
      later();
    });
  }

  void place(QWidget &window, QPoint at) override {
    watch(window);
    memory_.place(&window, at);
    left_.erase(&window);
    // The screen's own rectangle, not its frame's: a window manager that
    // decorates it or reparents it puts the screen itself here.
    if (window.pos() != at) window.setGeometry(QRect(at, window.size()));
  }

  bool placesOnlyNewWindows() const override { return platform::windowManagerName() == "Weston WM"; }

  void stayInFront(QWidget &window) override { window.setWindowFlag(Qt::WindowStaysOnTopHint, true); }

  void forbidMoveAndResize(QWidget &window) override {
    if (!motifHints_) motifHints_ = platform::motifHintsAtom();
    platform::forbidMoveAndResize(window, *motifHints_);
  }

  void showInactive(QWidget &window) override {
    if (window.isVisible()) return;
    beforeShow(window);
    const bool wasSet = window.testAttribute(Qt::WA_ShowWithoutActivating);
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    window.show();
    window.setAttribute(Qt::WA_ShowWithoutActivating, wasSet);
    awaitAnswer(window);
  }

  void showActive(QWidget &window) override {
    // Qt counts a minimised window as shown: show() alone leaves it iconic.
    if (window.windowState() & Qt::WindowMinimized) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    const bool hidden = !window.isVisible();
    beforeShow(window);
    window.show();
    window.raise();
    window.activateWindow();
    if (hidden) awaitAnswer(window);
  }

  void bringBack(QWidget &window) override {
    showActive(window);
    platform::activateForUser(window);
  }

 protected:
  // The questions to the X server go out here and their answers are read
  // later, normally long after they came: a click that hides one screen and
  // shows another reads those of the two windows' last Show and Hide, and
  // waits only for an answer that has not come yet.
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto &window = *static_cast<QWidget *>(watched);
    if (event->type() == QEvent::Hide) {
      answer(window);
      left_[&window] = PositionQuery(window);
    } else if (event->type() == QEvent::Move || event->type() == QEvent::Paint) {
      auto asking = asking_.find(&window);
      if (asking == asking_.end() || asking->second.asked) return false;
      // The first move after a Show is the window manager's answer to it;
      // without one, where the window is when first painted, once the window
      // manager has put it on the display.
      if (asking->second.since.elapsed() < kFirstAnswerWithin.count()) {
        asking->second.query = PositionQuery(window);
        asking->second.asked = true;
        QTimer::singleShot(0, this, [this, target = QPointer<QWidget>(&window)] {
          if (target) answer(*target);
        });
      } else {
        asking_.erase(asking);
      }
    }
    return false;
  }

 private:
  struct Asking {
    QElapsedTimer since;  // the Show
    PositionQuery query;  // where it is after the first move or paint
    bool asked = false;
  };

  void watch(QWidget &window) {
    if (!watched_.emplace(&window).second) return;
    window.installEventFilter(this);
    // Its state goes with it.
    QObject::connect(&window, &QObject::destroyed, this, [this](QObject *gone) {
      memory_.forget(gone);
      left_.erase(gone);
      asking_.erase(gone);
      watched_.erase(gone);
    });
  }

  // Before a hidden window is shown: asked for where it belongs, less what
  // the window manager is known to add.
  void beforeShow(QWidget &window) {
    if (window.isVisible()) return;
    watch(window);
    if (!memory_.home(&window)) memory_.place(&window, window.pos());
    std::optional<QPoint> left;
    if (auto found = left_.find(&window); found != left_.end()) {
      left = found->second.answer();
      left_.erase(found);
    }
    const QPoint ask = memory_.beforeShow(&window, left);
    if (window.pos() != ask) window.setGeometry(QRect(ask, window.size()));
    asking_.erase(&window);
  }
  // Once Qt has sent its own move for the Show: the next one is the window
  // manager's.
  void awaitAnswer(QWidget &window) {
    Asking &asking = asking_[&window];
    asking = Asking{};
    asking.since.start();
  }

  // Reads the window manager's answer to the last Show, if it came, and puts
  // the window where it belongs if a shift taken off did not hold.
  void answer(QWidget &window) {
    auto asking = asking_.find(&window);
    if (asking == asking_.end() || !asking->second.asked) return;
    const std::optional<QPoint> at = asking->second.query.answer();
    asking_.erase(asking);
    if (!at) return;
    if (const std::optional<QPoint> back = memory_.seen(&window, *at)) window.setGeometry(QRect(*back, window.size()));
  }

  PlacementMemory memory_;
  std::unordered_map<const QObject *, Asking> asking_;       // shown, the window manager's answer awaited
  std::unordered_map<const QObject *, PositionQuery> left_;  // where each hidden window really was
  std::unordered_set<const QObject *> watched_;
  std::optional<std::uint32_t> motifHints_;
};

}  // namespace

std::unique_ptr<WindowSystem> nativeWindowSystem() {
  return std::make_unique<X11WindowSystem>();
}

}  // namespace kirmavo
