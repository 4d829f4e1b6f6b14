// The built-in pictures: format, pixel size and transparency of each and of
// its twin at twice the size for high-density displays, the pictures that
// must match part of another at both sizes, the icon's six images, and that
// every picture sits in a rectangle of exactly its own size.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "screens/pages.h"
#include "screens/screens.h"
#include "ui/pictures.h"

using namespace kirmavo;

namespace {

struct Picture {
  QString file;
  QByteArray format;
  QSize size;
  bool transparent;
};

// Every picture the screens show, at its own (1x) size.
std::vector<Picture> screenPictures() {
  std::vector<Picture> all;
  auto row = [&all](const QByteArray &file, const char *format, QSize size, bool transparent = false) {
    all.push_back({QString::fromLatin1(file), format, size, transparent});
  };
  row("form1-normal.jpg", "jpeg", {448, 336});
  row("form1-highlight.jpg", "jpeg", {448, 336});
  row("back-arrow.gif", "gif", {20, 19}, true);
  row("form2-background.jpg", "jpeg", {448, 336});
  row("form2-logo.bmp", "bmp", {448, 93});
  row("form2-host.jpg", "jpeg", {240, 221});
  row("form2-closeup.bmp", "bmp", {91, 132});
  for (auto [name, width] : {std::pair{"residents", 101}, {"afisha", 116}, {"multimedia", 110}, {"tvshow", 91}}) {
    row(QByteArray("form2-") + name + ".gif", "gif", {width, 33});
    row(QByteArray("form2-") + name + "-dark.gif", "gif", {width, 33});
  }
  row("form2-separator.gif", "gif", {2, 33});
  row("form3-banner.jpg", "jpeg", {816, 172});
  row("form4-heading.gif", "gif", {75, 14}, true);
  row("form4-button.gif", "gif", {109, 19});
  for (auto photo : {"left", "middle", "right"}) row(QByteArray("form4-photo-") + photo + ".jpg", "jpeg", {200, 300});
  // A designed page fills its screen; Form5's is one pixel wider, cut off.
  for (const screens::Page &p : screens::kPages)
    row(QByteArray(p.picture.data(), qsizetype(p.picture.size())), "jpeg",
        ui::pixelRect({0, 0, p.width, p.height}).size() + QSize(p.id == Form5 ? 1 : 0, 0));
  row("form17-banner.jpg", "jpeg", {816, 172});
  row("form18-heading.gif", "gif", {117, 13}, true);
  row("form18-logo.jpg", "jpeg", {147, 61});
  row("form18-woman.jpg", "jpeg", {180, 218});
  row("form18-man.jpg", "jpeg", {180, 245});
  row("form19-jokes.gif", "gif", {44, 17}, true);
  row("form19-wallpapers.gif", "gif", {80, 17}, true);
  row("form19-sheet.jpg", "jpeg", {735, 392});
  row("form20-collage.jpg", "jpeg", {655, 491});
  return all;
}

// NAME.EXT at scale 1, NAME@2x.EXT at scale 2.
QString at(int scale, const QString &file) {
  if (scale == 1) return file;
  const qsizetype dot = file.lastIndexOf('.');
  return file.left(dot) + QStringLiteral("@%1x").arg(scale) + file.mid(dot);
}

// The decoded picture in its own pixels (a reader gives an @2x file a device
// pixel ratio of 2, which would halve it when painted).
QImage load(const QString &file) {
  QImage image(":/images/" + file);
  image.setDevicePixelRatio(1);
  return image;
}

QImage over(const QImage &image, QRgb ground) {
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(ground);
  QPainter(&flat).drawImage(0, 0, image);
  return flat;
}

// Mean difference per colour channel (0..255) between part and the same-sized
// area of whole whose top-left corner is at.
double meanDifference(const QImage &part, const QImage &whole, QPoint at) {
  const QImage a = part.convertToFormat(QImage::Format_RGB32);
  const QImage b = whole.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(at.x() + x, at.y() + y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

// part lies in whole at `at`: close there, and closer than one pixel off in
// any direction (where whole leaves room for that).
void verifyLiesAt(const QImage &part, const QImage &whole, QPoint at, double bound) {
  const double here = meanDifference(part, whole, at);
  QVERIFY2(here < bound, qPrintable(QStringLiteral("mean difference %1").arg(here)));
  const QRect room = whole.rect();
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const QRect moved(at + QPoint(dx, dy), part.size());
      if ((dx || dy) && room.contains(moved))
        QVERIFY2(here < meanDifference(part, whole, moved.topLeft()),
                 qPrintable(QStringLiteral("fits better moved by (%1, %2)").arg(dx).arg(dy)));
    }
}

std::set<std::string_view> everyPicture() {
  std::set<std::string_view> names;
  for (FormId id : kAllForms)
    for (std::string_view name : ui::picturesOf(screens::definition(FormId(id)))) names.insert(name);
  return names;
}

bool hasDoubleSize(std::string_view name) {
  return QFile::exists(QStringLiteral(":/images/") + ui::doubleSizeName(name));
}

}  // namespace

class AssetsTest : public QObject {
  Q_OBJECT
 private slots:
  // Each picture and its twin at twice the size, in the same format with the
  // same transparency.
  void pictures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    for (const Picture &p : screenPictures())
      for (int scale : {1, 2}) {
        const QString file = at(scale, p.file);
        QTest::newRow(qPrintable(file)) << file << p.format << p.size * scale << p.transparent;
      }
  }
  void pictures() {
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);
    QImageReader reader(":/images/" + file);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    if (format == "gif") {
      QCOMPARE(image.hasAlphaChannel(), transparent);
    } else if (format == "bmp") {
      QFile f(":/images/" + file);
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QByteArray head = f.read(30);
      QCOMPARE(qFromLittleEndian<quint16>(head.constData() + 28), quint16(24));  // bits per pixel
    } else {
      // baseline, full colour resolution: three components, each sampled 1 x 1
      QFile f(":/images/" + file);
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QByteArray jpeg = f.readAll();
      const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
      QVERIFY(frame > 0);
      QCOMPARE(int(quint8(jpeg[frame + 9])), 3);
      for (int c = 0; c < 3; ++c) QCOMPARE(int(quint8(jpeg[frame + 11 + 3 * c])), 0x11);
    }
  }

  // The four corner pixels, one each, are the only transparent ones: the
  // button is whole on any background.
  void theBackArrowIsOpaqueButForItsFourCornerPixels() {
    const QImage arrow(":/images/back-arrow.gif");
    QCOMPARE(arrow.size(), QSize(20, 19));
    const QRect r = arrow.rect();
    const QList<QPoint> corners{r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
    for (int y = 0; y < r.height(); ++y)
      for (int x = 0; x < r.width(); ++x)
        QVERIFY2(qAlpha(arrow.pixel(x, y)) == (corners.contains(QPoint(x, y)) ? 0 : 255),
                 qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
  }

  // A twin is the same picture drawn finer: reduced to the 1x size it lines
  // up with the 1x picture, with its colours, over black (the ground of the
  // transparent lettering) and, for the transparent places, over white.
  void twinsShowTheSamePicture_data() {
    QTest::addColumn<QString>("file");
    for (const Picture &p : screenPictures()) QTest::newRow(qPrintable(p.file)) << p.file;
  }
  void twinsShowTheSamePicture() {
    QFETCH(QString, file);
    const QImage one = load(file);
    const QImage two = load(at(2, file));
    QCOMPARE(two.size(), one.size() * 2);
    for (QRgb ground : {qRgb(0, 0, 0), qRgb(255, 255, 255)}) {
      const QImage a = over(one, ground);
      const QImage b = over(two, ground).scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      // the edge rows and columns stay out, so that every shift has room
      const QRect inner = a.rect().adjusted(a.width() > 2, a.height() > 2, -(a.width() > 2), -(a.height() > 2));
      verifyLiesAt(a.copy(inner), b, inner.topLeft(), ground == qRgb(0, 0, 0) ? 24 : 48);
    }
  }

  // The corners are the only transparent places: the twin's are the 1x
  // ones, pixel for pixel doubled, so its edge is as clean.
  void theBackArrowsTwinHasItsTransparentPixels() {
    const QImage one = load("back-arrow.gif");
    const QImage two = load("back-arrow@2x.gif");
    QCOMPARE(two.size(), one.size() * 2);
    for (int y = 0; y < two.height(); ++y)
      for (int x = 0; x < two.width(); ++x) QCOMPARE(qAlpha(two.pixel(x, y)), qAlpha(one.pixel(x / 2, y / 2)));
  }

  void theLogoBannerIsTheTopOfTheBackground_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
  }
  void theLogoBannerIsTheTopOfTheBackground() {
    QFETCH(int, scale);
    const QImage background = load(at(scale, "form2-background.jpg")).convertToFormat(QImage::Format_RGB32);
    const QImage banner = load(at(scale, "form2-logo.bmp")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(banner, background.copy(0, 0, 448 * scale, 93 * scale));
  }

  // The highlighted entries lie over the normal ones, so the word (its pale
  // yellow core) must not move between the two.
  void theMenuEntriesAndTheirDarkTwinsShowTheWordInOnePlace_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("scale");
    for (auto entry : {"residents", "afisha", "multimedia", "tvshow"})
      for (int scale : {1, 2}) QTest::addRow("%s %dx", entry, scale) << QString::fromLatin1(entry) << scale;
  }
  void theMenuEntriesAndTheirDarkTwinsShowTheWordInOnePlace() {
    QFETCH(QString, entry);
    QFETCH(int, scale);
    const QImage normal = load(at(scale, "form2-" + entry + ".gif"));
    const QImage dark = load(at(scale, "form2-" + entry + "-dark.gif"));
    QCOMPARE(dark.size(), normal.size());
    int ink = 0, moved = 0;
    for (int y = 0; y < normal.height(); ++y)
      for (int x = 0; x < normal.width(); ++x) {
        const bool a = qGreen(normal.pixel(x, y)) > 160, b = qGreen(dark.pixel(x, y)) > 160;
        ink += a;
        moved += a != b;
      }
    QVERIFY(ink > 100 * scale * scale);
    QVERIFY2(moved * 50 < ink, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(moved).arg(ink)));
  }

  // The profile pages show the decoded back button right under their hotspot.
  void theProfilePagesShowTheButtonUnderTheirHotspot_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("scale");
    for (int id = Form5; id <= Form16; ++id)
      for (int scale : {1, 2}) QTest::addRow("Form%d %dx", id, scale) << id << scale;
  }
  void theProfilePagesShowTheButtonUnderTheirHotspot() {
    QFETCH(int, form);
    QFETCH(int, scale);
    const ui::ScreenDef &def = screens::definition(FormId(form));
    const QImage page = load(at(scale, QString::fromLatin1(def.picture.data(), qsizetype(def.picture.size()))));
    const QImage button = load(at(scale, "form4-button.gif"));
    const auto hotspot =
        std::find_if(def.controls.begin(), def.controls.end(), [](const ui::Control &c) { return c.name == "Image1"; });
    QVERIFY(hotspot != def.controls.end());
    verifyLiesAt(button, page, ui::pixelRect(hotspot->rect).topLeft() * scale, 8);
  }

  // Whatever picture lies in the pictures' folder, in any format, is built in
  // and reads: a new one never draws as nothing.
  void everyPictureInTheFolderIsBuiltIn() {
    const QDir folder(QStringLiteral(KIRMAVO_SOURCE_DIR "/assets/images"));
    const QStringList files = folder.entryList(QDir::Files);
    QVERIFY(files.contains(QStringLiteral("form1-normal.jpg")));  // the folder is found
    for (const QString &file : files) {
      if (file == QLatin1String("SHA256SUMS")) continue;
      if (file == QLatin1String("drawn-texts.json")) {  // the words drawn in them
        QVERIFY(QFile::exists(QStringLiteral(":/images/") + file));
        continue;
      }
      QImageReader reader(QStringLiteral(":/images/") + file);
      QVERIFY2(!reader.read().isNull(), qPrintable(file + QStringLiteral(": ") + reader.errorString()));
    }
  }

  // Each recorded line of words lies on letters of its picture: its box is
  // inside the picture and holds strokes that stand out from the rest of it.
  void everyDrawnLineLiesOnItsLetters() {
    QFile file(QStringLiteral(":/images/drawn-texts.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject pictures = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(pictures.contains(QStringLiteral("form20-collage.jpg")));
    for (auto p = pictures.begin(); p != pictures.end(); ++p) {
      const QImage picture = load(p.key());
      QVERIFY2(!picture.isNull(), qPrintable(p.key()));
      for (const QJsonValue &line : p.value().toArray()) {
        const QJsonArray b = line[QLatin1String("box")].toArray();
        const QRect box(b[0].toInt(), b[1].toInt(), b[2].toInt(), b[3].toInt());
        const QByteArray where = (p.key() + QStringLiteral(": ") + line[QLatin1String("text")].toString()).toUtf8();
        QVERIFY2(picture.rect().contains(box) && !box.isEmpty(), where);
        std::vector<int> grey;
        for (int y = box.top(); y <= box.bottom(); ++y)
          for (int x = box.left(); x <= box.right(); ++x) grey.push_back(qGray(picture.pixel(x, y)));
        std::nth_element(grey.begin(), grey.begin() + std::ptrdiff_t(grey.size() / 2), grey.end());
        const int ground = grey[grey.size() / 2];
        const auto strokes = std::count_if(grey.begin(), grey.end(), [ground](int g) { return std::abs(g - ground) > 60; });
        QVERIFY2(strokes * 20 >= std::ptrdiff_t(grey.size()), where);
      }
    }
  }

  void everyDoubleSizeImageIsTwiceItsPicture() {
    // What the program needs of the 2x set: each image exactly twice the 1x
    // picture in both directions, in the same format family Qt reads.
    int found = 0;
    for (std::string_view name : everyPicture()) {
      if (!hasDoubleSize(name)) continue;
      ++found;
      const QSize single = QImageReader(QStringLiteral(":/images/") + ui::qstr(name)).size();
      const QSize twice = QImageReader(QStringLiteral(":/images/") + ui::doubleSizeName(name)).size();
      QCOMPARE(twice, single * 2);
    }
    if (found == 0) QSKIP("no 2x pictures built in");
  }

  void picturesKeepTheirLogicalSizeAtEveryRatio() {
    ui::Pictures pictures;
    for (std::string_view name : everyPicture()) {
      const QSize logical = pictures.picture(name).size();
      const bool twice = hasDoubleSize(name);
      for (qreal r : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        const QPixmap &drawn = pictures.picture(name, r);
        const QString where = QStringLiteral("%1 at %2").arg(ui::qstr(name)).arg(r);
        if (r == 1 || !twice) {
          QVERIFY2(drawn.cacheKey() == pictures.picture(name).cacheKey(), qPrintable(where));
          continue;
        }
        QVERIFY2(drawn.devicePixelRatio() == r, qPrintable(where));
        // Whole device pixels: the picture covers its logical size, less
        // than one device pixel more.
        QVERIFY2(drawn.width() == int(std::ceil(logical.width() * r)), qPrintable(where));
        QVERIFY2(drawn.height() == int(std::ceil(logical.height() * r)), qPrintable(where));
      }
    }
  }

  void theIconHoldsSixOpaqueImagesInOrder() {
    QFile f(":/images/kirmavo.ico");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray ico = f.readAll();
    QCOMPARE(ico.size(), 22486);
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(ico.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(ico.constData() + at); };
    QCOMPARE(u16(4), quint16(6));
    const int sides[] = {48, 32, 16, 48, 32, 16};
    const int bits[] = {8, 8, 8, 32, 32, 32};
    for (int i = 0; i < 6; ++i) {
      const int entry = 6 + 16 * i;
      QCOMPARE(int(quint8(ico[entry])), sides[i]);
      QCOMPARE(int(u16(entry + 6)), bits[i]);
      const int at = int(u32(entry + 12));
      const int side = sides[i];
      QCOMPARE(int(u16(at + 14)), bits[i]);  // the image's own header agrees
      // Pixels, then an AND mask that is all zero: nothing is transparent.
      const int rowBytes = bits[i] == 8 ? (side + 3) / 4 * 4 : side * 4;
      const int pixels = at + 40 + (bits[i] == 8 ? 1024 : 0);
      const int maskRow = (side + 31) / 32 * 4;
      const QByteArray mask = ico.mid(pixels + rowBytes * side, maskRow * side);
      QCOMPARE(mask, QByteArray(maskRow * side, '\0'));
      if (bits[i] == 32)
        for (int p = 0; p < side * side; ++p) QCOMPARE(quint8(ico[pixels + p * 4 + 3]), quint8(255));
    }
  }

  // Pictures are drawn at their natural size: every rectangle that holds one
  // is exactly its size, and every screen picture fills its client area
  // (Form5's is one pixel wider and cut off; Form17's banner is its top strip).
  void everyPictureFitsItsRectangle() {
    ui::Pictures pictures;
    for (FormId id : kAllForms) {
      const ui::ScreenDef &def = screens::definition(FormId(id));
      if (!def.picture.empty()) {
        const QSize size = pictures.picture(def.picture).size();
        const QSize client = def.pixelSize();
        QCOMPARE(size, id == Form5 ? client + QSize(1, 0) : id == Form17 ? QSize(client.width(), 172) : client);
      }
      for (const ui::Control &c : def.controls) {
        if (c.kind != ui::Kind::Image || c.picture.empty()) continue;
        const QPixmap &pixmap = pictures.picture(c.picture);
        QVERIFY2(!pixmap.isNull(), c.picture.data());
        QCOMPARE(ui::pixelRect(c.rect).size(), pixmap.size());
      }
    }
  }
};

QTEST_MAIN(AssetsTest)
#include "test_assets.moc"
