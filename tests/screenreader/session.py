"""A learner's desktop with a real screen reader, headless: an Xvfb server,
openbox, a private session bus with the accessibility bus, speech-dispatcher
whose output module notes every utterance with its time and speaks it with
espeak-ng (speak.sh), and Orca with settings of its own, in one locale.

A flow starts a program in the session, plays keys with xdotool and reads
what Orca said after each key, in order, with the time from the key to the
speech. See README.md in this folder.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# How long the session waits for something to be said before it gives up:
# generous, as the machine is shared; never a measure of speed.
PATIENCE = 30

# speech-dispatcher's language for each locale the flows run in, and the
# espeak-ng voice that speaks it.
# Speech-dispatcher 0.12's client (Debian 13) names the C locale's language
# "c", which no synthesizer has: there it is spoken in English.
VOICES = {"cs": "cs", "cs-cz": "cs", "en": "en-us", "en-us": "en-us", "c": "en-us"}


class Utterance:
    """One thing said: when it started (time.time()), in which voice, and
    whether it was said to its end or cut short by newer speech."""

    def __init__(self, start, voice, text):
        self.start, self.voice, self.text = start, voice, text
        self.finished = False

    def __repr__(self):
        return "%r%s" % (self.text, "" if self.finished else " (cut short)")


class Mark:
    """A point in the speech: a key played, or the start of a program."""

    def __init__(self, what, when, index):
        self.what, self.when, self.index = what, when, index


class Session:
    """The desktop, from start() to stop() (or as a context manager)."""

    def __init__(self, locale, log=print):
        self.locale = locale
        self.log = log
        self.processes = []
        self.folder = None
        self.env = None
        self._said = []
        self._by_pid = {}
        self._read = 0

    # ---- Starting and stopping -------------------------------------------------

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *error):
        self.stop()

    def start(self):
        try:
            self._start()
        except BaseException:
            self._tell_logs()
            self.stop()
            raise

    def _tell_logs(self):
        for name in ("orca", "speech-dispatcher", "xvfb", "at-spi-bus"):
            path = self._path(name + ".log")
            if os.path.exists(path):
                with open(path, errors="replace") as log:
                    self.log("--- %s.log:\n%s" % (name, log.read()[-2000:]))

    def _start(self):
        self.folder = tempfile.mkdtemp(prefix="screenreader-")
        if os.environ.get("NAHODNA_SCREENREADER_KEEP"):
            self.log("the session's folder: " + self.folder)
        for sub in ("home", "run", "config", "data", "cache", "orca", "speech"):
            os.makedirs(os.path.join(self.folder, sub), mode=0o700)
        self.env = self._environment()
        self._start_x()
        self._start_bus()
        self._spawn(["openbox", "--sm-disable"], "openbox")
        self._start_speech()
        self._start_orca()

    def stop(self):
        for process in reversed(self.processes):
            end_process(process, 5)
        self.processes = []
        if self.folder and not os.environ.get("NAHODNA_SCREENREADER_KEEP"):
            shutil.rmtree(self.folder, ignore_errors=True)

    def _path(self, *parts):
        return os.path.join(self.folder, *parts)

    def _environment(self):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("LC_", "XDG_", "DBUS_", "QT_", "SPEECHD_", "AT_SPI"))
               and key not in ("DISPLAY", "LANG", "LANGUAGE", "WAYLAND_DISPLAY", "NO_AT_BRIDGE")}
        env.update({
            "HOME": self._path("home"),
            "XDG_RUNTIME_DIR": self._path("run"),
            "XDG_CONFIG_HOME": self._path("config"),
            "XDG_DATA_HOME": self._path("data"),
            "XDG_CACHE_HOME": self._path("cache"),
            "LANG": self.locale,
            "LC_ALL": self.locale,
            # Orca's and the toolkits' settings stay in memory, never in a
            # dconf database shared with anyone.
            "GSETTINGS_BACKEND": "memory",
            "SPEECHD_ADDRESS": "unix_socket:" + self._path("run", "speechd.sock"),
        })
        return env

    def _spawn(self, command, name, **options):
        out = open(self._path(name + ".log"), "wb")
        process = subprocess.Popen(command, env=self.env, stdout=out, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def _start_x(self):
        # Xvfb takes the first free display itself, unless the machine's
        # displays are shared out: NAHODNA_SCREENREADER_DISPLAYS=FIRST-LAST
        # keeps the session to those, the first free one of them.
        wanted = os.environ.get("NAHODNA_SCREENREADER_DISPLAYS")
        for display in ([":%d" % n for n in number_range(wanted)] if wanted else [None]):
            number = self._try_x(display)
            if number:
                self.env["DISPLAY"] = ":" + number
                return
        raise RuntimeError("Xvfb did not start: see xvfb.log")

    def _try_x(self, display):
        """Starts Xvfb on the display (on a free one of its choosing for
        None); gives its number, or nothing when it did not start there."""
        read, write = os.pipe()
        self._spawn(["Xvfb", *([display] if display else []), "-displayfd", str(write),
                     "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], "xvfb", pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as told:
            number = told.readline().strip()
        if not number:
            end_process(self.processes.pop(), 5)
        return number

    def _start_bus(self):
        bus = self._spawn_with_output(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                      "dbus", subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        launcher = next((path for path in ("/usr/libexec/at-spi-bus-launcher",
                                           "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                         if os.access(path, os.X_OK)), None)
        if not launcher:
            raise RuntimeError("at-spi-bus-launcher not found (package at-spi2-core)")
        self._spawn([launcher, "--launch-immediately"], "at-spi-bus")

    def _spawn_with_output(self, command, name, stdout):
        out = open(self._path(name + ".log"), "wb")
        process = subprocess.Popen(command, env=self.env, stdout=stdout, stderr=out,
                                   stdin=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def _start_speech(self):
        config = self._path("speech")
        os.makedirs(os.path.join(config, "modules"))
        self.spoken = self._path("speech", "spoken.log")
        open(self.spoken, "w").close()
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('LogLevel 3\nLogDir "%s"\nDefaultModule logged\n'
                       'AddModule "logged" "sd_generic" "logged.conf"\n'
                       # The module speaks through speak.sh, not through a
                       # sound server: libao's null device satisfies its
                       # start-up check of the audio output.
                       'AudioOutputMethod "libao"\n' % config)
        with open(os.path.join(self.env["HOME"], ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        with open(os.path.join(config, "modules", "logged.conf"), "w") as conf:
            # The text reaches speak.sh on its standard input, quoted by the
            # module; one command per message, never split at punctuation.
            conf.write('GenericExecuteSynth "printf %%s \\\'$DATA\\\' | %s %s $VOICE $RATE"\n'
                       % (shell_word(os.path.join(HERE, "speak.sh")), shell_word(self.spoken)))
            conf.write('GenericMaxChunkLength 1000000\nGenericDelimiters "\x01"\n'
                       'GenericRateAdd 175\nGenericRateMultiply 1\n')
            for language, voice in VOICES.items():
                conf.write('AddVoice "%s" "MALE1" "%s"\n' % (language, voice))
                conf.write('GenericLanguage "%s" "%s" "utf-8"\n' % (language, voice))
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                     "--communication-method", "unix_socket",
                     "--socket-path", self._path("run", "speechd.sock")], "speech-dispatcher")
        wait_until(lambda: os.path.exists(self._path("run", "speechd.sock")), "speech-dispatcher's socket")

    def _start_orca(self):
        command = ["/usr/bin/python3", os.path.join(HERE, "orca_session.py"), self._path("orca"),
                   self._path("orca-unpresented.log")]
        if os.environ.get("NAHODNA_SCREENREADER_KEEP"):
            command.append(self._path("orca-debug.out"))
        self._spawn(command, "orca")
        # Orca says it is on once it has its speech; its start takes long on
        # a busy machine.
        self.wait_for_speech(Mark("Orca's start", time.time(), 0), lambda u: True, "Orca's first words",
                             patience=4 * PATIENCE)
        self.settle()

    # ---- What is said ------------------------------------------------------

    def said(self):
        """Every utterance so far, in order."""
        with open(self.spoken, encoding="utf-8", errors="replace") as log:
            log.seek(self._read)
            for line in log.read().splitlines(keepends=True):
                if not line.endswith("\n"):
                    break
                self._read += len(line.encode("utf-8"))
                fields = line.rstrip("\n").split("\t")
                if len(fields) >= 5 and fields[2] == "say":
                    utterance = Utterance(float(fields[0]), fields[3], fields[4].strip())
                    self._said.append(utterance)
                    self._by_pid[fields[1]] = utterance
                elif len(fields) >= 3 and fields[2] == "done" and fields[1] in self._by_pid:
                    self._by_pid.pop(fields[1]).finished = True
        return list(self._said)

    def mark(self, what):
        return Mark(what, time.time(), len(self.said()))

    def since(self, mark):
        """What was said since the mark, in order."""
        return self.said()[mark.index:]

    def wait_for_speech(self, mark, condition, what, patience=PATIENCE):
        """Waits until an utterance since the mark meets the condition; gives
        it back. Fails after the patience."""
        found = []

        def met():
            found[:] = [u for u in self.since(mark) if condition(u)]
            return bool(found)
        wait_until(met, what + " after " + mark.what, patience,
                   lambda: "heard: %s" % self.since(mark))
        return found[0]

    def settle(self, quiet=1.5, patience=PATIENCE):
        """Waits until nothing new has started to be said for `quiet` seconds
        and what was said is said to its end (or cut short)."""
        deadline = time.time() + patience
        while time.time() < deadline:
            count = len(self.said())
            time.sleep(quiet)
            said = self.said()
            if len(said) == count and not self._by_pid_speaking():
                return
        raise AssertionError("speech never went quiet: %s" % self.said()[-5:])

    def _by_pid_speaking(self):
        # An utterance without its "done" line may still be speaking, or
        # may have been cut; only the last can still be speaking.
        return bool(self._said) and not self._said[-1].finished and \
            time.time() - self._said[-1].start < 10

    def unpresented(self):
        """The places that Orca took without presenting them, so far, each as
        "role | name" (Orca 43 only)."""
        try:
            with open(self._path("orca-unpresented.log"), encoding="utf-8", errors="replace") as log:
                return log.read().splitlines()
        except FileNotFoundError:
            return []

    def report(self, mark, what=None):
        """Prints what was said since the mark, with the time from the mark."""
        self.log("  %s:" % (what or mark.what))
        for utterance in self.since(mark):
            self.log("    %+6d ms  %r%s" % (round((utterance.start - mark.when) * 1000), utterance.text,
                                            "" if utterance.finished else "  (cut short)"))

    # ---- What the learner does ---------------------------------------------

    def key(self, *keys, delay=60):
        """Plays keys, one after another, as xdotool names them, `delay`
        milliseconds apart; gives the mark of the first."""
        mark = self.mark(" ".join(keys))
        subprocess.run(["xdotool", "key", "--delay", str(delay)] + list(keys), env=self.env, check=True)
        return mark

    def type(self, text):
        """Types a text as a keyboard would; gives the mark of its start."""
        mark = self.mark("typing " + text)
        subprocess.run(["xdotool", "type", "--delay", "30", text], env=self.env, check=True)
        return mark

    def hold(self, key, seconds):
        """Holds a key down for a while: the X server repeats it."""
        mark = self.mark("%s held %.1f s" % (key, seconds))
        subprocess.run(["xdotool", "keydown", key], env=self.env, check=True)
        time.sleep(seconds)
        subprocess.run(["xdotool", "keyup", key], env=self.env, check=True)
        return mark

    def click(self, x, y):
        """A left click at a point of the screen."""
        mark = self.mark("click at %d,%d" % (x, y))
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env, check=True)
        return mark

    def run(self, command, cwd, name="program"):
        """Starts a program in the session; gives the process and the mark of
        its start."""
        mark = self.mark("start of " + os.path.basename(command[0]))
        return self._spawn(command, name, cwd=cwd), mark

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)


def end_process(process, patience):
    """Asks the process to end, and kills it if it has not within patience
    seconds."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(patience)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def number_range(text):
    """The numbers of a range written FIRST-LAST (or one number alone)."""
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def shell_word(text):
    """A path as one word of a shell command that speech-dispatcher runs."""
    if not re.fullmatch(r"[A-Za-z0-9_./-]+", text):
        raise ValueError("a path the harness cannot quote safely: %r" % text)
    return text


def wait_until(condition, what, patience=PATIENCE, detail=lambda: ""):
    deadline = time.time() + patience
    while not condition():
        if time.time() > deadline:
            raise AssertionError("gave up waiting for %s; %s" % (what, detail()))
        time.sleep(0.05)
