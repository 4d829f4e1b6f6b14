#include "shell/windowhints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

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

xcb_atom_t internAtom(xcb_connection_t *connection, std::string_view name) {
  xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.data()), nullptr);
  const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return found;
}

xcb_connection_t *x11Connection() {
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The window's X window, none if it has none: Qt can make a widget's window
// anew without the widget's own id following.
xcb_window_t windowOf(const QWidget &window) {
  const QWindow *handle = window.internalWinId() ? window.windowHandle() : nullptr;
  return handle ? xcb_window_t(handle->winId()) : xcb_window_t(XCB_WINDOW_NONE);
}

// A window on the X server, with the connection it was made on and the root
// window above it.
struct OnServer {
  xcb_connection_t *connection;
  xcb_window_t id;
  xcb_window_t root;
};

// None without a window or away from X11.
std::optional<OnServer> onServer(const QWidget &window) {
  xcb_connection_t *connection = x11Connection();
  const xcb_window_t id = windowOf(window);
  if (!connection || id == XCB_WINDOW_NONE) return std::nullopt;
  return OnServer{connection, id, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root};
}

}  // namespace

PositionQuery::PositionQuery(const QWidget &window) {
  const std::optional<OnServer> x = onServer(window);
  if (!x) return;
  sequence_ = xcb_translate_coordinates(x->connection, x->id, x->root, 0, 0).sequence;
  xcb_flush(x->connection);
  connection_ = x->connection;
  ratio_ = window.devicePixelRatioF();
}

PositionQuery::PositionQuery(PositionQuery &&other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)), sequence_(other.sequence_), ratio_(other.ratio_) {}

PositionQuery &PositionQuery::operator=(PositionQuery &&other) noexcept {
  if (this != &other) {
    drop();
    connection_ = std::exchange(other.connection_, nullptr);
    sequence_ = other.sequence_;
    ratio_ = other.ratio_;
  }
  return *this;
}

PositionQuery::~PositionQuery() {
  drop();
}

void PositionQuery::drop() {
  // An answer never read is let go of, while the connection is still there.
  if (connection_ && connection_ == x11Connection())
    xcb_discard_reply(static_cast<xcb_connection_t *>(connection_), sequence_);
  connection_ = nullptr;
}

std::optional<QPoint> PositionQuery::answer() {
  auto *connection = static_cast<xcb_connection_t *>(std::exchange(connection_, nullptr));
  if (!connection || connection != x11Connection()) return std::nullopt;
  xcb_translate_coordinates_reply_t *reply =
      xcb_translate_coordinates_reply(connection, xcb_translate_coordinates_cookie_t{sequence_}, nullptr);
  if (!reply) return std::nullopt;
  // The X server counts device pixels; the screens are placed in logical ones.
  const QPoint at = (QPointF(reply->dst_x, reply->dst_y) / ratio_).toPoint();
  std::free(reply);
  return at;
}

void activateForUser(QWidget &window) {
  const std::optional<OnServer> x = onServer(window);
  if (!x) return;
  xcb_connection_t *connection = x->connection;
  const xcb_window_t id = x->id, root = x->root;
  const auto ask = [connection, root](xcb_window_t about, const char *request, std::uint32_t value) {
    const xcb_atom_t atom = internAtom(connection, request);
    if (atom == XCB_ATOM_NONE) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = about;
    message.type = atom;
    message.data.data32[0] = value;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
  };
  // Out of a shown desktop (nothing happens where none is shown), then
  // active, as asked by a task bar: the source 2.
  ask(root, "_NET_SHOWING_DESKTOP", 0);
  ask(id, "_NET_ACTIVE_WINDOW", 2);
  xcb_flush(connection);
}

std::string windowManagerName() {
  xcb_connection_t *connection = x11Connection();
  if (!connection) return {};
  const auto property = [connection](xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::uint32_t length) {
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, length), nullptr);
    std::string value;
    if (reply && reply->type == type)
      value.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                   std::size_t(xcb_get_property_value_length(reply)));  // in bytes
    std::free(reply);
    return value;
  };
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // Asked at every Hide: the atoms, which stay what they are for the
  // connection's life, are looked up once.
  static const xcb_atom_t supportingCheck = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
  static const xcb_atom_t wmName = internAtom(connection, "_NET_WM_NAME");
  static const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");
  const std::string check = property(root, supportingCheck, XCB_ATOM_WINDOW, 1);
  if (check.size() != sizeof(xcb_window_t)) return {};
  xcb_window_t wm;
  std::memcpy(&wm, check.data(), sizeof wm);
  return property(wm, wmName, utf8, 64);
}

std::uint32_t motifHintsAtom() {
  xcb_connection_t *connection = x11Connection();
  return connection ? internAtom(connection, "_MOTIF_WM_HINTS") : xcb_atom_t(XCB_ATOM_NONE);
}

void forbidMoveAndResize(QWidget &window, std::uint32_t motifHints) {
  xcb_connection_t *connection = x11Connection();
  const xcb_atom_t atom = motifHints;
  if (!connection || atom == XCB_ATOM_NONE) return;
  const MotifHints hints{kHintsFunctions | kHintsDecorations, kFunctionClose, 0, 0, 0};
  window.winId();
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, windowOf(window), atom, atom, 32, sizeof hints / 4, &hints);
  xcb_flush(connection);
}

}  // namespace kirmavo::platform
