#include "shell/shell.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "shell/form.h"
#include "shell/platform.h"
#include "ui/pictures.h"

namespace kirmavo {

namespace {

// How long a hidden screen keeps its window, so that quick returns find it.
constexpr int kReleaseDelayMs = 300;

// Qt paints a change to a screen up to 5 ms after it is asked for: work ahead
// waits a frame, so that what answers the pointer is on the display first.
constexpr int kAfterTheFrameMs = 16;

// Unwinds the handler that called End.
struct EndRequest {};

}  // namespace

const char *operationName(Operation op) {
  switch (op) {
    case Operation::Show:
      return "Show";
    case Operation::Hide:
      return "Hide";
    case Operation::ReadProperty:
      return "reading";
    case Operation::SetProperty:
      return "setting";
    case Operation::ClosePlayer:
      return "close";
  }
  return "?";
}

Shell::Shell(const ui::Catalogue &screens, PlayerFactory players) : screens_(screens), players_(std::move(players)) {
  exitHook_ = [](int status) { QCoreApplication::exit(status); };
}

Shell::~Shell() = default;

void Shell::start() {
  run([this] { show(screens_.first); });
}

Form &Shell::show(FormId id) {
  auto &slot = slots_.at(std::size_t(id - 1));
  const ui::ScreenDef &def = screens_.definition(id);
  check(Operation::Show, ui::qstr(def.name));
  if (!slot) {
    auto &ready = prepared_.at(std::size_t(id - 1));
    if (ready) {
      slot = std::move(ready);
      slot->makePlayer(players_);
    } else {
      slot = std::make_unique<Form>(*this, def, players_);
    }
    if (const ui::Action *load = def.handlerFor(def.name, ui::Event::Load)) ui::perform(*load, *slot, def, def.name);
    slot->widget().decodeShownPictures();  // what Load left shown, ahead of the first frame
  }
  // Here now: in sight, or let go like any other screen once hidden.
  if (expected_ == id) expected_ = 0;
  if (paintedAhead_ == id) paintedAhead_ = 0;
  platform::showActive(slot->widget());
  return *slot;
}

void Shell::prepareLater(FormId id) {
  // One screen per turn of the event loop: the user's events come first.
  QTimer::singleShot(0, &alive_, [this, id] {
    const std::size_t i = std::size_t(id - 1);
    if (ended_ || slots_.at(i) || prepared_.at(i)) return;
    // Its music player is made at the Show, as for any screen.
    prepared_[i] = std::make_unique<Form>(*this, screens_.definition(id), PlayerFactory{});
    if (expected_ == id) return paintAhead(id);
    prepared_[i]->widget().rehearseFirstFrame();
    prepared_[i]->widget().winId();  // its window, made and not yet mapped
  });
}

void Shell::getReady(FormId id, qreal devicePixelRatio) {
  ui::prefetch(ui::picturesOf(screens_.definition(id)), devicePixelRatio);
  prepareLater(id);
}

void Shell::expect(FormId id, qreal devicePixelRatio) {
  if (std::exchange(expected_, int(id)) == id) return;
  // The pointer often comes onto a control because a screen has just
  // appeared under it: this work waits until that screen's frame is out.
  QTimer::singleShot(kAfterTheFrameMs, &alive_, [this, id, devicePixelRatio] {
    if (ended_ || expected_ != id) return;
    // What the pointer was on before, which did not come, lets its pictures
    // go, so that a sweep over the names holds one page at most.
    ui::keepOnly(picturesInSight());
    getReady(id, devicePixelRatio);
    paintAhead(id);
  });
}

void Shell::paintAhead(FormId id) {
  Form *ready = waiting(id);
  if (!ready) return;  // made by prepareLater, which comes back here
  const bool shownBefore = instance(id) != nullptr;
  if (shownBefore && keepsWindow(id)) return;
  if (paintedAhead_ && paintedAhead_ != id)
    if (Form *gone = waiting(FormId(paintedAhead_))) gone->widget().releaseWindow();
  paintedAhead_ = id;
  // A screen hidden a moment ago still has its window and its pixels.
  if (!shownBefore || !ready->widget().internalWinId()) ready->widget().paintAhead();
}

Form *Shell::waiting(FormId id) const {
  const std::size_t i = std::size_t(id - 1);
  if (prepared_.at(i)) return prepared_[i].get();
  Form *shownBefore = slots_.at(i).get();
  return shownBefore && !shownBefore->widget().isVisible() ? shownBefore : nullptr;
}

bool Shell::keepsWindow(FormId id) const {
  return screens_.definition(id).keepsWindow;
}

void Shell::hide(FormId id) {
  Form *form = instance(id);
  if (!form) return;
  check(Operation::Hide, form->name());
  form->widget().hide();
  // The menu and the directory keep their windows; any other screen, once
  // out of sight for a moment, gives back its window and the window system's
  // copy of its pixels, and its next Show makes them anew (ahead of it, if
  // the pointer comes to what opens it). Its pictures go too, unless a screen
  // in sight shows them or may open a screen that does.
  if (!keepsWindow(id))
    QTimer::singleShot(kReleaseDelayMs, &alive_, [this, id] {
      Form *hidden = instance(id);
      if (!hidden || hidden->widget().isVisible() || paintedAhead_ == id) return;
      hidden->widget().releaseWindow();
      ui::keepOnly(picturesInSight());
    });
}

std::vector<std::string_view> Shell::picturesInSight() const {
  std::vector<std::string_view> names;
  auto add = [this, &names](FormId id) {
    const std::vector<std::string_view> more = ui::picturesOf(screens_.definition(id));
    names.insert(names.end(), more.begin(), more.end());
  };
  auto addWithNext = [this, &add](FormId id) {
    add(id);
    for (FormId next : screens_.nextScreens(id)) add(next);
  };
  if (expected_) add(FormId(expected_));
  for (int i = 1; i <= kFormCount; ++i) {
    const FormId id = FormId(i);
    const Form *form = instance(id);
    if (form && (form->widget().isVisible() || keepsWindow(id))) addWithNext(id);
  }
  return names;
}

void Shell::end() {
  throw EndRequest{};
}

Form *Shell::instance(FormId id) const {
  return slots_.at(std::size_t(id - 1)).get();
}

void Shell::check(Operation op, const QString &target) const {
  if (faultHook_ && faultHook_(op, target))
    throw RuntimeError(QStringLiteral("%1 %2 failed").arg(QLatin1String(operationName(op)), target).toStdString());
}

void Shell::run(const std::function<void()> &handler) {
  if (ended_ || depth_ > 0) return;
  ++depth_;
  try {
    handler();
    --depth_;
  } catch (const EndRequest &) {
    --depth_;
    finish(0);
  } catch (const std::exception &error) {
    --depth_;
    fail(error.what());
  } catch (...) {
    --depth_;
    fail("Unexpected error");
  }
}

void Shell::fail(const char *what) {
  std::fprintf(stderr, "kirmavo: run-time error: %s\n", what);
  std::fflush(stderr);
  // Stopped already while the user reads the report: no handler runs.
  ended_ = true;
  if (reportHook_) reportHook_(QString::fromUtf8(what));
  finish(1);
}

void Shell::closeRequested() {
  // The window system asked a screen to close: the program ends as by End,
  // rather than leaving hidden screens running with nothing on the display.
  if (!ended_ && depth_ == 0) finish(0);
}

void Shell::finish(int status) {
  ended_ = true;
  exitStatus_ = status;
  if (exitHook_) exitHook_(status);
  for (auto &form : slots_) {
    if (!form) continue;
    if (MusicPlayer *player = form->player()) player->close();
    form->widget().hide();
  }
}

}  // namespace kirmavo
