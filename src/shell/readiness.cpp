#include "shell/readiness.h"

#include <algorithm>

namespace kirmavo {

namespace {

using std::chrono::milliseconds;

// Hidden a moment ago, and the pointer on no opener since: the one screen
// the pointer is on replaces it as the one holding pixels.
bool recentlyHidden(const Situation &now, const ScreenFacts &s) {
  return !now.pointerOpens && !s.shown && !s.kept && s.hiddenFor && *s.hiddenFor < kReleaseDelay;
}

void sooner(std::optional<milliseconds> &soonest, milliseconds in) {
  if (!soonest || in < *soonest) soonest = in;
}

// The first screen at or above a level that still lacks something.
template <typename Lacks>
std::optional<FormId> firstLacking(const Situation &now, const Wanted &wanted, Lacks lacks) {
  for (int i = 0; i < kFormCount; ++i)
    if (lacks(wanted[std::size_t(i)], now.screens[std::size_t(i)])) return FormId(i + 1);
  return std::nullopt;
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

std::optional<milliseconds> nextChange(const Situation &now) {
  std::optional<milliseconds> soonest;
  for (const ScreenFacts &s : now.screens)
    if (recentlyHidden(now, s)) sooner(soonest, kReleaseDelay - *s.hiddenFor);
  return soonest;
}

Plan plan(const Situation &given) {
  Plan next;
  // A screen that has just come into sight for the first time has its first
  // frame before any work for the others (a window that gets no frame,
  // covered at once, holds nothing up for long).
  for (const ScreenFacts &s : given.screens)
    if (s.shown && !s.framed && s.shownFor < kFirstFrameWait) {
      next.waiting = true;
      sooner(next.lookAgainIn, kFirstFrameWait - s.shownFor);
    }
  if (next.waiting) return next;

  Situation now = given;
  if (now.pointerArriving) {
    if (now.pointerArriving->ago >= kPointerDelay) {
      next.pointerCounts = true;
      now.pointerOpens = now.pointerArriving->opens;
      now.pointerArriving.reset();
    } else {
      // A millisecond over, as timers may fire a little early.
      sooner(next.lookAgainIn, kPointerDelay - now.pointerArriving->ago + milliseconds(1));
    }
  }
  next.wanted = wantedReadiness(now);
  if (const std::optional<milliseconds> due = nextChange(now)) sooner(next.lookAgainIn, *due + milliseconds(1));

  for (int i = 0; i < kFormCount; ++i) {
    const ScreenFacts &s = now.screens[std::size_t(i)];
    const Readiness w = next.wanted[std::size_t(i)];
    if (!s.made || s.shown) continue;
    if ((w < Readiness::PaintedAhead && s.holdsPixels) || (w == Readiness::Released && s.hasWindow))
      next.release.push_back(FormId(i + 1));
  }

  const auto take = [&next](Work work, std::optional<FormId> screen) {
    if (!screen) return false;
    next.work = work;
    next.screen = *screen;
    return true;
  };
  take(Work::PaintAhead, firstLacking(now, next.wanted,
                                      [](Readiness w, const ScreenFacts &s) {
                                        return w == Readiness::PaintedAhead && !s.holdsPixels;
                                      })) ||
      take(Work::Make,
           firstLacking(now, next.wanted,
                        [](Readiness w, const ScreenFacts &s) { return w >= Readiness::Made && !s.made; })) ||
      take(Work::Decode, firstLacking(now, next.wanted, [](Readiness w, const ScreenFacts &s) {
             return w >= Readiness::Made && !s.decoded;
           }));
  return next;
}

}  // namespace kirmavo
