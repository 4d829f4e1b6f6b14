// The residents directory and the thirteen profiles on real widgets: every
// name opens its own profile and comes back, the music goes on under the
// profiles and stops only at the back arrow, and the names are well formed.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include "testsupport.h"
#include "ui/pictures.h"

using namespace kirmavo;
using namespace kirmavo::testing;

namespace {

const char *const kName = R"([А-ЯЁ][а-яё]+)";

}  // namespace

class ResidentsTest : public QObject {
  Q_OBJECT
 private slots:
  // A profile's page is decoded once the pointer is on its name, in time for
  // the click, and let go once the profile is left; the directory's own
  // picture stays, and the picture cache is the only holder of a picture, so
  // that letting one go frees it.
  void aProfilePageIsDecodedOnlyWhileItMayBeSeen() {
    Harness h;
    Form &dir = h.open(Form3);
    ui::Pictures &pictures = h.shell.pictures();
    const QString page = QStringLiteral("form5-page.jpg");  // Label1 opens Form5
    QVERIFY(!pictures.decoded().contains(page));
    moveTo(dir, "Label1");
    QTRY_VERIFY(pictures.decoded().contains(page));
    QVERIFY(pictures.picture("form5-page.jpg").isDetached());
    // Passing over another name gets that one ready instead.
    moveTo(dir, "Label13");  // opens Form6
    QTRY_VERIFY(pictures.decoded().contains(QStringLiteral("form6-page.jpg")));
    moveTo(dir, "Label1");
    QTRY_VERIFY(pictures.decoded().contains(page));
    QVERIFY(!pictures.decoded().contains(QStringLiteral("form6-page.jpg")));

    click(dir, "Label1");
    QVERIFY(h.shown(Form5));
    click(h.form(Form5), "Image1");
    QVERIFY(h.shown(Form3));
    QTRY_VERIFY(!pictures.decoded().contains(page));
    QVERIFY(pictures.decoded().contains(QStringLiteral("form3-banner.jpg")));
    QVERIFY(pictures.picture("form3-banner.jpg").isDetached());

    // A second visit finds it again.
    moveTo(dir, "Label1");
    QTRY_VERIFY(pictures.decoded().contains(page));
    click(dir, "Label1");
    QVERIFY(h.shown(Form5));
    QCOMPARE(pixel(h.form(Form5), QPoint(200, 150)), pictures.picture("form5-page.jpg").toImage().pixelColor(200, 150));
  }

