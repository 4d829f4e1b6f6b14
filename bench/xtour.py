"""Click latency of the real program as the X server sees it, over tours of
all twenty screens, against a bare Qt window's, timed the same way by
bench-xlatency (XTEST clicks, DAMAGE reports). Run inside tests/e2e/session:

  tests/e2e/session bench/xtour.py build [TOURS] [SCALE] [SHOTS]

prints the per-transition table; bench/run-all uses it for the README's.
With a folder SHOTS, it also photographs the display after every click of
the first tour (NNN.png), so that two builds can be compared state by state.
"""
import json
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import e2e  # noqa: E402

FRAME = 16.7  # ms, one frame at 60 Hz


class Clicker:
    """bench-xlatency, driven line by line."""

    def __init__(self, build):
        self.proc = subprocess.Popen([f"{build}/bench-xlatency"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True)

    def _ask(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        return self.proc.stdout.readline().split()

    def move(self, x, y):
        self._ask(f"move {x} {y}")

    def hover(self, x, y):
        """Milliseconds from the pointer's arrival to the last change it caused; None if nothing changed."""
        ms = float(self._ask(f"hover {x} {y}")[1])
        return ms if ms >= 0 else None

    def click(self, x, y):
        answer = self._ask(f"click {x} {y}")
        return float(answer[1])

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(5)


def layout(build):
    """{screen: {control: (x, y, w, h)}} in logical pixels, from the program's own tables (screen-tables);
    control "-" is the client area."""
    tables = json.loads(subprocess.run([f"{build}/screen-tables"], capture_output=True, check=True).stdout)
    return {form: {**{control: tuple(r) for control, r in tables[form]["rects"].items()},
                   "-": (0, 0, *tables[form]["size"])}
            for form in tables["screens"]}


def percentile(values, p):
    s = sorted(values)
    k = (len(s) - 1) * p
    lo = int(k)
    hi = min(lo + 1, len(s) - 1)
    return s[lo] + (s[hi] - s[lo]) * (k - lo)


class Tour:
    def __init__(self, build, clicker, rects, scale, record, shots=None):
        self.build, self.clicker, self.rects, self.scale, self.record = build, clicker, rects, scale, record
        self.shots, self.clicks = shots, 0

    def point(self, form, control):
        """The middle of a control's part that lies inside its screen, on the display."""
        x, y, w, h = self.rects[form][control]
        _, _, fw, fh = self.rects[form]["-"]
        x0, y0, x1, y1 = max(x, 0), max(y, 0), min(x + w, fw), min(y + h, fh)
        ox, oy, _, _ = e2e.geometry(self.app.window(form))
        return ox + round((x0 + x1) / 2 * self.scale), oy + round((y0 + y1) / 2 * self.scale)

    def hover(self, form, control):
        """Brings the pointer onto a menu entry; its highlight is timed where it was not shown yet."""
        ms = self.clicker.hover(*self.point(form, control))
        if ms is not None:
            self.record("pointer onto a menu entry (its highlight)", ms)

    def click(self, form, control, expect, kind):
        ms = self.clicker.click(*self.point(form, control))
        if expect is not None:
            self.app.window(expect, timeout=5)
        self.record(kind, ms)
        self.photograph()

    def photograph(self):
        self.clicks += 1
        if self.shots:
            e2e.screenshot().save(os.path.join(self.shots, f"{self.clicks:03d}.png"))

    def open_profile(self, label, first):
        """Clicks a name on Form3; returns the profile that opened."""
        ms = self.clicker.click(*self.point("Form3", label))

        def shown():
            out = e2e.sh("xdotool", "search", "--onlyvisible", "--name", "^Form([4-9]|1[0-6])$", check=False).split()
            return e2e.sh("xdotool", "getwindowname", out[0]).strip() if out else None
        profile = e2e.poll(shown, 5)
        if not profile:
            raise AssertionError(f"no profile opened from {label}")
        self.record("first Show of a profile" if first else "return to an existing screen", ms)
        self.photograph()
        return profile

    def run(self, pass_count=2):
        env = {"QT_SCALE_FACTOR": str(self.scale)} if self.scale != 1 else {}
        with e2e.Program(binary=f"{self.build}/kirmavo", env=env) as app:
            self.app = app
            app.window("Form1")
            self.clicker.move(5, 5)
            time.sleep(0.5)  # the splash screen's music and idle work get going
            self.click("Form1", "Label1", "Form2", "Form1 → Form2 (closes the splash player, first Show)")
            self.click("Form2", "Image2", None, "change within a screen")
            for first in [True] + [False] * (pass_count - 1):
                def show(name):
                    return f"first Show of {name}" if first else "return to an existing screen"
                ret = "return to an existing screen"
                self.hover("Form2", "Image3")
                self.click("Form2", "Image18", "Form3", show("Form3"))
                for n in range(1, 14):
                    profile = self.open_profile(f"Label{n}", first)
                    self.click(profile, "Image5" if profile == "Form4" else "Image1", "Form3", ret)
                self.click("Form3", "Image1", "Form2", "Form3 → menu (player closes)" if first else ret)
                self.hover("Form2", "Image4")
                self.click("Form2", "Image19", "Form17", show("Form17"))
                self.click("Form17", "Image1", "Form2", ret)
                self.hover("Form2", "Image5")
                self.click("Form2", "Image20", "Form19", show("Form19"))
                self.click("Form19", "Image2", None, "change within a screen")
                self.click("Form19", "Image1", None, "change within a screen")
                self.click("Form19", "Image5", "Form2", "Form19 → menu (player closes)" if first else ret)
                self.hover("Form2", "Image6")
                self.click("Form2", "Image21", "Form18", show("Form18"))
                self.click("Form18", "Image5", "Form2", ret)
                self.click("Form2", "Label2", "Form20", show("Form20"))
                self.click("Form20", "Image5", "Form2", ret)
            with open(f"/proc/{app.proc.pid}/status") as f:
                peak = next(int(line.split()[1]) for line in f if line.startswith("VmHWM:"))
        return peak


def floor(build, clicker, scale, rounds, record, size=()):
    """A bare window's first show and its hide + show, clicked the same way."""
    env = dict(os.environ)
    if scale != 1:
        env["QT_SCALE_FACTOR"] = str(scale)
    proc = subprocess.Popen([f"{build}/bench-xfloor", *map(str, size)], env=env)
    try:
        clicker.move(5, 5)
        for _ in range(rounds):
            for title, kind, to in (("home", "bare window: first show", "fresh"),
                                    ("fresh", "bare window: hide + show", "home")):
                w = e2e.poll(lambda: e2e.visible_window(title), 5)
                x, y, ww, hh = e2e.geometry(w)
                record(kind, clicker.click(x + ww // 2, y + hh // 2))
                if not e2e.poll(lambda: e2e.visible_window(to), 5):
                    raise AssertionError(f"the bare window {to} did not appear")
    finally:
        proc.kill()
        proc.wait(5)


def measure(build, tours=6, scale=1, floor_rounds=6, shots=None):
    """{transition: [ms, ...]} over the tours, the bare floors among them, and each tour's peak KiB."""
    samples, peaks = {}, []

    def record(kind, ms):
        samples.setdefault(kind, []).append(ms)
    clicker = Clicker(build)
    rects = layout(build)
    try:
        for n in range(tours):
            peaks.append(Tour(build, clicker, rects, scale, record, shots if n == 0 else None).run())
            floor(build, clicker, scale, floor_rounds, record)
    finally:
        clicker.close()
    return samples, peaks


ORDER = ["Form1 → Form2 (closes the splash player, first Show)", "first Show of Form3", "first Show of Form17",
         "first Show of Form18", "first Show of Form19", "first Show of Form20", "first Show of a profile",
         "Form3 → menu (player closes)", "Form19 → menu (player closes)", "return to an existing screen",
         "change within a screen", "pointer onto a menu entry (its highlight)"]


# The clicks of each kind, by the floor they are held to. A row of six
# clicks has no 90th percentile of its own (it lies halfway between its two
# slowest clicks, so one click that the machine holds up fails the row, and
# the bare window's own rows fail that way too); each kind has over fifty.
KINDS = {"first Show": "bare window: first show", "switch or change": "bare window: hide + show"}


def kind_of(transition):
    return "first Show" if "first" in transition else "switch or change"


def table(samples):
    """The per-transition table (markdown), the per-kind one, whether both goals hold, and the rows whose own
    90th percentile is over a frame."""
    floors = {kind: statistics.median(samples[bare]) for kind, bare in KINDS.items()}
    lines = ["| transition | median | 90th percentile | worst | over 16.7 ms | floor (bare window) | median / floor |",
             "|---|---|---|---|---|---|---|"]
    ok, rows_over = True, []
    for kind in ORDER + list(KINDS.values()):
        v = samples.get(kind)
        if not v:
            continue
        med, p90 = statistics.median(v), percentile(v, 0.9)
        over = sum(x > FRAME for x in v)
        if kind in KINDS.values():
            lines.append(f"| {kind} | {med:.1f} ms | {p90:.1f} | {max(v):.1f} | {over} of {len(v)} | | |")
            continue
        # A change inside a screen shows no window: hide + show is its floor too.
        base = floors[kind_of(kind)]
        ratio = med / base
        ok = ok and ratio <= 1.5
        if p90 > FRAME:
            rows_over.append(kind)
        lines.append(f"| {kind} | {med:.1f} ms | {p90:.1f} | {max(v):.1f} | {over} of {len(v)} | {base:.1f} ms | "
                     f"{ratio:.2f} |")
    lines += ["", "| every click of a kind | clicks | median | 90th percentile | over 16.7 ms | "
              "bare window's 90th percentile |", "|---|---|---|---|---|---|"]
    for kind, bare in KINDS.items():
        v = [x for transition in ORDER if kind_of(transition) == kind for x in samples.get(transition, [])]
        if not v:
            continue
        p90 = percentile(v, 0.9)
        ok = ok and p90 <= FRAME
        lines.append(f"| {kind} | {len(v)} | {statistics.median(v):.1f} ms | {p90:.1f} | "
                     f"{sum(x > FRAME for x in v)} of {len(v)} | {percentile(samples[bare], 0.9):.1f} |")
    return "\n".join(lines), ok, rows_over


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    tours = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    scale = float(sys.argv[3]) if len(sys.argv) > 3 else 1
    if scale == int(scale):
        scale = int(scale)
    shots = sys.argv[4] if len(sys.argv) > 4 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    samples, peaks = measure(build, tours, scale, shots=shots)
    text, ok, _ = table(samples)
    print(text)
    print(f"\npeak memory over a tour: {statistics.median(peaks) / 1024:.1f} MiB (median of {len(peaks)}); "
          f"goals {'met' if ok else 'NOT met'}")


if __name__ == "__main__":
    main()
