#include "screens/screens.h"

#include <stdexcept>

#include "screens/residents.h"

namespace kirmavo::screens {

const ui::ScreenDef &definition(FormId id) {
  switch (id) {
    case Form1:
      return splash();
    case Form2:
      return mainMenu();
    case Form3:
      return residents();
    case Form17:
      return concerts();
    case Form18:
      return tvShow();
    case Form19:
      return multimedia();
    case Form20:
      return about();
    default:
      if (id >= Form4 && id <= Form16) return profile(id);
  }
  throw std::out_of_range("no such screen");
}

std::vector<FormId> nextScreens(FormId id) {
  switch (id) {
    case Form1:
      return {Form2};
    case Form2:
      return {Form3, Form17, Form19, Form18, Form20};
    default:
      // The directory opens thirteen profiles, one at a time: each is got
      // ready when the pointer comes to its name.
      return {};
  }
}

std::optional<FormId> opensOnClick(FormId id, std::string_view control) {
  if (id == Form3) return profileNamedBy(control);
  // A menu entry and its highlighted twin, which shows once the pointer is
  // on the entry and takes the click.
  struct Opener {
    FormId from;
    std::string_view control;
    FormId opens;
  };
  static constexpr Opener kOpeners[] = {
      {Form1, "Label1", Form2},  {Form2, "Image3", Form3},  {Form2, "Image18", Form3},  {Form2, "Image4", Form17},
      {Form2, "Image19", Form17}, {Form2, "Image5", Form19}, {Form2, "Image20", Form19}, {Form2, "Image6", Form18},
      {Form2, "Image21", Form18}, {Form2, "Label2", Form20}, {Form2, "Label3", Form20},
  };
  for (const Opener &o : kOpeners)
    if (o.from == id && o.control == control) return o.opens;
  return std::nullopt;
}

}  // namespace kirmavo::screens
