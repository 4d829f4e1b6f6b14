// The twenty screen definitions, each beside its handlers in its own file,
// and where their handlers lead, read off the handlers themselves.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/model.h"

namespace kirmavo::screens {

// All of them, starting at the splash screen, for the shell.
const ui::Catalogue &catalogue();

const ui::ScreenDef &definition(FormId id);

const ui::ScreenDef &splash();            // Form1
const ui::ScreenDef &mainMenu();          // Form2
const ui::ScreenDef &residents();         // Form3
const ui::ScreenDef &profile(FormId id);  // Form4 .. Form16
const ui::ScreenDef &concerts();          // Form17
const ui::ScreenDef &tvShow();            // Form18
const ui::ScreenDef &multimedia();        // Form19
const ui::ScreenDef &about();             // Form20

// The screens that a screen's clicks open (not the way back), whose pictures
// are worth having ready while the user looks at it; none for a screen that
// opens them one at a time.
std::vector<FormId> nextScreens(FormId id);

// The screen that a click on this control opens (or on the twin that shows
// in its place once the pointer is on it): the one to have ready, down to its
// window's pixels, while the pointer stays there.
std::optional<FormId> opensOnClick(FormId id, std::string_view control);

// What a screen reader reads of the banner of the directory and the listing.
inline constexpr std::string_view kBanner = "Баннер VOSTREL: силуэты резидентов на красной сцене";

// The red arrow back to the main menu.
inline ui::Control backArrow(std::string_view name, int left, int top, int readingOrder) {
  return {.name = name,
          .kind = ui::Kind::Image,
          .rect = {left, top, 300, 285},
          .picture = "back-arrow.gif",
          .role = ui::Role::Button,
          .accessibleName = "Назад в главное меню",
          .accessibleDescription = "Красная стрелка влево",
          .readingOrder = readingOrder};
}

}  // namespace kirmavo::screens
