#include "shell/platform.h"

#include <unistd.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "shell/windowhints.h"

namespace kirmavo::platform {

namespace {

bool waylandSession() {
  return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

// The display a window was last placed for.
constexpr char kPlacedFor[] = "kirmavo-placed-for";

// The primary display's area and free area, as one value to compare.
QVariant displayKey(const QScreen &screen) {
  return QVariantList{screen.geometry(), screen.availableGeometry()};
}

// Where the window manager puts a window asked to appear at a point, less
// that point: i3, for one, puts a floating window 2 px right of and 18 px
// below it. Measured as each screen appears and taken off what later ones
// ask; and a screen shown again is asked for where it really was, which i3
// misreports once the user has moved it. So it comes back where it was, or
// where the user put it, rather than creeping at every Show.
class PlacementOffset final : public QObject {
 public:
  static PlacementOffset &instance() {
    static PlacementOffset offset;
    return offset;
  }

  // Before a hidden window is shown.
  void beforeShow(QWidget &window) {
    if (window.isVisible()) return;
    window.installEventFilter(this);
    settleAll();
    QPoint at = window.pos();
    if (auto left = left_.find(&window); left != left_.end()) {
      at = left->second.answer().value_or(at);
      left_.erase(left);
    }
    if (at - offset_ != window.pos()) window.setGeometry(QRect(at - offset_, window.size()));
    Asked &asked = asked_[&window] = Asked{window.pos(), {}, {}};
    asked.since.start();
  }
  // The window is placed anew: where it was no longer counts.
  void forget(QWidget &window) { left_.erase(&window); }

 protected:
  // Both questions to the X server go out here and are answered at the next
  // Show: a click that hides one screen and shows another waits for neither.
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto &window = *static_cast<QWidget *>(watched);
    if (event->type() == QEvent::Hide) {
      settle(watched);
      asked_.erase(watched);
      left_[watched] = PositionQuery(window);
    } else if (event->type() == QEvent::Move && asked_.count(watched)) {
      settle(watched);
      auto found = asked_.find(watched);
      if (found == asked_.end()) return false;
      // The window manager's answer comes at once; a move much later is the
      // user's or a tiling layout's.
      if (found->second.since.elapsed() > 1000) {
        asked_.erase(found);
      } else {
        found->second.seen = PositionQuery(window);
        found->second.moved = true;
      }
    }
    return false;
  }

 private:
  struct Asked {
    QPoint at;
    QElapsedTimer since;
    PositionQuery seen;  // where it is after a move
    bool moved = false;
  };

  // Reads where the window was moved, if that was asked: a move from where it
  // was asked for, and a short one, is the window manager's offset; a move
  // far away is the user's or a tiling layout's. Only the X server's answer
  // counts: the window manager's own reports on the way can be far off.
  void settle(QObject *watched) {
    auto found = asked_.find(watched);
    if (found == asked_.end()) return;
    Asked &asked = found->second;
    if (!std::exchange(asked.moved, false)) return;
    const std::optional<QPoint> at = asked.seen.answer();
    if (!at || *at == asked.at) return;
    const QPoint moved = *at - asked.at;
    asked_.erase(found);
    if (std::abs(moved.x()) < 64 && std::abs(moved.y()) < 64) offset_ = moved;
  }
  void settleAll() {
    std::vector<QObject *> watched;
    for (const auto &[window, asked] : asked_) watched.push_back(window);
    for (QObject *window : watched) settle(window);
  }

  std::unordered_map<QObject *, Asked> asked_;
  std::unordered_map<QObject *, PositionQuery> left_;  // where each hidden window really was
  QPoint offset_;
};

}  // namespace

void centre(QWidget &window) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // The size the screen is made with: a window manager that enlarges the
  // window does not move the screen in it.
  const QSize size = window.minimumSize().isEmpty() ? window.size() : window.minimumSize();
  const QRect area = screen->geometry();
  const QPoint centred(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
  // A screen larger than the display keeps its top-left corner, and with it
  // the back arrow, on the display's free area.
  const QRect free = screen->availableGeometry();
  // The screen's own rectangle, not its frame's: a window manager that
  // decorates it or reparents it puts the screen itself here.
  window.setGeometry(QRect(QPoint(std::max(centred.x(), free.x()), std::max(centred.y(), free.y())), size));
  window.setProperty(kPlacedFor, displayKey(*screen));
  PlacementOffset::instance().forget(window);
}

void followDisplay(QObject &context, std::function<void()> changed) {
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

void setTopmost(QWidget &window, const QRect &geometry) {
  window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  forbidMoveAndResize(window);  // Qt rewrites the hints when the flags change
  // The screens have a fixed size; a size that differs is not applied.
  if (geometry.size() == window.size()) window.setGeometry(geometry);
  PlacementOffset::instance().beforeShow(window);
  const bool wasSet = window.testAttribute(Qt::WA_ShowWithoutActivating);
  window.setAttribute(Qt::WA_ShowWithoutActivating, true);
  window.show();
  window.setAttribute(Qt::WA_ShowWithoutActivating, wasSet);
}

void showActive(QWidget &window) {
  // Made ahead, or hidden, while the display changed.
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (screen && !window.isVisible() && window.property(kPlacedFor) != displayKey(*screen)) centre(window);
  forbidMoveAndResize(window);
  // Qt counts a minimised window as shown: show() alone leaves it iconic.
  if (window.windowState() & Qt::WindowMinimized) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  PlacementOffset::instance().beforeShow(window);
  window.show();
  window.raise();
  window.activateWindow();
}

void bringBack(QWidget &window) {
  showActive(window);
  activateForUser(window);
}

void reportError(const QString &report, QWidget *front) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Kirmavo"),
                  QStringLiteral("Программа остановлена из-за ошибки и будет закрыта.\n\n%1").arg(report),
                  QMessageBox::Ok, front);
  // Above the topmost screens: the window manager keeps a screen's dialog in
  // the screen's layer, over it. The user can copy the report.
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.setWindowModality(Qt::ApplicationModal);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.show();
  box.raise();
  box.activateWindow();
  box.exec();
}

