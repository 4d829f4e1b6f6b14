/*
 * Reads a JSON resource that maps each picture to the lines of text drawn on it, each with its box
 * in picture pixels, and keeps it for the whole run. drawnText turns one picture's lines into
 * DrawnText controls placed in twips and numbered for reading, and drawnLines returns the bare
 * texts. The two withDrawnText forms put such controls ahead of a screen's own rows. The record
 * loads on the first call of any of them.
 */
#include "screens/drawntext.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace kirmavo::screens {

namespace {

struct Line {
  std::string name;  // unique among all pictures, so among a screen's controls
  std::string text;
  QRect box;  // pixels of the picture
};

// Read once and kept: the controls' names and texts point into it.
const std::map<std::string, std::vector<Line>, std::less<>> &record() {
  // Lines are named Drawn1, Drawn2 and so on by one counter across all pictures, in the JSON
  // object's key order, so names never repeat between pictures; an unreadable resource leaves the
  // map empty.
  static const std::map<std::string, std::vector<Line>, std::less<>> lines = [] {
    std::map<std::string, std::vector<Line>, std::less<>> all;
    QFile file(QStringLiteral(":/images/drawn-texts.json"));
    if (!file.open(QIODevice::ReadOnly)) return all;
    const QJsonObject pictures = QJsonDocument::fromJson(file.readAll()).object();
    int count = 0;
    for (auto p = pictures.begin(); p != pictures.end(); ++p) {
      std::vector<Line> &lines = all[p.key().toStdString()];
      for (const QJsonValue &v : p.value().toArray()) {
        // box holds x, y, width and height; a missing element reads as 0.
        const QJsonArray box = v[QLatin1String("box")].toArray();
        lines.push_back({"Drawn" + std::to_string(++count), v[QLatin1String("text")].toString().toStdString(),
                         QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt())});
      }
    }
    return all;
  }();
  return lines;
}

// The transparent comparator lets a string_view be looked up directly; an unknown picture gets the
// static empty vector, so the returned reference is always valid.
const std::vector<Line> &linesOf(std::string_view picture) {
  static const std::vector<Line> none;
  const auto found = record().find(picture);
  return found == record().end() ? none : found->second;
}

}  // namespace

std::vector<ui::Control> drawnText(std::string_view picture, QPoint at, int firstReadingOrder) {
  std::vector<ui::Control> controls;
  int order = firstReadingOrder;
  for (const Line &line : linesOf(picture)) {
    // Shifted by the picture's place on the screen, then scaled by kTwipsPerPixel: a box at (5, 8)
    // on a picture drawn at (10, 0) starts at pixel (15, 8), that is (15·t, 8·t) twips.
    const QRect r = line.box.translated(at);
    const int t = ui::kTwipsPerPixel;
    controls.push_back({.name = line.name,
                        .kind = ui::Kind::DrawnText,
                        .rect = {r.x() * t, r.y() * t, r.width() * t, r.height() * t},
                        .caption = line.text,
                        .role = ui::Role::Text,
                        .accessibleDescription = "Надпись на рисунке",
                        .readingOrder = order++});
  }
  return controls;
}

std::vector<std::string_view> drawnLines(std::string_view picture) {
  std::vector<std::string_view> texts;
  for (const Line &line : linesOf(picture)) texts.push_back(line.text);
  return texts;
}

std::vector<ui::Control> withDrawnText(std::vector<ui::Control> drawn, std::vector<ui::Control> rows) {
  drawn.insert(drawn.end(), rows.begin(), rows.end());
  return drawn;
}

// Throws std::logic_error when a named picture has no row; lines of pictures named earlier come
// first, and all of them precede the rows.
std::vector<ui::Control> withDrawnText(std::vector<ui::Control> rows, std::initializer_list<std::string_view> pictures) {
  std::vector<ui::Control> drawn;
  for (std::string_view name : pictures) {
    const auto found = std::find_if(rows.begin(), rows.end(), [name](const ui::Control &c) { return c.name == name; });
    if (found == rows.end()) throw std::logic_error("no picture " + std::string(name) + " to read the words of");
    const ui::Control &row = *found;
    for (ui::Control line : drawnText(row.picture, ui::pixelRect(row.rect).topLeft(), row.readingOrder)) {
      line.visible = row.visible;
      line.readingOrder = row.readingOrder;  // the stable order keeps them as drawn, before the picture
      line.drawnOn = row.name;
      drawn.push_back(line);
    }
  }
  return withDrawnText(std::move(drawn), std::move(rows));
}

}  // namespace kirmavo::screens
