// Draws one screen offscreen into a PNG, optionally after a few mouse events:
//   render-screen [--ratio R] FORM OUT.png [move:CONTROL|click:CONTROL|dblclick:CONTROL ...]
// FORM is a screen's number, from 1; R is a display's device pixel ratio (1 unless given), and the
// PNG has the device pixels of that display. Used for the README's pictures,
// for looking at screens and as the reference of the end-to-end screenshots.
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "screens/screens.h"
#include "shell/form.h"
#include "shell/shell.h"
#include "ui/fonts.h"

using namespace kirmavo;

int main(int argc, char **argv) {
  if (argc >= 3 && qstrcmp(argv[1], "--ratio") == 0) {
    bool number = false;
    if (QByteArray(argv[2]).toDouble(&number) <= 0 || !number) {
      std::fprintf(stderr, "render-screen: R must be a positive number\n");
      return 2;
    }
    // Drawn as the program draws on a display of that scale.
    qputenv("QT_SCALE_FACTOR", argv[2]);
    argv[2] = argv[0];
    argv += 2;
    argc -= 2;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: render-screen [--ratio R] FORM OUT.png [move:|click:|dblclick:CONTROL ...]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Only the picture matters here, not what the offscreen platform says.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtFatalMsg || type == QtCriticalMsg) std::fprintf(stderr, "render-screen: %s\n", qPrintable(message));
  });
  QApplication app(argc, argv);
  ui::registerFonts();
  const int number = QString::fromLocal8Bit(argv[1]).toInt();
  if (number < 1 || number > kFormCount) {
    std::fprintf(stderr, "render-screen: FORM must be 1..%d\n", kFormCount);
    return 2;
  }
  Shell shell(screens::catalogue());
  shell.setExitHook([](int) {});
  Form *form = nullptr;
  shell.run([&] { form = &shell.show(FormId(number)); });
  if (!form) return 1;
  for (int i = 3; i < argc; ++i) {
    const QString step = QString::fromLocal8Bit(argv[i]);
    const QString kind = step.section(QLatin1Char(':'), 0, 0);
    const QByteArray control = step.section(QLatin1Char(':'), 1).toUtf8();
    const int index = form->definition().indexOf(std::string_view(control.constData(), std::size_t(control.size())));
    const ui::Event event = kind == QLatin1String("move")    ? ui::Event::MouseMove
                            : kind == QLatin1String("click") ? ui::Event::Click
                                                             : ui::Event::DblClick;
    form->deliver(index, event);
  }
  if (!form->widget().grab().save(QString::fromLocal8Bit(argv[2]))) return 1;
  return 0;
}
