// Form20, the about screen: the collage with the show's web address, the
// comments line, the back arrow and "E X I T", which ends the program. The
// collage's own words read first, as drawn.
#include "screens/drawntext.h"
#include "screens/screens.h"
#include "screens/shorttexts.h"

namespace kirmavo::screens {

// Screen definitions are tables laid out by hand, one row per control.
// clang-format off

using namespace ui;

const ScreenDef &about() {
  static const ScreenDef def = [] {
    std::vector<Control> drawn = drawnText("form20-collage.jpg", {0, 0}, 1);
    const int after = int(drawn.size());
    return ScreenDef{
        .id = Form20,
        .name = "Form20",
        .accessibleName = "Kirmavo — о программе",
        .accessibleDescription = "Кто сделал программу и куда им писать",
        .width = 9825,
        .height = 7365,
        .backColor = kBlack,
        .picture = "form20-collage.jpg",
        .pictureName = "Коллаж о программе",
        .pictureDescription = "Логотип VOSTREL, девушка в жёлтом топе и её синее отражение, эмблема телеканала ПАРУС-ТВ",
        .controls = withDrawnText(std::move(drawn), {
            {.name = "Label3", .kind = Kind::Label, .rect = {3960, 2520, 3615, 615}, .caption = shorttext::web_address,
             .foreColor = 0x00FF0000, .font = bold(18), .role = Role::Text,
             .accessibleDescription = "Сайт шоу", .readingOrder = after + 1},
            {.name = "Label1", .kind = Kind::Label, .rect = {0, 5520, 4575, 495},
             .caption = "Комментарии, идеи или ошибки в программе также писать...", .font = bold(8.25),
             .alignment = Alignment::Centre, .role = Role::Text,
             .accessibleDescription = "Приглашение писать отзывы и сообщать об ошибках", .readingOrder = after + 2},
            {.name = "Shape2", .kind = Kind::Shape, .rect = {8040, 6240, 2055, 375},
             .shape = ShapeStyle::RoundedRectangle, .borderColor = 0x00FF00FF, .borderWidth = 2},
            {.name = "Label2", .kind = Kind::Label, .rect = {8160, 6240, 4335, 375}, .caption = "E X I T",
             .foreColor = 0x00FF0000, .font = bold(13.5), .role = Role::Button,
             .accessibleDescription = "Закрывает программу", .readingOrder = after + 4},
            backArrow("Image5", 6480, 5160, after + 3),
        }),
        .handlers = {
            {"Form20", Event::Load, placeTopmost()},
            {"Image5", Event::Click, backTo(Form2)},
            {"Label2", Event::Click, end()},
        },
    };
  }();
  return def;
}

// clang-format on

}  // namespace kirmavo::screens
