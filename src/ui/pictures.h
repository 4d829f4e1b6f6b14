// The built-in pictures and texts. A picture is decoded once and shared by
// every screen that shows it, for as long as its holder keeps it.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace kirmavo::ui {

// Decoded pictures, each kept until let go.
class Pictures {
 public:
  // The picture to draw at its natural size on a display with this device
  // pixel ratio: above 1 it comes from the picture's 2x image (NAME@2x.EXT),
  // scaled down smoothly for ratios other than 2; at 1, or if there is no 2x
  // image, the 1x picture. A null pixmap if there is no such picture.
  const QPixmap &picture(std::string_view fileName, qreal devicePixelRatio = 1);
  bool isDecoded(std::string_view fileName, qreal devicePixelRatio = 1) const;

  // Lets go of every decoded picture, at every ratio, that is not one of
  // these; a picture let go is decoded again when next drawn.
  void keepOnly(const std::vector<std::string_view> &fileNames);

  // What is decoded now: NAME for a 1x picture, NAME@RATIOx for a picture
  // made for a device pixel ratio above 1.
  QStringList decoded() const;

 private:
  QHash<QString, QPixmap> cache_;
};

// The name of a picture's 2x image.
QString doubleSizeName(std::string_view fileName);

// A long text as the program holds it: UTF-8 file, every line ending turned
// into CR LF.
QString longText(std::string_view fileName);

}  // namespace kirmavo::ui
