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
      .accessibleName = "Kirmavo — о программе",
      .accessibleDescription = "Кто сделал программу и куда им писать",
      .width = 9825,
      .height = 7365,
      .backColor = kBlack,
      .picture = "form20-collage.jpg",
      .pictureName = "О программе Kirmavo, студия Тарвел",
      .pictureDescription =
          "Коллаж: логотип VOSTREL, девушка в жёлтом топе и её синее отражение, эмблема телеканала ПАРУС-ТВ. "
          "Текст: «Kirmavo»\u00a0— "
          "мультимедийная презентация шоу «Vostrel»: резиденты и их биографии, афиша концертов, телеверсия, "
          "шуточные новости и обои для рабочего стола. Программа распространяется бесплатно. Студия Тарвел, "
          "www.tarvel-studio.ru. С предложениями о сотрудничестве пишите: info@tarvel-studio.ru. "
          "Идея: Ефим Карасин. Дизайн: Ника Суворцева. Программирование: Марат Лындин. Музыка: Тимур Оськин.",
      .controls = {
          {.name = "Label3", .kind = Kind::Label, .rect = {3960, 2520, 3615, 615}, .caption = shorttext::web_address,
           .foreColor = 0x00FF0000, .font = bold(18), .role = Role::Text,
           .accessibleDescription = "Сайт шоу", .readingOrder = 1},
          {.name = "Label1", .kind = Kind::Label, .rect = {0, 5520, 4575, 495},
           .caption = "Комментарии, идеи или ошибки в программе также писать...", .font = bold(8.25),
           .alignment = Alignment::Centre, .role = Role::Text,
           .accessibleDescription = "Приглашение писать отзывы и сообщать об ошибках", .readingOrder = 2},
          {.name = "Shape2", .kind = Kind::Shape, .rect = {8040, 6240, 2055, 375},
           .shape = ShapeStyle::RoundedRectangle, .borderColor = 0x00FF00FF, .borderWidth = 2},
          {.name = "Label2", .kind = Kind::Label, .rect = {8160, 6240, 4335, 375}, .caption = "E X I T",
           .foreColor = 0x00FF0000, .font = bold(13.5), .role = Role::Button,
           .accessibleDescription = "Закрывает программу", .readingOrder = 4},
          backArrow("Image5", 6480, 5160, 3),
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
