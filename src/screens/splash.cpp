// Form1, the splash screen: the microphone whose ring turns red while the
// pointer is on the word "start"; a click there leaves for the main menu.
#include "screens/screens.h"

namespace kirmavo::screens {

// Screen definitions are tables laid out by hand, one row per control.
// clang-format off

using namespace ui;

const ScreenDef &splash() {
  static const ScreenDef def{
      .id = Form1,
      .name = "Form1",
      .accessibleName = "Kirmavo — заставка",
      .accessibleDescription = "Заставка шоу Vostrel под музыку; кнопка start открывает главное меню",
      .width = 6720,
      .height = 5040,
      .backColor = 0x000000FF,
      .icon = true,
      .controls = {
          {.name = "WindowsMediaPlayer1", .kind = Kind::Player, .rect = {120, 4680, 240, 240},
           .media = "08-Miami.mp3"},
          {.name = "Label1", .kind = Kind::Label, .rect = {2760, 2280, 1215, 495},
           .role = Role::Button, .accessibleName = "start",
           .accessibleDescription = "Войти в программу: открывает главное меню", .readingOrder = 3},
          {.name = "Image2", .kind = Kind::Image, .rect = {0, 0, 6720, 5040}, .picture = "form1-highlight.jpg",
           .role = Role::Picture, .accessibleName = "Микрофон-кольцо на стойке, кольцо горит красным",
           .accessibleDescription = "Внутри кольца слово «start»", .readingOrder = 2},
          {.name = "Image1", .kind = Kind::Image, .rect = {0, 0, 6720, 5040}, .picture = "form1-normal.jpg",
           .role = Role::Picture, .accessibleName = "Микрофон-кольцо на стойке",
           .accessibleDescription = "Серое кольцо микрофона на чёрном фоне, внутри слово «start»",
           .readingOrder = 1},
      },
      .handlers = {
          {"Form1", Event::Load, placeTopmost() + setVisible({"Image1"}, true) + setVisible({"Image2"}, false)},
          {"Label1", Event::MouseMove, setVisible({"Image1"}, false) + setVisible({"Image2"}, true)},
          {"Image2", Event::MouseMove, setVisible({"Image1"}, true) + setVisible({"Image2"}, false)},
          {"Label1", Event::Click, closePlayer() + switchTo(Form2)},
      },
  };
  return def;
}

// clang-format on

}  // namespace kirmavo::screens
