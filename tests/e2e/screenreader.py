"""Debian's Orca, run as a blind user runs it, inside the desktop that
`session` and `a11y-bus` start: speech through speech-dispatcher and
espeak-ng in Russian, to an ALSA null device, and its debug log as the
transcript of what it spoke ("SPEECH OUTPUT" lines). It is started through
orca-beside, under a name of its own, so that it runs beside a user's own
Orca and neither sees the other."""
import os
import re
import signal
import subprocess
import time

import e2e

LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca-beside")

SETTINGS = """{
    "general": {
        "enableSpeech": true,
        "enableMouseReview": true,
        "keyboardLayout": 1,
        "orcaModifierKeys": ["Insert", "KP_Insert"],
        "speechServerFactory": "speechdispatcherfactory",
        "speechServerInfo": ["Default Synthesizer", "default"],
        "enableBraille": false,
        "enableSound": false,
        "firstStart": false
    },
    "keybindings": {},
    "pronunciations": {},
    "profiles": {"default": {"profile": ["Default", "default"]}}
}
"""


# Loaded by Orca from the settings folder: its debug log, opened with a
# block buffer, becomes line-buffered, so the transcript can be read live.
CUSTOMIZATIONS = """import orca.debug as debug
if debug.debugFile:
    _name = debug.debugFile.name
    debug.debugFile.flush()
    debug.debugFile = open(_name, "a", buffering=1)
"""


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def _speech_dispatcher_config(home):
    """speech-dispatcher's configuration of the test's own: espeak-ng in
    Russian, to ALSA, whose default device in ~/.asoundrc is the null one."""
    _write(os.path.join(home, ".asoundrc"), "pcm.!default { type null }\n")
    conf = os.path.join(home, ".config", "speech-dispatcher")
    _write(os.path.join(conf, "speechd.conf"),
           'LogLevel 3\nLogDir "default"\nDefaultVolume 100\n'
           'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\nDefaultLanguage "ru"\n'
           'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
           'Timeout 0\n')
    _write(os.path.join(conf, "modules", "espeak-ng.conf"), "")


def _children(pid):
    kids = []
    for p in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{p}/stat") as f:
                if int(f.read().rsplit(")", 1)[1].split()[1]) == pid:
                    kids.append(int(p))
        except OSError:
            pass
    return kids


def _speech_dispatchers(uid_home):
    """The speech-dispatcher processes that this test's Orca spawned: they
    run with its HOME."""
    found = []
    for p in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{p}/cmdline", "rb") as f:
                if b"speech-dispatcher" not in f.read().split(b"\0")[0] and not _is_module(p):
                    continue
            with open(f"/proc/{p}/environ", "rb") as f:
                if f"HOME={uid_home}".encode() in f.read().split(b"\0"):
                    found.append(int(p))
        except OSError:
            pass
    return found


def _is_module(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return b"sd_espeak" in f.read()
    except OSError:
        return False


class Orca:
    """One Orca; always ended, with the speech-dispatcher it started."""

    def __init__(self, workdir):
        self.home = os.environ["HOME"]
        _speech_dispatcher_config(self.home)
        self.settings = os.path.join(workdir, "orca")
        _write(os.path.join(self.settings, "user-settings.conf"), SETTINGS)
        _write(os.path.join(self.settings, "orca-customizations.py"), CUSTOMIZATIONS)
        self.log = os.path.join(workdir, "orca-debug.log")
        env = dict(os.environ, LANG="ru_RU.UTF-8", LANGUAGE="ru", XDG_CONFIG_HOME=os.path.join(self.home, ".config"))
        self.proc = subprocess.Popen([LAUNCHER, "-u", self.settings, "--debug-file", self.log],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env,
                                     start_new_session=True)
        self.read = 0
        if not e2e.poll(lambda: "SPEECH OUTPUT" in self._text(), 30, 0.1):
            self.close()
            raise AssertionError("Orca did not start speaking")

    def _text(self, start=0):
        try:
            with open(self.log, "rb") as f:
                f.seek(start)
                return f.read().decode("utf-8", errors="replace")
        except OSError:
            return ""

    def _size(self):
        try:
            return os.path.getsize(self.log)
        except OSError:
            return 0

    def spoken(self):
        """Everything spoken since the last call to mark()."""
        # Each line: the text in quotes, then the voice it was spoken with,
        # or nothing more (what say-all reads).
        return re.findall(r"SPEECH OUTPUT: '(.*?)'(?:\s?[\[{]|$)", self._text(self.read), re.S | re.M)

    def languages(self):
        """The languages Orca asked its voices for since the last call to mark()."""
        return set(re.findall(r"voice requested with language='([^']*)'", self._text(self.read)))

    def mark(self):
        self.read = self._size()

    def wait_spoken(self, pattern, timeout=8):
        """Waits until a phrase matching pattern was spoken since mark()."""
        regex = re.compile(pattern)
        return e2e.poll(lambda: any(regex.search(s) for s in self.spoken()), timeout, 0.05)

    def quiet(self, seconds=0.4, timeout=8):
        """Waits until Orca has logged nothing new for a moment."""
        end = time.monotonic() + timeout
        size = -1
        while time.monotonic() < end:
            now = self._size()
            if now == size:
                return True
            size = now
            time.sleep(seconds)
        return False

    def close(self):
        spd = _speech_dispatchers(self.home)
        if self.proc.poll() is None:
            # Orca ignores SIGTERM: a moment to go politely, then SIGKILL.
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(1)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait(5)
        for pid in spd + _speech_dispatchers(self.home):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        e2e.poll(lambda: not _speech_dispatchers(self.home), 5)
