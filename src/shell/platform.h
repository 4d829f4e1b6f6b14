// What the shell asks of the window system.
#pragma once

#include <QRect>

class QString;

class QWidget;

namespace kirmavo::platform {

// Centres a window that is not yet shown on the primary display.
void centre(QWidget &window);

// Makes the window topmost, applies the position and size, and shows it
// without activating it. A request that the window system refuses is ignored.
void setTopmost(QWidget &window, const QRect &geometry);

// Shows the window in front of the program's other windows and activates it.
void showActive(QWidget &window);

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
