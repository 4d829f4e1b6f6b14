#include "shell/program.h"

#include <QApplication>

#include "media/musicplayer.h"
#include "screens/accessibility.h"
#include "shell/platform.h"
#include "shell/shell.h"

namespace kirmavo {

int runProgram(int argc, char **argv, const std::function<void(Shell &)> &prepare) {
  platform::preferX11();
  platform::installMessageHandler();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kirmavo"));
  QApplication::setQuitOnLastWindowClosed(false);
  ui::installAccessibility(&screens::accessibleScreen);

  Shell shell(qtPlayerFactory());
  if (prepare) prepare(shell);
  shell.start();
  if (shell.ended()) return shell.exitStatus();
  return QApplication::exec();
}

}  // namespace kirmavo
