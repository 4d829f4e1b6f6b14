#include "shell/shell.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "screens/screens.h"
#include "shell/form.h"
#include "shell/platform.h"

namespace kirmavo {

namespace {

// How long a hidden screen keeps its window, so that quick returns find it.
constexpr int kReleaseDelayMs = 300;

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

Shell::Shell(PlayerFactory players) : players_(std::move(players)) {
  exitHook_ = [](int status) { QCoreApplication::exit(status); };
}

Shell::~Shell() = default;

void Shell::start() {
  run([this] { show(Form1); });
}

Form &Shell::show(FormId id) {
  auto &slot = slots_.at(std::size_t(id - 1));
  const ui::ScreenDef &def = screens::definition(id);
  check(Operation::Show, ui::qstr(def.name));
  if (!slot) {
    auto &ready = prepared_.at(std::size_t(id - 1));
    if (ready) {
      slot = std::move(ready);
      slot->makePlayer(players_);
    } else {
      slot = std::make_unique<Form>(*this, def, players_);
    }
    if (ui::Action load = def.handlerFor(def.name, ui::Event::Load)) load(*slot);
    slot->widget().decodeShownPictures();  // what Load left shown, ahead of the first frame
  }
  platform::showActive(slot->widget());
  return *slot;
}

void Shell::prepareLater(FormId id) {
  // One screen per turn of the event loop: the user's events come first.
  QTimer::singleShot(0, &alive_, [this, id] {
    const std::size_t i = std::size_t(id - 1);
    if (ended_ || slots_.at(i) || prepared_.at(i)) return;
    // Its music player is made at the Show, as for any screen.
    prepared_[i] = std::make_unique<Form>(*this, screens::definition(id), PlayerFactory{});
    prepared_[i]->widget().rehearseFirstFrame();
  });
}

void Shell::hide(FormId id) {
  Form *form = instance(id);
  if (!form) return;
  check(Operation::Hide, form->name());
  form->widget().hide();
  // The menu and the directory are come back to after every visit elsewhere
  // and keep their windows; any other screen, once out of sight for a
  // moment, gives back its window and the window system's copy of its
  // pixels, and its next Show makes them anew.
  if (id != Form2 && id != Form3)
    QTimer::singleShot(kReleaseDelayMs, &alive_, [this, id] {
      if (Form *hidden = instance(id); hidden && !hidden->widget().isVisible()) hidden->widget().releaseWindow();
    });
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
  } catch (const RuntimeError &error) {
    --depth_;
    std::fprintf(stderr, "kirmavo: run-time error: %s\n", error.what());
    std::fflush(stderr);
    // Stopped already while the user reads the report: no handler runs.
    ended_ = true;
    if (reportHook_) reportHook_(QString::fromUtf8(error.what()));
    finish(1);
  }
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
