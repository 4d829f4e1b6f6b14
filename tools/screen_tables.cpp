// Prints, as JSON, from the screens' own tables: every screen's name in order
// ("screens"); for each screen its size and each control's rectangle in
// pixels ("size", "rects": [x, y, width, height]); what a screen reader first
// reads of it: the window's name, its picture's name and each read control's
// name (a label without one reads its caption); where its clicks lead: its way
// back and the rectangle of each control that opens another screen; and the
// host's bubble texts. The end-to-end tests read names and click points from
// here rather than keeping copies of their own.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>

#include "screens/bubble.h"
#include "screens/screens.h"

using namespace kirmavo;

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const auto rect = [](const QRect &r) { return QJsonArray{r.x(), r.y(), r.width(), r.height()}; };
  QJsonObject all;
  QJsonArray order;
  for (FormId id : kAllForms) {
    const ui::ScreenDef &def = screens::definition(id);
    const ui::ScreenState state(def);
    QJsonObject read;
    QJsonObject rects;
    for (std::size_t i = 0; i < def.controls.size(); ++i) {
      const ui::Control &c = def.controls[i];
      rects[ui::qstr(c.name)] = rect(ui::pixelRect(c.rect));
      if (c.role == ui::Role::Unset || c.role == ui::Role::Hidden) continue;
      const QString caption = QString(state.caption[i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed();
      read[ui::qstr(c.name)] = c.accessibleName.empty() ? caption : ui::qstr(c.accessibleName);
    }
    order.append(ui::qstr(def.name));
    // A highlighted twin is where its control is.
    const auto isTwin = [&def](std::string_view name) {
      return std::any_of(def.controls.begin(), def.controls.end(),
                         [name](const ui::Control &c) { return c.twin == name; });
    };
    QJsonObject opens;
    for (const ui::Control &c : def.controls)
      if (const std::optional<FormId> next = screens::opensOnClick(def.id, c.name); next && !isTwin(c.name))
        opens[ui::qstr(screens::definition(*next).name)] = rect(ui::pixelRect(c.rect));
    QJsonObject screen{{"window", ui::qstr(def.accessibleName)},
                       {"picture", ui::qstr(def.pictureName)},
                       {"read", read},
                       {"size", QJsonArray{def.pixelSize().width(), def.pixelSize().height()}},
                       {"rects", rects},
                       {"opens", opens}};
    if (const std::optional<QRect> back = ui::wayBack(def)) screen["way_back"] = rect(*back);
    all[ui::qstr(def.name)] = screen;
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
