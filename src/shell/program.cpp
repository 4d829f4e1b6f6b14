#include "shell/program.h"

#include <malloc.h>

#include <QApplication>

#include "media/musicplayer.h"
#include "shell/form.h"
#include "shell/platform.h"
#include "shell/shell.h"
#include "shell/singleinstance.h"
#include "ui/accessible.h"

namespace kirmavo {

namespace {

// The shown screen in front: the active one, else the shown one with the
// highest number (the about screen covers the main menu).
QWidget *frontScreen(Shell &shell) {
  QWidget *active = QApplication::activeWindow();
  if (active && active->isVisible()) return active;
  for (int id = kFormCount; id >= 1; --id)
    if (Form *form = shell.instance(FormId(id)); form && form->widget().isVisible()) return &form->widget();
  return nullptr;
}

// Raises the shown screens, the active one last, as a second start asks.
void bringToFront(Shell &shell) {
  if (shell.ended()) return;  // a failure report is up, in front
  QWidget *active = QApplication::activeWindow();
  for (int id = 1; id <= kFormCount; ++id)
    if (Form *form = shell.instance(FormId(id)); form && form->widget().isVisible() && &form->widget() != active)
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
  platform::installMessageHandler();
  SingleInstance instance;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kirmavo"));
  QApplication::setQuitOnLastWindowClosed(false);
  ui::installAccessibility();

  if (!instance.claim()) return 0;  // the running one comes to the front instead

  Shell shell(screens, qtPlayerFactory());
  shell.setReportHook([&shell](const QString &report) { platform::reportError(report, frontScreen(shell)); });
  QObject::connect(&instance, &SingleInstance::activationRequested, [&shell] { bringToFront(shell); });
  if (prepare) prepare(shell);
  shell.start();
  if (shell.ended()) return shell.exitStatus();
  return QApplication::exec();
}

}  // namespace kirmavo
