// A tour of all twenty screens through real widgets, ending with "E X I T":
// run under valgrind's memcheck by the test suite.
#include <QApplication>

#include "testsupport.h"

using namespace kirmavo;
using namespace kirmavo::testing;

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  int status = 1;
  {
    Harness h;
    h.shell.start();
    auto step = [&](FormId on, std::string_view control) {
      Form &f = h.form(on);
      moveTo(f, control);
      click(f, control);
      QApplication::processEvents();  // paint what is now shown
    };
    step(Form1, "Label1");
    Form &menu = h.form(Form2);
    step(Form2, "Image2");  // the logo: the sections appear
    // Each entry, then its highlighted twin that the movement shows.
    const std::tuple<const char *, const char *, FormId> sections[] = {{"Image3", "Image18", Form3},
                                                                       {"Image4", "Image19", Form17},
                                                                       {"Image5", "Image20", Form19},
                                                                       {"Image6", "Image21", Form18}};
    for (auto [entry, twin, section] : sections) {
      moveTo(menu, entry);
      click(menu, twin);
      QApplication::processEvents();
      if (section == Form3) {
        for (int label = 1; label <= 13; ++label) {
          const std::string name = "Label" + std::to_string(label);
          step(Form3, name);
          for (int id = Form4; id <= Form16; ++id)
            if (h.shown(FormId(id))) step(FormId(id), id == Form4 ? "Image5" : "Image1");
        }
      }
      if (section == Form19) step(Form19, "Image2");
      step(section, section == Form3 || section == Form17 ? "Image1" : "Image5");
    }
    step(Form2, "Label3");
    step(Form20, "Label2");
    int created = 0;
    for (FormId id : kAllForms) created += h.shell.shownInstance(FormId(id)) != nullptr;
    status = created == kFormCount && h.exits == std::vector<int>{0} ? 0 : 1;
    std::fprintf(stderr, "tour: %d screens created, program %s\n", created, h.exits.empty() ? "running" : "ended");
  }
  return status;
}
