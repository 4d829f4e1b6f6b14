// What a screen reader says of each screen: the window's name, the reading
// order, the names of the controls and the alternative texts of the pictures.
// Frames, lines and the players stay out of the tree, and so do the controls
// listed as hidden (separators, the highlighted twins of the menu entries).
#include "screens/accessibility.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <array>
#include <memory>

#include "screens/residents.h"

namespace kirmavo::screens {

using ui::AccessibleControl;
using ui::AccessibleScreen;
using ui::Role;

namespace {

// Shared texts: the back arrow's name and description on five screens, the resident pages' return
// button, and the banner picture of the residents and concerts screens.
const QString kBackToMenu = QStringLiteral("Назад в главное меню");
const QString kBackArrow = QStringLiteral("Красная стрелка влево");
const QString kAllResidents = QStringLiteral("Все резиденты");
const QString kToDirectory = QStringLiteral("Кнопка «ВСЕ РЕЗИДЕНТЫ»: назад к списку резидентов");
const QString kBanner = QStringLiteral("Баннер VOSTREL: силуэты резидентов на красной сцене");

// Listed in reading order: both ring pictures get a name and a description, and the word start is
// the only button.
AccessibleScreen splash() {
  return {
      .name = QStringLiteral("Kirmavo — заставка"),
      .controls = {
          {"Image1", Role::Picture, QStringLiteral("Микрофон-кольцо на стойке"),
           QStringLiteral("Серое кольцо микрофона на чёрном фоне, внутри слово «start»")},
          {"Image2", Role::Picture, QStringLiteral("Микрофон-кольцо на стойке, кольцо горит красным"),
           QStringLiteral("Внутри кольца слово «start»")},
          {"Label1", Role::Button, QStringLiteral("start"), QStringLiteral("Войти в программу: открывает главное меню")},
      },
  };
}

AccessibleScreen mainMenu() {
  // Builds a menu entry as a button from UTF-8 literals; the last argument names its highlighted
  // twin, which is listed as Hidden further down.
  const auto entry = [](std::string_view image, const char *name, const char *shows, std::string_view twin) {
    return AccessibleControl{image, Role::Button, QString::fromUtf8(name), QString::fromUtf8(shows), twin};
  };
  // Fields after the description are positional: Label1 skips two with empty braces to set the
  // live flag, so changes to the host's line are announced, and Image16 fills the sixth with the
  // same text as its doubleClickText in the screen table.
  return {
      .name = QStringLiteral("Kirmavo — главное меню"),
      .description = QStringLiteral("Ведущий говорит с вами через облачко с репликой"),
      .controls = {
          {"Image2", Role::Button, QStringLiteral("Логотип VOSTREL"),
           QStringLiteral("Тест на трезвость: нажмите на логотип лучшего в мире комедийного клуба, и откроется "
                          "меню разделов")},
          {"Label1", Role::Text, {}, QStringLiteral("Реплика ведущего"), {}, {}, /*live=*/true},
          {"Image15", Role::Button, QStringLiteral("Ведущий"),
           QStringLiteral("Улыбающийся ведущий в очках и тёмном костюме. Ведущий не любит, когда в него тыкают")},
          {"Image16", Role::Button, QStringLiteral("Голова ведущего крупным планом"),
           QStringLiteral("Ведущий широко улыбается. Ещё одно нажатие — и он обидится"), {},
           QStringLiteral("Ведущий обижается: программа закрывается")},
          {"Image17", Role::Button, QStringLiteral("Ткнуть ведущего ещё раз"),
           QStringLiteral("Ведущий обидится, и программа закроется")},
          {"Label3", Role::Button, {}, QStringLiteral("Открывает экран «О программе» поверх меню")},
          {"Label2", Role::Button, {}, QStringLiteral("Открывает экран «О программе»")},
          entry("Image3", "Резиденты", "Пункт меню RESIDENTS: резиденты шоу и их биографии", "Image18"),
          entry("Image4", "Афиша", "Пункт меню AFISHA: концерты и заказ столиков", "Image19"),
          entry("Image5", "Мультимедиа", "Пункт меню MULTIMEDIA: шуточные новости и обои для рабочего стола",
                "Image20"),
          entry("Image6", "TV-шоу", "Пункт меню TV-SHOW: телеверсия шоу", "Image21"),
          // The backdrop repeats what the logo and the host show; the
          // separators are decoration; the highlighted entries are the
          // entries themselves.
          {"Image1", Role::Hidden},
          {"Image7", Role::Hidden}, {"Image8", Role::Hidden}, {"Image9", Role::Hidden}, {"Image10", Role::Hidden},
          {"Image11", Role::Hidden}, {"Image12", Role::Hidden}, {"Image13", Role::Hidden}, {"Image14", Role::Hidden},
          {"Image18", Role::Hidden}, {"Image19", Role::Hidden}, {"Image20", Role::Hidden}, {"Image21", Role::Hidden},
      },
  };
}

AccessibleScreen residents() {
  // Starts with no controls; the loop appends one button per resident label, each with an empty
  // name and the one shared description.
  AccessibleScreen screen{
      .name = QStringLiteral("Kirmavo — резиденты"),
      .description = QStringLiteral("Тринадцать резидентов шоу; имя открывает страницу резидента"),
      .pictureName = kBanner,
      .controls = {},
  };
  // The names in reading order: the top row, the centre, the bottom row.
  for (const char *label : {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label2", "Label1",
                            "Label13", "Label12", "Label11", "Label10", "Label9"})
    screen.controls.push_back({label, Role::Button, {}, QStringLiteral("Страница резидента")});
  // Appended after the loop, so the back arrow reads after all thirteen names.
  screen.controls.push_back({"Image1", Role::Button, kBackToMenu, kBackArrow});
  return screen;
}

// Form4 has its own list, while other resident pages go through profilePage; its two labels are
// Text with no name or description set here.
AccessibleScreen chiefProfile() {
  return {
      .name = QStringLiteral("Kirmavo — резидент: Шеф"),
      .controls = {
          {"Image4", Role::Picture, QStringLiteral("RESIDENTS"), QStringLiteral("Золотая надпись RESIDENTS")},
          {"Label2", Role::Text},
          {"Image1", Role::Picture, QStringLiteral("Шеф в килте"),
           QStringLiteral("Шеф в пиджаке и клетчатом килте, руки скрещены, на красном фоне с логотипом VOSTREL")},
          {"Image3", Role::Picture, QStringLiteral("Шеф в кителе"),
           QStringLiteral("Шеф в чёрном кителе с пуговицами показывает кулак, на синем фоне")},
          {"Image2", Role::Picture, QStringLiteral("Шеф на сцене"),
           QStringLiteral("Шеф с микрофоном в красном круге света на сцене VOSTREL")},
          {"Label1", Role::Text},
          {"Image5", Role::Button, kAllResidents, kToDirectory},
      },
  };
}

// The designed profile pages show the resident's drawing, name and story.
QString biography(FormId id) {
  // Opened on each call; since accessibleScreen caches what make returns, this runs at most once
  // per resident page.
  QFile file(QStringLiteral(":/texts/residents.json"));
  // An unreadable resource leaves the picture without a description instead of failing.
  if (!file.open(QIODevice::ReadOnly)) return {};
  // A document that is not a JSON array gives an empty array here, so the loop does not run and
  // the result is empty.
  for (const QJsonValue &v : QJsonDocument::fromJson(file.readAll()).array()) {
    const QJsonObject o = v.toObject();
    // Entries match on their numeric form field, a missing one reading as 0; the first match
    // decides the result.
    if (o[QLatin1String("form")].toInt() != int(id)) continue;
    const QJsonValue bio = o[QLatin1String("bio")];
    // bio is either one string, trimmed, or an array of lines joined by single spaces: ["He was",
    // "born"] gives "He was born". Any other type reads as an empty string.
    if (!bio.isArray()) return bio.toString().trimmed();
    QStringList lines;
    for (const QJsonValue &line : bio.toArray()) lines << line.toString();
    return lines.join(QLatin1Char(' '));
  }
  return {};
}

AccessibleScreen profilePage(FormId id) {
  // The name is used twice: name X gives the title "Kirmavo — резидент: X" and the picture name
  // "X: рисунок, имя и биография".
  const QString name = ui::qstr(residentName(id));
  return {
      .name = QStringLiteral("Kirmavo — резидент: ") + name,
      .pictureName = name + QStringLiteral(": рисунок, имя и биография"),
      .pictureDescription = biography(id),
      .controls = {{"Image1", Role::Button, kAllResidents, kToDirectory}},
  };
}

// Same order as the concerts table's readingOrder 1 to 3: booking line, back arrow, tour dates.
AccessibleScreen concerts() {
  return {
      .name = QStringLiteral("Kirmavo — афиша"),
      .pictureName = kBanner,
      .controls = {
          {"Label1", Role::Text},
          {"Image1", Role::Button, kBackToMenu, kBackArrow},
          {"Text47", Role::TextBox, QStringLiteral("Афиша концертов"),
           QStringLiteral("Даты и города концертов шоу Vostrel")},
      },
  };
}

// Four captioned pictures, then the back arrow and the text box; the header picture takes its
// lettering as its name.
AccessibleScreen tvShow() {
  return {
      .name = QStringLiteral("Kirmavo — TV-шоу"),
      .controls = {
          {"Image4", Role::Picture, QStringLiteral("TV-SHOW НА ПАРУС-ТВ"),
           QStringLiteral("Золотая надпись TV-SHOW НА ПАРУС-ТВ")},
          {"Image1", Role::Picture, QStringLiteral("Логотип телеканала ПАРУС-ТВ"),
           QStringLiteral("Синие столбики и надпись ПАРУС ТВ на светлом фоне")},
          {"Image2", Role::Picture, QStringLiteral("Артём Веденеев, генеральный продюсер телеканала ПАРУС-ТВ"),
           QStringLiteral("Портрет улыбающегося мужчины в тёмном пиджаке")},
          {"Image3", Role::Picture, QStringLiteral("Лидия Сомова, режиссёр программы"),
           QStringLiteral("Портрет улыбающейся женщины с тёмным каре, рука у подбородка")},
          {"Image5", Role::Button, kBackToMenu, kBackArrow},
          {"Text47", Role::TextBox, QStringLiteral("О телеверсии шоу"),
           QStringLiteral("Как и когда выходит телеверсия шоу Vostrel")},
      },
  };
}

// The two word buttons come first, as in the screen table where they read 1 and 2.
AccessibleScreen multimedia() {
  return {
      .name = QStringLiteral("Kirmavo — мультимедиа"),
      .description = QStringLiteral("Шуточные новости или обои для рабочего стола"),
      .controls = {
          {"Image1", Role::Button, QStringLiteral("Шуточные новости"), QStringLiteral("Надпись JOKES")},
          {"Image2", Role::Button, QStringLiteral("Обои"), QStringLiteral("Надпись WALLPAPERS")},
          {"Label1", Role::Text},
          {"Image3", Role::Picture, QStringLiteral("Шесть обоев для рабочего стола"),
           QStringLiteral("Шесть красно-чёрных картинок шоу Vostrel с именами художников, каждая в размерах "
                          "800x600, 1024x768 и 1280x1024")},
          {"Label2", Role::Text, {}, QStringLiteral("Шуточные новости")},
          {"Image5", Role::Button, kBackToMenu, kBackArrow},
      },
  };
}

// The collage's text is one long picture description; only the web address line has its own
// description.
AccessibleScreen about() {
  return {
      .name = QStringLiteral("Kirmavo — о программе"),
      .pictureName = QStringLiteral("О программе Kirmavo, студия Тарвел"),
      .pictureDescription = QStringLiteral(
          "Коллаж: логотип VOSTREL, девушка в жёлтом топе и её синее отражение. Текст: «Kirmavo» — "
          "мультимедийная презентация шоу Vostrel: резиденты и их биографии, афиша концертов, телеверсия, "
          "шуточные новости и обои для рабочего стола. Программа распространяется бесплатно. Студия Тарвел, "
          "www.tarvel-studio.ru. С предложениями о сотрудничестве пишите: info@tarvel-studio.ru. "
          "Идея: Глеб Карасин. Дизайн: Ника Суворцева. Программирование: Артём Лындин. Музыка: Тимур Оськин."),
      .controls = {
          {"Label3", Role::Text, {}, QStringLiteral("Сайт шоу")},
          {"Label1", Role::Text},
          {"Image5", Role::Button, kBackToMenu, kBackArrow},
          {"Label2", Role::Button, {}, QStringLiteral("Закрывает программу")},
      },
  };
}

// Any FormId without a case falls to profilePage, so a new screen that is not a resident page
// needs a case here.
AccessibleScreen make(FormId id) {
  switch (id) {
    case Form1:
      return splash();
    case Form2:
      return mainMenu();
    case Form3:
      return residents();
    case Form4:
      return chiefProfile();
    case Form17:
      return concerts();
    case Form18:
      return tvShow();
    case Form19:
      return multimedia();
    case Form20:
      return about();
    default:
      return profilePage(id);
  }
}

}  // namespace

// Returns a reference into a function-local static array, so it stays valid for the whole run and
// repeated calls return the same object.
const AccessibleScreen &accessibleScreen(FormId id) {
  // Built on first use: only when a screen reader asks.
  static std::array<std::unique_ptr<const AccessibleScreen>, kFormCount> screens;
  // FormIds count from 1, so Form1 takes slot 0; at() throws std::out_of_range for 0 or anything
  // above kFormCount.
  auto &slot = screens.at(std::size_t(id - 1));
  // Each slot is filled on the first request for that screen; later calls skip make.
  if (!slot) slot = std::make_unique<const AccessibleScreen>(make(id));
  return *slot;
}

}  // namespace kirmavo::screens