  void everyNameOpensItsProfileAndComesBack_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("pattern");
    const QString plain = QStringLiteral("^%1 %1$").arg(kName);
    const QString guillemets = QStringLiteral("^%1 «[^«»]+» %1$").arg(kName);
    const QString duo = QStringLiteral("^%1 %1 \\(([^()]+)\\)$").arg(kName);
    QTest::newRow("Label1") << "Label1" << int(Form5) << 19 << guillemets;
    QTest::newRow("Label2") << "Label2" << int(Form4) << 3 << "^[А-ЯЁ][а-яё]{2}$";
    QTest::newRow("Label3") << "Label3" << int(Form11) << 11 << plain;
    QTest::newRow("Label4") << "Label4" << int(Form12) << 16 << plain;
    QTest::newRow("Label5") << "Label5" << int(Form13) << 29 << duo;
    QTest::newRow("Label6") << "Label6" << int(Form14) << 34 << duo;
    QTest::newRow("Label7") << "Label7" << int(Form15) << 23 << guillemets;
    QTest::newRow("Label8") << "Label8" << int(Form16) << 26 << QStringLiteral("^%1 \"[^\"]+\" %1$").arg(kName);
    QTest::newRow("Label9") << "Label9" << int(Form10) << 14 << plain;
    QTest::newRow("Label10") << "Label10" << int(Form9) << 13 << plain;
    QTest::newRow("Label11") << "Label11" << int(Form8) << 26 << guillemets;
    QTest::newRow("Label12") << "Label12" << int(Form7) << 24 << guillemets;
    QTest::newRow("Label13") << "Label13" << int(Form6) << 12 << plain;
  }
  void everyNameOpensItsProfileAndComesBack() {
    QFETCH(QString, label);
    QFETCH(int, profile);
    QFETCH(int, length);
    QFETCH(QString, pattern);
    Harness h;
    Form &dir = h.open(Form3);
    const std::string name = label.toStdString();
    const QString caption = dir.caption(name);
    QCOMPARE(cp1251Length(caption), length);
    QVERIFY2(QRegularExpression(pattern).match(caption).hasMatch(), qPrintable(caption));

    int loads = 0;
    const QString hwnd = QStringLiteral("Form%1.hWnd").arg(profile);
    h.shell.setFaultHook([&](Operation op, const QString &t) {
      loads += op == Operation::ReadProperty && t == hwnd;
      return false;
    });
    Form *first = nullptr;
    for (int visit = 0; visit < 2; ++visit) {
      click(dir, name);
      QVERIFY(!h.shown(Form3));
      QVERIFY(h.shown(FormId(profile)));
      Form &p = h.form(FormId(profile));
      if (first) QCOMPARE(&p, first);
      first = &p;
      click(p, profile == Form4 ? "Image5" : "Image1");
      QVERIFY(h.shown(Form3));
      QVERIFY(!h.shown(FormId(profile)));
    }
    QCOMPARE(loads, 1);
    QVERIFY(!h.players[0]->closed);
  }

  void theDuoIsTheSameOnBothNames() {
    Harness h;
    Form &dir = h.open(Form3);
    const QRegularExpression duo(QStringLiteral("\\((.+)\\)$"));
    QCOMPARE(duo.match(dir.caption("Label5")).captured(1), duo.match(dir.caption("Label6")).captured(1));
  }

  // The profile pages are pictures drawn from the same list of residents:
  // each must show the name of the one label that opens it, as the
  // directory's handlers say.
  void thePagesShowTheNamesOfTheirLabels() {
    QFile file(QStringLiteral(KIRMAVO_SOURCE_DIR "/assets/texts/residents.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray residents = QJsonDocument::fromJson(file.readAll()).array();
    QCOMPARE(residents.size(), 13);
    Harness h;
    Form &dir = h.open(Form3);
    for (const QJsonValue &r : residents) {
      const QJsonObject o = r.toObject();
      const FormId profile = FormId(o["form"].toInt());
      std::vector<std::string_view> labels;
      for (const ui::Control &c : dir.definition().controls)
        if (screens::opensOnClick(Form3, c.name) == profile) labels.push_back(c.name);
      QCOMPARE(int(labels.size()), 1);
      QCOMPARE(o["caption"].toString(), dir.caption(labels.front()));
    }
    QCOMPARE(h.open(Form4).caption("Label2"), dir.caption("Label2"));
  }

  void clicksBesideTheNamesDoNothing() {
    Harness h;
    Form &dir = h.open(Form3);
    const ui::ScreenDef &def = dir.definition();
    const QRect screen(QPoint(), def.pixelSize());
    // Inside every frame, just above and below its name where the frame and
    // the screen leave room.
    std::vector<QPoint> beside;
    for (const ui::Control &frame : def.controls)
      for (const ui::Control &label : def.controls) {
        const QRect f = ui::pixelRect(frame.rect), l = ui::pixelRect(label.rect);
        if (frame.kind != ui::Kind::Shape || label.kind != ui::Kind::Label || !f.contains(l)) continue;
        for (QPoint p : {QPoint(l.center().x(), l.top() - 2), QPoint(l.center().x(), l.bottom() + 2)})
          if (screen.contains(p) && f.contains(p)) beside.push_back(p);
      }
    QVERIFY(!beside.empty());
    // Elsewhere on the banner: left of the first name, and between the rows.
    const QRect first = rectOf(def, "Label3");
    beside.push_back(QPoint(first.left() - 12, first.top() + 20));
    beside.push_back(QPoint(first.left() - 1, first.top() + 10));
    beside.push_back(QPoint(rectOf(def, "Label8").center().x(),
                            (rectOf(def, "Shape11").bottom() + rectOf(def, "Shape5").top()) / 2));
    for (QPoint p : beside) clickAt(dir, p);
    QVERIFY(h.shown(Form3));
    for (int id = Form4; id <= Form16; ++id) QVERIFY(!h.shell.shownInstance(FormId(id)));
  }

  void labelSixIsRegularAndTheOthersBold() {
    Harness h;
    const auto &def = h.open(Form3).definition();
    for (const auto &c : def.controls)
      if (c.kind == ui::Kind::Label) QCOMPARE(c.font.weight, c.name == "Label6" ? 400 : 700);
  }

  void profilesReturnOnlyThroughTheirBackControl() {
    Harness h;
    h.open(Form3);
    Form &chief = h.open(Form4);
    for (auto c : {"Label1", "Label2", "Image4", "Image1", "Image2", "Image3"}) click(chief, c);
    const QRect frame = rectOf(chief.definition(), "Shape1");
    clickAt(chief, QPoint(frame.left() + 1, frame.center().y()));  // on the frame
    QVERIFY(h.shown(Form4));
    // On a designed page: the drawn button is wider than the hotspot.
    Form &page = h.open(Form6);
    const QRect hotspot = rectOf(page.definition(), "Image1");
    clickAt(page, QPoint(hotspot.right() + 3, hotspot.center().y()));  // drawn button, right of the hotspot
    clickAt(page, QRect(QPoint(), page.definition().pixelSize()).center());
    QVERIFY(h.shown(Form6));
    clickAt(page, hotspot.topLeft());  // the hotspot's corner
    QVERIFY(h.shown(Form3));
    QVERIFY(!h.shown(Form6));
  }

  void theMusicStopsOnlyAtTheBackArrowAndNeverComesBack() {
    Harness h;
    Form &menu = h.open(Form2);
    Form &dir = h.open(Form3);
    QCOMPARE(h.players.size(), std::size_t(1));
    FakePlayer *music = h.players[0];
    QCOMPARE(music->file, QStringLiteral("02-Mother.mp3"));
    QVERIFY(QTest::qWaitFor([&] { return music->started; }));
    click(dir, "Label2");
    click(h.form(Form4), "Image5");
    QVERIFY(music->isPlaying());
    click(dir, "Image1");
    QVERIFY(music->closed);
    QVERIFY(h.shown(Form2));
    QVERIFY(!h.shown(Form3));
    Q_UNUSED(menu);
    h.open(Form3);
    QCOMPARE(h.players.size(), std::size_t(1));
    QVERIFY(!music->isPlaying());
  }

  void theChiefsBiographyHasItsForm() {
    Harness h;
    const QString bio = h.open(Form4).caption("Label1");
    QCOMPARE(cp1251Length(bio), 229);
    QVERIFY(bio.endsWith(QStringLiteral(". ")));
    QVERIFY(!bio.contains('\n'));
    QCOMPARE(bio.count(QChar(0x2013)), 2);
    QCOMPARE(bio.count(QRegularExpression(QStringLiteral("[.!?](\\s|$)"))), 5);
    QCOMPARE(bio.split(' ', Qt::SkipEmptyParts).size(), 37);
  }
};

QTEST_MAIN(ResidentsTest)
#include "test_residents.moc"
