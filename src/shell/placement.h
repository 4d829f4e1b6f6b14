// Where a screen goes on the display, what the window manager does with where
// a window is asked to appear, and turning a screen's position and size in
// twips into pixels for the topmost placement.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "shell/runtimeerror.h"

namespace kirmavo {

// twips / 15.0 in single precision, rounded to the nearest 32-bit integer
// with halves to the even neighbour. An invalid operation, a division by zero
// or an overflow in the division, and a quotient outside the 32-bit range,
// raise a RuntimeError.
std::int32_t twipsToPixels(float twips, float divisor = 15.0f);

// Where a screen of this size has its top-left corner on a display: centred on
// the display, its top-left corner on the free area (the display less its
// panels). A screen larger than the free area keeps its way back (the control
// that leads back to where the user came from) on the free area first, so
// that it can always be left; then its top-left corner.
QPoint placeOnDisplay(QSize size, std::optional<QRect> wayBack, const QRect &display, const QRect &free);

// Where windows are asked to appear so that they appear where they belong,
// whatever the window manager does with the request. Some window managers put
// a window a few pixels off the point it asks for (i3 puts a floating window
// 2 px right of and 18 px below it); that shift is learnt from a window's
// first answer after its Show and asked for less at later Shows, and checked
// at each of them: a shift that no longer holds (another window manager, or
// a user's move taken for one) is dropped at once and the window put back. A
// window moved while shown, by the user or the window manager, keeps that
// place; so does a window put far from where it was asked for, if it is
// still there when hidden. Nothing here ever adds one Show's shift to the next: a window comes
// back where it was last, or where it was placed.
class PlacementMemory {
 public:
  using Window = const void *;

  // A move larger than this, in either direction, is never a window
  // manager's shift: a user's, a layout's, or one that keeps a window on a
  // monitor.
  static constexpr int kLargestShift = 64;

  // The window belongs here from now on (the rule's place, or the display
  // changed): where it was before no longer counts.
  void place(Window window, QPoint home);
  // The window is about to be shown; left is where it was when last hidden,
  // as the window system says, if known. Gives where to ask for it.
  QPoint beforeShow(Window window, std::optional<QPoint> left);
  // The window system's first answer after the Show: where the window is.
  // Gives where to move it if it is not where it belongs because of a shift
  // taken off that does not hold.
  std::optional<QPoint> seen(Window window, QPoint at);
  void forget(Window window);

  // Where the window belongs now, if it was placed.
  std::optional<QPoint> home(Window window) const;

 private:
  struct Place {
    QPoint home;                  // where it belongs
    QPoint asked;                 // where it was asked for at its last Show
    std::optional<QPoint> since;  // where it has been since its last Show, as far as known
    bool answered = false;        // its first answer since its last Show has been read
    std::optional<QPoint> far;    // that answer, if far from where it was asked for and not yet confirmed
  };

  void dropShift();

  std::unordered_map<Window, Place> places_;
  QPoint shift_;  // where the window manager puts a window, less where it was asked for
  // The window the shift was learnt from, and where it was seen, until a
  // later Show confirms the shift: if none does, it was a move of that window.
  std::optional<std::pair<Window, QPoint>> learntFrom_;
  // The last move of a window while it was shown, from where it was asked
  // for: the same move at the next one is the window manager's shift, made
  // after its first answer.
  struct LateMove {
    Window window;
    QPoint moved;
    QPoint homeBefore;
  };
  std::optional<LateMove> lateMove_;
};

}  // namespace kirmavo
