// Form3, the residents directory: thirteen framed names over a banner, each
// opening its resident's profile, with music that plays on under the profiles.
#include "screens/residents.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kirmavo::screens {

// Screen definitions are tables laid out by hand, one row per control.
// clang-format off

using namespace ui;

namespace {

constexpr Colour kRed = 0x000000FF;
constexpr Colour kLightYellow = 0x0080FFFF;

struct NameEntry {
  std::string_view label;
  Twips rect;
  std::string_view frame;
  Twips frameRect;
  Font font;
  int tabIndex;
  std::string_view caption;
  FormId profile;  // the screen that the click opens
};

// Every name: a centred light-yellow label over a red rounded frame.
constexpr NameEntry kNames[] = {
    // top row, 1st from left
    {"Label3", {480, 0, 1695, 495}, "Shape7", {480, -480, 1695, 1095}, bold(9.75), 2, "Лев Шляпкин", Form11},
    // top row, 2nd
    {"Label4", {2400, 0, 1695, 495}, "Shape10", {2400, -480, 1695, 1095}, bold(8.25), 3, "Аполлон Шарфиков", Form12},
    // top row, 3rd
    {"Label5", {4320, 0, 1695, 495}, "Shape9", {4320, -480, 1695, 1095}, bold(8.25), 4, "Богдан Пампух (Весёлый хутор)", Form13},
    // top row, 4th
    {"Label6", {6240, 0, 1695, 495}, "Shape8", {6240, -480, 1695, 1095}, kDefaultFont, 5, "Макар Добродушенко (Весёлый хутор)", Form14},
    // top row, 5th
    {"Label7", {8160, 0, 1695, 495}, "Shape12", {8160, -480, 1695, 1095}, bold(8.25), 6, "Гена «Аккорд» Переборов", Form15},
    // top row, 6th
    {"Label8", {10080, 0, 1695, 495}, "Shape11", {10080, -480, 1695, 1095}, bold(8.25), 7, "Вадим \"Шпаргалка\" Листиков", Form16},
    // centre
    {"Label2", {4800, 1080, 2655, 495}, "Shape13", {4800, 960, 2655, 735}, bold(13.5), 1, "Шеф", Form4},
    // bottom row, 1st from left
    {"Label1", {480, 2040, 1695, 495}, "Shape1", {480, 2040, 1695, 1095}, bold(8.25), 0, "Толя «Устав» Кирзов", Form5},
    // bottom row, 2nd
    {"Label13", {2400, 2040, 1695, 495}, "Shape4", {2400, 2040, 1695, 1095}, bold(8.25), 12, "Илья Вечеров", Form6},
    // bottom row, 3rd
    {"Label12", {4320, 2040, 1695, 495}, "Shape3", {4320, 2040, 1695, 1095}, bold(8.25), 11, "Стёпа «Абонент» Звонарёв", Form7},
    // bottom row, 4th
    {"Label11", {6240, 2040, 1695, 495}, "Shape2", {6240, 2040, 1695, 1095}, bold(8.25), 10, "Арсений «Чемпион» Гантелин", Form8},
    // bottom row, 5th
    {"Label10", {8160, 2040, 1695, 495}, "Shape6", {8160, 2040, 1695, 1095}, bold(8.25), 9, "Глеб Облачков", Form9},
    // bottom row, 6th
    {"Label9", {10080, 2040, 1695, 495}, "Shape5", {10080, 2040, 1695, 1095}, bold(8.25), 8, "Эмиль Зонтиков", Form10},
};

// A click on a name switches to its profile.
template <std::size_t I>
void openProfile(Form &f) {
  f.switchTo(kNames[I].profile);
}

template <std::size_t... I>
constexpr std::array<Action, sizeof...(I)> profileOpeners(std::index_sequence<I...>) {
  return {openProfile<I>...};
}

constexpr auto kOpeners = profileOpeners(std::make_index_sequence<std::size(kNames)>());

int number(std::string_view name) {  // "Label12" -> 12
  int n = 0;
  for (char c : name)
    if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
  return n;
}

ScreenDef makeDirectory() {
  ScreenDef def{
      .id = Form3,
      .name = "Form3",
      .width = 12240,
      .height = 2580,
      .backColor = kRed,
      .picture = "form3-banner.jpg",
      .controls = {
          {.name = "WindowsMediaPlayer1", .kind = Kind::Player, .rect = {1080, 1320, 15, 15}, .tabIndex = 13,
           .media = "02-Mother.mp3"},
          {.name = "Image1", .kind = Kind::Image, .rect = {120, 2160, 300, 285}, .picture = "back-arrow.gif"},
      },
      .handlers = {
          {"Form3", Event::Load, placeTopmost},
          {"Image1", Event::Click,
           [](Form &f) {
             f.closePlayer();
             f.switchTo(Form2);
           }},
      },
  };
  // The labels lie above the frames, each kind from the highest number down.
  std::vector<const NameEntry *> byLabel, byFrame;
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    byLabel.push_back(&kNames[i]);
    byFrame.push_back(&kNames[i]);
    def.handlers.push_back({kNames[i].label, Event::Click, kOpeners[i]});
  }
  std::ranges::sort(byLabel, std::greater{}, [](const NameEntry *e) { return number(e->label); });
  std::ranges::sort(byFrame, std::greater{}, [](const NameEntry *e) { return number(e->frame); });
  for (const NameEntry *e : byLabel) {
    def.controls.push_back({.name = e->label, .kind = Kind::Label, .rect = e->rect, .caption = e->caption,
                            .foreColor = kLightYellow, .font = e->font, .alignment = Alignment::Centre,
                            .tabIndex = e->tabIndex});
  }
  for (const NameEntry *e : byFrame)
    def.controls.push_back({.name = e->frame, .kind = Kind::Shape, .rect = e->frameRect,
                            .shape = ShapeStyle::RoundedRectangle, .borderColor = kRed, .borderWidth = 2});
  return def;
}

}  // namespace

const ScreenDef &residents() {
  static const ScreenDef def = makeDirectory();
  return def;
}

std::string_view residentName(FormId profile) {
  for (const NameEntry &e : kNames)
    if (e.profile == profile) return e.caption;
  return {};
}

std::optional<FormId> profileNamedBy(std::string_view label) {
  for (const NameEntry &e : kNames)
    if (e.label == label) return e.profile;
  return std::nullopt;
}

// clang-format on

}  // namespace kirmavo::screens
