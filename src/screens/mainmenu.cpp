// Form2, the main menu: the host and his speech bubble, the joke sobriety
// test that reveals the section menu, and the host's protest that can end the
// program.
#include "screens/screens.h"

namespace kirmavo::screens {

// Screen definitions are tables laid out by hand, one row per control.
// clang-format off

using namespace ui;

namespace {

// The speech bubble's texts.
constexpr std::string_view kInstruction =
    "Для начала проверим тебя на алкогольное опьянение. Попробуй навести курсор на лучший в мире комедийный клуб и кликнуть по нему разок...";
constexpr std::string_view kHot =
    "Горячо! У тебя получается. Сделай то, что ты должен сделать...";
constexpr std::string_view kSuccess =
    "У тебя получилось. Ты на все 97'5 трезв. Теперь тыкай всюду, может куда-нибудь и поподёшь...";
constexpr std::string_view kFirstWarning =
    "Ты пьяный? Попрошу не тыкать в меня, у меня пухнет голова от такого дурачества. Здесь я устанавливаю правила, иначе нам придётся расстаться!";
constexpr std::string_view kSecondWarning =
    "Ты сам напросился... Мы расстаёмся, да???";

constexpr Colour kPalePink = 0x00FFC0FF;
constexpr Colour kPaleBlue = 0x00FFC0C0;
constexpr Colour kLightYellow = 0x0080FFFF;
constexpr Colour kRed = 0x000000FF;
constexpr Colour kDarkRed = 0x00000080;

Control separator(std::string_view name, int left) {
  return {.name = name, .kind = Kind::Image, .rect = {left, 5040, 30, 495}, .visible = false,
          .picture = "form2-separator.gif"};
}

// A section's entry, or (no twin) the highlighted twin that shows in its place.
Control entry(std::string_view name, int left, int width, std::string_view picture, std::string_view twin = {}) {
  return {.name = name, .kind = Kind::Image, .rect = {left, 5040, width, 495}, .visible = false,
          .picture = picture, .twin = twin};
}

}  // namespace

const ScreenDef &mainMenu() {
  static const ScreenDef def{
      .id = Form2,
      .name = "Form2",
      .width = 6720,
      .height = 5625,
      .backColor = kBlack,
      .controls = {
          {.name = "Label3", .kind = Kind::Label, .rect = {120, 4680, 855, 255}, .caption = "E X I T",
           .foreColor = kPalePink, .font = bold(12), .tabIndex = 2},
          {.name = "Shape2", .kind = Kind::Shape, .rect = {5040, 4440, 2055, 495},
           .shape = ShapeStyle::RoundedRectangle, .borderColor = kRed},
          {.name = "Label2", .kind = Kind::Label, .rect = {5160, 4560, 4095, 255}, .caption = "О программе",
           .foreColor = kPaleBlue, .font = bold(9.75), .tabIndex = 1},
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
          entry("Image21", 5280, 1365, "form2-tvshow-dark.gif"),
          entry("Image20", 3480, 1650, "form2-multimedia-dark.gif"),
          entry("Image19", 1680, 1740, "form2-afisha-dark.gif"),
          entry("Image18", 0, 1515, "form2-residents-dark.gif"),
          {.name = "Image17", .kind = Kind::Image, .rect = {2160, 1200, 975, 1815}, .visible = false},
          {.name = "Label1", .kind = Kind::Label, .rect = {3360, 960, 3135, 975}, .caption = kInstruction,
           .foreColor = kLightYellow, .tabIndex = 0},
          {.name = "Line2", .kind = Kind::Line, .rect = {3360, 2040, 2880, 2640}, .borderColor = kDarkRed},
          {.name = "Line1", .kind = Kind::Line, .rect = {3240, 1920, 2880, 2640}, .borderColor = kDarkRed},
          entry("Image6", 5280, 1365, "form2-tvshow.gif", "Image21"),
          entry("Image5", 3480, 1650, "form2-multimedia.gif", "Image20"),
          entry("Image4", 1680, 1740, "form2-afisha.gif", "Image19"),
          entry("Image3", 0, 1515, "form2-residents.gif", "Image18"),
          {.name = "Image16", .kind = Kind::Image, .rect = {1950, 1080, 1365, 1980}, .visible = false,
           .picture = "form2-closeup.bmp"},
          {.name = "Image15", .kind = Kind::Image, .rect = {960, 1440, 3600, 3315}, .picture = "form2-host.jpg"},
          {.name = "Image2", .kind = Kind::Image, .rect = {0, 0, 6720, 1395}, .picture = "form2-logo.bmp"},
          {.name = "Image1", .kind = Kind::Image, .rect = {0, 0, 6720, 5040}, .picture = "form2-background.jpg"},
      },
      .handlers = {
          {"Form2", Event::Load, placeTopmost()},
          {"Form2", Event::MouseMove, hideTwins()},
          {"Image1", Event::MouseMove, setCaption("Label1", kInstruction) + hideTwins()},
          {"Label1", Event::MouseMove, setCaption("Label1", kHot)},
          {"Image2", Event::Click,
           setCaption("Label1", kSuccess) + setVisible({"Image3", "Image4", "Image5", "Image6", "Image7", "Image8",
                                                        "Image9", "Image10", "Image11", "Image12", "Image13",
                                                        "Image14"}, true)},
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
  };
  return def;
}

// clang-format on

}  // namespace kirmavo::screens
