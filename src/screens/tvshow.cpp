// Form18, the TV-show page: heading, channel logo, two portraits and the long
// text about the broadcast in a read-only text box.
#include "screens/screens.h"

namespace kirmavo::screens {

// Screen definitions are tables laid out by hand, one row per control.
// clang-format off

using namespace ui;

const ScreenDef &tvShow() {
  static const ScreenDef def{
      .id = Form18,
      .name = "Form18",
      .width = 8310,
      .height = 6975,
      .backColor = kSystemWindowText,
      .controls = {
          {.name = "Text47", .kind = Kind::TextBox, .rect = {240, 4080, 7815, 2655}, .textFile = "tvshow.txt",
           .foreColor = 0x00FFFFFF, .backColor = kBlack, .font = bold(8.25), .tabIndex = 0},
          {.name = "Image5", .kind = Kind::Image, .rect = {240, 3720, 300, 285}, .picture = "back-arrow.gif"},
          {.name = "Shape1", .kind = Kind::Shape, .rect = {120, 120, 8055, 6735}, .borderColor = 0x000000FF,
           .borderWidth = 2},
          {.name = "Image4", .kind = Kind::Image, .rect = {240, 240, 1755, 195}, .picture = "form18-heading.gif"},
          {.name = "Image3", .kind = Kind::Image, .rect = {5280, 240, 2700, 3270}, .picture = "form18-woman.jpg"},
          {.name = "Image2", .kind = Kind::Image, .rect = {2520, 240, 2700, 3675}, .picture = "form18-man.jpg"},
          {.name = "Image1", .kind = Kind::Image, .rect = {240, 600, 2205, 915}, .picture = "form18-logo.jpg"},
      },
      .handlers = {
          {"Form18", Event::Load, placeTopmost()},
          {"Image5", Event::Click, backTo(Form2)},
      },
  };
  return def;
}

// clang-format on

}  // namespace kirmavo::screens
