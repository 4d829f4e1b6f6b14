"""The real program under faults: broken music files, no audio server or one
that dies, a display that goes away, and a watch on every file it opens and
every socket it connects while the user visits all twenty screens.

Every run works on its own installation: a folder holding copies of the
program and its media module (copies, because the program looks for its
music beside its own executable after resolving links) and the music files
that the case prepares.
"""
import os
import random
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import unittest

import e2e
from tour import (ABOUT_EXIT, ABOUT_LABEL, CHIEF, CLOSEUP_BAND, CLOSEUP_MIDDLE, PHOTO, PROFILE_BACK, PROFILES, back,
                  open_section, to_menu)

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.normpath(os.path.join(HERE, "..", ".."))
BUILD = os.path.dirname(os.path.realpath(e2e.BIN))
MODULE = "kirmavo-media.so"
# The track each music screen plays, from the program's own folder.
TRACKS = {"Form1": "08-Miami.mp3", "Form3": "02-Mother.mp3", "Form19": "12-Panjabi.mp3"}
SCREEN = re.compile(r"Form([1-9]|1[0-9]|20)")
NOBODY = 65534

JOKES, WALLPAPERS = e2e.point("Form19", "Image1"), e2e.point("Form19", "Image2")   # the two word buttons

_scratch = None
_good = {}


def setUpModule():
    global _scratch
    _scratch = tempfile.mkdtemp(prefix="kirmavo-faults-")
    os.chmod(_scratch, 0o755)  # the run as another user must reach its installation
    # The good tracks: the ones beside the program, or freshly made tunes.
    if all(os.path.isfile(os.path.join(BUILD, t)) for t in TRACKS.values()):
        source = BUILD
    else:
        source = os.path.join(_scratch, "music")
        subprocess.run([os.path.join(PROJECT, "scripts", "make-demo-music"), source], check=True,
                       capture_output=True, timeout=120)
    for screen, track in TRACKS.items():
        _good[screen] = os.path.join(source, track)


def tearDownModule():
    shutil.rmtree(_scratch, ignore_errors=True)


# ---------------------------------------------------------------- installations

def install(test, music):
    """A fresh folder, removed after the test, with the program, its module
    and the music that music[screen](path, good_track) writes (a screen not
    named gets its good track)."""
    folder = tempfile.mkdtemp(dir=_scratch, prefix="install-")
    os.chmod(folder, 0o755)
    test.addCleanup(shutil.rmtree, folder, True)
    for name in ("kirmavo", MODULE):
        shutil.copy2(os.path.join(BUILD, name), os.path.join(folder, name))
    for screen, track in TRACKS.items():
        path = os.path.join(folder, track)
        make = music.get(screen, good)
        make(path, _good[screen])
    return folder


def good(path, source):
    shutil.copyfile(source, path)
    os.chmod(path, 0o644)


def missing(path, source):
    pass


def empty(path, source):
    open(path, "wb").close()


