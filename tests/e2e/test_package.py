"""The Debian package, made by cpack from the build folder: what it carries,
what lintian and the desktop validators say about it, and a whole round on
this machine: install, start from the desktop entry, close, remove.

The round installs and removes the package system-wide, so it needs root
(or sudo without a password). A kirmavo package that is already installed,
from an earlier run say, is removed first; the round always ends with the
package removed.
"""
import gzip
import os
import re
import shlex
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

from PIL import Image

import e2e

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.environ.get("KIRMAVO_SOURCE_DIR", os.path.join(HERE, "..", ".."))
BUILD = os.environ.get("KIRMAVO_BUILD_DIR", os.path.join(SOURCE, "build"))
CPACK = os.environ.get("KIRMAVO_CPACK", "cpack")
PREFIX = "/opt/kirmavo"
DESKTOP = "/usr/share/applications/kirmavo.desktop"


def metainfo_path():
    """Where the package puts the AppStream file: the source tree has one."""
    names = [n for n in os.listdir(os.path.join(SOURCE, "packaging")) if n.endswith(".metainfo.xml")]
    if len(names) != 1:
        raise AssertionError(f"packaging/ holds {names}, not one AppStream file")
    return "/usr/share/metainfo/" + names[0]


METAINFO = metainfo_path()
MUSIC = ("08-Miami.mp3", "02-Mother.mp3", "12-Panjabi.mp3")
# What a desktop launcher has on its PATH.
LAUNCHER_PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"


