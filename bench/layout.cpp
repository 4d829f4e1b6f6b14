// Where each control of each screen lies, for the tools that click them:
//   bench-layout    one line per control: "FORM CONTROL X Y WIDTH HEIGHT" in
//                   pixels of the screen's client area
#include <cstdio>

#include "screens/screens.h"

using namespace kirmavo;

int main() {
  for (FormId id : kAllForms) {
    const ui::ScreenDef &def = screens::definition(FormId(id));
    const QSize size = def.pixelSize();
    std::printf("%.*s - 0 0 %d %d\n", int(def.name.size()), def.name.data(), size.width(), size.height());
    for (const ui::Control &c : def.controls) {
      const QRect r = ui::pixelRect(c.rect);
      std::printf("%.*s %.*s %d %d %d %d\n", int(def.name.size()), def.name.data(), int(c.name.size()), c.name.data(),
                  r.x(), r.y(), r.width(), r.height());
    }
  }
  return 0;
}
