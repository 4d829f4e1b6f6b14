// Form20, the about screen: the collage with the show's web address, the
// comments line, the back arrow and "E X I T", which ends the program.
#include "screens/screens.h"
#include "screens/shorttexts.h"

namespace kirmavo::screens {

// Screen definitions are tables laid out by hand, one row per control.
// clang-format off

using namespace ui;

const ScreenDef &about() {
  static const ScreenDef def{
      .id = Form20,
      .name = "Form20",
      .width = 9825,
      .height = 7365,
      .backColor = kBlack,
      .picture = "form20-collage.jpg",
      .controls = {
          {.name = "Label3", .kind = Kind::Label, .rect = {3960, 2520, 3615, 615}, .caption = shorttext::web_address,
           .foreColor = 0x00FF0000, .font = bold(18), .tabIndex = 2},
          {.name = "Label1", .kind = Kind::Label, .rect = {0, 5520, 4575, 495},
           .caption = "Комментарии, идеи или ошибки в программе также писать...", .font = bold(8.25),
           .alignment = Alignment::Centre, .tabIndex = 1},
          {.name = "Shape2", .kind = Kind::Shape, .rect = {8040, 6240, 2055, 375},
           .shape = ShapeStyle::RoundedRectangle, .borderColor = 0x00FF00FF, .borderWidth = 2},
          {.name = "Label2", .kind = Kind::Label, .rect = {8160, 6240, 4335, 375}, .caption = "E X I T",
           .foreColor = 0x00FF0000, .font = bold(13.5), .tabIndex = 0},
          {.name = "Image5", .kind = Kind::Image, .rect = {6480, 5160, 300, 285}, .picture = "back-arrow.gif"},
      },
      .handlers = {
          {"Form20", Event::Load, placeTopmost()},
          {"Image5", Event::Click, backTo(Form2)},
          {"Label2", Event::Click, end()},
      },
  };
  return def;
}

// clang-format on

}  // namespace kirmavo::screens
