// What the shell asks of the window system, as one interface: the X11 one
// that the program runs on, and a recording one that tests run on.
#pragma once

#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace kirmavo {

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // The primary display's area and its free area (less panels), in logical
  // pixels; empty without a display.
  virtual QRect displayArea() const = 0;
  virtual QRect freeArea() const = 0;
  // Calls changed, once per burst of changes, whenever the primary display's
  // area or free area changes or another display becomes the primary one
  // (resolution, monitors added or removed), until context is destroyed.
  virtual void followDisplay(QObject &context, std::function<void()> changed) = 0;

  // The window belongs with its top-left corner here: at once if it is
  // shown, else at its next Show.
  virtual void place(QWidget &window, QPoint at) = 0;
  // Whether the window manager places only a new window where it is asked,
  // and a window shown again where it likes: weston's XWayland maps a window
  // it has framed before with its frame where the window itself was, which
  // puts the window 32 px up and left at every Show, whatever is asked.
  virtual bool placesOnlyNewWindows() const = 0;
  // Keeps the window in front of every other program's windows.
  virtual void stayInFront(QWidget &window) = 0;
  // Asks the window manager to offer no moving or resizing of the window.
  virtual void forbidMoveAndResize(QWidget &window) = 0;
  // Shows the window without activating it.
  virtual void showInactive(QWidget &window) = 0;
  // Shows the window in front of the program's other windows and activates
  // it, out of the minimised state too.
  virtual void showActive(QWidget &window) = 0;
  // As showActive, for a window the user asks for again (by starting the
  // program a second time, or by clicking a screen stacked over it): from
  // wherever it went (minimised, behind others, under a shown desktop) back
  // in front and active.
  virtual void bringBack(QWidget &window) = 0;
};

// The window system of the running program: X11 (also under XWayland), or
// whatever Qt runs on, with what X11 alone offers left out.
std::unique_ptr<WindowSystem> nativeWindowSystem();

}  // namespace kirmavo
