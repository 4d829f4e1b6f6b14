"""Drives the real kirmavo binary inside the desktop that `session` starts.

Windows are found by title with xdotool, photographed with ImageMagick's
import, and the sound is recorded from the null sink's monitor with parec.
"""
import array
import functools
import io
import json
import math
import os
import re
import subprocess
import time

from PIL import Image

BIN = os.environ.get("KIRMAVO_BIN", os.path.join(os.path.dirname(__file__), "..", "..", "build", "kirmavo"))


@functools.lru_cache(maxsize=None)
def tables():
    """The program's own screen tables, as the screen-tables tool beside it prints them
    (KIRMAVO_TABLES names another): every screen, its size, its controls' rectangles and names."""
    tool = os.environ.get("KIRMAVO_TABLES", os.path.join(os.path.dirname(os.path.realpath(BIN)), "screen-tables"))
    return json.loads(subprocess.run([tool], check=True, capture_output=True).stdout)


def screens():
    """Every screen's name, in order."""
    return tables()["screens"]


def inside(form, rect):
    """The part of a rectangle (x, y, width, height) that lies inside its screen, as x0, y0, x1, y1."""
    x, y, w, h = rect
    fw, fh = tables()[form]["size"]
    return max(x, 0), max(y, 0), min(x + w, fw), min(y + h, fh)


def middle(form, rect):
    """The middle of the part of a rectangle that lies inside its screen, in the screen's pixels."""
    x0, y0, x1, y1 = inside(form, rect)
    return (x0 + x1) // 2, (y0 + y1) // 2


def point(form, control):
    """The middle of a control, as far as it lies inside its screen."""
    return middle(form, tables()[form]["rects"][control])


def opener(form, target):
    """The middle of the control on a screen whose click opens another screen."""
    return middle(form, tables()[form]["opens"][target])


def way_back(form):
    """The middle of a screen's way back to where the user came from."""
    return middle(form, tables()[form]["way_back"])


def sh(*args, check=True, timeout=10):
    return subprocess.run(args, capture_output=True, text=True, check=check, timeout=timeout).stdout


def poll(predicate, timeout=5.0, step=0.02):
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() > end:
            return value
        time.sleep(step)


def holds(predicate, seconds, step=0.02):
    """Whether predicate stays true, checked over and over, for the next
    seconds: for what must not happen, stopping at the first time it does."""
    return not poll(lambda: not predicate(), timeout=seconds, step=step)


def changed(region, before, timeout=5.0):
    """Waits until the screen's pixels in region (left, top, right, bottom)
    differ from before, an image of them; whether they did."""
    return poll(lambda: screenshot().crop(region).tobytes() != before.tobytes(), timeout)


def visible_window(name):
    """The id of the visible window titled exactly name, or None."""
    out = sh("xdotool", "search", "--onlyvisible", "--name", f"^{name}$", check=False)
    ids = out.split()
    return ids[0] if ids else None


def shown_screens():
    return {form for form in screens() if visible_window(form)}


def geometry(window):
    out = sh("xdotool", "getwindowgeometry", "--shell", window)
    g = dict(line.split("=") for line in out.split())
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def stacking():
    """The window manager's windows, bottom to top, as it lists them."""
    out = sh("xprop", "-root", "-notype", "_NET_CLIENT_LIST_STACKING")
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]


def display_size():
    out = sh("xdotool", "getdisplaygeometry")
    w, h = out.split()
    return int(w), int(h)


def pointer():
    """Where the pointer is on the display."""
    out = sh("xdotool", "getmouselocation", "--shell")
    g = dict(line.split("=") for line in out.split())
    return int(g["X"]), int(g["Y"])


def move(x, y):
    sh("xdotool", "mousemove", str(x), str(y))
    time.sleep(0.05)


def click(x, y):
    move(x, y)
    sh("xdotool", "click", "1")
    time.sleep(0.05)


def key(keys):
    sh("xdotool", "key", keys)


def screenshot():
    png = subprocess.run(["/usr/bin/import", "-window", "root", "png:-"], capture_output=True,
                         check=True, timeout=20).stdout
    return Image.open(io.BytesIO(png)).convert("RGB")


def record_rms(seconds):
    """RMS level (0..1) of what plays on the null sink over the next seconds."""
    rate, frame = 44100, 4
    skip = rate // 10 * frame  # what was buffered before we asked
    needed = skip + int(seconds * rate) * frame
    proc = subprocess.Popen(["parec", "-d", "nullsink.monitor", "--format=s16le", f"--rate={rate}",
                             "--channels=2", "--latency-msec=20"], stdout=subprocess.PIPE)
    data = bytearray()
    deadline = time.monotonic() + seconds + 5
    try:
        while len(data) < needed and time.monotonic() < deadline:
            chunk = os.read(proc.stdout.fileno(), needed - len(data))
            if not chunk:
                break
            data += chunk
    finally:
        proc.kill()
        proc.wait(5)
        proc.stdout.close()
    samples = array.array("h")
    samples.frombytes(bytes(data[skip: len(data) // 2 * 2]))
    if len(samples) < rate // 2:
        raise AssertionError("could not record from the null sink")
    return math.sqrt(sum(s * s for s in samples) / len(samples)) / 32768.0


def cpu_ticks(pid):
    """User and system CPU ticks the process has used so far, all threads."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def idle_ticks(pid, seconds=5, tries=4):
    """CPU ticks the process uses over `seconds` in which nothing reached it
    from outside: every audio client is told when the sound server changes
    a sink (PipeWire suspends an idle one after a few seconds, say) and
    answers it, which is not work of its own. A window in which the server
    announced anything is measured again; None if it never went quiet."""
    for _ in range(tries):
        with subprocess.Popen(["stdbuf", "-oL", "pactl", "subscribe"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as events:
            os.set_blocking(events.stdout.fileno(), False)
            time.sleep(0.2)  # subscribed before the window opens
            before = cpu_ticks(pid)
            time.sleep(seconds)
            used = cpu_ticks(pid) - before
            time.sleep(0.1)  # an event of the window's last moment
            quiet = not events.stdout.read()
            events.kill()
        if quiet:
            return used
    return None


AUDIBLE = 0.02
SILENT = 0.001


class Program:
    """One run of the program; always ends it."""

    def __init__(self, *args, env=None, binary=BIN):
        e = dict(os.environ)
        e.update(env or {})
        e = {k: v for k, v in e.items() if v is not None}  # None: not set at all
        self.proc = subprocess.Popen([binary, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     text=True, env=e)

    def window(self, name, timeout=10):
        w = poll(lambda: visible_window(name), timeout)
        if not w:
            raise AssertionError(f"{name} did not appear; shown: {shown_screens()}")
        return w

    def origin(self, name):
        x, y, _, _ = geometry(self.window(name))
        return x, y

    def click_on(self, name, x, y):
        ox, oy = self.origin(name)
        click(ox + x, oy + y)

    def move_on(self, name, x, y):
        ox, oy = self.origin(name)
        move(ox + x, oy + y)

    def wait_exit(self, timeout=5):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stderr(self):
        return self.proc.stderr.read() if self.proc.poll() is not None else ""

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(5)
        for stream in (self.proc.stdout, self.proc.stderr):
            stream.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def running_instances(binary=BIN):
    """Processes still alive that run the program binary."""
    target = os.path.realpath(binary)
    alive = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.path.realpath(f"/proc/{pid}/exe") == target:
                alive.append(pid)
        except OSError:
            pass
    return alive
