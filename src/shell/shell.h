// The shell: it makes the screens of a catalogue, each at its first Show or
// ahead of it, and keeps each instance until the program ends (a hidden one
// may give back its window); Show, Hide, End, the failure rule, and the
// routine that keeps each screen as ready as the readiness policy wants it.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "media/musicplayer.h"
#include "shell/placement.h"
#include "shell/readiness.h"
#include "shell/runtimeerror.h"
#include "shell/windowsystem.h"
#include "ui/model.h"
#include "ui/pictures.h"

namespace kirmavo {

class Form;

enum class Operation { Show, Hide, ReadProperty, SetProperty, ClosePlayer };

// How an operation is named in the error report: "Show", "Hide", "reading",
// "setting" or "close".
const char *operationName(Operation op);

class Shell {
 public:
  // Asked before every operation; true makes it fail. Tests use it to see
  // what the failure rule does.
  using FaultHook = std::function<bool(Operation, const QString &target)>;
  // Called once when the program ends, 0 after End and non-zero after an
  // error, before the screens disappear.
  using ExitHook = std::function<void(int status)>;
  // Shows the report of a run-time error to the user and returns once the
  // user has seen it; the program has stopped and ends after it.
  using ReportHook = std::function<void(const QString &report)>;

  // Runs on the given window system, or on the program's own without one.
  explicit Shell(const ui::Catalogue &screens, PlayerFactory players = {}, WindowSystem *windows = nullptr);
  ~Shell();
  Shell(const Shell &) = delete;
  Shell &operator=(const Shell &) = delete;

  // Creates the catalogue's first screen, runs its Load and shows it.
  void start();
  const ui::Catalogue &catalogue() const { return catalogue_; }

  Form &show(FormId id);
  // The pointer came onto what opens this screen: a frame later, once what
  // answers the pointer is on the display, the screen is painted ahead.
  void pointerOnOpenerOf(FormId id);
  // A screen's first frame is on the display: the screens it opens may now
  // be got ready.
  void firstFrameShown(FormId id);
  void hide(FormId id);
  [[noreturn]] void end();
  // Places every screen that exists, shown or not, on the display as it is
  // now; called whenever the display changes.
  void placeAgain();
  // Places a screen on the display as it is now: centred, its way back on it.
  void place(Form &form);
  WindowSystem &windows() { return *windows_; }

  Form *shownInstance(FormId id) const;  // null until its first Show, even when made ahead
  // The instance whether shown or made ahead; null until one of them.
  Form *madeInstance(FormId id) const;
  // The screen is shown and none shown after it is: the one the user sees
  // and the only one whose events run handlers. A click that the window
  // system sent to a screen just before it was hidden, or covered by the
  // about screen, arrives late and must do nothing.
  bool inFront(FormId id) const;
  // The user pressed or clicked a screen that is not in front: if it is in
  // sight, the window manager stacked it over the one in front, which comes
  // back on top and active, so that the screen the user sees is the one
  // that takes the clicks.
  void frontOver(FormId id);
  // The decoded pictures that the screens draw.
  ui::Pictures &pictures() { return pictures_; }
  bool ended() const { return ended_; }
  int exitStatus() const { return exitStatus_; }

  // Runs a handler to completion under the failure rule; nothing runs once
  // the program has ended, and handlers never run inside one another.
  void run(const std::function<void()> &handler);
  void closeRequested();

  void check(Operation op, const QString &target) const;
  void setFaultHook(FaultHook hook) { faultHook_ = std::move(hook); }
  void setExitHook(ExitHook hook) { exitHook_ = std::move(hook); }
  void setReportHook(ReportHook hook) { reportHook_ = std::move(hook); }

 private:
  // A screen's instance and what it holds now.
  struct Screen {
    std::unique_ptr<Form> form;  // made ahead or shown; lives to the end
    bool shownOnce = false;
    bool framed = false;                                            // its first frame has been on the display
    bool holdsPixels = false;                                       // its window holds its painted pixels
    std::chrono::steady_clock::time_point shownAt;                  // its last Show
    unsigned showOrder = 0;                                         // the number of Shows before its last
    std::optional<std::chrono::steady_clock::time_point> hiddenAt;  // since its last Show
    std::pair<QRect, QRect> placedFor;                              // the display's area and free area

    bool inSight() const;  // shown and not hidden since
  };

  void finish(int status);
  // The failure rule: report, then end with a failure status.
  void fail(const char *what);
  bool keepsWindow(FormId id) const;
  Screen &screen(FormId id) { return screens_.at(std::size_t(id - 1)); }
  const Screen &screen(FormId id) const { return screens_.at(std::size_t(id - 1)); }
  Situation situation() const;
  // The readiness routine: carries out the policy's plan for the moment (lets
  // go at once of what is no longer wanted, then takes one step toward what
  // is), and comes back on the next idle turn while steps remain.
  void getReady();
  void getReadySoon();
  void take(Work work, FormId id);
  void releaseWindow(Screen &s);
  // The first of a screen's pictures not yet decoded at its scale.
  std::optional<std::string_view> nextPicture(const Form &form) const;
  std::vector<std::string_view> picturesOf(const Wanted &wanted) const;

  ui::Catalogue catalogue_;
  PlayerFactory players_;
  std::unique_ptr<WindowSystem> ownWindows_;
  WindowSystem *windows_;
  ui::Pictures pictures_;  // outlives the screens that draw them
  std::array<Screen, kFormCount> screens_;
  struct Arrival {
    std::optional<FormId> opens;  // none once that screen has shown
    std::chrono::steady_clock::time_point at;
  };
  std::optional<FormId> pointerOpens_;      // the screen the pointer came to an opener of, once counted, not yet shown
  std::optional<Arrival> pointerArriving_;  // where it came since, not counted yet
  QTimer wake_;                             // when time alone changes the plan
  bool readyQueued_ = false;
  QObject alive_;  // idle work for this shell ends with it
  FaultHook faultHook_;
  ExitHook exitHook_;
  ReportHook reportHook_;
  bool ended_ = false;
  int exitStatus_ = 0;
  int depth_ = 0;
  unsigned shows_ = 0;
};

}  // namespace kirmavo