void preferX11() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  // Without XWayland this fails with a message that says what is missing.
  if (waylandSession()) qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace {

// The media stack reports a missing or broken track or audio server in its
// own words; the program plays silence instead and says nothing.
bool quiet(const QMessageLogContext &context, const QString &message) {
  const char *category = context.category ? context.category : "";
  // Without a runtime folder Qt uses one of its own, and says so.
  return qstrncmp(category, "qt.multimedia", 13) == 0 || qstrncmp(category, "qt.qpa.", 7) == 0 ||
         message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
         QThread::currentThread()->objectName() == QLatin1String("kirmavo-media") ||
         message.startsWith(QLatin1String("PulseAudioService")) || message.startsWith(QLatin1String("GStreamer"));
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (type == QtFatalMsg) {
    // Qt gives up when it cannot reach a display: say so in one line.
    if ((QCoreApplication::instance() == nullptr || message.contains(QLatin1String("platform plugin"))) &&
        waylandSession() && !qEnvironmentVariableIsSet("DISPLAY"))
      std::fprintf(stderr,
                   "kirmavo: cannot open a display: the program needs X11 or XWayland, "
                   "and this Wayland session has no XWayland\n");
    else if (QCoreApplication::instance() == nullptr || message.contains(QLatin1String("platform plugin")))
      std::fprintf(stderr, "kirmavo: cannot open a display: start it in a graphical session (DISPLAY=%s)\n",
                   qEnvironmentVariableIsSet("DISPLAY") ? qgetenv("DISPLAY").constData() : "unset");
    else
      std::fprintf(stderr, "kirmavo: %s\n", qPrintable(message));
    std::fflush(stderr);
    _exit(2);
  }
  if (message.contains(QLatin1String("X11 connection broke"))) {
    // Qt ends the program next; ended here, nothing that still talks to the
    // display on the way out adds its own lines.
    std::fprintf(stderr, "kirmavo: lost the connection to the display\n");
    std::fflush(stderr);
    _exit(1);
  }
  if (quiet(context, message) || type == QtDebugMsg || type == QtInfoMsg) return;
  std::fprintf(stderr, "kirmavo: %s\n", qPrintable(message));
}

}  // namespace

void installMessageHandler() {
  qInstallMessageHandler(handleMessage);
}

}  // namespace kirmavo::platform