def project_version():
    if os.environ.get("KIRMAVO_VERSION"):
        return os.environ["KIRMAVO_VERSION"]
    with open(os.path.join(SOURCE, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(kirmavo VERSION ([0-9.]+)", f.read()).group(1)


VERSION = project_version()


def run(*args, timeout=120, cwd=None, env=None, ok=(0,)):
    """Runs a command; its output, or an AssertionError that shows it."""
    done = subprocess.run(args, capture_output=True, text=True, timeout=timeout, cwd=cwd,
                          env=None if env is None else {**os.environ, **env})
    if done.returncode not in ok:
        raise AssertionError(f"{shlex.join(args)} exited with {done.returncode}\n"
                             f"{done.stdout}\n{done.stderr}")
    return done


def icon_sizes():
    """The sizes the icon comes in, as the source tree has them."""
    names = os.listdir(os.path.join(SOURCE, "assets", "images"))
    return sorted(int(m.group(1)) for m in map(re.compile(r"icon-(\d+)\.png$").match, names) if m)


def desktop_entry(path):
    """The keys of a desktop file's [Desktop Entry] group."""
    entry, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                entry[key.strip()] = value.strip()
    return entry


def exec_argv(entry):
    """The command line of a desktop entry's Exec key, without field codes."""
    return [a for a in shlex.split(entry["Exec"]) if not re.fullmatch(r"%[a-zA-Z]", a)]


def package_status():
    out = run("dpkg-query", "-W", "-f", "${Status} ${Version}", "kirmavo", ok=(0, 1)).stdout
    return out.strip()


DEB = None
_workdir = None


def setUpModule():
    """Makes the package once, in a folder of its own, from the build folder."""
    global DEB, _workdir
    _workdir = tempfile.TemporaryDirectory(prefix="kirmavo-deb.")
    out = os.path.join(_workdir.name, "out")
    run(CPACK, "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", out,
        cwd=BUILD, timeout=480)
    debs = [n for n in os.listdir(out) if n.endswith(".deb")]
    if len(debs) != 1:
        raise AssertionError(f"cpack made {debs}, not one package")
    DEB = os.path.join(out, debs[0])


def tearDownModule():
    if _workdir:
        _workdir.cleanup()


class WhatThePackageCarries(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = os.path.join(_workdir.name, "root")
        run("dpkg-deb", "-x", DEB, cls.root)
        cls.listing = {}
        for line in run("dpkg-deb", "-c", DEB).stdout.splitlines():
            # mode owner size date time path [-> target]
            mode, owner, _, _, _, path = line.split(None, 5)
            path = path.split(" -> ")[0].removeprefix(".")
            if path != "/":
                cls.listing[path.rstrip("/")] = (mode, owner)
        cls.files = {p for p, (mode, _) in cls.listing.items() if not mode.startswith("d")}
        cls.fields = {}
        for name in ("Package", "Version", "Architecture", "Depends", "Maintainer", "Section", "Homepage"):
            cls.fields[name] = run("dpkg-deb", "-f", DEB, name).stdout.strip()

    def inside(self, path):
        return os.path.join(self.root, path.lstrip("/"))

    def test_every_file_in_its_place_and_nothing_else(self):
        expected = {
            f"{PREFIX}/kirmavo", f"{PREFIX}/kirmavo-media.so", "/usr/bin/kirmavo", DESKTOP, METAINFO,
            "/usr/share/doc/kirmavo/copyright", "/usr/share/doc/kirmavo/changelog.gz",
            "/usr/share/man/man1/kirmavo.1.gz", "/usr/share/lintian/overrides/kirmavo",
        } | {f"/usr/share/icons/hicolor/{n}x{n}/apps/kirmavo.png" for n in icon_sizes()}
        # No music, no build-tree path, no test program slips in.
        self.assertEqual(self.files, expected)
        self.assertEqual({owner for _, owner in self.listing.values()}, {"root/root"})

        modes = {p: mode for p, (mode, _) in self.listing.items()}
        self.assertEqual(modes[f"{PREFIX}/kirmavo"], "-rwxr-xr-x")
        for path in expected - {f"{PREFIX}/kirmavo", "/usr/bin/kirmavo"}:
            self.assertEqual(modes[path], "-rw-r--r--", path)
        for path, mode in modes.items():
            if mode.startswith("d"):
                self.assertEqual(mode, "drwxr-xr-x", path)
        self.assertEqual(os.readlink(self.inside("/usr/bin/kirmavo")), f"{PREFIX}/kirmavo")

    def test_the_icon_in_every_hicolor_size(self):
        self.assertGreaterEqual(len(icon_sizes()), 1)
        for n in icon_sizes():
            with self.subTest(size=n):
                shipped = self.inside(f"/usr/share/icons/hicolor/{n}x{n}/apps/kirmavo.png")
                with open(shipped, "rb") as a, open(os.path.join(SOURCE, "assets", "images", f"icon-{n}.png"), "rb") as b:
                    self.assertEqual(a.read(), b.read())
                with Image.open(shipped) as img:
                    self.assertEqual(img.size, (n, n))

    def test_control_fields_and_changelog_agree_with_the_project(self):
        self.assertEqual(self.fields["Package"], "kirmavo")
        self.assertEqual(self.fields["Version"], VERSION)
        self.assertEqual(self.fields["Architecture"], run("dpkg", "--print-architecture").stdout.strip())
        for field in ("Maintainer", "Section", "Homepage"):
            self.assertTrue(self.fields[field], field)

        depends = {d.split()[0] for d in self.fields["Depends"].split(", ")}
        # The program itself links Qt Widgets; the media module links Qt
        # Multimedia, whose GStreamer backend needs the plugins.
        for needed in ("libqt6widgets6", "libqt6multimedia6", "gstreamer1.0-plugins-base",
                       "gstreamer1.0-plugins-good"):
            self.assertIn(needed, depends)
        self.assertEqual([d for d in depends if d.endswith("-dev") or d.startswith("fonts-")], [])

        with gzip.open(self.inside("/usr/share/doc/kirmavo/changelog.gz"), "rt", encoding="utf-8") as f:
            head = f.readline()
        self.assertTrue(head.startswith(f"kirmavo ({VERSION}) "), head)

    def test_lintian_finds_no_error_or_warning(self):
        done = run("lintian", "--fail-on", "error,warning", "--no-tag-display-limit", DEB, timeout=300,
                   ok=(0, 1, 2))
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertEqual([l for l in done.stdout.splitlines() if l[:2] in ("E:", "W:")], [])

    def test_desktop_entry_and_metainfo_are_valid_and_agree(self):
        desktop, metainfo = self.inside(DESKTOP), self.inside(METAINFO)
        done = run("desktop-file-validate", desktop, ok=(0, 1))
        self.assertEqual((done.returncode, done.stdout.strip()), (0, ""), done.stdout)
        run("appstreamcli", "validate", "--no-net", "--strict", metainfo)
        # The whole installed tree: the file named after its component, the
        # desktop entry and icon it points to.
        component = ET.parse(metainfo).getroot()
        self.assertEqual(os.path.basename(METAINFO), component.findtext("id") + ".metainfo.xml")
        run("appstreamcli", "validate-tree", "--no-net", self.root)

        entry = desktop_entry(desktop)
        command = exec_argv(entry)[0]
        # The command resolves to the packaged link, the icon to the packaged icons.
        self.assertIn(os.path.join("/usr/bin", command), self.files)
        for n in icon_sizes():
            self.assertIn(f"/usr/share/icons/hicolor/{n}x{n}/apps/{entry['Icon']}.png", self.files)

        self.assertEqual(component.findtext("launchable[@type='desktop-id']"), os.path.basename(DESKTOP))
        self.assertEqual(component.findtext("provides/binary"), command)
        self.assertEqual(component.find("releases/release").get("version"), VERSION)


class ARoundOnThisMachine(unittest.TestCase):
    def setUp(self):
        if os.geteuid() == 0:
            self.root = []
        elif shutil.which("sudo") and subprocess.run(["sudo", "-n", "true"], capture_output=True).returncode == 0:
            self.root = ["sudo", "-n"]
        else:
            self.skipTest("installing a package needs root or sudo without a password")
        self.added_music = []

    def as_root(self, *args, **kw):
        return run(*self.root, *args, **kw)

    def remove_package(self):
        self.as_root("env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "remove", "-y", "kirmavo", timeout=300)

    def cleanup(self):
        if package_status().startswith("install ok installed"):
            self.remove_package()
        for path in self.added_music:
            self.as_root("rm", "-f", path)
        if os.path.isdir(PREFIX) and not os.listdir(PREFIX):
            self.as_root("rmdir", PREFIX)

    def add_splash_music(self):
        """A short tone as the splash screen's track, unless music is there already."""
        path = os.path.join(PREFIX, MUSIC[0])
        if os.path.exists(path):
            return
        with tempfile.TemporaryDirectory() as tmp:
            wav, mp3 = os.path.join(tmp, "tone.wav"), os.path.join(tmp, "tone.mp3")
            run("sox", "-q", "-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", "20", "sine", "440", "vol", "0.5")
            run("lame", "--quiet", wav, mp3)
            self.added_music.append(path)
            self.as_root("install", "-m", "644", mp3, path)

    def test_install_start_from_the_menu_close_and_remove(self):
        self.addCleanup(self.cleanup)
        if package_status().startswith("install ok installed"):
            self.remove_package()
        self.assertFalse(package_status().startswith("install ok installed"))

        self.as_root("env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "install", "-y",
                     "--no-install-recommends", f"./{os.path.basename(DEB)}", cwd=os.path.dirname(DEB), timeout=300)
        self.assertEqual(package_status(), f"install ok installed {VERSION}")
        owned = [p for p in run("dpkg-query", "-L", "kirmavo").stdout.splitlines()
                 if p.startswith("/") and not os.path.isdir(p)]
        self.assertIn(f"{PREFIX}/kirmavo", owned)
        for path in owned:
            self.assertTrue(os.path.lexists(path), path)

        # Started the way a desktop launcher starts it.
        self.add_splash_music()
        argv = exec_argv(desktop_entry(DESKTOP))
        with e2e.Program(*argv[1:], binary=argv[0], env={"PATH": LAUNCHER_PATH}) as app:
            app.window("Form1", timeout=15)
            self.assertEqual(os.readlink(f"/proc/{app.proc.pid}/exe"), f"{PREFIX}/kirmavo")
            # The installed media module and the GStreamer plugins it needs.
            self.assertGreater(e2e.record_rms(1.0), e2e.AUDIBLE, "the splash music plays")
            e2e.key("alt+F4")
            self.assertEqual(app.wait_exit(5), 0, app.stderr())

        self.remove_package()
        self.assertFalse(package_status().startswith("install ok installed"))
        for path in owned + ["/usr/bin/kirmavo", DESKTOP, METAINFO]:
            self.assertFalse(os.path.lexists(path), f"{path} is left behind")
        for n in icon_sizes():
            self.assertFalse(os.path.lexists(f"/usr/share/icons/hicolor/{n}x{n}/apps/kirmavo.png"))
        # The user's music stays where it was; nothing else of the program does.
        left = set(os.listdir(PREFIX)) if os.path.isdir(PREFIX) else set()
        self.assertLessEqual(left, set(MUSIC))


if __name__ == "__main__":
    unittest.main()
