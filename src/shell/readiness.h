// When a screen is ready: what each screen should hold at a moment, read off
// what is in sight, what keeps its window and what the pointer is on. The
// shell moves every screen toward it; nothing else makes or lets go of
// windows and decoded pictures.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "ui/model.h"

namespace kirmavo {

// What a screen holds, least first; each level holds what the one below does.
enum class Readiness {
  Released,      // no window, no pictures (an instance, once made, stays)
  Made,          // its instance made (painted once off the display if never shown), its pictures decoded
  PaintedAhead,  // out of sight, its window holding its painted pixels
  Shown,
};

// A hidden screen keeps its window this long, so that quick returns find it.
inline constexpr std::chrono::milliseconds kReleaseDelay{300};

struct ScreenFacts {
  bool shown = false;   // in sight
  bool framed = false;  // its first frame has been on the display
  bool kept = false;    // shown once, and keeps its window when hidden
  // How long ago it went out of sight; none while in sight or never shown.
  std::optional<std::chrono::milliseconds> hiddenFor;
  std::vector<FormId> opens;  // the screens its handlers open
};

struct Situation {
  std::array<ScreenFacts, kFormCount> screens;  // by FormId - 1
  // The screen that the pointer last came to an opener of, until it shows.
  std::optional<FormId> pointerOpens;
};

using Wanted = std::array<Readiness, kFormCount>;

// What each screen should be now:
// - a screen in sight is Shown;
// - a kept screen once shown is PaintedAhead: it keeps its window;
// - the screen that the pointer is on an opener of is PaintedAhead; while
//   there is none, so is any other screen for kReleaseDelay after it is
//   hidden, so that a quick return finds its window. Besides the kept
//   screens, only these hold pixels out of sight;
// - the screens that a kept or shown screen opens are Made once that
//   screen's first frame is out;
// - everything else is Released.
Wanted wantedReadiness(const Situation &now);

// How long until the wanted levels change with time alone; none if they
// do not.
std::optional<std::chrono::milliseconds> nextChange(const Situation &now);

}  // namespace kirmavo
