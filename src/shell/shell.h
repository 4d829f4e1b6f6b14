// The shell: it makes the screens of a catalogue, each at its first Show or
// ahead of it, and keeps each instance until the program ends (a hidden one
// may give back its window); Show, Hide, End and the failure rule.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "media/musicplayer.h"
#include "shell/runtimeerror.h"
#include "ui/model.h"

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

  explicit Shell(const ui::Catalogue &screens, PlayerFactory players = {});
  ~Shell();
  Shell(const Shell &) = delete;
  Shell &operator=(const Shell &) = delete;

  // Creates the catalogue's first screen, runs its Load and shows it.
  void start();
  const ui::Catalogue &catalogue() const { return screens_; }

  Form &show(FormId id);
  // In an idle moment, makes a screen's window and paints it once off the
  // display, so that its first Show has only Load and the window system
  // left to do. Nothing of it can be seen before the Show.
  void prepareLater(FormId id);
  // Decodes a screen's pictures in idle moments and prepares it, so that a
  // Show about to come finds it ready.
  void getReady(FormId id, qreal devicePixelRatio);
  // The pointer is on what opens this screen: a frame later it is got ready
  // and painted into its window ahead; its pictures and pixels stay until it
  // comes or the pointer moves on to another such screen, and the one it was
  // on before lets them go.
  void expect(FormId id, qreal devicePixelRatio);
  void hide(FormId id);
  [[noreturn]] void end();

  Form *instance(FormId id) const;  // null while the slot is empty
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
  void finish(int status);
  // The failure rule: report, then end with a failure status.
  void fail(const char *what);
  // The pictures of the screens in sight, of the screens they open, and of
  // the menu and the directory once they exist.
  std::vector<std::string_view> picturesInSight() const;
  // Paints a screen out of sight into its window's pixels, a large window's
  // first frame otherwise waiting for that memory to be touched; the screen
  // painted ahead before lets its window and pixels go.
  void paintAhead(FormId id);
  // A screen that exists out of sight: made ahead, or shown once and hidden.
  Form *waiting(FormId id) const;
  bool keepsWindow(FormId id) const;

  ui::Catalogue screens_;
  PlayerFactory players_;
  std::array<std::unique_ptr<Form>, kFormCount> slots_;
  std::array<std::unique_ptr<Form>, kFormCount> prepared_;  // made ahead, not yet shown
  QObject alive_;                                           // idle work for this shell ends with it
  FaultHook faultHook_;
  ExitHook exitHook_;
  ReportHook reportHook_;
  bool ended_ = false;
  int exitStatus_ = 0;
  int depth_ = 0;
  int expected_ = 0;      // the screen the pointer last pointed to, not yet shown; 0: none
  int paintedAhead_ = 0;  // the screen out of sight holding its pixels for the pointer; 0: none
};

}  // namespace kirmavo
