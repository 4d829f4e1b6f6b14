// Prints, as JSON, from the screens' own tables: every screen's name in order
// ("screens"); for each screen its size and each control's rectangle in
// pixels ("size", "rects": [x, y, width, height]), and what a screen reader
// first reads of it: the window's name, its picture's name and each read
// control's name (a label without one reads its caption); and the host's
// bubble texts. The end-to-end tests read names and click points from here
// rather than keeping copies of their own.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "screens/bubble.h"
#include "screens/screens.h"

using namespace kirmavo;

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QJsonObject all;
  QJsonArray order;
  for (FormId id : kAllForms) {
    const ui::ScreenDef &def = screens::definition(FormId(id));
    const ui::ScreenState state(def);
    QJsonObject read;
    QJsonObject rects;
    const auto array = [](QRect r) { return QJsonArray{r.x(), r.y(), r.width(), r.height()}; };
    for (std::size_t i = 0; i < def.controls.size(); ++i) {
      const ui::Control &c = def.controls[i];
      rects[ui::qstr(c.name)] = array(ui::pixelRect(c.rect));
      if (c.role == ui::Role::Unset || c.role == ui::Role::Hidden) continue;
      const QString caption = QString(state.caption[i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed();
      read[ui::qstr(c.name)] = c.accessibleName.empty() ? caption : ui::qstr(c.accessibleName);
    }
    order.append(ui::qstr(def.name));
    const QSize size = def.pixelSize();
    all[ui::qstr(def.name)] = QJsonObject{{"window", ui::qstr(def.accessibleName)},
                                          {"picture", ui::qstr(def.pictureName)},
                                          {"read", read},
                                          {"size", QJsonArray{size.width(), size.height()}},
                                          {"rects", rects}};
  }
  all["screens"] = order;
  using namespace screens::bubble;
  all["bubble"] = QJsonObject{{"instruction", ui::qstr(kInstruction)},
                              {"hot", ui::qstr(kHot)},
                              {"success", ui::qstr(kSuccess)},
                              {"first_warning", ui::qstr(kFirstWarning)},
                              {"second_warning", ui::qstr(kSecondWarning)}};
  const QByteArray json = QJsonDocument(all).toJson();
  std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
  return 0;
}
