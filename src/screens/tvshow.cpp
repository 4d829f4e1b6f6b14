// Form18, the TV-show page: heading, channel logo, two portraits and the long
// text about the broadcast in a read-only text box. The names and titles on
// the portraits read as drawn.
#include "screens/drawntext.h"
#include "screens/screens.h"

namespace kirmavo::screens {

// Screen definitions are tables laid out by hand, one row per control.
// clang-format off

using namespace ui;

const ScreenDef &tvShow() {
  static const ScreenDef def{
      .id = Form18,
      .name = "Form18",
      .accessibleName = "Kirmavo — TV-шоу",
      .accessibleDescription = "Телеверсия шоу Vostrel на канале ПАРУС-ТВ и рассказ о том, как её снимают",
      .width = 8310,
      .height = 6975,
      .backColor = kSystemWindowText,
      .controls = withDrawnText({
          {.name = "Text47", .kind = Kind::TextBox, .rect = {240, 4080, 7815, 2655}, .textFile = "tvshow.txt",
           .foreColor = 0x00FFFFFF, .backColor = kBlack, .font = bold(8.25), .role = Role::TextBox,
           .accessibleName = "О телеверсии шоу", .accessibleDescription = "Как и когда выходит телеверсия шоу Vostrel",
           .readingOrder = 6},
          backArrow("Image5", 240, 3720, 5),
          {.name = "Shape1", .kind = Kind::Shape, .rect = {120, 120, 8055, 6735}, .borderColor = 0x000000FF,
           .borderWidth = 2},
          {.name = "Image4", .kind = Kind::Image, .rect = {240, 240, 1755, 195}, .picture = "form18-heading.gif",
           .role = Role::Picture, .accessibleName = "TV-SHOW НА ПАРУС-ТВ",
           .accessibleDescription = "Золотая надпись TV-SHOW НА ПАРУС-ТВ", .readingOrder = 1},
          {.name = "Image3", .kind = Kind::Image, .rect = {5280, 240, 2700, 3270}, .picture = "form18-woman.jpg",
           .role = Role::Picture, .accessibleName = "Фотография",
           .accessibleDescription = "Портрет улыбающейся женщины с тёмным каре, рука у подбородка",
           .readingOrder = 4},
          {.name = "Image2", .kind = Kind::Image, .rect = {2520, 240, 2700, 3675}, .picture = "form18-man.jpg",
           .role = Role::Picture, .accessibleName = "Фотография",
           .accessibleDescription = "Портрет улыбающегося мужчины в тёмном пиджаке", .readingOrder = 3},
          {.name = "Image1", .kind = Kind::Image, .rect = {240, 600, 2205, 915}, .picture = "form18-logo.jpg",
           .role = Role::Picture, .accessibleName = "Логотип телеканала ПАРУС-ТВ",
           .accessibleDescription = "Синие столбики и надпись ПАРУС ТВ на светлом фоне", .readingOrder = 2},
      }, {"Image2", "Image3"}),
      .handlers = {
          {"Form18", Event::Load, placeTopmost()},
          {"Image5", Event::Click, backTo(Form2)},
      },
  };
  return def;
}

// clang-format on

}  // namespace kirmavo::screens