def truncated(path, source):
    with open(source, "rb") as f:
        data = f.read()
    with open(path, "wb") as f:
        f.write(data[: len(data) // 10])


def random_bytes(path, source):
    with open(path, "wb") as f:
        f.write(random.Random(1986).randbytes(os.path.getsize(source)))


def directory(path, source):
    os.mkdir(path)


def unreadable(path, source):
    good(path, source)
    os.chmod(path, 0)


def converted(kind):
    def make(path, source):
        subprocess.run(["sox", "-q", source, "-t", kind, path], check=True, timeout=60)
    make.__name__ = f"{kind}_named_mp3"
    return make


def huge(path, source):
    """The real track followed by zeros up to 2.5 GiB, a sparse file that
    takes no room on the disk."""
    good(path, source)
    os.truncate(path, 5 << 29)


def tagged(megabytes):
    """The track behind an ID3v2 tag holding a picture of that many MiB."""
    def make(path, source):
        picture = random.Random(megabytes).randbytes(megabytes << 20)
        body = b"\x00image/jpeg\x00\x03\x00" + picture
        frame = b"APIC" + len(body).to_bytes(4, "big") + b"\x00\x00" + body
        n = len(frame)
        header = b"ID3\x03\x00\x00" + bytes([(n >> 21) & 127, (n >> 14) & 127, (n >> 7) & 127, n & 127])
        with open(source, "rb") as f, open(path, "wb") as out:
            out.write(header + frame + f.read())
    make.__name__ = f"{megabytes}_MiB_tag"
    return make


def memory_kib(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise AssertionError(f"no {field} for {pid}")


# ---------------------------------------------------------------- what the user sees and hears

def windows_of(pid):
    """Titles of every mapped window of the process, and of every window the
    window manager manages whoever owns it."""
    ids = set(e2e.sh("xdotool", "search", "--onlyvisible", "--pid", str(pid), check=False).split())
    managed = e2e.sh("xprop", "-root", "-notype", "_NET_CLIENT_LIST", check=False)
    ids |= {str(int(w, 16)) for w in re.findall(r"0x[0-9a-f]+", managed)}
    return {w: e2e.sh("xdotool", "getwindowname", w, check=False).strip() for w in ids}


def program_pid(folder):
    """The process whose executable is the program in folder."""
    found = processes_of(folder)
    return found[0] if found else None


def processes_of(folder):
    exe = os.path.join(folder, "kirmavo")
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                if os.readlink(f"/proc/{entry}/exe") == exe:
                    found.append(int(entry))
            except OSError:
                pass
    return found


def children_of(pid):
    kids = set()
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/children") as f:
                kids |= {int(k) for k in f.read().split()}
    except OSError:
        pass
    return kids


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().split(") ")[-1][0] != "Z"
    except OSError:
        return False


def audible(seconds=3.0):
    """Whether music reaches the null sink within the next seconds."""
    end = time.monotonic() + seconds
    level = 0.0
    while time.monotonic() < end:
        level = e2e.record_rms(0.4)
        if level > e2e.AUDIBLE:
            return True, level
    return False, level


SOUND, SILENCE, BRIEF = "sound", "silence", "brief sound"


class Tour:
    """The user's walk through the program, watching windows and sound."""

    def __init__(self, test, app, folder):
        self.test, self.app, self.folder = test, app, folder
        self.pid = None
        self.helpers = set()

    def only_screens_shown(self, screen):
        """The screen is up, and no other window of any kind: no dialog,
        no message, no player window."""
        if self.pid is None:
            self.pid = program_pid(self.folder)
        self.helpers |= children_of(self.pid)
        titles = windows_of(self.pid)
        self.test.assertIn(screen, titles.values(), "the window lists see the program's screens")
        foreign = {w: t for w, t in titles.items() if not SCREEN.fullmatch(t)}
        self.test.assertEqual(foreign, {}, f"a window other than a screen, with {screen} shown")

    def hear(self, expect, screen):
        if expect is None:
            return
        if expect == SILENCE:
            level = e2e.record_rms(1.0)
            self.test.assertLess(level, e2e.SILENT, f"{screen} should be silent")
            return
        heard, level = audible()
        self.test.assertTrue(heard, f"{screen} should play its music (level {level:.4f})")
        if expect == BRIEF:
            # A tenth of the track lasts about three seconds; then it ends quietly.
            ended = e2e.poll(lambda: e2e.record_rms(0.5) < e2e.SILENT, timeout=6, step=0)
            self.test.assertTrue(ended, f"{screen}: the cut track ends in silence")

    def walk(self, expect, during_directory=None):
        """splash, menu, the directory, a profile and back, the multimedia
        screen and back, the about screen and its E X I T."""
        app = self.app
        app.window("Form1", timeout=15)
        self.only_screens_shown("Form1")
        self.hear(expect["Form1"], "Form1")
        to_menu(app)
        open_section(app, "RESIDENTS", "Form3")
        self.hear(expect["Form3"], "Form3")
        app.click_on("Form3", *CHIEF)
        app.window("Form4")
        if during_directory:
            during_directory()
        self.only_screens_shown("Form4")
        app.click_on("Form4", *PROFILE_BACK["Form4"])
        app.window("Form3")
        back(app, "Form3")
        open_section(app, "MULTIMEDIA", "Form19")
        self.hear(expect["Form19"], "Form19")
        self.only_screens_shown("Form19")
        back(app, "Form19")
        app.click_on("Form2", *ABOUT_LABEL)
        app.window("Form20")
        self.only_screens_shown("Form20")
        app.click_on("Form20", *ABOUT_EXIT)

    def ends_cleanly(self):
        """Waits for the end after E X I T; gives what the program printed."""
        status = self.app.wait_exit(8)
        said = self.app.stderr()
        self.test.assertEqual(status, 0, f"E X I T ends the program normally; it said {said!r}")

        def left():
            return [p for p in processes_of(self.folder) + sorted(self.helpers) if alive(p)]
        e2e.poll(lambda: not left(), timeout=2)
        self.test.assertEqual(left(), [], "nothing of the program is left running")
        return said


class Run(e2e.Program):
    """e2e.Program for a command line of our own, with its stderr kept."""

    def __init__(self, command, env=None, cwd=None):
        e = dict(os.environ)
        e.update(env or {})
        self.proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                     env=e, cwd=cwd)


# ---------------------------------------------------------------- audio server

def audio_server_up():
    return subprocess.run(["pactl", "info"], capture_output=True, timeout=5).returncode == 0


AUDIO_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "audio-server")


def stop_audio_server():
    subprocess.run([AUDIO_SERVER, "--stop"], capture_output=True, timeout=10)
    if not e2e.poll(lambda: not audio_server_up(), timeout=5):
        raise AssertionError("the audio server did not stop")


def start_audio_server():
    """The same server that the session starts: a null sink as the default."""
    log = os.path.join(os.environ["XDG_RUNTIME_DIR"], "audio-restarted.log")
    subprocess.run([AUDIO_SERVER, log], capture_output=True, timeout=15)
    if not audio_server_up():
        raise AssertionError("the audio server did not come back")


def audio_server_pids():
    return [int(p) for p in e2e.sh(AUDIO_SERVER, "--pids").split()]


def other_programs_come_and_go(streams=12, sinks=3):
    """What a desktop's other programs do to the audio server: short streams
    (50 ms of silence each) start and end, and sinks are added and removed."""
    quiet = bytes(44100 * 4 // 20)
    for i in range(streams):
        subprocess.run(["pacat", "--playback", "--format=s16le", "--rate=44100", "--channels=2",
                        f"--client-name=another-program-{i}"], input=quiet, capture_output=True, timeout=10,
                       check=True)
    for i in range(sinks):
        module = e2e.sh("pactl", "load-module", "module-null-sink", f"sink_name=another{i}").strip()
        e2e.sh("pactl", "unload-module", module)


class SilentAudioServer:
    """An audio server that takes every connection and never answers: its
    PULSE_SERVER is `server`."""

    def __enter__(self):
        folder = tempfile.mkdtemp(dir=_scratch, prefix="silent-")
        path = os.path.join(folder, "native")
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(path)
        self.sock.listen(64)
        self.server = f"unix:{path}"
        return self

    def __exit__(self, *exc):
        self.sock.close()


class AnonymousAudioSocket:
    """A second entrance to the session's audio server that any user may use:
    a socket of its own, or a port on the loopback interface where the server
    makes no extra socket (PipeWire's). `server` is its PULSE_SERVER."""

    def __enter__(self):
        self.dir = tempfile.mkdtemp(dir=_scratch, prefix="pulse-")
        os.chmod(self.dir, 0o755)
        path = os.path.join(self.dir, "native")
        unix = subprocess.run(["pactl", "load-module", "module-native-protocol-unix", "auth-anonymous=1",
                               f"socket={path}"], capture_output=True, text=True, timeout=5)
        if unix.returncode == 0:
            self.module, self.server = unix.stdout.strip(), f"unix:{path}"
            return self
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
        self.module = e2e.sh("pactl", "load-module", "module-native-protocol-tcp", "auth-anonymous=1",
                             "listen=127.0.0.1", f"port={port}").strip()
        self.server = f"tcp:127.0.0.1:{port}"
        return self

    def __exit__(self, *exc):
        subprocess.run(["pactl", "unload-module", self.module], capture_output=True, timeout=5)


# ---------------------------------------------------------------- the tests

# Which screens get the faulty file in a case; the others keep good tracks,
# so that each case hears both, and a fault meets the media stack both
# before and after a good track has played.
OUTER, MIDDLE = ("Form1", "Form19"), ("Form3",)


class MusicFaults(unittest.TestCase):
    def run_case(self, music, expect, env=None, user=None, during_directory=None):
        folder = install(self, music)
        command = [os.path.join(folder, "kirmavo")]
        if user is not None:
            command = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups", *command]
        with Run(command, env=env, cwd=folder) as app:
            tour = Tour(self, app, folder)
            tour.walk(expect, during_directory)
            self.assertEqual(tour.ends_cleanly(), "", "the program says nothing")

    def test_broken_and_odd_music_files(self):
        # (case, how the file is made, screens that get it, what those screens sound like)
        cases = [
            ("missing", missing, OUTER, SILENCE),
            ("empty", empty, MIDDLE, SILENCE),
            ("first tenth of the track", truncated, MIDDLE, BRIEF),
            ("random bytes", random_bytes, MIDDLE, SILENCE),
            ("a folder of that name", directory, OUTER, SILENCE),
            # The player goes by what is in the file, not by its name.
            ("WAV named .mp3", converted("wav"), MIDDLE, SOUND),
            ("Ogg Vorbis named .mp3", converted("vorbis"), OUTER, SOUND),
            ("2.5 GiB: the track, then zeros", huge, OUTER, SOUND),
        ]
        for name, make, screens, heard in cases:
            with self.subTest(name):
                expect = {s: (heard if s in screens else SOUND) for s in TRACKS}
                self.run_case({s: make for s in screens}, expect)

    def test_a_file_the_user_may_not_read(self):
        # Root reads any file whatever its mode, so the program runs as the
        # unprivileged user "nobody", with a home and runtime folder of its
        # own and an audio socket that lets it in.
        home = tempfile.mkdtemp(dir=_scratch, prefix="home-")
        os.chown(home, NOBODY, NOBODY)
        with AnonymousAudioSocket() as audio:
            env = {"HOME": home, "XDG_RUNTIME_DIR": home, "PULSE_SERVER": audio.server}
            expect = {s: (SILENCE if s in MIDDLE else SOUND) for s in TRACKS}
            self.run_case({s: unreadable for s in MIDDLE}, expect, env=env, user=NOBODY)

    def test_no_audio_server(self):
        # The music can reach no server: the null sink stays silent and the
        # program goes on as usual.
        env = {"PULSE_SERVER": "unix:/nonexistent/kirmavo/native"}
        self.run_case({}, {s: SILENCE for s in TRACKS}, env=env)

    def test_the_audio_server_dies_while_a_track_plays(self):
        def kill_and_restart():
            self.assertTrue(audible(2.0)[0], "the directory's music plays under the profile")
            stop_audio_server()
            time.sleep(1.0)
            start_audio_server()
            # The directory's track was cut off, and has not ended: it plays on.
            heard, level = audible(6.0)
            self.assertTrue(heard, f"the directory's music plays on once the server is back (level {level:.4f})")

        try:
            # A track started later is heard too.
            self.run_case({}, {"Form1": SOUND, "Form3": SOUND, "Form19": SOUND},
                          during_directory=kill_and_restart)
        finally:
            if not audio_server_up():
                start_audio_server()

    def test_other_programs_streams_and_sinks_come_and_go(self):
        # The media stack used to watch every device and stream of the audio
        # server, and to print its own faults at each that came or went.
        def others():
            other_programs_come_and_go()
            self.assertTrue(audible(2.0)[0], "the directory's music plays on")

        self.run_case({}, {s: SOUND for s in TRACKS}, during_directory=others)


class TrackMetadata(unittest.TestCase):
    def test_a_huge_tag_costs_no_memory(self):
        # The media stack read a tag whole and kept copies of its picture.
        def peak(music):
            folder = install(self, music)
            with Run([os.path.join(folder, "kirmavo")], cwd=folder) as app:
                app.window("Form1")
                # Time for a player that reads the whole tag first.
                self.assertTrue(audible(10.0)[0], "the splash music plays")
                to_menu(app)
                kib = memory_kib(program_pid(folder), "VmHWM")
                by_exit(app)
                self.assertEqual(app.wait_exit(5), 0)
                return kib

        plain = peak({})
        for megabytes in (100, 200):
            with self.subTest(f"{megabytes} MiB"):
                tagged_peak = peak({"Form1": tagged(megabytes)})
                self.assertLess(tagged_peak - plain, 8 << 10,
                                f"peak memory in KiB with the tag {tagged_peak}, without {plain}")


# ---------------------------------------------------------------- ending

def by_exit(app):
    app.click_on("Form2", *ABOUT_LABEL)
    app.window("Form20")
    app.click_on("Form20", *ABOUT_EXIT)


def by_close_key(app):
    menu = app.window("Form2")
    if not e2e.poll(lambda: e2e.sh("xdotool", "getactivewindow", check=False).strip() == menu):
        raise AssertionError("the menu did not become the active window")
    e2e.key("alt+F4")


def by_the_hosts_last_poke(app):
    app.click_on("Form2", *PHOTO)
    app.click_on("Form2", *CLOSEUP_BAND)
    app.click_on("Form2", *CLOSEUP_MIDDLE)


def by_sigterm(app):
    app.proc.terminate()


class EndingNeverWaitsForTheAudioServer(unittest.TestCase):
    """Every way to end the program ends it within about a second, whatever
    the audio server does, and leaves nothing running."""

    def assertEndsAtOnce(self, app, folder, end, status):
        end(app)
        start = time.monotonic()
        ended = app.wait_exit(10)
        took = time.monotonic() - start
        self.assertEqual(ended, status, f"{end.__name__}: the end's status")
        self.assertLess(took, 1.5, f"{end.__name__}: seconds from the request to the end")
        self.assertEqual(app.stderr(), "", "the program says nothing")
        e2e.poll(lambda: not processes_of(folder), timeout=2)
        self.assertEqual(processes_of(folder), [], "nothing of the program is left running")

    def test_a_server_that_never_answers(self):
        # The first track's output waits for the server's answer for ever.
        cases = [(by_exit, 0), (by_close_key, 0), (by_the_hosts_last_poke, 0), (by_sigterm, -signal.SIGTERM)]
        for end, status in cases:
            with self.subTest(end.__name__), SilentAudioServer() as audio:
                folder = install(self, {})
                with Run([os.path.join(folder, "kirmavo")], env={"PULSE_SERVER": audio.server}, cwd=folder) as app:
                    to_menu(app)
                    open_section(app, "RESIDENTS", "Form3")
                    back(app, "Form3")
                    self.assertEndsAtOnce(app, folder, end, status)

    def test_a_server_stopped_during_the_tour(self):
        folder = install(self, {})
        with Run([os.path.join(folder, "kirmavo")], cwd=folder) as app:
            to_menu(app)
            open_section(app, "RESIDENTS", "Form3")
            self.assertTrue(audible(2.0)[0], "the directory's music plays before the server stops")
            pids = audio_server_pids()
            for pid in pids:
                os.kill(pid, signal.SIGSTOP)
            try:
                # The directory's player is paused, and the multimedia one
                # started, while nothing answers; every click still does.
                back(app, "Form3")
                open_section(app, "MULTIMEDIA", "Form19")
                back(app, "Form19")
                self.assertEndsAtOnce(app, folder, by_exit, 0)
            finally:
                for pid in pids:
                    os.kill(pid, signal.SIGCONT)


# ---------------------------------------------------------------- files and sockets

# A thread's name is set by writing to its entry in /proc: not a file.
THREAD_NAME = re.compile(r"^/proc/(?:self|\d+)/task/\d+/comm$")


# Where the platform under the program may open files for writing, and why.
def allowed_writes(home, runtime):
    return [
        ("/dev/null", "the usual sink for a child's output"),
        ("/dev/shm/", "shared memory with the X server and the audio server"),
        ("/dev/snd/", "sound devices"),
        ("/dev/dri/", "graphics devices, opened read-write by nature"),
        (runtime + "/", "the runtime folder: the media stack's compiled code (orcexec.*) and sockets"),
        (home + "/.cache/gstreamer-1.0/", "the media stack's registry of its plugins"),
        (home + "/.cache/fontconfig/", "the font cache"),
        (home + "/.cache/mesa_shader_cache", "compiled shaders"),
        (home + "/.config/pulse/", "the audio client's cookie"),
    ]


OPEN = re.compile(r'^(\d+) +(?:openat\((?:AT_FDCWD|(\d+)), |open\(|creat\()"((?:[^"\\]|\\.)*)"(?:, ([A-Z_|]+))?')
CONNECT = re.compile(r"^\d+ +connect\(\d+, \{sa_family=(AF_\w+)")
SOCKET = re.compile(r"^\d+ +socket\((AF_\w+)")
SENDTO = re.compile(r"^\d+ +sendto\(.*\{sa_family=(AF_\w+)")
# Sockets that never leave the machine: the X server and the audio server
# (AF_UNIX), and the kernel's device announcements that the media stack
# listens to (AF_NETLINK).
LOCAL = {"AF_UNIX", "AF_LOCAL", "AF_NETLINK"}


def writes_and_sockets(trace):
    """From an strace log: the files opened for writing (path, the line) and
    the address families of sockets made, connected and sent to."""
    writes, families = [], []
    with open(trace, errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if m := OPEN.match(line):
                call = line.split()[1].split("(")[0]
                flags = m.group(4) or ""
                if call == "creat" or re.search(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC", flags):
                    writes.append((m.group(3) if not m.group(2) else f"<dir fd {m.group(2)}>/{m.group(3)}", line))
            elif m := CONNECT.match(line) or SOCKET.match(line):
                families.append((m.group(1), line))
            elif m := SENDTO.match(line):
                families.append((m.group(1), line))
    return writes, families


def written_outside(writes, home, runtime):
    """The lines of the writes that no allowed place explains."""
    allowed = allowed_writes(home, runtime)
    return [line for path, line in writes
            if not THREAD_NAME.match(path) and not any(path.startswith(p) for p, _ in allowed)]


class NothingWrittenNothingSent(unittest.TestCase):
    def test_the_trace_tells_a_write_from_a_thread_being_named(self):
        home, runtime = "/home/someone", "/run/user/1000"
        # (a line of the trace, whether it writes outside the allowed places)
        cases = [
            ('41 openat(AT_FDCWD, "/proc/self/task/43/comm", O_RDWR) = 9', False),
            ('41 openat(AT_FDCWD, "/proc/41/task/52/comm", O_WRONLY) = 9', False),
            ('41 openat(AT_FDCWD, "/proc/self/task/43/comm", O_RDONLY) = 9', False),
            ('41 openat(AT_FDCWD, "/home/someone/.cache/fontconfig/x.cache-8", O_RDWR|O_CREAT, 0666) = 9', False),
            ('41 openat(AT_FDCWD, "/home/someone/notes.txt", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 9', True),
            ('41 openat(AT_FDCWD, "/tmp/task/43/comm", O_RDWR) = 9', True),
            ('41 openat(AT_FDCWD, "/proc/self/task/43/comm/../../../../tmp/x", O_WRONLY) = 9', True),
            ('41 openat(AT_FDCWD, "/proc/self/task/43/environ", O_RDWR) = 9', True),
            ('41 creat("/home/someone/kirmavo.log", 0644) = 9', True),
        ]
        trace = os.path.join(_scratch, "made-up.trace")
        for line, outside in cases:
            with self.subTest(line):
                with open(trace, "w") as f:
                    f.write(line + "\n")
                writes, _ = writes_and_sockets(trace)
                self.assertEqual(written_outside(writes, home, runtime), [line] if outside else [])

    def test_every_screen_under_a_system_call_trace(self):
        folder = install(self, {})
        home = tempfile.mkdtemp(dir=_scratch, prefix="home-")
        runtime = tempfile.mkdtemp(dir=_scratch, prefix="runtime-")
        trace = os.path.join(_scratch, "calls.trace")
        # A user who never ran anything: every cache the platform keeps is
        # made now and shows up in the trace.
        env = {"HOME": home, "XDG_RUNTIME_DIR": runtime,
               "PULSE_SERVER": "unix:" + os.path.join(os.environ["XDG_RUNTIME_DIR"], "pulse", "native")}
        command = ["strace", "-f", "-e", "trace=openat,open,creat,connect,socket,sendto", "-o", trace,
                   os.path.join(folder, "kirmavo")]
        with Run(command, env=env, cwd=folder) as app:
            self.visit_every_screen(app)
            self.assertEqual(app.wait_exit(10), 0)
            self.assertEqual(app.stderr(), "")

        writes, families = writes_and_sockets(trace)
        self.assertTrue(any(f == "AF_UNIX" for f, _ in families), "the trace saw the program's sockets")
        self.assertEqual(written_outside(writes, home, runtime), [],
                         "files opened for writing outside the platform's caches")
        remote = [line for family, line in families if family not in LOCAL]
        self.assertEqual(remote, [], "sockets other than local ones")

    def visit_every_screen(self, app):
        to_menu(app)
        open_section(app, "RESIDENTS", "Form3")
        for name, profile, way_back in PROFILES:
            app.click_on("Form3", *name)
            app.window(profile)
            app.click_on(profile, *way_back)
            app.window("Form3")
        back(app, "Form3")
        for entry, screen in (("AFISHA", "Form17"), ("TV-SHOW", "Form18"), ("MULTIMEDIA", "Form19")):
            open_section(app, entry, screen)
            if screen == "Form19":
                self.both_views(app)
            back(app, screen)
        app.click_on("Form2", *ABOUT_LABEL)
        app.window("Form20")
        app.click_on("Form20", *ABOUT_EXIT)

    def both_views(self, app):
        x, y, w, h = e2e.geometry(app.window("Form19"))
        area = (x + 10, y + 90, x + w - 10, y + h - 40)  # the main area, under the word buttons
        jokes = e2e.screenshot().crop(area)
        app.click_on("Form19", *WALLPAPERS)
        time.sleep(0.2)
        self.assertNotEqual(e2e.screenshot().crop(area).tobytes(), jokes.tobytes(), "the wallpaper view")
        app.click_on("Form19", *JOKES)
        time.sleep(0.2)
        self.assertEqual(e2e.screenshot().crop(area).tobytes(), jokes.tobytes(), "back to the jokes")


# ---------------------------------------------------------------- the display

class PrivateDisplay:
    """An X server of our own, so that killing it harms nobody else."""

    def __enter__(self):
        for n in range(141, 200):
            if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
                continue
            self.proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.name = f":{n}"
            env = dict(os.environ, DISPLAY=self.name)
            if e2e.poll(lambda: self.proc.poll() is not None or subprocess.run(
                    ["xdpyinfo"], env=env, capture_output=True).returncode == 0, timeout=5) \
                    and self.proc.poll() is None:
                self.saved = os.environ["DISPLAY"]
                os.environ["DISPLAY"] = self.name  # xdotool and friends follow it
                return self
            self.proc.kill()
            self.proc.wait()
        raise AssertionError("no free display number")

    def kill(self, sig):
        self.proc.send_signal(sig)
        self.proc.wait(10)

    def __exit__(self, *exc):
        os.environ["DISPLAY"] = self.saved
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


class LosingTheDisplay(unittest.TestCase):
    def test_the_display_goes_away_under_the_program(self):
        def splash(app):
            app.window("Form1")
            self.assertTrue(audible()[0], "the splash music plays when the display goes")

        def directory(app):
            to_menu(app)
            open_section(app, "RESIDENTS", "Form3")
            self.assertTrue(audible()[0], "the directory's music plays when the display goes")

        # (where the user is, how the X server ends)
        cases = [(splash, signal.SIGKILL), (directory, signal.SIGTERM)]
        for where, sig in cases:
            with self.subTest(where.__name__, signal=sig.name):
                folder = install(self, {})
                with PrivateDisplay() as display, Run([os.path.join(folder, "kirmavo")], cwd=folder) as app:
                    where(app)
                    display.kill(sig)
                    status = app.wait_exit(5)
                    self.assertIsNotNone(status, "the program ends by itself within seconds")
                    # A crash would show as a death by a signal: a negative status.
                    self.assertGreater(status, 0, "a failure status, and not a death by a signal")
                    self.assertLess(status, 128)
                    lines = app.stderr().splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertIn("display", lines[0])
                    self.assertEqual(processes_of(folder), [])


if __name__ == "__main__":
    unittest.main()
