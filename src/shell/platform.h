// What the shell asks of the window system.
#pragma once

#include <QRect>
#include <functional>

class QObject;
class QString;
class QWidget;

namespace kirmavo::platform {

// Centres a window on the primary display, its top-left corner kept on the
// display's free area, and remembers the display it was placed for.
void centre(QWidget &window);

// Calls changed, once per burst of changes, whenever the primary display's
// area or free area changes or another display becomes the primary one
// (resolution, monitors added or removed), until context is destroyed.
void followDisplay(QObject &context, std::function<void()> changed);

// Makes the window topmost, applies the position and size, and shows it
// without activating it. A request that the window system refuses is ignored.
void setTopmost(QWidget &window, const QRect &geometry);

// Shows the window in front of the program's other windows and activates it,
// out of the minimised state too. A window placed for a display that has
// changed since is placed again first.
void showActive(QWidget &window);

// As showActive, for a window the user asks for again by starting the
// program a second time: from wherever it went (minimised, behind others,
// under a shown desktop) back in front and active.
void bringBack(QWidget &window);

// Shows the report of a run-time error in a message box in front of the
// screens (over front, the screen in front, if any) and returns once the user
// has closed it.
void reportError(const QString &report, QWidget *front);

// Picks the X11 platform in a Wayland session: only X11 lets a program keep
// its window on top. Without XWayland the start then fails with a message
// that says so. Call before the application object is created.
void preferX11();

// Installs a message handler that turns a failure to reach the display into
// one clear line and a non-zero exit, and keeps the media stack's warnings
// off the terminal. Call before the application object is created.
void installMessageHandler();

}  // namespace kirmavo::platform
