// Form4 to Form16, the residents' profiles. Form4 is built from controls; the
// other twelve are each one designed page with a hotspot over its drawn
// "ВСЕ РЕЗИДЕНТЫ" button. Every profile leads only back to the directory.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "screens/drawntext.h"
#include "screens/pages.h"
#include "screens/residents.h"

namespace kirmavo::screens {

// Screen definitions are tables laid out by hand, one row per control.
// clang-format off

using namespace ui;

namespace {

constexpr Colour kRed = 0x000000FF;
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kLightYellow = 0x0080FFFF;

// What a screen reader calls a resident's profile.
std::string windowName(FormId id) {
  return "Kirmavo — резидент: " + std::string(residentName(id));
}

// The chief's story, as his label shows it: one paragraph whose no-break
// spaces keep each dash on the line of the word before it.
const std::string &chiefBiography() {
  static const std::string text = [] {
    QFile file(QStringLiteral(":/texts/residents.json"));
    if (!file.open(QIODevice::ReadOnly)) return std::string();
    for (const QJsonValue &v : QJsonDocument::fromJson(file.readAll()).array())
      if (v[QLatin1String("form")].toInt() == int(Form4)) return v[QLatin1String("bio")].toString().toStdString();
    return std::string();
  }();
  return text;
}

// What every resident's page holds.
constexpr std::string_view kProfileDescription = "Страница резидента шоу Vostrel с биографией";

// The way back to the directory.
constexpr std::string_view kAllResidents = "Все резиденты";
constexpr std::string_view kToDirectory = "Кнопка «ВСЕ РЕЗИДЕНТЫ»: назад к списку резидентов";

Control allResidents(std::string_view name, Twips rect, int readingOrder, std::string_view picture = {}) {
  return {.name = name, .kind = Kind::Image, .rect = rect, .picture = picture, .role = Role::Button,
          .accessibleName = kAllResidents, .accessibleDescription = kToDirectory, .readingOrder = readingOrder};
}

ScreenDef makeChiefProfile() {
  return {
      .id = Form4,
      .name = "Form4",
      .accessibleName = windowName(Form4),
      .accessibleDescription = std::string(kProfileDescription),
      .width = 11895,
      .height = 5790,
      .backColor = kSystemWindowText,
      .controls = {
          allResidents("Image5", {360, 5160, 1635, 285}, 7, "form4-button.gif"),
          {.name = "Label1", .kind = Kind::Label, .rect = {2400, 4920, 9255, 615}, .caption = chiefBiography(),
           .foreColor = kWhite, .alignment = Alignment::Centre, .role = Role::Text,
           .accessibleDescription = "Биография шефа", .readingOrder = 6, .tabStop = true},
          {.name = "Label2", .kind = Kind::Label, .rect = {-120, 720, 2655, 495}, .caption = residentName(Form4),
           .foreColor = kLightYellow, .font = bold(13.5), .alignment = Alignment::Centre,
           .role = Role::Text, .accessibleDescription = "Имя резидента", .readingOrder = 2},
          {.name = "Image4", .kind = Kind::Image, .rect = {600, 360, 1125, 210}, .picture = "form4-heading.gif",
           .role = Role::Picture, .accessibleName = "RESIDENTS", .accessibleDescription = "Золотая надпись RESIDENTS",
           .readingOrder = 1},
          {.name = "Shape1", .kind = Kind::Shape, .rect = {120, 120, 11655, 5535}, .borderColor = kRed,
           .borderWidth = 3},
          {.name = "Image3", .kind = Kind::Image, .rect = {5520, 240, 3000, 4500}, .picture = "form4-photo-middle.jpg",
           .role = Role::Picture, .accessibleName = "Шеф в кителе",
           .accessibleDescription = "Шеф в чёрном кителе с пуговицами показывает кулак, на синем фоне",
           .readingOrder = 4},
          {.name = "Image2", .kind = Kind::Image, .rect = {8640, 240, 3000, 4500}, .picture = "form4-photo-right.jpg",
           .role = Role::Picture, .accessibleName = "Шеф на сцене",
           .accessibleDescription = "Шеф с микрофоном в красном круге света на сцене VOSTREL", .readingOrder = 5},
          {.name = "Image1", .kind = Kind::Image, .rect = {2400, 240, 3000, 4500}, .picture = "form4-photo-left.jpg",
           .role = Role::Picture, .accessibleName = "Шеф в килте",
           .accessibleDescription = "Шеф в пиджаке и клетчатом килте, руки скрещены, на красном фоне с логотипом VOSTREL",
           .readingOrder = 3},
      },
      .handlers = {
          {"Form4", Event::Load, placeTopmost()},
          {"Image5", Event::Click, backTo(Form3)},
      },
  };
}

// The page reads as it shows: the heading, the name and the story line by
// line as drawn, then the button. The story starts on the line after the
// name, where the keyboard stops first.
ScreenDef makePage(const Page &page) {
  std::vector<Control> drawn = drawnText(page.picture, {0, 0}, 1);
  const auto name = std::find_if(drawn.begin(), drawn.end(),
                                 [&page](const Control &c) { return c.caption == residentName(page.id); });
  if (name == drawn.end() || name + 1 == drawn.end())
    throw std::logic_error("no story under the name on " + std::string(page.picture));
  (name + 1)->tabStop = true;
  const int afterDrawn = int(drawn.size()) + 1;
  return {
      .id = page.id,
      .name = page.name,
      .accessibleName = windowName(page.id),
      .accessibleDescription = std::string(kProfileDescription),
      .width = page.width,
      .height = page.height,
      .backColor = page.backColor,
      .picture = page.picture,
      .pictureName = std::string(residentName(page.id)) + " на фотографии",
      .controls = withDrawnText(std::move(drawn), {
          allResidents("Image1", page.hotspot, afterDrawn),
      }),
      .handlers = {
          {page.name, Event::Load, placeTopmost()},
          {"Image1", Event::Click, backTo(Form3)},
      },
  };
}

std::array<ScreenDef, std::size(kPages)> makePages() {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<ScreenDef, sizeof...(I)>{makePage(kPages[I])...};
  }(std::make_index_sequence<std::size(kPages)>());
}

}  // namespace

const ScreenDef &profile(FormId id) {
  if (id == Form4) {
    static const ScreenDef chief = makeChiefProfile();
    return chief;
  }
  static const auto pages = makePages();
  // By id, not by place in the table: the pages' rows may come in any order.
  const auto page = std::find_if(pages.begin(), pages.end(), [id](const ScreenDef &def) { return def.id == id; });
  if (page == pages.end()) throw std::out_of_range("not a profile: Form" + std::to_string(int(id)));
  return *page;
}

// clang-format on

}  // namespace kirmavo::screens
