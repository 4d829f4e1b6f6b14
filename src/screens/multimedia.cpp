// Form19, the multimedia screen: its own music, and two views of the main
// area chosen with the word buttons "JOKES" and "WALLPAPERS". The sheet's
// credits and sizes read as drawn.
#include "screens/drawntext.h"
#include "screens/screens.h"
#include "screens/shorttexts.h"

namespace kirmavo::screens {

// Screen definitions are tables laid out by hand, one row per control.
// clang-format off

using namespace ui;

namespace {

// Local to this screen; same-named constants in other screen files are separate.
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kRed = 0x000000FF;

}  // namespace

// Opens on the jokes view: Label2 is visible while the wallpaper caption Label1 and the sheet
// Image3 are hidden, and Image1 and Image2 swap these three between the views. The second argument
// adds the sheet's drawn lines ahead of the rows; they take Image3's hidden state and reading
// order 4. The back arrow closes the player before returning to the menu.
const ScreenDef &multimedia() {
  static const ScreenDef def{
      .id = Form19,
      .name = "Form19",
      .accessibleName = "Kirmavo — мультимедиа",
      .accessibleDescription = "Шуточные новости или обои для рабочего стола",
      .width = 11265,
      .height = 7350,
      .backColor = kSystemWindowText,
      .controls = withDrawnText({
          {.name = "WindowsMediaPlayer1", .kind = Kind::Player, .rect = {10800, 6960, 240, 240},
           .media = "12-Panjabi.mp3"},
          backArrow("Image5", 120, 6960, 6),
          {.name = "Label2", .kind = Kind::Label, .rect = {120, 1320, 11055, 5895}, .textFile = "jokes.txt",
           .foreColor = kWhite, .font = bold(9.75), .alignment = Alignment::Centre, .role = Role::Text,
           .accessibleDescription = "Шуточные новости", .readingOrder = 5},
          {.name = "Label1", .kind = Kind::Label, .rect = {2400, 120, 8775, 855}, .visible = false,
           .caption = shorttext::wallpapers_caption, .foreColor = kWhite, .alignment = Alignment::Centre,
           .role = Role::Text, .accessibleDescription = "Об обоях для рабочего стола", .readingOrder = 3},
          {.name = "Image3", .kind = Kind::Image, .rect = {120, 1320, 11025, 5880}, .visible = false,
           .picture = "form19-sheet.jpg", .role = Role::Picture, .accessibleName = "Шесть обоев для рабочего стола",
           .accessibleDescription = "Шесть красно-чёрных картинок шоу Vostrel",
           .readingOrder = 4},
          {.name = "Shape2", .kind = Kind::Shape, .rect = {-840, 720, 3015, 495},
           .shape = ShapeStyle::RoundedRectangle, .borderColor = kRed},
          {.name = "Shape1", .kind = Kind::Shape, .rect = {-840, 120, 3015, 495},
           .shape = ShapeStyle::RoundedRectangle, .borderColor = kRed},
          {.name = "Image2", .kind = Kind::Image, .rect = {120, 840, 1200, 255}, .picture = "form19-wallpapers.gif",
           .role = Role::Button, .accessibleName = "Обои", .accessibleDescription = "Надпись WALLPAPERS",
           .readingOrder = 2, .selects = "Image3"},
          {.name = "Image1", .kind = Kind::Image, .rect = {120, 240, 660, 255}, .picture = "form19-jokes.gif",
           .role = Role::Button, .accessibleName = "Шуточные новости", .accessibleDescription = "Надпись JOKES",
           .readingOrder = 1, .selects = "Label2"},
      }, {"Image3"}),
      .handlers = {
          {"Form19", Event::Load, placeTopmost()},
          {"Image1", Event::Click, setVisible({"Label1", "Image3"}, false) + setVisible({"Label2"}, true)},
          {"Image2", Event::Click, setVisible({"Label1", "Image3"}, true) + setVisible({"Label2"}, false)},
          {"Image5", Event::Click, closePlayer() + backTo(Form2)},
      },
  };
  // Built once, drawn lines included, so later changes to the record would not reach this table.
  return def;
}

// clang-format on

}  // namespace kirmavo::screens
