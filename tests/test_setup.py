"""scripts/setup on machines made up for the purpose: apt-get's simulation
against a dpkg database of a fresh machine (its required packages, with or
without PipeWire's audio service) shows what scripts/run's and scripts/test's
install steps would do. Nothing is installed on this machine."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SETUP = os.path.join(SOURCE, "scripts", "setup")
NOBODY = 65534
INST = re.compile(r"^Inst (\S+) (?:\[[^]]*\] )?\((\S+) ", re.M)


def run(*args, env=None, **kw):
    return subprocess.run(args, capture_output=True, text=True, timeout=300,
                          env={**os.environ, **(env or {})}, **kw)


def stanzas(text):
    return [s for s in text.split("\n\n") if s.strip()]


def field(stanza, name):
    m = re.search(rf"^{name}: *(.*)$", stanza, re.M)
    return m.group(1) if m else None


ARCHIVE_FIELDS = {"Filename", "Size", "MD5sum", "SHA1", "SHA256", "SHA512", "Description-md5", "MSDOS-Filename"}


def installed_stanzas(versions):
    """The packages (name, version) as apt knows them, marked installed."""
    text = run("apt-cache", "show", "--no-all-versions", *(f"{p}={v}" for p, v in versions)).stdout
    found = {}
    for s in stanzas(text):
        # Where the archive keeps the file is no business of a status file.
        lines = [l for l in s.splitlines() if l.split(":")[0] not in ARCHIVE_FIELDS]
        found.setdefault(field(s, "Package"), "\n".join([lines[0], "Status: install ok installed", *lines[1:]]))
    return list(found.values())


def purpose_of(script):
    """What the script asks scripts/setup to install for."""
    with open(os.path.join(SOURCE, "scripts", script), encoding="utf-8") as f:
        m = re.search(r'scripts/setup"? +(\w+)', f.read())
    if not m:
        raise AssertionError(f"scripts/{script} does not call scripts/setup")
    return m.group(1)


def required_packages():
    """This machine's essential and required packages with what they depend on."""
    with open("/var/lib/dpkg/status", encoding="utf-8") as f:
        known = {field(s, "Package"): s for s in stanzas(f.read())
                 if (field(s, "Status") or "").endswith(" installed")}
    provided = {}
    for name, s in known.items():
        for p in (field(s, "Provides") or "").split(","):
            if p.strip():
                provided.setdefault(p.split()[0], name)
    todo = [n for n, s in known.items() if field(s, "Priority") == "required" or field(s, "Essential") == "yes"]
    chosen = set()
    while todo:
        name = todo.pop()
        if name in chosen:
            continue
        chosen.add(name)
        depends = ", ".join(filter(None, (field(known[name], f) for f in ("Pre-Depends", "Depends"))))
        for group in filter(None, (g.strip() for g in depends.split(","))):
            for alternative in group.split("|"):
                dep = alternative.split()[0].split(":")[0]
                dep = dep if dep in known else provided.get(dep)
                if dep:
                    todo.append(dep)
                    break
    return [known[n] for n in sorted(chosen)]


class Machine:
    """A dpkg database: this machine's required packages, and whatever
    `sound` and its dependencies bring."""

    def __init__(self, folder, sound, extra=""):
        self.dir = folder
        os.makedirs(folder)
        base = required_packages()
        self.write(base)
        plan = run("apt-get", "-s", "-o", f"Dir::State::status={self.dir}/status",
                   "install", "--no-install-recommends", *sound)
        if plan.returncode:
            raise AssertionError(plan.stdout + plan.stderr)
        self.write(base + installed_stanzas(INST.findall(plan.stdout)) +
                   ([extra] if extra else []))

    def write(self, entries):
        with open(os.path.join(self.dir, "status"), "w", encoding="utf-8") as f:
            f.write("\n\n".join(e.strip("\n") for e in entries) + "\n")
        os.chmod(self.dir, 0o755)

    def installed(self, package):
        return run("dpkg-query", f"--admindir={self.dir}", "-W", "-f", "${Status}", package
                   ).stdout.endswith(" installed")

    def setup(self, purpose, **kw):
        return run(SETUP, purpose, env={"KIRMAVO_SETUP_DPKG_DIR": self.dir, **kw.pop("env", {})}, **kw)


def asked_for(done):
    m = re.search(r"^setup: installing (.*)$", done.stdout, re.M)
    return m.group(1).split() if m else []


