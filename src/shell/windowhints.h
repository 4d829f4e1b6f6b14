// What the screens ask of the window manager beyond Qt's window flags.
#pragma once

#include <QPoint>
#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace kirmavo::platform {

// The atom that names the Motif window manager hints on the program's X
// connection; 0 away from X11.
std::uint32_t motifHintsAtom();

// Asks the window manager, through the Motif hints' functions field, to offer
// no move, resize, minimise or maximise for the window (closing stays), and
// for no decorations. Qt sets these hints too, but always allows moving and
// resizing, so they are written again here once Qt is done with them. Creates
// the native window if there is none yet; does nothing away from X11 or
// without the atom.
void forbidMoveAndResize(QWidget &window, std::uint32_t motifHints);

// Asks the window manager to bring the window back and activate it as the
// user's own request, the way a task bar does: a second start is the user
// asking for the program. It leaves a minimised or "show desktop" state and
// passes the focus-stealing rules that hold an application's own request
// back. Does nothing away from X11.
void activateForUser(QWidget &window);

// The running window manager's name, as it gives it on its check window;
// empty without one or away from X11. Asks the X server and waits.
std::string windowManagerName();

// Where the window's top-left corner is on the display, asked of the X
// server: a window manager's own report of it can be wrong (i3 counts a
// title bar that it does not draw). The question is sent at once and the
// answer read later, when it is needed: by then it has normally come, and
// reading it costs nothing. If it has not, reading it waits for the X
// server's reply, on whatever path reads it, a click's included. None without
// a window or away from X11.
class PositionQuery {
 public:
  PositionQuery() = default;
  explicit PositionQuery(const QWidget &window);
  PositionQuery(PositionQuery &&other) noexcept;
  PositionQuery &operator=(PositionQuery &&other) noexcept;
  PositionQuery(const PositionQuery &) = delete;
  PositionQuery &operator=(const PositionQuery &) = delete;
  ~PositionQuery();

  // The answer, read once; waits for it if it has not come yet.
  std::optional<QPoint> answer();

 private:
  void drop();

  void *connection_ = nullptr;  // the xcb connection the question went out on
  unsigned int sequence_ = 0;
  qreal ratio_ = 1;  // the window's device pixels per logical pixel
};

}  // namespace kirmavo::platform
