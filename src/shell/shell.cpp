#include "shell/shell.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "shell/form.h"
#include "shell/placement.h"

namespace kirmavo {

namespace {

// Qt paints a change to a screen up to 5 ms after it is asked for: work ahead
// waits a frame, so that what answers the pointer is on the display first.
constexpr int kAfterTheFrameMs = 16;

// The longest that a screen's first frame holds up the work for the others.
constexpr std::chrono::milliseconds kFirstFrameWait{100};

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

Shell::Shell(const ui::Catalogue &screens, PlayerFactory players, WindowSystem *windows)
    : catalogue_(screens),
      players_(std::move(players)),
      ownWindows_(windows ? nullptr : nativeWindowSystem()),
      windows_(windows ? windows : ownWindows_.get()) {
  exitHook_ = [](int status) { QCoreApplication::exit(status); };
  pointerSettled_.setSingleShot(true);
  pointerSettled_.setInterval(kAfterTheFrameMs);
  QObject::connect(&pointerSettled_, &QTimer::timeout, &alive_, [this] {
    pointerOpens_ = pointerOn_;
    settle();
  });
  wake_.setSingleShot(true);
  QObject::connect(&wake_, &QTimer::timeout, &alive_, [this] { settle(); });
  windows_->followDisplay(alive_, [this] { placeAgain(); });
}

void Shell::placeAgain() {
  for (const Screen &s : screens_)
    if (s.form) place(*s.form);
}

void Shell::place(Form &form) {
  const QRect display = windows_->displayArea();
  const QRect free = windows_->freeArea();
  if (display.isEmpty()) return;
  const ui::ScreenDef &def = form.definition();
  windows_->place(form.widget(), placeOnDisplay(def.pixelSize(), ui::wayBack(def), display, free));
  screen(def.id).placedFor = {display, free};
}

Shell::~Shell() = default;

void Shell::start() {
  run([this] { show(catalogue_.first); });
}

Form &Shell::show(FormId id) {
  Screen &s = screen(id);
  const ui::ScreenDef &def = catalogue_.definition(id);
  check(Operation::Show, ui::qstr(def.name));
  if (!s.shownOnce) {
    if (s.form)
      s.form->makePlayer(players_);  // made ahead without one
    else
      s.form = std::make_unique<Form>(*this, def, players_);
    s.shownOnce = true;
    if (const ui::Action *load = def.handlerFor(def.name, ui::Event::Load)) ui::perform(*load, *s.form, def, def.name);
    s.form->widget().decodeShownPictures();  // what Load left shown, ahead of the first frame
  }
  // Here now: in sight, or let go like any other screen once hidden.
  if (pointerOn_ == id) pointerOn_.reset();
  if (pointerOpens_ == id) pointerOpens_.reset();
  s.shownAt = std::chrono::steady_clock::now();
  s.hiddenAt.reset();
  s.holdsPixels = true;
  // Made ahead, or hidden, while the display changed.
  if (!s.form->widget().isVisible() && s.placedFor != std::pair(windows_->displayArea(), windows_->freeArea()))
    place(*s.form);
  windows_->forbidMoveAndResize(s.form->widget());
  windows_->showActive(s.form->widget());
  settleSoon();
  return *s.form;
}

void Shell::pointerOnOpenerOf(FormId id) {
  // The flag before the value: a disengaged value was never written.
  if (pointerOn_.has_value() && *pointerOn_ == id) return;
  pointerOn_ = id;
  // The pointer often comes onto a control because a screen has just
  // appeared under it: what it is on counts once that screen's frame is out.
  pointerSettled_.start();
}

void Shell::firstFrameShown(FormId id) {
  screen(id).framed = true;
  settleSoon();
}

void Shell::hide(FormId id) {
  Form *form = instance(id);
  if (!form) return;
  check(Operation::Hide, form->name());
  if (form->widget().isVisible()) screen(id).hiddenAt = std::chrono::steady_clock::now();
  form->widget().hide();
  settleSoon();
}

bool Shell::keepsWindow(FormId id) const {
  return catalogue_.definition(id).keepsWindow;
}

Situation Shell::situation() const {
  Situation now;
  const auto time = std::chrono::steady_clock::now();
  for (int i = 0; i < kFormCount; ++i) {
    const Screen &s = screens_[std::size_t(i)];
    const FormId id = FormId(i + 1);
    ScreenFacts &facts = now.screens[std::size_t(i)];
    facts.shown = s.shownOnce && s.form->widget().isVisible();
    facts.framed = s.framed;
    facts.kept = s.shownOnce && keepsWindow(id);
    if (s.hiddenAt) facts.hiddenFor = std::chrono::duration_cast<std::chrono::milliseconds>(time - *s.hiddenAt);
    facts.opens = catalogue_.nextScreens(id);
  }
  now.pointerOpens = pointerOpens_;
  return now;
}

void Shell::settleSoon() {
  if (std::exchange(settleQueued_, true)) return;
  // In an idle moment: the user's events come first.
  QTimer::singleShot(0, &alive_, [this] {
    settleQueued_ = false;
    settle();
  });
}

void Shell::settle() {
  if (ended_) return;
  // A screen that has just come into sight for the first time has its first
  // frame before any work for the others; that frame comes back here (a
  // window that gets no frame, covered at once, holds nothing up for long).
  const auto time = std::chrono::steady_clock::now();
  for (const Screen &s : screens_)
    if (s.shownOnce && !s.framed && s.form->widget().isVisible())
      if (const auto waited = time - s.shownAt; waited < kFirstFrameWait) {
        wake_.start(int(std::chrono::ceil<std::chrono::milliseconds>(kFirstFrameWait - waited).count()));
        return;
      }
  const Situation now = situation();
  const Wanted wanted = wantedReadiness(now);
  for (std::size_t i = 0; i < screens_.size(); ++i) {
    Screen &s = screens_[i];
    if (!s.form || (s.shownOnce && s.form->widget().isVisible())) continue;
    if ((wanted[i] < Readiness::PaintedAhead && s.holdsPixels) || wanted[i] == Readiness::Released) releaseWindow(s);
  }
  pictures_.keepOnly(picturesOf(wanted));
  if (const std::optional<std::chrono::milliseconds> due = nextChange(now))
    wake_.start(int(due->count()) + 1);
  else
    wake_.stop();
  if (stepUp(wanted)) settleSoon();
}

bool Shell::stepUp(const Wanted &wanted) {
  // The screen for the pointer first: its click may come at any moment.
  for (std::size_t i = 0; i < screens_.size(); ++i) {
    Screen &s = screens_[i];
    if (wanted[i] != Readiness::PaintedAhead || s.holdsPixels) continue;
    // Its music player is made at the Show, as for any screen.
    if (!s.form) s.form = std::make_unique<Form>(*this, catalogue_.definition(FormId(i + 1)), PlayerFactory{});
    // Into its window's own pixels: a large window's first frame otherwise
    // waits while that memory is touched for the first time.
    s.form->widget().paintAhead();
    s.holdsPixels = true;
    return true;
  }
  // Then the screens to be made, one per turn.
  for (std::size_t i = 0; i < screens_.size(); ++i) {
    Screen &s = screens_[i];
    if (wanted[i] < Readiness::Made || s.form) continue;
    s.form = std::make_unique<Form>(*this, catalogue_.definition(FormId(i + 1)), PlayerFactory{});
    // Painted once off the display, so that its first Show has only Load and
    // the window system left to do; its window made and not yet mapped.
    s.form->widget().rehearseFirstFrame();
    s.form->widget().winId();
    return true;
  }
  // Then their pictures, one per turn, including those they show later.
  for (std::size_t i = 0; i < screens_.size(); ++i) {
    if (wanted[i] < Readiness::Made) continue;
    ui::ScreenWidget &widget = screens_[i].form->widget();
    const qreal ratio = widget.devicePixelRatioF();
    for (std::string_view name : ui::picturesOf(widget.definition()))
      if (!pictures_.isDecoded(name, ratio)) {
        pictures_.picture(name, ratio);
        return true;
      }
  }
  return false;
}

void Shell::releaseWindow(Screen &s) {
  // Its window and the window system's copy of its pixels; its next Show, or
  // the pointer on what opens it, makes them anew.
  if (s.form->widget().internalWinId()) s.form->widget().releaseWindow();
  s.holdsPixels = false;
}

std::vector<std::string_view> Shell::picturesOf(const Wanted &wanted) const {
  std::vector<std::string_view> names;
  for (int i = 0; i < kFormCount; ++i) {
    if (wanted[std::size_t(i)] < Readiness::Made) continue;
    const std::vector<std::string_view> more = ui::picturesOf(catalogue_.definition(FormId(i + 1)));
    names.insert(names.end(), more.begin(), more.end());
  }
  return names;
}

void Shell::end() {
  throw EndRequest{};
}

Form *Shell::instance(FormId id) const {
  const Screen &s = screens_.at(std::size_t(id - 1));
  return s.shownOnce ? s.form.get() : nullptr;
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
  for (Screen &s : screens_) {
    if (!s.shownOnce) continue;
    if (MusicPlayer *player = s.form->player()) player->close();
    s.form->widget().hide();
  }
}

}  // namespace kirmavo
