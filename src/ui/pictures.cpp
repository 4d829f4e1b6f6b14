#include "ui/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QTimer>
#include <cmath>
#include <deque>
#include <functional>

#include "ui/model.h"

namespace kirmavo::ui {

namespace {

QHash<QString, QPixmap> &pictureCache() {
  static QHash<QString, QPixmap> cache;
  static const bool released = [] {
    // Pixmaps belong to the window system: let them go before it does.
    qAddPostRoutine([] { pictureCache().clear(); });
    return true;
  }();
  (void)released;
  return cache;
}

}  // namespace

const QPixmap &picture(std::string_view fileName) {
  QHash<QString, QPixmap> &cache = pictureCache();
  const QString name = qstr(fileName);
  auto it = cache.find(name);
  // Read here rather than through QPixmap's file loading, which also files
  // every picture in the process-wide pixmap cache, where one let go here
  // would live on.
  if (it == cache.end())
    it = cache.insert(name, QPixmap::fromImage(QImageReader(QStringLiteral(":/images/") + name).read()));
  return *it;
}

QString doubleSizeName(std::string_view fileName) {
  const QString name = qstr(fileName);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? name + QStringLiteral("@2x") : name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

const QPixmap &picture(std::string_view fileName, qreal devicePixelRatio) {
  if (devicePixelRatio <= 1) return picture(fileName);
  // Kept beside the 1x picture under the name and the ratio, so a 1x display
  // never holds anything but the 1x pictures.
  QHash<QString, QPixmap> &cache = pictureCache();
  const QString key = qstr(fileName) + QLatin1Char('@') + QString::number(devicePixelRatio) + QLatin1Char('x');
  auto it = cache.find(key);
  if (it != cache.end()) return *it;
  QImage image = QImageReader(QStringLiteral(":/images/") + doubleSizeName(fileName)).read();
  if (image.isNull()) {
    const QPixmap single = picture(fileName);  // no 2x image: the 1x one, as at ratio 1
    return *cache.insert(key, single);
  }
  if (devicePixelRatio != 2) {
    // Never the 1x picture scaled up: the 2x one scaled to the device pixels
    // the picture covers.
    const QSize device(int(std::ceil(image.width() / 2.0 * devicePixelRatio)),
                       int(std::ceil(image.height() / 2.0 * devicePixelRatio)));
    image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  image.setDevicePixelRatio(devicePixelRatio);
  return *cache.insert(key, QPixmap::fromImage(std::move(image)));
}

void keepOnly(const std::vector<std::string_view> &fileNames) {
  QSet<QString> keep;
  for (std::string_view name : fileNames) keep.insert(qstr(name));
  QHash<QString, QPixmap> &cache = pictureCache();
  // A key is the file's name, followed by "@RATIOx" for a device pixel ratio
  // above 1; picture names themselves have no '@'.
  cache.removeIf([&keep](const QHash<QString, QPixmap>::iterator &it) {
    const QString &key = it.key();
    const qsizetype at = key.indexOf(QLatin1Char('@'));
    return !keep.contains(at < 0 ? key : key.left(at));
  });
}

QStringList decodedPictures() {
  return pictureCache().keys();
}

void prefetch(const std::vector<std::string_view> &fileNames, qreal devicePixelRatio) {
  static std::deque<std::string_view> queue;
  static qreal ratio = 1;
  ratio = devicePixelRatio;
  const bool idle = queue.empty();
  queue.insert(queue.end(), fileNames.begin(), fileNames.end());
  if (!idle || queue.empty()) return;
  // One picture per turn of the event loop: the user's events come first.
  static const std::function<void()> next = [] {
    picture(queue.front(), ratio);
    queue.pop_front();
    if (!queue.empty()) QTimer::singleShot(0, qApp, next);
  };
  QTimer::singleShot(0, qApp, next);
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
