// Drives the real screens offscreen with real Qt mouse events.
#pragma once

#include <QApplication>
#include <QMap>
#include <QMouseEvent>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/screens.h"
#include "shell/form.h"
#include "shell/shell.h"
#include "ui/fonts.h"
#include "ui/pictures.h"

namespace kirmavo::testing {

// Stands in for the audio stack; records what the program asked of it.
struct FakePlayer : MusicPlayer {
  QString file;
  bool started = false;
  bool closed = false;
  explicit FakePlayer(QString f) : file(std::move(f)) {}
  void start() override {
    if (!closed) started = true;
  }
  void close() override { closed = true; }
  bool isPlaying() const override { return started && !closed; }
};

// Stands in for the window system: does what Qt alone does offscreen and
// records what the shell asked, on a display the test sets.
struct RecordingWindowSystem : WindowSystem {
  struct Call {
    std::string what;  // "place", "stayInFront", "forbidMoveAndResize", "showInactive", "showActive", "bringBack"
    QString window;    // its title, the screen's name
    QPoint at;         // place
    friend bool operator==(const Call &, const Call &) = default;
  };
  std::vector<Call> calls;
  QRect display{0, 0, 1280, 1024};
  QRect free = display;
  std::function<void()> displayChanged;
  bool onlyNewWindowsPlaced = false;

  QRect displayArea() const override { return display; }
  QRect freeArea() const override { return free; }
  void followDisplay(QObject &, std::function<void()> changed) override { displayChanged = std::move(changed); }
  void place(QWidget &w, QPoint at) override {
    record("place", w, at);
    w.move(at);
  }
  bool placesOnlyNewWindows() const override { return onlyNewWindowsPlaced; }
  void stayInFront(QWidget &w) override {
    record("stayInFront", w);
    w.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }
  void forbidMoveAndResize(QWidget &w) override { record("forbidMoveAndResize", w); }
  void showInactive(QWidget &w) override {
    record("showInactive", w);
    w.show();
  }
  void showActive(QWidget &w) override {
    record("showActive", w);
    w.show();
  }
  void bringBack(QWidget &w) override {
    record("bringBack", w);
    w.show();
  }

  // The display changes as a desktop changes it.
  void change(QRect newDisplay, QRect newFree) {
    display = newDisplay;
    free = newFree;
    if (displayChanged) displayChanged();
  }
  // The calls about one screen, in order.
  std::vector<Call> about(const QString &window) const {
    std::vector<Call> found;
    for (const Call &c : calls)
      if (c.window == window) found.push_back(c);
    return found;
  }
  // Where the screen was last placed.
  std::optional<QPoint> placed(const QString &window) const {
    std::optional<QPoint> at;
    for (const Call &c : calls)
      if (c.window == window && c.what == "place") at = c.at;
    return at;
  }

 private:
  void record(std::string what, QWidget &w, QPoint at = {}) { calls.push_back({std::move(what), w.windowTitle(), at}); }
};

struct Harness {
  // The program's own window system, or the given one.
  WindowSystem *windows = nullptr;
  std::vector<FakePlayer *> players;
  std::vector<int> exits;
  // What was on screen and what had been closed when the program ended.
  std::vector<FormId> shownAtExit;
  std::vector<bool> closedAtExit;
  Shell shell{screens::catalogue(),
              [this](const QString &file) -> std::unique_ptr<MusicPlayer> {
                auto p = std::make_unique<FakePlayer>(file);
                players.push_back(p.get());
                return p;
              },
              windows};

  explicit Harness(WindowSystem *windowSystem = nullptr) : windows(windowSystem) {
    ui::registerFonts();
    shell.setExitHook([this](int status) {
      exits.push_back(status);
      for (FormId id : kAllForms)
        if (shown(FormId(id))) shownAtExit.push_back(FormId(id));
      for (FakePlayer *p : players) closedAtExit.push_back(p->closed);
    });
  }

  Form &form(FormId id) {
    Form *f = shell.shownInstance(id);
    if (!f) throw std::runtime_error("screen not created");
    return *f;
  }
  // Shows a screen the way a handler would.
  Form &open(FormId id) {
    shell.run([&] { shell.show(id); });
    return form(id);
  }
  bool shown(FormId id) const {
    Form *f = shell.shownInstance(id);
    return f && f->widget().isVisible();
  }
};

// Waits, up to a deadline, until everything queued before the call has run:
// a marker queued behind it has come through. What a test then finds not
// done was not merely still on its way.
inline bool queueDrained(int timeoutMs = 5000) {
  QObject marker;
  bool reached = false;
  QTimer::singleShot(0, &marker, [&reached] { reached = true; });
  return QTest::qWaitFor([&reached] { return reached; }, timeoutMs);
}

// Every picture of a screen, those it shows later too, decoded at a ratio:
// the last thing the shell does ahead for a screen it wants ready.
inline bool picturesDecoded(Shell &shell, FormId id, qreal ratio) {
  for (std::string_view name : ui::picturesOf(shell.catalogue().definition(id)))
    if (!shell.pictures().isDecoded(name, ratio)) return false;
  return true;
}

// A control's rectangle in pixels, and its middle, from its row.
inline QRect rectOf(const ui::ScreenDef &def, std::string_view control) {
  const int i = def.indexOf(control);
  if (i < 0) throw std::runtime_error("no such control");
  return ui::pixelRect(def.controls.at(std::size_t(i)).rect);
}
inline QPoint centreOf(const ui::ScreenDef &def, std::string_view control) {
  return rectOf(def, control).center();
}
inline QPoint centreOf(Form &f, std::string_view control) {
  return centreOf(f.definition(), control);
}

// Where the tests point on the main menu, by what a user sees there: the
// logo and the entries by their words, each in the middle of its control.
inline QMap<QString, QPoint> menuPoints() {
  const ui::ScreenDef &menu = screens::definition(Form2);
  return {{"logo", centreOf(menu, "Image2")},
          {"RESIDENTS", centreOf(menu, "Image3")},
          {"AFISHA", centreOf(menu, "Image4")},
          {"MULTIMEDIA", centreOf(menu, "Image5")},
          {"TV-SHOW", centreOf(menu, "Image6")}};
}

inline void send(QWidget &w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), w.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(&w, &event);
}

inline void moveTo(Form &f, QPoint at) {
  send(f.widget(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}
inline void moveTo(Form &f, std::string_view control) {
  moveTo(f, centreOf(f, control));
}

inline void clickAt(Form &f, QPoint at) {
  send(f.widget(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  send(f.widget(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
inline void click(Form &f, std::string_view control) {
  clickAt(f, centreOf(f, control));
}

// A real double click: press, release, double-click, release.
inline void doubleClickAt(Form &f, QPoint at) {
  QWidget &w = f.widget();
  send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  send(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// A text's length as the program's texts count it: code-page-1251
// characters, CR LF as two; -1 if a character has no place in the code page.
inline int cp1251Length(const QString &text) {
  QStringEncoder cp1251("windows-1251");
  const QByteArray bytes = cp1251.encode(text);
  return cp1251.hasError() ? -1 : int(bytes.size());
}

// The colour on screen at a pixel, as drawn.
inline QColor pixel(Form &f, QPoint at) {
  return f.widget().grab().toImage().pixelColor(at);
}

}  // namespace kirmavo::testing
