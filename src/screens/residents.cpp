// Form3, the residents directory: thirteen framed names over a banner, each
// opening its resident's profile, with music that plays on under the profiles.
#include "screens/residents.h"

namespace kirmavo::screens {

// Screen definitions are tables laid out by hand, one row per control.
// clang-format off

using namespace ui;

namespace {

// Used both as the screen's back colour and as every frame's border.
constexpr Colour kRed = 0x000000FF;
// The text colour of every name label.
constexpr Colour kLightYellow = 0x0080FFFF;

// Every name: a centred light-yellow label over a red rounded frame, read as
// a button; the screen reader reads the top row, the centre, the bottom row.
Control name(std::string_view label, Twips rect, Font font, int readingOrder,
             std::string_view caption) {
  // The caption is the resident's name itself, and residentName hands it back from this table, so
  // a profile page must draw exactly the same text. Reading orders run 1 to 6 along the top row, 7
  // for the chief, then 8 to 13 along the bottom row.
  return {.name = label, .kind = Kind::Label, .rect = rect, .caption = caption, .foreColor = kLightYellow,
          .font = font, .alignment = Alignment::Centre, .role = Role::Button,
          .accessibleDescription = "Страница резидента", .readingOrder = readingOrder};
}

// Sets no role, accessible name or reading order, unlike a name. Top-row frames start at -480, so
// with a 1095 height they reach 615, around labels that run from 0 to 495.
Control frame(std::string_view shape, Twips rect) {
  return {.name = shape, .kind = Kind::Shape, .rect = rect, .shape = ShapeStyle::RoundedRectangle,
          .borderColor = kRed, .borderWidth = 2};
}

}  // namespace

// Each label's click switches to one profile, not in label order: Label1 opens Form5, Label13
// opens Form6 and Label9 opens Form10. The arrow closes the player before going back to Form2,
// while the name clicks leave it playing.
const ScreenDef &residents() {
  // Built once, on the first call, and kept for the program's life, so the views that residentName
  // returns stay valid.
  static const ScreenDef def{
      .id = Form3,
      .name = "Form3",
      .accessibleName = "Kirmavo — резиденты",
      .accessibleDescription = "Тринадцать резидентов шоу; имя открывает страницу резидента",
      .width = 12240,
      .height = 2580,
      .backColor = kRed,
      .picture = "form3-banner.jpg",
      .pictureName = std::string(kBanner),
      .controls = {
          {.name = "WindowsMediaPlayer1", .kind = Kind::Player, .rect = {1080, 1320, 15, 15},
           .media = "02-Mother.mp3"},
          backArrow("Image1", 120, 2160, 14),
          name("Label13", {2400, 2040, 1695, 495}, bold(8.25), 9, "Илья Вечеров"),
          name("Label12", {4320, 2040, 1695, 495}, bold(8.25), 10, "Стёпа «Абонент» Звонарёв"),
          name("Label11", {6240, 2040, 1695, 495}, bold(8.25), 11, "Арсений «Чемпион» Гантелин"),
          name("Label10", {8160, 2040, 1695, 495}, bold(8.25), 12, "Глеб Облачков"),
          name("Label9", {10080, 2040, 1695, 495}, bold(8.25), 13, "Эмиль Зонтиков"),
          name("Label8", {10080, 0, 1695, 495}, bold(8.25), 6, "Вадим \"Шпаргалка\" Листиков"),
          name("Label7", {8160, 0, 1695, 495}, bold(8.25), 5, "Гена «Аккорд» Переборов"),
          name("Label6", {6240, 0, 1695, 495}, kDefaultFont, 4, "Макар Добродушенко (Весёлый хутор)"),
          name("Label5", {4320, 0, 1695, 495}, bold(8.25), 3, "Богдан Пампух (Весёлый хутор)"),
          name("Label4", {2400, 0, 1695, 495}, bold(8.25), 2, "Аполлон Шарфиков"),
          name("Label3", {480, 0, 1695, 495}, bold(9.75), 1, "Лев Шляпкин"),
          name("Label2", {4800, 1080, 2655, 495}, bold(13.5), 7, "Шеф"),
          name("Label1", {480, 2040, 1695, 495}, bold(8.25), 8, "Толя «Устав» Кирзов"),
          frame("Shape13", {4800, 960, 2655, 735}),
          frame("Shape12", {8160, -480, 1695, 1095}),
          frame("Shape11", {10080, -480, 1695, 1095}),
          frame("Shape10", {2400, -480, 1695, 1095}),
          frame("Shape9", {4320, -480, 1695, 1095}),
          frame("Shape8", {6240, -480, 1695, 1095}),
          frame("Shape7", {480, -480, 1695, 1095}),
          frame("Shape6", {8160, 2040, 1695, 1095}),
          frame("Shape5", {10080, 2040, 1695, 1095}),
          frame("Shape4", {2400, 2040, 1695, 1095}),
          frame("Shape3", {4320, 2040, 1695, 1095}),
          frame("Shape2", {6240, 2040, 1695, 1095}),
          frame("Shape1", {480, 2040, 1695, 1095}),
      },
      .handlers = {
          {"Form3", Event::Load, placeTopmost()},
          {"Image1", Event::Click, closePlayer() + backTo(Form2)},
          {"Label1", Event::Click, switchTo(Form5)},
          {"Label2", Event::Click, switchTo(Form4)},
          {"Label3", Event::Click, switchTo(Form11)},
          {"Label4", Event::Click, switchTo(Form12)},
          {"Label5", Event::Click, switchTo(Form13)},
          {"Label6", Event::Click, switchTo(Form14)},
          {"Label7", Event::Click, switchTo(Form15)},
          {"Label8", Event::Click, switchTo(Form16)},
          {"Label9", Event::Click, switchTo(Form10)},
          {"Label10", Event::Click, switchTo(Form9)},
          {"Label11", Event::Click, switchTo(Form8)},
          {"Label12", Event::Click, switchTo(Form7)},
          {"Label13", Event::Click, switchTo(Form6)},
      },
      .opensOneAtATime = true,
      .keepsWindow = true,
  };
  return def;
}

// clang-format on

std::string_view residentName(FormId profile) {
  // Finds the Click handler whose action opens exactly this one screen from Form3, then returns
  // the caption of the control it targets: residentName(Form5) matches Label1's handler and gives
  // "Толя «Устав» Кирзов".
  const ScreenDef &def = residents();
  // A handler whose action opens several screens, or none, never matches, since the whole list is
  // compared.
  for (const Handler &h : def.handlers)
    if (h.event == Event::Click && opens(h.action, Form3) == std::vector{profile})
      return def.controls[std::size_t(def.indexOf(h.target))].caption;
  // Empty when no name opens the id, such as Form2 or Form17.
  return {};
}

}  // namespace kirmavo::screens
