// Per-screen figures, measured on a real display (run inside
// tests/e2e/session): the first Show of each screen until its first frame,
// a switch between two existing screens against a bare hide and show, a full
// repaint of each screen against drawing its pictures alone, and the peak
// memory once all twenty screens exist.
//   bench-screens          one run, one line per figure, times in microseconds
#include "screens/screens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "media/musicplayer.h"
#include "shell/form.h"
#include "shell/shell.h"
#include "ui/pictures.h"

using namespace kirmavo;

namespace {

// Processes events until the window has put a frame on the display.
void untilPainted(QWidget &w, bool &painted) {
  while (!painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  (void)w;
}

class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// Gives the program the idle moment a user's pause gives it.
void pauseLikeAUser(int ms = 400) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

long peakKiB() {
  QFile f(QStringLiteral("/proc/self/status"));
  f.open(QIODevice::ReadOnly);
  for (const QByteArray &line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ')[0].toLong();
  return -1;
}

}  // namespace

int main(int argc, char **argv) {
  // A line at a time: if a run is stopped, what it printed says where.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  Shell shell(screens::catalogue(), qtPlayerFactory());
  shell.setExitHook([](int) {});

  // First Show of every screen, in the order a user meets them.
  const auto &order = kAllForms;
  FormId previous = Form1;
  for (FormId id : order) {
    pauseLikeAUser();
    PaintWatch watch;
    app.installEventFilter(&watch);
    QElapsedTimer t;
    t.start();
    Form *shown = nullptr;
    shell.run([&] {
      if (id != Form1) {
        // Leaving a screen with music for anything but a profile closes its
        // player, as the handlers do.
        Form &left = *shell.shownInstance(previous);
        if (left.player() && !(previous == Form3 && id <= Form16)) left.closePlayer();
        if (id == Form17) shell.shownInstance(Form3)->closePlayer();  // back from the profiles' group
        shell.hide(previous);
      }
      shown = &shell.show(id);
    });
    const qint64 created = t.nsecsElapsed() / 1000;
    untilPainted(shown->widget(), watch.painted);
    const qint64 painted = t.nsecsElapsed() / 1000;
    // The same for a bare window of the same size: the window system's share.
    pauseLikeAUser(100);
    PaintWatch bareWatch;
    app.installEventFilter(&bareWatch);
    QWidget bare(nullptr, Qt::Window | Qt::FramelessWindowHint);
    bare.setFixedSize(shown->widget().size());
    t.restart();
    bare.show();
    untilPainted(bare, bareWatch.painted);
    app.removeEventFilter(&bareWatch);
    std::printf("first-show Form%d %lld created %lld bare %lld\n", int(id), painted, created, t.nsecsElapsed() / 1000);
    bare.hide();
    app.removeEventFilter(&watch);
    previous = id;
  }

  // A switch between two screens that exist, and the bare floor.
  for (int round = 0; round < 20; ++round) {
    pauseLikeAUser(50);
    PaintWatch watch;
    app.installEventFilter(&watch);
    const FormId from = round % 2 ? Form17 : Form20, to = round % 2 ? Form20 : Form17;
    QElapsedTimer t;
    t.start();
    shell.run([&] {
      shell.hide(from);
      shell.show(to);
    });
    untilPainted(shell.shownInstance(to)->widget(), watch.painted);
    std::printf("switch %lld\n", t.nsecsElapsed() / 1000);
    app.removeEventFilter(&watch);
  }
  {
    QWidget a(nullptr, Qt::Window | Qt::FramelessWindowHint), b(nullptr, Qt::Window | Qt::FramelessWindowHint);
    a.setFixedSize(816, 349);
    b.setFixedSize(655, 491);
    a.show();
    QApplication::processEvents();
    for (int round = 0; round < 20; ++round) {
      pauseLikeAUser(50);
      QWidget &from = round % 2 ? b : a, &to = round % 2 ? a : b;
      PaintWatch watch;
      app.installEventFilter(&watch);
      QElapsedTimer t;
      t.start();
      from.hide();
      to.show();
      to.raise();
      to.activateWindow();
      untilPainted(to, watch.painted);
      std::printf("switch-floor %lld\n", t.nsecsElapsed() / 1000);
      app.removeEventFilter(&watch);
    }
  }

  // A full repaint of each screen, against drawing its pictures alone.
  for (FormId id : order) {
    Form &f = *shell.shownInstance(id);
    QWidget &w = f.widget();
    QImage canvas(w.size(), QImage::Format_RGB32);
    const ui::ScreenState state(f.definition());
    std::vector<qint64> ours, floor;
    for (int round = 0; round < 30; ++round) {
      QElapsedTimer t;
      t.start();
      w.render(&canvas);
      ours.push_back(t.nsecsElapsed());
      t.restart();
      QPainter p(&canvas);
      for (std::string_view name : ui::shownPictures(f.definition(), state))
        p.drawPixmap(0, 0, shell.pictures().picture(name));
      p.end();
      floor.push_back(t.nsecsElapsed());
    }
    std::sort(ours.begin(), ours.end());
    std::sort(floor.begin(), floor.end());
    std::printf("repaint Form%d %lld %lld\n", int(id), ours[ours.size() / 2] / 1000, floor[floor.size() / 2] / 1000);
  }

  // Let the players that are still open get going before reading the peak.
  pauseLikeAUser(1500);

  // Memory once every screen exists, and the decoded pictures it holds.
  long pictureBytes = 0;
  QStringList seen;
  for (FormId id : order) {
    for (std::string_view n : ui::picturesOf(screens::definition(id))) {
      const QString key = ui::qstr(n);
      if (seen.contains(key)) continue;
      seen << key;
      const QPixmap &pm = shell.pictures().picture(n);
      pictureBytes += qint64(pm.width()) * pm.height() * pm.depth() / 8;
    }
  }
  std::printf("peak-kib %ld\n", peakKiB());
  std::printf("picture-kib %ld\n", pictureBytes / 1024);
  return 0;
}
