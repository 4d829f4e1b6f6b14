/*
 * Resolves each FormId to its screen definition, handing Form4 to Form16 to profile() and throwing
 * for any other id. nextScreens and opensOnClick read their answers off a definition's Click
 * handlers, and catalogue bundles the three lookups with Form1 as the starting screen.
 */
#include "screens/screens.h"

#include <algorithm>
#include <stdexcept>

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

const ui::Catalogue &catalogue() {
  static const ui::Catalogue screens{Form1, &definition, &nextScreens, &opensOnClick};
  return screens;
}

std::vector<FormId> nextScreens(FormId id) {
  const ui::ScreenDef &def = definition(id);
  std::vector<FormId> next;
  // A screen marked opensOneAtATime lists nothing, so Form3's thirteen profiles are never all
  // readied at once.
  if (def.opensOneAtATime) return next;
  for (const ui::Handler &h : def.handlers)
    if (h.event == ui::Event::Click)
      for (FormId target : ui::opens(h.action, id))
        if (std::ranges::find(next, target) == next.end()) next.push_back(target);
  return next;
}

std::optional<FormId> opensOnClick(FormId id, std::string_view control) {
  return ui::opensOnClick(definition(id), control);
}

}  // namespace kirmavo::screens
