#include "shell/program.h"

#include <malloc.h>

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <ranges>

#include "media/musicplayer.h"
#include "shell/form.h"
#include "shell/platform.h"
#include "shell/shell.h"
#include "shell/singleinstance.h"
#include "ui/accessible.h"
#include "ui/screenreaderwatch.h"

namespace kirmavo {

namespace {

constexpr int kLeastDepth = 16;

// The shown screen in front: the active one, else the shown one with the
// highest number (the about screen covers the main menu).
QWidget *frontScreen(Shell &shell) {
  QWidget *active = QApplication::activeWindow();
  if (active && active->isVisible()) return active;
  for (FormId id : kAllForms | std::views::reverse)
    if (Form *form = shell.shownInstance(id); form && form->widget().isVisible()) return &form->widget();
  return nullptr;
}

// Raises the shown screens, the active one last, as a second start asks.
void bringToFront(Shell &shell) {
  if (shell.ended()) return;  // a failure report is up, in front
  QWidget *active = QApplication::activeWindow();
  for (FormId id : kAllForms)
    if (Form *form = shell.shownInstance(id); form && form->widget().isVisible() && &form->widget() != active)
      shell.windows().bringBack(form->widget());
  if (active) shell.windows().bringBack(*active);
}

}  // namespace

int runProgram(int argc, char **argv, const ui::Catalogue &screens, const std::function<void(Shell &)> &prepare) {
  // Pictures and captions come and go with the screens in large blocks: each
  // from a mapping of its own, so that letting one go gives its memory back
  // at once. Left to itself the allocator raises this limit after the first
  // large block is freed, and freed pictures then stay in the heap.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  platform::preferX11();
  // The audio library writes its complaints (a home folder it cannot use, no
  // cookie) to the terminal, though the program plays on, or silently, as
  // with any sound trouble: to the system log with them, unless the user
  // asks for the library's log.
  if (!qEnvironmentVariableIsSet("PULSE_LOG") && !qEnvironmentVariableIsSet("PULSE_LOG_SYSLOG"))
    qputenv("PULSE_LOG_SYSLOG", "1");
  platform::installMessageHandler();
  SingleInstance instance;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kirmavo"));
  QApplication::setQuitOnLastWindowClosed(false);
  ui::installAccessibility();
  // With fewer colours than this Qt paints nothing at all: every screen
  // would be black. Say why instead.
  if (const QScreen *screen = QGuiApplication::primaryScreen(); screen && screen->depth() < kLeastDepth) {
    std::fprintf(stderr,
                 "kirmavo: the display's colour depth is %d bits, too low for the program's pictures: "
                 "it needs at least %d (start the X server with 24-bit colour)\n",
                 screen->depth(), kLeastDepth);
    return 2;
  }

  if (!instance.claim()) return 0;  // the running one comes to the front instead
  ui::ScreenReaderWatch::start();

  Shell shell(screens, qtPlayerFactory());
  shell.setReportHook([&shell](const QString &report) { platform::reportError(report, frontScreen(shell)); });
  QObject::connect(&instance, &SingleInstance::activationRequested, [&shell] { bringToFront(shell); });
  if (prepare) prepare(shell);
  shell.start();
  if (shell.ended()) return shell.exitStatus();
  return QApplication::exec();
}

}  // namespace kirmavo
