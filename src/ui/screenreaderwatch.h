// Whether a screen reader runs now, followed while the program runs.
//
// Two things on the desktop's buses say it. The accessibility bus's launcher
// (org.a11y.Bus on the session bus) keeps the flags IsEnabled and
// ScreenReaderEnabled: a desktop turns them on when the user asks for a
// screen reader, and a screen reader turns IsEnabled on as it starts, but
// nothing turns it off when one quits. The registry on the accessibility bus
// keeps the events each client listens to, and drops a client's as soon as
// it leaves the bus: a client that follows the keyboard focus is a screen
// reader, running now.
//
// Qt's bridge to the accessibility bus reads the flags once, when the
// launcher appears, and never again; here they are followed, and the bridge
// is asked to read them again when they turn on. The keyboard follows the
// registry: a screen reader's focus listener.
#pragma once

#include <QObject>
#include <QStringList>

class QDBusMessage;

namespace kirmavo::ui {

// A client's event names, as the registry lists them ("Focus:",
// "Object:StateChanged:Focused", "Object:", ""): whether one of them takes
// the keyboard focus's news, as a screen reader must.
bool followsFocus(const QStringList &events);

class ScreenReaderWatch final : public QObject {
  Q_OBJECT
 public:
  // Starts watching, on the event loop's first turn: the first frame waits
  // for none of it.
  static void start();

 private:
  explicit ScreenReaderWatch(QObject *parent);
  void watch();
  void askFlags();
  void bridgeActive();
  void askListeners();

 private slots:
  void launcherAppeared();
  void flagsChanged(const QDBusMessage &message);
  void flagsRead(const QDBusMessage &reply);
  void listenersChanged(const QDBusMessage &message);
  void listenersRead(const QDBusMessage &reply);

 private:
  bool watchingRegistry_ = false;
  bool kicked_ = false;
};

}  // namespace kirmavo::ui
