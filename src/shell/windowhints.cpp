#include "shell/windowhints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

namespace kirmavo::platform {

namespace {

// The Motif window manager hints, as window managers read them.
struct MotifHints {
  std::uint32_t flags;
  std::uint32_t functions;
  std::uint32_t decorations;
  std::int32_t inputMode;
  std::uint32_t status;
};
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionClose = 1u << 5;

xcb_atom_t motifHintsAtom(xcb_connection_t *connection) {
  static const xcb_atom_t atom = [connection] {
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
  }();
  return atom;
}

}  // namespace

void forbidMoveAndResize(QWidget &window) {
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  xcb_connection_t *connection = x11->connection();
  const xcb_atom_t atom = motifHintsAtom(connection);
  if (atom == XCB_ATOM_NONE) return;
  const MotifHints hints{kHintsFunctions | kHintsDecorations, kFunctionClose, 0, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom, atom, 32, sizeof hints / 4,
                      &hints);
  xcb_flush(connection);
}

}  // namespace kirmavo::platform
