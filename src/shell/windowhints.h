// What the screens ask of the window manager beyond Qt's window flags.
#pragma once

class QWidget;

namespace kirmavo::platform {

// Asks the window manager, through the Motif hints' functions field, to offer
// no move, resize, minimise or maximise for the window (closing stays), and
// for no decorations. Qt sets these hints too, but always allows moving and
// resizing, so they are written again here once Qt is done with them. Creates
// the native window if there is none yet; does nothing away from X11.
void forbidMoveAndResize(QWidget &window);

}  // namespace kirmavo::platform
