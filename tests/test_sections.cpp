// The concert listing, the TV-show page and the multimedia screen: their long
// texts as the program shows them, read-only text boxes that keep their
// place and whose scroll bars can be read on the dark screens, the two views
// of the multimedia screen, and its music.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "testsupport.h"

using namespace kirmavo;
using namespace kirmavo::testing;

namespace {

// Both screens checked for read-only boxes and scroll bars keep their long text in the control
// named Text47, so the box is found by that control's index in the screen's definition.
QPlainTextEdit *textBox(Form &f) {
  return f.widget().textBox(f.definition().indexOf("Text47"));
}

// Relative luminance of a colour, as the contrast guidelines define it.
double luminance(QColor c) {
  // Undoes the sRGB curve for one channel in 0..1: values up to 0.04045 are divided by 12.92, the
  // rest raised to 2.4, so a mid grey of 0.5 becomes about 0.214.
  const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  // The weights add up to 1, so white gives 1.0 and black 0.0; green weighs most.
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The median luminance of the pixels of image inside area but outside hole.
double medianLuminance(const QImage &image, QRect area, QRect hole = {}) {
  // Every pixel of the inclusive area is measured, except those in hole; the default empty hole
  // contains no point and excludes nothing.
  std::vector<double> values;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (!hole.contains(x, y)) values.push_back(luminance(image.pixelColor(x, y)));
  // An empty area or one wholly inside the hole leaves no median, and indexing the empty vector
  // below would be undefined.
  if (values.empty()) throw std::runtime_error("nothing to measure");
  // Only the middle element is put in place; with an even count the upper of the two middle values
  // is taken, e.g. index 2 of 4. A median lets a few edge or anti-aliased pixels sway nothing.
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

}  // namespace

// Each slot opens its screens in a fresh Harness, so no state carries between slots or data rows.
class SectionsTest : public QObject {
  Q_OBJECT
 private slots:
  // The long texts as shown, in the shapes that the text checkers hold them
  // to too (assets/texts/shapes.json).
  void longTexts_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control");
    QTest::newRow("concert list") << int(Form17) << "Text47";
    QTest::newRow("TV-show text") << int(Form18) << "Text47";
    // The joke news is a label, not a text box, so the box comparison at the end of longTexts is
    // skipped for it.
    QTest::newRow("joke news") << int(Form19) << "Label2";
  }
  void longTexts() {
    QFETCH(int, screen);
    QFETCH(QString, control);
    // The shape given for the file that the control shows.
    const ui::ScreenDef &def = screens::definition(FormId(screen));
    // The control's textFile names the asset it shows and is the key into shapes.json.
    const QString file = ui::qstr(def.controls.at(std::size_t(def.indexOf(control.toStdString()))).textFile);
    QFile shapes(QStringLiteral(KIRMAVO_SOURCE_DIR "/assets/texts/shapes.json"));
    QVERIFY(shapes.open(QIODevice::ReadOnly));
    // A file missing from shapes.json yields an empty object, which the next check turns into a
    // failure naming the file.
    const QJsonObject shape = QJsonDocument::fromJson(shapes.readAll()).object()[file].toObject();
    QVERIFY2(!shape.isEmpty(), qPrintable(file));
    const int length = shape["length"].toInt(), lines = shape["lines"].toInt(), textLines = shape["textLines"].toInt();
    Harness h;
    Form &f = h.open(FormId(screen));
    const QString text = f.caption(control.toStdString());
    QCOMPARE(cp1251Length(text), length);
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))));  // only CR LF pairs
    // Splitting on CR LF counts the empty piece after a final break: "a\r\nb\r\n" gives three
    // pieces, the last empty, which the next two checks require.
    const QStringList all = text.split(QStringLiteral("\r\n"));
    QCOMPARE(all.size(), lines);
    QVERIFY(all.last().isEmpty());
    // textLines counts only pieces with something besides white space, so blank separator lines
    // count in lines but not here.
    QCOMPARE(int(std::count_if(all.begin(), all.end(), [](const QString &l) { return !l.trimmed().isEmpty(); })),
             textLines);
    // A text box holds the whole text, every character as itself (the raw
    // text, because toPlainText() turns no-break spaces into plain ones).
    if (QPlainTextEdit *box = f.widget().textBox(f.definition().indexOf(control.toStdString())))
      QCOMPARE(box->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')),
               QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }

  void concertDatesRunInOrderInSixGroups() {
    Harness h;
    const QStringList lines = h.open(Form17).caption("Text47").split(QStringLiteral("\r\n"));
    QCOMPARE(lines[0], QStringLiteral("КОНЦЕРТЫ"));
    const QRegularExpression date(QStringLiteral("^(\\d\\d) (марта|апреля|мая|июня) 2006 г\\.-\\S.*$"));
    const QStringList months = {"марта", "апреля", "мая", "июня"};
    // The list starts with one open group; each blank line opens a new group counted from zero.
    QList<int> groups{0};
    int previous = 0;
    for (int i = 1; i <= 39; ++i) {
      if (lines[i].isEmpty()) {
        groups << 0;
        continue;
      }
      const auto m = date.match(lines[i]);
      QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
      // Month index plus 3 gives the month number, so the key orders across months: "19 марта" is
      // 3*100+19 = 319 and "01 июня" is 6*100+1 = 601.
      const int day = (months.indexOf(m.captured(2)) + 3) * 100 + m.captured(1).toInt();
      QVERIFY2(day > previous, qPrintable(lines[i]));
      // Inside a group dates follow day by day; "01" is let through because a month change breaks
      // the +1 step, e.g. 331 then 401.
      if (groups.last() > 0) QVERIFY2(day == previous + 1 || m.captured(1) == "01", qPrintable(lines[i]));
      previous = day;
      ++groups.last();
      // groups.size() == 2 while the second group is being read, so exactly its entries, and no
      // others, end with ФЕСТИВАЛЬ.
      QCOMPARE(lines[i].endsWith(QStringLiteral("ФЕСТИВАЛЬ")), groups.size() == 2);
    }
    QCOMPARE(groups, (QList<int>{5, 7, 10, 4, 4, 4}));
    QVERIFY(lines[1].startsWith(QStringLiteral("19 марта")));
    QVERIFY(lines[39].startsWith(QStringLiteral("01 июня")));
    QVERIFY(lines[42].startsWith(QStringLiteral("КАЖДУЮ ПЯТНИЦУ - Vostrel")));
    QVERIFY(lines[43].startsWith(QStringLiteral("Адрес: ")));
    QVERIFY(lines[46].startsWith(QStringLiteral("КАЖДУЮ СУББОТУ - ")));
    QVERIFY(lines[47].startsWith(QStringLiteral("Адрес: ")));
  }

  void bookingLineAndJokeItems() {
    Harness h;
    const QString booking = h.open(Form17).caption("Label1");
    QVERIFY(QRegularExpression(
                QStringLiteral("^Организация концертов Vostrel и ЗАКАЗ СТОЛИКОВ - \\(\\d{3}\\) \\d{3}-\\d\\d-\\d\\d $"))
                .match(booking)
                .hasMatch());
    // Items are separated by one blank line, i.e. two CR LF pairs in a row.
    const QStringList items = h.open(Form19).caption("Label2").split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(items.size(), 10);
    for (int i = 0; i < items.size(); ++i) {
      // Inner line breaks are removed so only the visible characters are held to the 52 to 139
      // range.
      const QString item = QString(items[i]).remove(QStringLiteral("\r\n"));
      QVERIFY2(item.size() >= 52 && item.size() <= 139, qPrintable(item));
      // Only the third and the tenth item, indexes 2 and 9, carry one inner line break; every
      // other item is a single line.
      QCOMPARE(items[i].count(QStringLiteral("\r\n")), i == 2 ? 1 : i == 9 ? 1 : 0);
    }
  }

  // The text checker reads the short texts from their asset: the program
  // must show that very text, not a copy of its own.
  void shortTextsAreTheCheckedAsset_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::newRow("booking line") << int(Form17) << "Label1" << QStringLiteral("booking");
    QTest::newRow("wallpapers caption") << int(Form19) << "Label1" << QStringLiteral("wallpapers_caption");
    QTest::newRow("web address") << int(Form20) << "Label3" << QStringLiteral("web_address");
  }
  void shortTextsAreTheCheckedAsset() {
    QFETCH(int, screen);
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFile file(QStringLiteral(KIRMAVO_SOURCE_DIR "/assets/texts/short.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A missing key gives an empty string, which the next check rejects.
    QString asset = QJsonDocument::fromJson(file.readAll()).object()[key].toString();
    QVERIFY(!asset.isEmpty());
    // The asset holds plain LF breaks while the program shows CR LF, so the asset is brought to
    // that form before the comparison.
    asset.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    Harness h;
    QCOMPARE(h.open(FormId(screen)).caption(control.toStdString()), asset);
  }

  void textBoxesAreReadOnlyAndKeepTheirPlace_data() {
    QTest::addColumn<int>("screen");
    QTest::newRow("concerts") << int(Form17);
    QTest::newRow("TV show") << int(Form18);
  }
  void textBoxesAreReadOnlyAndKeepTheirPlace() {
    QFETCH(int, screen);
    Harness h;
    Form &f = h.open(FormId(screen));
    QPlainTextEdit *box = textBox(f);
    const QString before = box->toPlainText();
    // Both screens open their box scrolled to the very top.
    QCOMPARE(box->verticalScrollBar()->value(), 0);  // opens at the top
    // Typing, deleting, pasting and cutting with focus in the box must all leave the text as it
    // was.
    box->setFocus();
    QTest::keyClicks(box, "xyz");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), before);

    // Ctrl+End, a shifted Up, PageUp and a shifted Down leave the box scrolled away from the top
    // with a non-empty selection, both checked again after the round trip.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Up, Qt::ShiftModifier);  // select the last line
    QTest::keyClick(box, Qt::Key_PageUp);
    QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
    const int scroll = box->verticalScrollBar()->value();
    const QString selected = box->textCursor().selectedText();
    QVERIFY(scroll > 0);
    QVERIFY(!selected.isEmpty());
    // Back to the main menu and in again.
    click(f, screen == Form17 ? "Image1" : "Image5");
    QVERIFY(h.shown(Form2));
    h.open(FormId(screen));
    // The box pointer taken before leaving is read again, so the screen shown again must be the
    // same instance with the same box.
    QCOMPARE(box->verticalScrollBar()->value(), scroll);
    QCOMPARE(box->textCursor().selectedText(), selected);
  }

  // The scroll bar's thumb stands out from its trough (contrast of at least
  // 3:1), measured on the drawn pixels.
  void scrollBarThumbIsVisible_data() {
    QTest::addColumn<int>("screen");
    QTest::newRow("concerts") << int(Form17);
    QTest::newRow("TV show") << int(Form18);
  }
  void scrollBarThumbIsVisible() {
    QFETCH(int, screen);
    Harness h;
    Form &f = h.open(FormId(screen));
    QVERIFY(QTest::qWaitForWindowExposed(&f.widget()));
    QScrollBar *bar = f.widget().textBox(f.definition().indexOf("Text47"))->verticalScrollBar();
    // A maximum of 0 would mean no scrolling and no thumb to measure.
    QVERIFY(bar->maximum() > 0);
    // The third is rounded down by integer division, e.g. a maximum of 100 puts the value at 33.
    bar->setValue(bar->maximum() / 3);  // the thumb away from the ends, trough on both sides
    // The option mirrors the bar's range, steps and position so subControlRect returns the
    // geometry the style paints for this bar.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    // The groove must exceed the thumb by more than 16 pixels, leaving trough to sample around the
    // thumb.
    QVERIFY(thumb.height() >= 8 && groove.height() > thumb.height() + 16);
    const QImage image = bar->grab().toImage();
    // Two pixels are trimmed on every side so the thumb's border does not enter its median.
    const double inThumb = medianLuminance(image, thumb.adjusted(2, 2, -2, -2));
    // The trough is sampled in the groove narrowed by two pixels at each side, with the thumb
    // grown by two pixels cut out as a hole.
    const double inTrough = medianLuminance(image, groove.adjusted(2, 0, -2, 0), thumb.adjusted(-2, -2, 2, 2));
    // The ratio puts the lighter luminance over the darker, each plus 0.05: a thumb at 0.16 over a
    // trough at 0.02 gives 0.21/0.07 = 3.0, just enough.
    const double contrast = (std::max(inThumb, inTrough) + 0.05) / (std::min(inThumb, inTrough) + 0.05);
    QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("contrast %1:1").arg(contrast, 0, 'f', 2)));
    // A trough at or above 0.05 fails even when the contrast is met.
    QVERIFY2(inTrough < 0.05, "the trough stays dark");
  }
  void theMultimediaViews_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("wallpapers");
    using L = QStringList;
    QTest::newRow("at start: jokes") << L{} << false;
    QTest::newRow("WALLPAPERS") << L{"Image2"} << true;
    QTest::newRow("WALLPAPERS twice") << L{"Image2", "Image2"} << true;
    QTest::newRow("and back to JOKES") << L{"Image2", "Image1"} << false;
    QTest::newRow("JOKES twice") << L{"Image1", "Image1"} << false;
    QTest::newRow("caption, sheet and news do nothing") << L{"Image2", "Label1", "Image3"} << true;
    // "back" is no control: it shows the screen again through the harness, and the row expects the
    // wallpapers view to be kept.
    QTest::newRow("return in the wallpapers view") << L{"Image2", "Image5", "back"} << true;
  }
  void theMultimediaViews() {
    QFETCH(QStringList, clicks);
    QFETCH(bool, wallpapers);
    Harness h;
    Form &f = h.open(Form19);
    for (const QString &c : clicks) {
      // Every other entry is a control clicked on the same form instance opened above.
      if (c == "back")
        h.open(Form19);
      else
        click(f, c.toStdString());
    }
    // Label1 and Image3 belong to the wallpapers view, Label2 to the jokes view, so the two sets
    // are never visible together.
    QCOMPARE(f.isVisible("Label1"), wallpapers);
    QCOMPARE(f.isVisible("Image3"), wallpapers);
    QCOMPARE(f.isVisible("Label2"), !wallpapers);
    QVERIFY(h.shown(Form19));
  }

  void theMultimediaMusicStopsAtTheBackArrowForGood() {
    Harness h;
    Form &f = h.open(Form19);
    QCOMPARE(h.players.size(), std::size_t(1));
    QCOMPARE(h.players[0]->file, QStringLiteral("12-Panjabi.mp3"));
    QVERIFY(QTest::qWaitFor([&] { return h.players[0]->started; }));
    // Image2 switches to the wallpapers view, making the sheet Image3 visible under the back
    // arrow.
    click(f, "Image2");
    // The back arrow lies over the sheet's corner and still takes the click.
    const QRect overSheet = rectOf(f.definition(), "Image5").intersected(rectOf(f.definition(), "Image3"));
    QVERIFY(!overSheet.isEmpty());
    clickAt(f, overSheet.center());
    QVERIFY(h.players[0]->closed);
    QVERIFY(h.shown(Form2));
    // Showing the screen again must neither make a second player nor start the closed one.
    h.open(Form19);
    QCOMPARE(h.players.size(), std::size_t(1));
    QVERIFY(!h.players[0]->isPlaying());
  }
};

QTEST_MAIN(SectionsTest)
#include "test_sections.moc"
