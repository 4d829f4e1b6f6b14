// The program with faults injected, for testing the failure rule end to end:
//   kirmavo-faulty --fail OPERATION:TARGET [--fail ...]
// OPERATION is Show, Hide, reading, setting or close; TARGET as in the
// program's error report, e.g. "Show:Form2" or "setting:Form2.Label1.Caption".
#include <QCoreApplication>
#include <QStringList>

#include "screens/screens.h"
#include "shell/program.h"
#include "shell/shell.h"

using namespace kirmavo;

int main(int argc, char **argv) {
  return runProgram(argc, argv, screens::catalogue(), [](Shell &shell) {
    QStringList faults;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i)
      if (args[i] == QLatin1String("--fail")) faults << args[++i];
    shell.setFaultHook([faults](Operation op, const QString &target) {
      return faults.contains(QLatin1String(operationName(op)) + QLatin1Char(':') + target);
    });
  });
}
