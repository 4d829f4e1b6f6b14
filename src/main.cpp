// Kirmavo: starts the splash screen and runs until End or a run-time error.
#include "screens/screens.h"
#include "shell/program.h"

int main(int argc, char **argv) {
  return kirmavo::runProgram(argc, argv, kirmavo::screens::catalogue());
}
