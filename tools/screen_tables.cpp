// Prints, as JSON, what a screen reader first reads of each screen, from the
// screens' own tables: the window's name, its picture's name and each read
// control's name (a label without one reads its caption); and the host's
// bubble texts. The end-to-end accessibility test reads the names from here
// rather than keeping a copy of its own.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "screens/bubble.h"
#include "screens/screens.h"

using namespace kirmavo;

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QJsonObject all;
  for (FormId id : kAllForms) {
    const ui::ScreenDef &def = screens::definition(FormId(id));
    const ui::ScreenState state(def);
    QJsonObject read;
    for (std::size_t i = 0; i < def.controls.size(); ++i) {
      const ui::Control &c = def.controls[i];
      if (c.role == ui::Role::Unset || c.role == ui::Role::Hidden) continue;
      const QString caption = QString(state.caption[i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed();
      read[ui::qstr(c.name)] = c.accessibleName.empty() ? caption : ui::qstr(c.accessibleName);
    }
    all[ui::qstr(def.name)] =
        QJsonObject{{"window", ui::qstr(def.accessibleName)}, {"picture", ui::qstr(def.pictureName)}, {"read", read}};
  }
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
