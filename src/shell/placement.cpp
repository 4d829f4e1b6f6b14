#include "shell/placement.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace kirmavo {

std::int32_t twipsToPixels(float twips, float divisor) {
  std::feclearexcept(FE_ALL_EXCEPT);
  // volatile keeps the compiler from folding the division away from the
  // status flags it sets.
  volatile float dividend = twips;
  volatile float quotient = dividend / divisor;
  const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  if (raised & FE_INVALID) throw RuntimeError("Invalid floating-point operation");
  if (raised & FE_DIVBYZERO) throw RuntimeError("Division by zero");
  if (raised & FE_OVERFLOW) throw RuntimeError("Floating-point overflow");
  const float q = quotient;
  if (std::isnan(q)) throw RuntimeError("Invalid floating-point operation");
  // The default rounding mode is to nearest, halves to even.
  const double rounded = std::nearbyint(double(q));
  if (!(rounded >= double(std::numeric_limits<std::int32_t>::min()) &&
        rounded <= double(std::numeric_limits<std::int32_t>::max())))
    throw RuntimeError("Overflow");
  return std::int32_t(rounded);
}

}  // namespace kirmavo

namespace kirmavo {

namespace {

// One axis of the rule: the screen's start on the display.
int placeOnAxis(int display, int displayLength, int free, int freeLength, int length,
                std::optional<std::pair<int, int>> back) {
  int at = std::max(display + (displayLength - length) / 2, free);
  if (back) {
    // Its way back ends on the free area, and starts there if it can.
    at = std::min(at, free + freeLength - (back->first + back->second));
    at = std::max(at, free - back->first);
  }
  return at;
}

bool smallShift(QPoint moved) {
  return std::abs(moved.x()) < PlacementMemory::kLargestShift && std::abs(moved.y()) < PlacementMemory::kLargestShift;
}

}  // namespace

QPoint placeOnDisplay(QSize size, std::optional<QRect> wayBack, const QRect &display, const QRect &free) {
  std::optional<std::pair<int, int>> backX, backY;
  if (wayBack) {
    backX = std::pair(wayBack->x(), wayBack->width());
    backY = std::pair(wayBack->y(), wayBack->height());
  }
  return {placeOnAxis(display.x(), display.width(), free.x(), free.width(), size.width(), backX),
          placeOnAxis(display.y(), display.height(), free.y(), free.height(), size.height(), backY)};
}

void PlacementMemory::place(Window window, QPoint home) {
  places_[window] = Place{home, home, home, true, std::nullopt};
  if (learntFrom_ && learntFrom_->first == window) learntFrom_.reset();
  if (lateMove_ && lateMove_->window == window) lateMove_.reset();
}

QPoint PlacementMemory::beforeShow(Window window, std::optional<QPoint> left) {
  Place &p = places_[window];
  if (const std::optional<QPoint> far = std::exchange(p.far, std::nullopt)) {
    // Still there when hidden: the window manager's place for it, kept. Gone
    // from there: an answer read before the window manager had put the
    // window (weston's frame is at the display's corner until the first
    // frame), and the window was where it was asked for since.
    if (left == far)
      p.home = *far;
    else
      p.since = p.home;
  }
  if (left && *left == p.asked && p.asked != p.home && p.since == p.home) {
    // Left where it was asked for, less a shift, with no answer: the shift
    // did not hold.
    dropShift();
  } else if (left && p.since && *left != *p.since) {
    // Moved while shown, after its first answer.
    const QPoint moved = *left - p.asked;
    if (moved == shift_ && moved != QPoint()) {
      // The window manager's known shift, made to a window asked for without
      // it (one that takes over shifts the windows it finds): not a place.
    } else if (lateMove_ && lateMove_->window != window && lateMove_->moved == moved && moved != QPoint() &&
               smallShift(moved)) {
      // The same move at two Shows in a row is the window manager's, made a
      // little after the window appears: taken off from now on, and the
      // window it was first seen on belongs where it did.
      shift_ = moved;
      learntFrom_.reset();
      if (auto first = places_.find(lateMove_->window); first != places_.end())
        first->second.home = lateMove_->homeBefore;
      lateMove_.reset();
    } else {
      // The user's place for it, or the window manager's: kept.
      lateMove_ = LateMove{window, moved, p.home};
      p.home = *left;
    }
  }
  p.asked = p.home - shift_;
  p.since = p.home;
  p.answered = false;
  return p.asked;
}

std::optional<QPoint> PlacementMemory::seen(Window window, QPoint at) {
  auto found = places_.find(window);
  if (found == places_.end() || std::exchange(found->second.answered, true)) return std::nullopt;
  Place &p = found->second;
  p.since = at;
  if (at == p.home) {
    // The shift taken off held: it is the window manager's.
    learntFrom_.reset();
    return std::nullopt;
  }
  const QPoint moved = at - p.asked;
  if (!smallShift(moved)) {
    // Put far from where it was asked for, at once: a place to keep if the
    // window is still there when hidden.
    p.far = at;
    return std::nullopt;
  }
  // The shift taken off did not hold.
  dropShift();
  const bool tookOff = p.asked != p.home;
  shift_ = moved;
  if (moved != QPoint()) learntFrom_ = std::pair(window, at);
  if (lateMove_ && lateMove_->moved == moved && moved != QPoint()) {
    // The window last moved while shown was moved by this shift: the window
    // manager's (one that takes over shifts the windows it finds), not the
    // user's.
    if (auto other = places_.find(lateMove_->window); other != places_.end())
      other->second.home = lateMove_->homeBefore;
    lateMove_.reset();
  }
  // A window manager that puts a window where it is asked puts it back
  // where it belongs; one that shifts it leaves it there once.
  if (tookOff && moved == QPoint()) {
    p.since = p.home;
    return p.home;
  }
  return std::nullopt;
}

void PlacementMemory::dropShift() {
  // If it was learnt from a single window and never confirmed, that window
  // was moved: it stays where it was seen.
  if (learntFrom_)
    if (auto first = places_.find(learntFrom_->first); first != places_.end()) first->second.home = learntFrom_->second;
  learntFrom_.reset();
  shift_ = QPoint();
}

void PlacementMemory::forget(Window window) {
  places_.erase(window);
  if (learntFrom_ && learntFrom_->first == window) learntFrom_.reset();
  if (lateMove_ && lateMove_->window == window) lateMove_.reset();
}

std::optional<QPoint> PlacementMemory::home(Window window) const {
  auto found = places_.find(window);
  if (found == places_.end()) return std::nullopt;
  return found->second.home;
}

}  // namespace kirmavo
