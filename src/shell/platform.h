// What the program asks of the platform beyond its windows (those are the
// window system's, in windowsystem.h): the error report, the choice of X11,
// the terminal's messages.
#pragma once

class QString;
class QWidget;

namespace kirmavo::platform {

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
