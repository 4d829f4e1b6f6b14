#include "shell/readiness.h"

#include <algorithm>

namespace kirmavo {

namespace {

// Hidden a moment ago, and the pointer on no opener since: the one screen
// the pointer is on replaces it as the one holding pixels.
bool recentlyHidden(const Situation &now, const ScreenFacts &s) {
  return !now.pointerOpens && !s.shown && !s.kept && s.hiddenFor && *s.hiddenFor < kReleaseDelay;
}

}  // namespace

Wanted wantedReadiness(const Situation &now) {
  Wanted wanted;
  wanted.fill(Readiness::Released);
  auto raise = [&wanted](FormId id, Readiness at) {
    Readiness &w = wanted.at(std::size_t(id - 1));
    w = std::max(w, at);
  };
  for (int i = 0; i < kFormCount; ++i) {
    const ScreenFacts &s = now.screens[std::size_t(i)];
    const FormId id = FormId(i + 1);
    if (s.shown)
      raise(id, Readiness::Shown);
    else if (s.kept || recentlyHidden(now, s))
      raise(id, Readiness::PaintedAhead);
    // Its first frame comes before any work for what it opens.
    if ((s.shown || s.kept) && s.framed)
      for (FormId next : s.opens) raise(next, Readiness::Made);
  }
  if (now.pointerOpens) raise(*now.pointerOpens, Readiness::PaintedAhead);
  return wanted;
}

std::optional<std::chrono::milliseconds> nextChange(const Situation &now) {
  std::optional<std::chrono::milliseconds> soonest;
  for (const ScreenFacts &s : now.screens)
    if (recentlyHidden(now, s)) {
      const std::chrono::milliseconds left = kReleaseDelay - *s.hiddenFor;
      if (!soonest || left < *soonest) soonest = left;
    }
  return soonest;
}

}  // namespace kirmavo
