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
  return std::nullopt;
}

}  // namespace kirmavo::screens
