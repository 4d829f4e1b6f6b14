/* Click latency as the X server sees it: from the moment a button is
 * released to the last change on the display that the click causes.
 *
 * Clicks are made with XTEST; changes are the DAMAGE extension's reports on
 * the root window, so whatever a client draws counts, whichever window it
 * lands in. A click is over once the display has been quiet for a while.
 *
 *   bench-xlatency [-q QUIET_MS] [-t TIMEOUT_MS]
 *
 * Commands on stdin, one per line; one answer line on stdout each:
 *   move X Y    pointer to X,Y, then wait until quiet      -> "ok"
 *   hover X Y   wait until quiet, move, wait until quiet   ->
 *               "hover LAST_MS FIRST_MS DAMAGES", timed from the move
 *   click X Y   move, press, release, wait until quiet     ->
 *               "click LAST_MS FIRST_MS DAMAGES" (LAST_MS -1: nothing drew)
 *   quiet       wait until quiet                           -> "ok"
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static Display *dpy;
static int damageEvent;
static long quietMs = 150, timeoutMs = 4000;

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Reads every event that has arrived; returns how many damage reports, and
 * sets *first and *last to the times they were read. */
static int drain(double *first, double *last) {
  int n = 0;
  while (XPending(dpy)) {
    XEvent ev;
    XNextEvent(dpy, &ev);
    if (ev.type == damageEvent + XDamageNotify) {
      const double t = now_ms();
      if (n == 0 && first) *first = t;
      if (last) *last = t;
      ++n;
    }
  }
  return n;
}

/* Waits until no damage has come for quietMs (or timeoutMs in all); counts
 * the damage reports seen and the times of the first and the last. */
static int until_quiet(double *first, double *last) {
  const double start = now_ms();
  double lastSeen = start;
  int count = 0;
  struct pollfd fd = {.fd = ConnectionNumber(dpy), .events = POLLIN};
  for (;;) {
    double f = 0, l = 0;
    const int n = drain(&f, &l);
    if (n) {
      if (count == 0 && first) *first = f;
      if (last) *last = l;
      lastSeen = l;
      count += n;
    }
    const double t = now_ms();
    if (t - lastSeen >= quietMs || t - start >= timeoutMs) return count;
    double wait = quietMs - (t - lastSeen);
    if (wait < 1) wait = 1;
    poll(&fd, 1, (int)wait);
  }
}

/* Waits until quiet, then answers "KIND LAST_MS FIRST_MS DAMAGES" with the
 * times counted from since, or "KIND -1 -1 0" if nothing drew. */
static void answer_when_quiet(const char *kind, double since) {
  double first = 0, last = 0;
  const int n = until_quiet(&first, &last);
  if (n)
    printf("%s %.2f %.2f %d\n", kind, last - since, first - since, n);
  else
    printf("%s -1 -1 0\n", kind);
}

static void move_to(int x, int y) {
  XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
  XSync(dpy, False);
}

int main(int argc, char **argv) {
  int opt;
  while ((opt = getopt(argc, argv, "q:t:")) != -1) {
    if (opt == 'q')
      quietMs = atol(optarg);
    else if (opt == 't')
      timeoutMs = atol(optarg);
    else {
      fprintf(stderr, "usage: bench-xlatency [-q QUIET_MS] [-t TIMEOUT_MS]\n");
      return 2;
    }
  }
  dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "bench-xlatency: cannot open the display\n");
    return 1;
  }
  int ev, err, major, minor;
  if (!XDamageQueryExtension(dpy, &damageEvent, &err) || !XTestQueryExtension(dpy, &ev, &err, &major, &minor)) {
    fprintf(stderr, "bench-xlatency: the display lacks DAMAGE or XTEST\n");
    return 1;
  }
  XDamageQueryVersion(dpy, &major, &minor);
  /* Every rectangle drawn anywhere on the screen. */
  XDamageCreate(dpy, DefaultRootWindow(dpy), XDamageReportRawRectangles);
  XSync(dpy, False);
  setvbuf(stdout, NULL, _IOLBF, 0);

  char line[256];
  while (fgets(line, sizeof line, stdin)) {
    int x, y;
    if (sscanf(line, "move %d %d", &x, &y) == 2) {
      move_to(x, y);
      until_quiet(NULL, NULL);
      puts("ok");
    } else if (sscanf(line, "click %d %d", &x, &y) == 2) {
      move_to(x, y);
      until_quiet(NULL, NULL);
      XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
      XSync(dpy, False);
      nanosleep(&(struct timespec){.tv_nsec = 20000000}, NULL); /* held as briefly as a quick hand does */
      drain(NULL, NULL);
      XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
      const double released = now_ms();
      XFlush(dpy);
      answer_when_quiet("click", released);
    } else if (sscanf(line, "hover %d %d", &x, &y) == 2) {
      until_quiet(NULL, NULL);
      const double moved = now_ms();
      move_to(x, y);
      answer_when_quiet("hover", moved);
    } else if (strncmp(line, "quiet", 5) == 0) {
      until_quiet(NULL, NULL);
      puts("ok");
    } else {
      printf("error unknown command\n");
    }
  }
  XCloseDisplay(dpy);
  return 0;
}