class InstallStepsOnMadeUpMachines(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if run("apt-cache", "show", "pipewire-audio", "pulseaudio", "qt6-base-dev").returncode:
            raise unittest.SkipTest("apt's package lists are missing: run apt-get update")
        cls.tmp = tempfile.mkdtemp(prefix="kirmavo-setup.")
        os.chmod(cls.tmp, 0o755)
        cls.pipewire = Machine(os.path.join(cls.tmp, "pipewire"), ["pipewire-audio"])
        cls.bare = Machine(os.path.join(cls.tmp, "bare"), [])
        # What each script's install step does on each machine.
        cls.done = {(name, script): machine.setup(purpose_of(script))
                    for name, machine in (("pipewire", cls.pipewire), ("bare", cls.bare))
                    for script in ("run", "test")}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def test_the_made_up_pipewire_desktop_would_lose_its_sound_to_pulseaudio(self):
        # What the fault looked like: PulseAudio displaces PipeWire's audio
        # service, and --no-remove makes apt-get refuse.
        self.assertTrue(self.pipewire.installed("pipewire-audio"))
        self.assertFalse(self.pipewire.installed("pulseaudio"))
        status = f"Dir::State::status={self.pipewire.dir}/status"
        plan = run("apt-get", "-s", "-o", status, "install", "--no-install-recommends", "pulseaudio")
        self.assertIn("Remv pipewire-audio", plan.stdout)
        refused = run("apt-get", "-s", "-o", status, "install", "--no-install-recommends", "--no-remove", "pulseaudio")
        self.assertNotEqual(refused.returncode, 0)
        self.assertNotIn("Inst pulseaudio", refused.stdout)

    def test_neither_script_removes_anything_and_each_installs_its_own_list(self):
        asked = {}
        for (machine, script), done in self.done.items():
            with self.subTest(machine=machine, script=script):
                self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
                self.assertNotRegex(done.stdout, r"(?m)^Remv ")
                wanted = asked_for(done)
                self.assertTrue(wanted, done.stdout)
                # apt-get simulated the installation of every package asked for.
                self.assertLessEqual(set(wanted), {p for p, _ in INST.findall(done.stdout)})
                asked[machine, script] = set(wanted)
        for machine in ("pipewire", "bare"):
            # Running needs a part of what testing needs, and no audio server.
            self.assertLess(asked[machine, "run"], asked[machine, "test"])
            self.assertFalse(asked[machine, "run"] & {"pulseaudio", "pipewire", "wireplumber"})
        # The tests bring PulseAudio only where PipeWire does not serve the
        # sound; there the test desktop has what its private PipeWire needs.
        self.assertNotIn("pulseaudio", asked["pipewire", "test"])
        # Every machine gets the PipeWire desktop's stack too, its media
        # plugin included; beside PulseAudio on a machine without PipeWire.
        for machine in ("pipewire", "bare"):
            for needed in ("pipewire", "wireplumber", "gstreamer1.0-pipewire", "pulseaudio-utils"):
                self.assertTrue(needed in asked[machine, "test"] or getattr(self, machine).installed(needed),
                                (machine, needed))
        self.assertIn("pulseaudio", asked["bare", "test"])

    def test_a_removal_is_refused_with_a_message_of_its_own(self):
        needed = asked_for(self.done["bare", "run"])[0]
        blocker = ("Package: kirmavo-test-blocker\nStatus: install ok installed\nPriority: optional\n"
                   "Section: misc\nMaintainer: Nobody <nobody@example.invalid>\nArchitecture: all\n"
                   f"Version: 1\nConflicts: {needed}\nDescription: conflicts with {needed}\n")
        machine = Machine(os.path.join(self.tmp, "blocked"), [], extra=blocker)
        done = machine.setup(purpose_of("run"))
        self.assertNotEqual(done.returncode, 0)
        self.assertRegex(done.stderr, r"would remove kirmavo-test-blocker from this machine, so nothing was installed")
        self.assertNotRegex(done.stdout, r"(?m)^Inst ")

    def test_without_root_or_sudo_one_line_says_what_to_run_as_root(self):
        # A PATH with every command of this machine except sudo.
        bin_dir = os.path.join(self.tmp, "bin")
        os.makedirs(bin_dir, exist_ok=True)
        for folder in ("/usr/local/bin", "/usr/bin", "/bin", "/usr/sbin", "/sbin"):
            for name in os.listdir(folder) if os.path.isdir(folder) else []:
                if name != "sudo" and not os.path.lexists(os.path.join(bin_dir, name)):
                    os.symlink(os.path.join(folder, name), os.path.join(bin_dir, name))
        purpose = purpose_of("run")
        wanted = asked_for(self.done["bare", "run"])
        as_nobody = None
        if os.geteuid() == 0:
            def as_nobody():
                os.setgroups([])
                os.setgid(NOBODY)
                os.setuid(NOBODY)
        done = self.bare.setup(purpose, env={"PATH": bin_dir}, preexec_fn=as_nobody)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout, "")
        lines = done.stderr.splitlines()
        self.assertEqual(len(lines), 1, done.stderr)
        self.assertIn("as root, run: apt-get update && apt-get install --no-install-recommends --no-remove "
                      + " ".join(wanted), lines[0])


if __name__ == "__main__":
    unittest.main()
