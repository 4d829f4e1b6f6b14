// The program's run, shared by main() and the test and benchmark builds.
#pragma once

#include <functional>

#include "ui/model.h"

namespace kirmavo {

class Shell;

// Sets up the platform and the application object, creates the shell for
// these screens with real music, lets prepare adjust it (it runs once the
// application object exists), shows the first screen and runs until End or a
// run-time error. Returns the exit status.
int runProgram(int argc, char **argv, const ui::Catalogue &screens, const std::function<void(Shell &)> &prepare = {});

}  // namespace kirmavo
