#include "ui/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <cmath>

#include "ui/model.h"

namespace kirmavo::ui {

namespace {

// Read here rather than through QPixmap's file loading, which also files
// every picture in the process-wide pixmap cache, where one let go here
// would live on.
QImage read(const QString &name) {
  return QImageReader(QStringLiteral(":/images/") + name).read();
}

// A 1x picture under its name; one for a ratio above 1 under the name and
// the ratio, so a 1x display never holds anything but the 1x pictures.
// Picture names themselves have no '@'.
QString keyOf(std::string_view fileName, qreal devicePixelRatio) {
  const QString name = qstr(fileName);
  if (devicePixelRatio <= 1) return name;
  return name + QLatin1Char('@') + QString::number(devicePixelRatio) + QLatin1Char('x');
}

}  // namespace

QString doubleSizeName(std::string_view fileName) {
  const QString name = qstr(fileName);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? name + QStringLiteral("@2x") : name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

const QPixmap &Pictures::picture(std::string_view fileName, qreal devicePixelRatio) {
  const QString key = keyOf(fileName, devicePixelRatio);
  auto it = cache_.find(key);
  if (it != cache_.end()) return *it;
  if (devicePixelRatio <= 1) return *cache_.insert(key, QPixmap::fromImage(read(key)));
  QImage image = read(doubleSizeName(fileName));
  if (image.isNull()) {
    const QPixmap single = picture(fileName);  // no 2x image: the 1x one, as at ratio 1
    return *cache_.insert(key, single);
  }
  if (devicePixelRatio != 2) {
    // Never the 1x picture scaled up: the 2x one scaled to the device pixels
    // the picture covers.
    const QSize device(int(std::ceil(image.width() / 2.0 * devicePixelRatio)),
                       int(std::ceil(image.height() / 2.0 * devicePixelRatio)));
    image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  image.setDevicePixelRatio(devicePixelRatio);
  return *cache_.insert(key, QPixmap::fromImage(std::move(image)));
}

bool Pictures::isDecoded(std::string_view fileName, qreal devicePixelRatio) const {
  return cache_.contains(keyOf(fileName, devicePixelRatio));
}

void Pictures::keepOnly(const std::vector<std::string_view> &fileNames) {
  QSet<QString> keep;
  for (std::string_view name : fileNames) keep.insert(qstr(name));
  cache_.removeIf([&keep](const QHash<QString, QPixmap>::iterator &it) {
    const QString &key = it.key();
    const qsizetype at = key.indexOf(QLatin1Char('@'));
    return !keep.contains(at < 0 ? key : key.left(at));
  });
}

QStringList Pictures::decoded() const {
  return cache_.keys();
}

QString longText(std::string_view fileName) {
  QFile file(QStringLiteral(":/texts/") + qstr(fileName));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

}  // namespace kirmavo::ui
