"""The real program on dense displays, at scale 2 and 1.5 (QT_SCALE_FACTOR):
windows and hotspots where they are at scale 1, in logical pixels; screens
drawn at the device resolution, exactly as the screen renderer draws them."""
import fractions
import glob
import math
import os
import subprocess
import tempfile
import unittest

from PIL import Image, ImageChops

import e2e
from tour import ABOUT_LABEL, BACK, ENTRIES, LOGO

RENDER = os.environ.get("KIRMAVO_RENDER", os.path.join(os.path.dirname(__file__), "..", "..", "build", "render-screen"))
IMAGES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "images")
SCALES = ("2", "1.5")

# Logical rectangles (left, top, width, height).
WORD = (184, 152, 81, 33)        # Form1's Label1, the word "start"
RING = (224, 80)                 # Form1: a point on the ring
# Regions with lettering: captions and frames that the program draws, and
# lettering inside pictures, checked once the pictures' 2x images exist.
SHARP = {
    "Form1": [("the word start", WORD, "form1-normal.jpg")],
    "Form2": [("the speech bubble", (224, 64, 209, 65), None),
              ("О программе", (336, 296, 112, 33), None),
              ("the logo", (0, 0, 448, 93), "form2-logo.bmp"),
              ("the section entries", (0, 336, 448, 33), "form2-residents.gif")],
}


def native(length, scale):
    """A window's length in device pixels: halves round up."""
    return math.floor(length * float(scale) + 0.5)


def device(logical, scale):
    """The first device pixel at or after a logical coordinate."""
    return math.ceil(logical * float(scale) - 1e-9)


def render(form, scale, *steps):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "screen.png")
        subprocess.run([RENDER, "--ratio", scale, str(form), out, *steps], check=True, timeout=60)
        return Image.open(out).convert("RGB")


def photograph(app, name, drawn):
    """The window as the display shows it, with the pointer off every window:
    once it shows what the renderer drew, or as it is at the deadline."""
    window = app.window(name)
    e2e.move(1, 1)
    x, y, w, h = e2e.geometry(window)
    shot = lambda: e2e.screenshot().crop((x, y, x + w, y + h))
    return e2e.poll(lambda: (lambda s: s if s.size == drawn.size and not ImageChops.difference(s, drawn).getbbox()
                                       else None)(shot()), timeout=3) or shot()


def detail(image, scale):
    """Share of neighbouring device pixels that differ, at the place where an
    enlargement of a 1x image repeats a pixel: 0 for a 1x image enlarged
    pixel by pixel. At scale a/b an enlargement repeats one of every a
    device pixels; the phase that repeats least is the one measured."""
    period = fractions.Fraction(scale).limit_denominator(8).numerator
    px = image.load()
    w, h = image.size
    across = [sum(px[x, y] != px[x + 1, y] for y in range(h) for x in range(phase, w - 1, period))
              / max(1, h * len(range(phase, w - 1, period))) for phase in range(period)]
    down = [sum(px[x, y] != px[x, y + 1] for x in range(w) for y in range(phase, h - 1, period))
            / max(1, w * len(range(phase, h - 1, period))) for phase in range(period)]
    return min(min(across), min(down))


def steepest(image, share):
    """The luma step between neighbouring pixels that the steepest share of
    all neighbour pairs reach."""
    y = image.convert("L")
    w, h = y.size
    across = ImageChops.difference(y.crop((0, 0, w - 1, h)), y.crop((1, 0, w, h))).histogram()
    down = ImageChops.difference(y.crop((0, 0, w, h - 1)), y.crop((0, 1, w, h))).histogram()
    counts = [a + b for a, b in zip(across, down)]
    needed, seen = sum(counts) * share, 0
    for step in range(255, -1, -1):
        seen += counts[step]
        if seen >= needed:
            return step
    return 0


def crops(shot, single, box, scale):
    """A logical region of a device screenshot and of the 1x screen."""
    s = float(scale)
    region = shot.crop(tuple(round(v * s) for v in (box[0], box[1], box[0] + box[2], box[1] + box[3])))
    return region, single.crop((box[0], box[1], box[0] + box[2], box[1] + box[3]))


def sharpness(region, flat, scale):
    """How steep the steepest edges of a region are at the device resolution,
    against the same region at scale 1: about 1 when an edge stays one pixel
    wide, about 0.6 when the 1x region is scaled up smoothly. An edge's share
    of the pairs shrinks with the scale, hence share / scale."""
    return steepest(region, 0.005 / float(scale)) / max(1, steepest(flat, 0.005))


def references(double, single, box, size):
    """A logical region of the screen drawn at 2 and made smaller, and drawn
    at 1 and made larger, both to a device region's size."""
    left, top, width, height = box
    down = double.crop((2 * left, 2 * top, 2 * (left + width), 2 * (top + height)))
    up = single.crop((left, top, left + width, top + height))
    return down.resize(size, Image.LANCZOS), up.resize(size, Image.BICUBIC)


def mean_difference(a, b):
    histogram = ImageChops.difference(a, b).convert("L").histogram()
    return sum(i * n for i, n in enumerate(histogram)) / max(1, sum(histogram))


def has_double_size(picture):
    base, ext = os.path.splitext(picture)
    return os.path.exists(os.path.join(IMAGES, f"{base}@2x{ext}"))


