// Form2, the main menu: the host and his speech bubble, the joke sobriety
// test that reveals the section menu, and the host's protest that can end the
// program.
#include <array>

#include "screens/bubble.h"
#include "screens/screens.h"

namespace kirmavo::screens {

// Screen definitions are tables laid out by hand, one row per control.
// clang-format off

using namespace ui;
using namespace bubble;

namespace {

// Colours used only on this screen: kPalePink and kPaleBlue for the two text buttons, kLightYellow
// for the host's line, kRed and kDarkRed for the frames and the bubble's two lines.
constexpr Colour kPalePink = 0x00FFC0FF;
constexpr Colour kPaleBlue = 0x00FFC0C0;
constexpr Colour kLightYellow = 0x0080FFFF;
constexpr Colour kRed = 0x000000FF;
constexpr Colour kDarkRed = 0x00000080;

// The menu that passing the sobriety test reveals: the four entries, then the
// separators about them.
constexpr std::array<std::string_view, 12> kMenuBar{"Image3", "Image4",  "Image5",  "Image6",  "Image7",  "Image8",
                                                    "Image9", "Image10", "Image11", "Image12", "Image13", "Image14"};

// The separators are decoration.
Control separator(std::string_view name, int left) {
  // Each separator sits on the menu row at top 5040, 30 wide and 495 high; it starts hidden and
  // belongs to kMenuBar, so the logo click shows it together with the entries.
  return {.name = name, .kind = Kind::Image, .rect = {left, 5040, 30, 495}, .visible = false,
          .picture = "form2-separator.gif", .role = Role::Hidden};
}

// A section's entry, read as a button.
Control entry(std::string_view name, int left, int width, std::string_view picture, std::string_view twin,
              int readingOrder, std::string_view accessibleName, std::string_view description) {
  // An entry starts hidden and appears with the rest of kMenuBar. It has no Click handler: moving
  // over it runs showTwin, and the switchTo handlers sit on the twins Image18 to Image21, which
  // share each entry's rectangle.
  return {.name = name, .kind = Kind::Image, .rect = {left, 5040, width, 495}, .visible = false,
          .picture = picture, .twin = twin, .role = Role::Button, .accessibleName = accessibleName,
          .accessibleDescription = description, .readingOrder = readingOrder};
}

// The highlighted twin of an entry: the entry itself to a screen reader.
Control highlight(std::string_view name, int left, int width, std::string_view picture) {
  // Twins are not in kMenuBar, so revealing the menu shows only the plain entries; hideTwins, run
  // on mouse moves over the form and the backdrop, hides any twin shown before.
  return {.name = name, .kind = Kind::Image, .rect = {left, 5040, width, 495}, .visible = false,
          .picture = picture, .role = Role::Hidden};
}

}  // namespace

// Label1, the bubble, follows the pointer and clicks: moving over the backdrop restores
// kInstruction, over the bubble shows kHot, and a logo click shows kSuccess and the menu row. A
// click on the host shows kFirstWarning and the close-up Image16; a click on that shows
// kSecondWarning and Image17; a double click on Image16 or a click on Image17 ends the program.
// readingOrder runs 1 to 11 over logo, bubble, host, close-up, Image17, the two text buttons and
// the four entries.
const ScreenDef &mainMenu() {
  static const ScreenDef def{
      .id = Form2,
      .name = "Form2",
      .accessibleName = "Kirmavo — главное меню",
      .accessibleDescription = "Ведущий говорит с вами через облачко с репликой",
      .width = 6720,
      .height = 5625,
      .backColor = kBlack,
      .controls = {
          {.name = "Label3", .kind = Kind::Label, .rect = {120, 4680, 855, 255}, .caption = "E X I T",
           .foreColor = kPalePink, .font = bold(12), .role = Role::Button,
           .accessibleDescription = "Открывает экран «О программе» поверх меню", .readingOrder = 6},
          {.name = "Shape2", .kind = Kind::Shape, .rect = {5040, 4440, 2055, 495},
           .shape = ShapeStyle::RoundedRectangle, .borderColor = kRed},
          {.name = "Label2", .kind = Kind::Label, .rect = {5160, 4560, 4095, 255}, .caption = "О программе",
           .foreColor = kPaleBlue, .font = bold(9.75), .role = Role::Button,
           .accessibleDescription = "Открывает экран «О программе»", .readingOrder = 7},
          {.name = "Shape1", .kind = Kind::Shape, .rect = {3240, 840, 3255, 1215},
           .shape = ShapeStyle::RoundedRectangle, .borderColor = kDarkRed},
          separator("Image13", 6600),
          separator("Image9", 5280),
          separator("Image12", 5080),
          separator("Image8", 3480),
          separator("Image11", 3360),
          separator("Image7", 1680),
          separator("Image10", 1455),
          separator("Image14", 0),
          highlight("Image21", 5280, 1365, "form2-tvshow-dark.gif"),
          highlight("Image20", 3480, 1650, "form2-multimedia-dark.gif"),
          highlight("Image19", 1680, 1740, "form2-afisha-dark.gif"),
          highlight("Image18", 0, 1515, "form2-residents-dark.gif"),
          {.name = "Image17", .kind = Kind::Image, .rect = {2160, 1200, 975, 1815}, .visible = false,
           .role = Role::Button, .accessibleName = "Ткнуть ведущего ещё раз",
           .accessibleDescription = "Ведущий обидится, и программа закроется", .readingOrder = 5},
          {.name = "Label1", .kind = Kind::Label, .rect = {3360, 960, 3135, 975}, .caption = kInstruction,
           .foreColor = kLightYellow, .role = Role::Text, .accessibleDescription = "Реплика ведущего",
           .readingOrder = 2, .accessibleLive = true},
          {.name = "Line2", .kind = Kind::Line, .rect = {3360, 2040, 2880, 2640}, .borderColor = kDarkRed},
          {.name = "Line1", .kind = Kind::Line, .rect = {3240, 1920, 2880, 2640}, .borderColor = kDarkRed},
          entry("Image6", 5280, 1365, "form2-tvshow.gif", "Image21", 11, "TV-шоу", "Пункт меню TV-SHOW: телеверсия шоу"),
          entry("Image5", 3480, 1650, "form2-multimedia.gif", "Image20", 10, "Мультимедиа",
                "Пункт меню MULTIMEDIA: шуточные новости и обои для рабочего стола"),
          entry("Image4", 1680, 1740, "form2-afisha.gif", "Image19", 9, "Афиша",
                "Пункт меню AFISHA: концерты и заказ столиков"),
          entry("Image3", 0, 1515, "form2-residents.gif", "Image18", 8, "Резиденты",
                "Пункт меню RESIDENTS: резиденты шоу и их биографии"),
          {.name = "Image16", .kind = Kind::Image, .rect = {1950, 1080, 1365, 1980}, .visible = false,
           .picture = "form2-closeup.bmp", .role = Role::Button, .accessibleName = "Голова ведущего крупным планом",
           .accessibleDescription = "Ведущий широко улыбается. Ещё одно нажатие — и он обидится", .readingOrder = 4,
           .doubleClickText = "Ведущий обижается: программа закрывается"},
          {.name = "Image15", .kind = Kind::Image, .rect = {960, 1440, 3600, 3315}, .picture = "form2-host.jpg",
           .role = Role::Button, .accessibleName = "Ведущий",
           .accessibleDescription = "Улыбающийся ведущий в очках и тёмном костюме. Ведущий не любит, когда в него тыкают",
           .readingOrder = 3},
          {.name = "Image2", .kind = Kind::Image, .rect = {0, 0, 6720, 1395}, .picture = "form2-logo.bmp",
           .role = Role::Button, .accessibleName = "Логотип VOSTREL",
           .accessibleDescription = "Тест на трезвость: нажмите на логотип лучшего в мире комедийного клуба, и "
                                    "откроется меню разделов",
           .readingOrder = 1,
           .describedOnce = {"Image3", "Тест на трезвость пройден: разделы внизу экрана"}},
          // The backdrop repeats what the logo and the host show.
          {.name = "Image1", .kind = Kind::Image, .rect = {0, 0, 6720, 5040}, .picture = "form2-background.jpg",
           .role = Role::Hidden},
      },
      .handlers = {
          {"Form2", Event::Load, placeTopmost()},
          {"Form2", Event::MouseMove, hideTwins()},
          {"Image1", Event::MouseMove, setCaption("Label1", kInstruction) + hideTwins()},
          {"Label1", Event::MouseMove, setCaption("Label1", kHot)},
          {"Image2", Event::Click,
           setCaption("Label1", kSuccess) + setVisible(kMenuBar, true)},
          {"Image15", Event::Click, setCaption("Label1", kFirstWarning) + setVisible({"Image16"}, true)},
          {"Image16", Event::Click, setCaption("Label1", kSecondWarning) + setVisible({"Image17"}, true)},
          {"Image16", Event::DblClick, end()},
          {"Image17", Event::Click, end()},
          {"Image3", Event::MouseMove, showTwin()},
          {"Image4", Event::MouseMove, showTwin()},
          {"Image5", Event::MouseMove, showTwin()},
          {"Image6", Event::MouseMove, showTwin()},
          {"Image18", Event::Click, switchTo(Form3)},
          {"Image19", Event::Click, switchTo(Form17)},
          {"Image20", Event::Click, switchTo(Form19)},
          {"Image21", Event::Click, switchTo(Form18)},
          {"Label2", Event::Click, switchTo(Form20)},
          {"Label3", Event::Click, show(Form2) + show(Form20)},
      },
      .keepsWindow = true,
  };
  // Built once on the first call; later calls get the same table. Label2 switches to the about
  // screen, while Label3, captioned E X I T, shows the menu and then the about screen over it, so
  // the menu stays beneath.
  return def;
}

// clang-format on

}  // namespace kirmavo::screens
