#include "shell/shell.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "shell/form.h"
#include "shell/placement.h"

namespace kirmavo {

namespace {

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
  // Idle work, like a handler, runs under the failure rule.
  wake_.setSingleShot(true);
  QObject::connect(&wake_, &QTimer::timeout, &alive_, [this] { run([this] { getReady(); }); });
  windows_->followDisplay(alive_, [this] { run([this] { placeAgain(); }); });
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
  if (pointerArriving_ && pointerArriving_->opens == id) pointerArriving_->opens.reset();
  if (pointerOpens_ == id) pointerOpens_.reset();
  s.shownAt = std::chrono::steady_clock::now();
  s.showOrder = ++shows_;
  s.hiddenAt.reset();
  s.holdsPixels = true;
  // Made ahead, or hidden, while the display changed.
  if (!s.form->widget().isVisible() && s.placedFor != std::pair(windows_->displayArea(), windows_->freeArea()))
    place(*s.form);
  windows_->forbidMoveAndResize(s.form->widget());
  windows_->showActive(s.form->widget());
  getReadySoon();
  return *s.form;
}

void Shell::pointerOnOpenerOf(FormId id) {
  const std::optional<FormId> last = pointerArriving_ ? pointerArriving_->opens : pointerOpens_;
  // The flag before the value: a disengaged value was never written.
  if (last.has_value() && *last == id) return;
  // The pointer often comes onto a control because a screen has just
  // appeared under it: what it is on counts once that screen's frame is out.
  pointerArriving_ = Arrival{id, std::chrono::steady_clock::now()};
  getReadySoon();
}

void Shell::firstFrameShown(FormId id) {
  screen(id).framed = true;
  getReadySoon();
}

void Shell::hide(FormId id) {
  Form *form = shownInstance(id);
  if (!form) return;
  check(Operation::Hide, form->name());
  if (form->widget().isVisible()) screen(id).hiddenAt = std::chrono::steady_clock::now();
  form->widget().hide();
  // Shown again, it comes as a new window, which goes where it is asked.
  if (windows_->placesOnlyNewWindows()) releaseWindow(screen(id));
  getReadySoon();
}

bool Shell::keepsWindow(FormId id) const {
  return catalogue_.definition(id).keepsWindow;
}

Situation Shell::situation() const {
  Situation now;
  const auto time = std::chrono::steady_clock::now();
  const auto since = [time](std::chrono::steady_clock::time_point then) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time - then);
  };
  for (int i = 0; i < kFormCount; ++i) {
    const Screen &s = screens_[std::size_t(i)];
    const FormId id = FormId(i + 1);
    ScreenFacts &facts = now.screens[std::size_t(i)];
    facts.shown = s.inSight();
    facts.framed = s.framed;
    facts.kept = s.shownOnce && keepsWindow(id);
    facts.shownFor = since(s.shownAt);
    if (s.hiddenAt) facts.hiddenFor = since(*s.hiddenAt);
    facts.opens = catalogue_.nextScreens(id);
    facts.made = s.form != nullptr;
    facts.hasWindow = s.form && s.form->widget().internalWinId();
    facts.holdsPixels = s.holdsPixels;
    facts.decoded = s.form && !nextPicture(*s.form);
  }
  now.pointerOpens = pointerOpens_;
  if (pointerArriving_) now.pointerArriving = PointerArrival{pointerArriving_->opens, since(pointerArriving_->at)};
  return now;
}

std::optional<std::string_view> Shell::nextPicture(const Form &form) const {
  const ui::ScreenWidget &widget = form.widget();
  const qreal ratio = widget.devicePixelRatioF();
  for (std::string_view name : ui::picturesOf(widget.definition()))
    if (!pictures_.isDecoded(name, ratio)) return name;
  return std::nullopt;
}

void Shell::getReadySoon() {
  if (std::exchange(readyQueued_, true)) return;
  // In an idle moment: the user's events come first.
  QTimer::singleShot(0, &alive_, [this] {
    readyQueued_ = false;
    run([this] { getReady(); });
  });
}

void Shell::getReady() {
  if (ended_) return;
  const Plan next = plan(situation());
  if (next.lookAgainIn)
    wake_.start(int(next.lookAgainIn->count()));
  else
    wake_.stop();
  if (next.waiting) return;  // the first frame comes back here
  if (next.pointerCounts) {
    pointerOpens_ = pointerArriving_->opens;
    pointerArriving_.reset();
  }
  for (FormId id : next.release) releaseWindow(screen(id));
  pictures_.keepOnly(picturesOf(next.wanted));
  if (next.work != Work::None) {
    take(next.work, next.screen);
    getReadySoon();
  }
}

void Shell::take(Work work, FormId id) {
  Screen &s = screen(id);
  switch (work) {
    case Work::PaintAhead:
      // Its music player is made at the Show, as for any screen.
      if (!s.form) s.form = std::make_unique<Form>(*this, catalogue_.definition(id), PlayerFactory{});
      // Into its window's own pixels: a large window's first frame otherwise
      // waits while that memory is touched for the first time.
      s.form->widget().paintAhead();
      s.holdsPixels = true;
      return;
    case Work::Make:
      s.form = std::make_unique<Form>(*this, catalogue_.definition(id), PlayerFactory{});
      // Painted once off the display, so that its first Show has only Load and
      // the window system left to do; its window made and not yet mapped.
      s.form->widget().rehearseFirstFrame();
      s.form->widget().winId();
      return;
    case Work::Decode:
      // One picture a turn, including those it shows later.
      if (const std::optional<std::string_view> name = nextPicture(*s.form))
        pictures_.picture(*name, s.form->widget().devicePixelRatioF());
      return;
    case Work::None:
      return;
  }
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

bool Shell::Screen::inSight() const {
  return shownOnce && form->widget().isVisible();
}

Form *Shell::shownInstance(FormId id) const {
  const Screen &s = screen(id);
  return s.shownOnce ? s.form.get() : nullptr;
}

bool Shell::inFront(FormId id) const {
  const Screen &candidate = screen(id);
  if (!candidate.inSight()) return false;
  return std::none_of(screens_.begin(), screens_.end(),
                      [&](const Screen &s) { return s.inSight() && s.showOrder > candidate.showOrder; });
}

void Shell::frontOver(FormId id) {
  if (!screen(id).inSight()) return;
  for (FormId other : kAllForms)
    if (other != id && inFront(other)) windows_->bringBack(screen(other).form->widget());
}

Form *Shell::madeInstance(FormId id) const {
  return screen(id).form.get();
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
