// The floor for click latency measured from the X side: a bare frameless Qt
// window that, when clicked, hides itself and shows another. Clicks on the
// home window show a window never shown before (a first show); clicks on
// any other window go back home (a hide and show of a window that exists).
//   bench-xfloor [WIDTH HEIGHT]     windows are titled "home" and "fresh"
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace {

QSize windowSize(448, 375);

class Bare : public QWidget {
 public:
  explicit Bare(const QString &title, std::function<void(Bare *)> clicked)
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), clicked_(std::move(clicked)) {
    setWindowTitle(title);
    setFixedSize(windowSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::black); }
  void mouseReleaseEvent(QMouseEvent *) override { clicked_(this); }

 private:
  std::function<void(Bare *)> clicked_;
};

void showActive(QWidget &w) {
  w.show();
  w.raise();
  w.activateWindow();
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc == 3) windowSize = QSize(atoi(argv[1]), atoi(argv[2]));
  std::vector<std::unique_ptr<Bare>> fresh;
  std::unique_ptr<Bare> home;
  const auto clicked = [&](Bare *w) {
    w->hide();
    if (w != home.get()) {
      showActive(*home);
      return;
    }
    fresh.push_back(std::make_unique<Bare>(QStringLiteral("fresh"), [&](Bare *f) {
      f->hide();
      showActive(*home);
    }));
    showActive(*fresh.back());
  };
  home = std::make_unique<Bare>(QStringLiteral("home"), clicked);
  showActive(*home);
  return QApplication::exec();
}