class DenseDisplay(unittest.TestCase):
    def at(self, app, name, scale, x, y):
        """Moves the pointer to the device pixel that starts at logical x, y."""
        ox, oy, _, _ = e2e.geometry(app.window(name))
        e2e.move(ox + device(x, scale), oy + device(y, scale))

    def test_windows_and_hotspots_stay_in_logical_pixels(self):
        for scale in SCALES:
            s = float(scale)
            with self.subTest(scale=scale), e2e.Program(env={"QT_SCALE_FACTOR": scale}) as app:
                x, y, w, h = e2e.geometry(app.window("Form1"))
                ring = (x + device(RING[0], s), y + device(RING[1], s))
                # Painted: the ring grey, as it starts.
                self.assertTrue(e2e.poll(lambda: 30 < e2e.screenshot().getpixel(ring)[0] < 120, timeout=3))
                dw, dh = e2e.display_size()
                self.assertEqual((w, h), (native(448, s), native(336, s)))
                self.assertLessEqual(abs(x - (dw - w) / 2), 1)
                self.assertLessEqual(abs(y - (dh - h) / 2), 1)

                # The word turns the ring red on its first and last device
                # pixels in each direction, and not on the pixels beside them.
                left, top, width, height = WORD
                first_x, first_y = device(left, s), device(top, s)
                last_x, last_y = device(left + width, s) - 1, device(top + height, s) - 1
                mid_x, mid_y = device(left + width // 2, s), device(top + height // 2, s)
                for where, px, py, on in (("first column", first_x, mid_y, True),
                                          ("column before", first_x - 1, mid_y, False),
                                          ("last column", last_x, mid_y, True),
                                          ("column after", last_x + 1, mid_y, False),
                                          ("first row", mid_x, first_y, True),
                                          ("row above", mid_x, first_y - 1, False),
                                          ("last row", mid_x, last_y, True),
                                          ("row below", mid_x, last_y + 1, False)):
                    # Each probe changes the ring from what the one before left.
                    e2e.move(x + px, y + py)
                    changed = e2e.poll(lambda: (e2e.screenshot().getpixel(ring)[0] > 200) == on, timeout=2.0)
                    self.assertTrue(changed, f"{where} (device pixel {px}, {py}) at scale {scale}")

                # A click on the word's last device pixel reaches it.
                e2e.move(x + last_x, y + last_y)
                e2e.sh("xdotool", "click", "1")
                menu = app.window("Form2")
                self.assertIsNone(e2e.visible_window("Form1"))
                mx, my, mw, mh = e2e.geometry(menu)
                self.assertEqual((mw, mh), (native(448, s), native(375, s)))

                # Shown again, the menu comes back where it was.
                self.at(app, "Form2", s, *LOGO)
                e2e.sh("xdotool", "click", "1")
                for _ in range(2):
                    self.at(app, "Form2", s, *ABOUT_LABEL)
                    e2e.sh("xdotool", "click", "1")
                    app.window("Form20")
                    self.at(app, "Form20", s, *BACK["Form20"])
                    e2e.sh("xdotool", "click", "1")
                    self.assertEqual(e2e.geometry(app.window("Form2"))[:2], (mx, my))

    def test_screens_are_drawn_at_the_device_resolution(self):
        for scale in SCALES:
            with e2e.Program(env={"QT_SCALE_FACTOR": scale}) as app:
                take = lambda name, form, steps: (photograph(app, name, render(form, scale, *steps)), form, steps)
                shots = {"Form1": take("Form1", 1, ())}
                self.at(app, "Form1", scale, *WORD[:2])
                e2e.sh("xdotool", "click", "1")
                self.at(app, "Form2", scale, *LOGO)
                e2e.sh("xdotool", "click", "1")
                shots["Form2"] = take("Form2", 2, ("click:Image2",))
                self.at(app, "Form2", scale, *ABOUT_LABEL)
                e2e.sh("xdotool", "click", "1")
                shots["Form20"] = take("Form20", 20, ())
                self.at(app, "Form20", scale, *BACK["Form20"])
                e2e.sh("xdotool", "click", "1")
                x, y = ENTRIES["RESIDENTS"]
                self.at(app, "Form2", scale, x, y)
                self.at(app, "Form2", scale, x + 2, y)
                e2e.sh("xdotool", "click", "1")
                shots["Form3"] = take("Form3", 3, ())

            for name, (shot, form, steps) in shots.items():
                with self.subTest(scale=scale, screen=name):
                    # Pixel for pixel what the screen renderer draws at that ratio.
                    drawn = render(form, scale, *steps)
                    self.assertEqual(shot.size, drawn.size)
                    differing = ImageChops.difference(shot, drawn).convert("L").getbbox()
                    self.assertIsNone(differing, f"{name} at {scale} differs from the renderer in {differing}")
                    single, double = render(form, "1", *steps), None
                    if glob.glob(os.path.join(IMAGES, "*@2x.*")):
                        self.assertGreater(detail(shot, scale), 0.05, f"{name} at {scale}")
                    for what, box, picture in SHARP.get(name, []):
                        with self.subTest(region=what):
                            if picture and not has_double_size(picture):
                                self.skipTest(f"{picture} has no 2x image yet")
                            region, flat = crops(shot, single, box, scale)
                            # Not the 1x region enlarged pixel by pixel...
                            self.assertGreater(detail(region, scale), 0.05, f"{what} at {scale}")
                            if picture and scale != "2":
                                # ...a picture between the ratios is its 2x image
                                # made smaller, not its 1x image made larger.
                                double = render(form, "2", *steps) if double is None else double
                                down, up = references(double, single, box, region.size)
                                self.assertLess(mean_difference(region, down), 0.7 * mean_difference(region, up),
                                                f"{what} at {scale}")
                            else:
                                # ...nor scaled up smoothly: sharp edges stay sharp.
                                self.assertGreaterEqual(sharpness(region, flat, scale), 0.9, f"{what} at {scale}")


if __name__ == "__main__":
    unittest.main()
