// When a screen is ready: what each screen should hold at a moment, read off
// what is in sight, what keeps its window and what the pointer is on, and
// what to do about it next. The shell reports the moment and carries out the
// plan; nothing else makes or lets go of windows and decoded pictures.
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
// The longest that a screen's first frame holds up the work for the others.
inline constexpr std::chrono::milliseconds kFirstFrameWait{100};
// Qt paints a change to a screen up to 5 ms after it is asked for: the
// pointer counts a frame after it arrives, so that what answers it is on the
// display before any work ahead.
inline constexpr std::chrono::milliseconds kPointerDelay{16};

struct ScreenFacts {
  bool shown = false;   // in sight
  bool framed = false;  // its first frame has been on the display
  bool kept = false;    // shown once, and keeps its window when hidden
  // How long it has been in sight; read only while its first frame is due.
  std::chrono::milliseconds shownFor{};
  // How long ago it went out of sight; none while in sight or never shown.
  std::optional<std::chrono::milliseconds> hiddenFor;
  std::vector<FormId> opens;  // the screens its handlers open
  // What it holds now.
  bool made = false;         // its instance exists, shown or made ahead
  bool hasWindow = false;    // a window exists for it
  bool holdsPixels = false;  // its window holds its painted pixels
  bool decoded = false;      // every picture it can show is decoded
};

// The pointer came onto what opens a screen this long ago; no screen when
// that screen has been shown since.
struct PointerArrival {
  std::optional<FormId> opens;
  std::chrono::milliseconds ago{};
};

struct Situation {
  std::array<ScreenFacts, kFormCount> screens;  // by FormId - 1
  // The screen that the pointer last came to an opener of, until it shows,
  // once its delay is over: what the wanted levels read.
  std::optional<FormId> pointerOpens;
  // Where the pointer came since, while its delay runs.
  std::optional<PointerArrival> pointerArriving;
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

// How long until the wanted levels change as hidden screens' windows fall
// due; none if none does.
std::optional<std::chrono::milliseconds> nextChange(const Situation &now);

// The one step toward the wanted levels that is taken in a turn.
enum class Work {
  None,        // nothing left to do
  PaintAhead,  // made if it is not, and painted into its own window
  Make,        // made and painted once off the display, its window made and not mapped
  Decode,      // the next of its pictures decoded
};

struct Plan {
  // A screen's first frame is due: nothing is let go or made until it is out
  // or kFirstFrameWait has passed.
  bool waiting = false;
  // The pointer's arrival counts from now on, as pointerOpens.
  bool pointerCounts = false;
  Wanted wanted{};                                       // what the levels are; meaningless while waiting
  std::vector<FormId> release;                           // windows to let go of at once
  Work work = Work::None;                                // then one step up,
  FormId screen{};                                       // for this screen
  std::optional<std::chrono::milliseconds> lookAgainIn;  // when time alone changes the plan
};

// What to do now, in order: wait for a first frame; count the pointer once
// its delay is over; let go of the windows no longer wanted; then the first
// of: paint ahead a screen wanted painted ahead (the pointer's: its click may
// come at any moment), make a screen wanted made, decode the pictures of one.
Plan plan(const Situation &now);

}  // namespace kirmavo
