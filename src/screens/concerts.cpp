// Form17, the concert listing: the banner, the booking line and the tour
// dates in a read-only text box.
#include "screens/screens.h"
#include "screens/shorttexts.h"

namespace kirmavo::screens {

// Screen definitions are tables laid out by hand, one row per control.
// clang-format off

using namespace ui;

const ScreenDef &concerts() {
  static const ScreenDef def{
      .id = Form17,
      .name = "Form17",
      .accessibleName = "Kirmavo — афиша",
      .accessibleDescription = "Концерты шоу Vostrel: телефон для заказа столиков и афиша",
      .width = 12240,
      .height = 5235,
      .backColor = kSystemButtonText,
      .picture = "form17-banner.jpg",
      .pictureName = std::string(kBanner),
      .controls = {
          {.name = "Text47", .kind = Kind::TextBox, .rect = {120, 2640, 12135, 2535}, .textFile = "concerts.txt",
           .foreColor = 0x00FFFFFF, .backColor = kBlack, .font = bold(8.25), .role = Role::TextBox,
           .accessibleName = "Афиша концертов", .accessibleDescription = "Даты и города концертов шоу Vostrel",
           .readingOrder = 3},
          backArrow("Image1", 120, 2160, 2),
          {.name = "Shape1", .kind = Kind::Shape, .rect = {3840, 1800, 8655, 495},
           .shape = ShapeStyle::RoundedRectangle, .borderColor = 0x000000FF},
          {.name = "Label1", .kind = Kind::Label, .rect = {2880, 1920, 10335, 375},
           .caption = shorttext::booking,
           .foreColor = kSystemHighlightText, .font = bold(9.75), .alignment = Alignment::Centre,
           .role = Role::Text, .accessibleDescription = "Телефон организации концертов и заказа столиков",
           .readingOrder = 1},
      },
      .handlers = {
          {"Form17", Event::Load, placeTopmost()},
          {"Image1", Event::Click, backTo(Form2)},
      },
  };
  return def;
}

// clang-format on

}  // namespace kirmavo::screens
