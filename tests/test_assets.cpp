// The built-in pictures: format, pixel size and transparency of each, the
// icon's six images, and that every picture sits in a rectangle of exactly
// its own size.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

#include "screens/screens.h"
#include "ui/pictures.h"

using namespace kirmavo;

class AssetsTest : public QObject {
  Q_OBJECT
 private slots:
  void pictures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    auto row = [](const QByteArray &file, const char *format, QSize size, bool transparent = false) {
      QTest::newRow(file.constData()) << QString::fromLatin1(file) << QByteArray(format) << size << transparent;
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
    const QSize pages[] = {{548, 340}, {548, 346}, {548, 346}, {548, 346}, {548, 346}, {549, 328},
                           {548, 290}, {549, 346}, {548, 345}, {548, 346}, {548, 346}, {548, 432}};
    for (int i = 0; i < 12; ++i) row(QByteArray("form") + QByteArray::number(i + 5) + "-page.jpg", "jpeg", pages[i]);
    row("form17-banner.jpg", "jpeg", {816, 172});
    row("form18-heading.gif", "gif", {117, 13}, true);
    row("form18-logo.jpg", "jpeg", {147, 61});
    row("form18-woman.jpg", "jpeg", {180, 218});
    row("form18-man.jpg", "jpeg", {180, 245});
    row("form19-jokes.gif", "gif", {44, 17}, true);
    row("form19-wallpapers.gif", "gif", {80, 17}, true);
    row("form19-sheet.jpg", "jpeg", {735, 392});
    row("form20-collage.jpg", "jpeg", {655, 491});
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

  void theLogoBannerIsTheTopOfTheBackground() {
    const QImage background = QImage(":/images/form2-background.jpg").convertToFormat(QImage::Format_RGB32);
    const QImage banner = QImage(":/images/form2-logo.bmp").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(banner, background.copy(0, 0, 448, 93));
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
    for (int id = Form1; id <= Form20; ++id) {
      const ui::ScreenDef &def = screens::definition(FormId(id));
      if (!def.picture.empty()) {
        const QSize size = ui::picture(def.picture).size();
        const QSize client = def.pixelSize();
        QCOMPARE(size, id == Form5 ? client + QSize(1, 0) : id == Form17 ? QSize(client.width(), 172) : client);
      }
      for (const ui::Control &c : def.controls) {
        if (c.kind != ui::Kind::Image || c.picture.empty()) continue;
        const QPixmap &pixmap = ui::picture(c.picture);
        QVERIFY2(!pixmap.isNull(), c.picture.data());
        QCOMPARE(ui::pixelRect(c.rect).size(), pixmap.size());
      }
    }
  }
};

QTEST_MAIN(AssetsTest)
#include "test_assets.moc"
