// Kirmavo's own start-up, exactly as the program runs, until the splash
// screen's first frame.
#include <QCoreApplication>

#include "firstframe.h"
#include "screens/screens.h"
#include "shell/program.h"

int main(int argc, char **argv) {
  return kirmavo::runProgram(argc, argv, kirmavo::screens::catalogue(),
                             [](kirmavo::Shell &) { new FirstFrame(QStringLiteral("Form1"), qApp); });
}
