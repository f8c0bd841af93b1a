#!/usr/bin/env python3
"""Times whole processes of the program against bare Qt windows, side by side.

For each program: the time from start until its window is mapped, its
resident memory 2 s later, and its CPU use over 10 s of idling. The runs
alternate between the program and the baselines, so that the machine's
load affects all alike; the medians and their ratios are printed.

Usage: whole_process.py BUILD_DIR DATA_DIR [--runs N] [--idle SECONDS]
       whole_process.py --windows WIN64_BUILD_DIR DATA_DIR [--runs N]
The second form runs the 64-bit Windows program and bare Win32 windows
(the last two with the program's manifest and common controls) under wine64, in the build's wine prefix, with its wine server and its
desktop kept running so that their starts are not counted.
Runs its own Xvfb server, so that nothing else on the display disturbs it;
needs Xvfb and xev.
"""
import argparse
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class MapWatcher:
    """Reports the mapping of top-level windows on the display as it happens.

    One long-lived xev reads the root window's substructure events, so that
    no polling process competes with the program being timed."""

    def __init__(self):
        self.process = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                        stdout=subprocess.PIPE)
        self.events = self.process.stdout.fileno()

    def wait_for_map(self, deadline, alive):
        while time.monotonic() < deadline and alive():
            if select.select([self.events], [], [], 0.05)[0] and b"MapNotify" in os.read(self.events, 65536):
                return time.monotonic()
        return None

    def discard_pending(self):
        while select.select([self.events], [], [], 0)[0]:
            os.read(self.events, 65536)

    def close(self):
        self.process.terminate()
        self.process.wait()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def measure(command, watcher, cwd, idle_seconds):
    errors = tempfile.TemporaryFile()
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=errors)
    try:
        mapped_at = watcher.wait_for_map(start + 30, lambda: process.poll() is None)
        if mapped_at is None:
            errors.seek(0)
            raise RuntimeError(f"{command[0]} showed no window ({process.poll()}): "
                               + errors.read().decode(errors="replace"))
        mapped = mapped_at - start
        time.sleep(2)
        rss = resident_mib(process.pid)
        cpu_before = cpu_seconds(process.pid)
        time.sleep(idle_seconds)
        cpu = (cpu_seconds(process.pid) - cpu_before) / idle_seconds * 100
        return mapped, rss, cpu
    finally:
        process.terminate()
        process.wait()
        # The unmapping and destruction events of this window are not the next one's.
        time.sleep(0.3)
        watcher.discard_pending()


def keep_desktop_running(command, watcher):
    """Starts a window that stays open through all the runs under wine.

    Wine starts its desktop process with the first window of a session and
    ends it some time after the last one closes, so each start would pay for
    it or not by chance. On Windows the desktop is always there; a window kept
    open keeps it there too."""
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if watcher.wait_for_map(time.monotonic() + 30, lambda: process.poll() is None) is None:
        raise RuntimeError("the window that keeps wine's desktop running did not show")
    time.sleep(0.5)
    watcher.discard_pending()
    return process


def start_display():
    """Starts a private Xvfb server and returns it with its display name.

    The number is picked from a range of its own, away from the servers that
    test scripts start, and the server is waited for until it answers."""
    for number in range(170, 200):
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                   "-noreset"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if server.poll() is not None:
                break
            if subprocess.run(["xdpyinfo", "-display", f":{number}"], capture_output=True).returncode == 0:
                return server, f":{number}"
            time.sleep(0.05)
        server.kill()
        server.wait()
    raise RuntimeError("no display could be started")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("data")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle", type=float, default=10)
    parser.add_argument("--windows", action="store_true")
    args = parser.parse_args()
    build, data = os.path.abspath(args.build), os.path.abspath(args.data)
    if args.windows:
        wine = ["/usr/lib/wine/wine64"]
        os.environ.update(WINEPREFIX=f"{build}/wineprefix", WINEDEBUG="-all")
        subjects = {
            "program": (wine + [f"{build}/app/nahodna-cisla.exe"], "Náhodná čísla"),
            "empty window": (wine + [f"{build}/bench/empty_window_win32.exe"], "Baseline"),
            "text window": (wine + [f"{build}/bench/empty_window_win32.exe", "--text"], "Baseline"),
            # The manifest's common controls, as the program loads them, and
            # then the program's four kinds of control in the window too.
            "common controls": (wine + [f"{build}/bench/common_controls_window_win32.exe"], "Baseline"),
            "controls window": (wine + [f"{build}/bench/common_controls_window_win32.exe", "--controls"],
                                "Baseline"),
        }
    else:
        subjects = {
            "program": ([f"{build}/app/nahodna-cisla"], "Náhodná čísla"),
            "empty window": ([f"{build}/bench/empty_window"], "Baseline"),
            "text window": ([f"{build}/bench/empty_window", "--text"], "Baseline text"),
            "ticking window": ([f"{build}/bench/empty_window", "--ticking"], "Baseline ticking"),
        }
    results = {name: [] for name in subjects}
    server, os.environ["DISPLAY"] = start_display()
    if args.windows:
        # The tests' prefix, made anew by their script if its set-up has
        # changed since, so that the program runs with the tests' fonts.
        wine_run = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "win32", "wine-run.sh")
        subprocess.run([wine_run, f"{build}/wineprefix", wine[0], "wineboot", "--init"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["/usr/lib/wine/wineserver", "-w"])
        subprocess.Popen(["/usr/lib/wine/wineserver", "-p"]).wait()
    watcher = MapWatcher()
    desktop = keep_desktop_running(wine + [f"{build}/bench/empty_window_win32.exe"], watcher) \
        if args.windows else None
    try:
        for _ in range(args.runs):
            for name, (command, _title) in subjects.items():
                results[name].append(measure(command, watcher, data, args.idle))
    finally:
        if desktop:
            desktop.terminate()
            desktop.wait()
        watcher.close()
        if args.windows:
            subprocess.run(["/usr/lib/wine/wineserver", "-k"])
        server.terminate()
        server.wait()
    medians = {name: [statistics.median(run[i] for run in runs) for i in range(3)]
               for name, runs in results.items()}
    # Other work on the machine only ever delays a start, so the fastest of
    # the runs is printed too: it is the steadier figure on a busy machine.
    fastest = {name: min(run[0] for run in runs) for name, runs in results.items()}
    program, empty = medians["program"], medians["empty window"]
    for name, (mapped, rss, cpu) in medians.items():
        print(f"{name:16s} mapped {mapped * 1000:7.1f} ms (fastest {fastest[name] * 1000:6.1f})"
              f"  rss {rss:6.1f} MiB  idle cpu {cpu:5.2f} %")
    baselines = [name for name in medians if name not in ("program", "empty window", "ticking window")]
    for baseline in ["empty window"] + baselines:
        print(f"start-up ratio to {baseline}: {program[0] / medians[baseline][0]:.2f}"
              f" (fastest runs: {fastest['program'] / fastest[baseline]:.2f})")
    for baseline in baselines:
        print(f"{baseline} to empty window: {medians[baseline][0] / empty[0]:.2f}"
              f" (fastest runs: {fastest[baseline] / fastest['empty window']:.2f})")
    print(f"resident memory over empty window: {program[1] - empty[1]:+.1f} MiB")
    if "ticking window" in medians:
        ticking = medians["ticking window"]
        print(f"idle cpu ratio to ticking window: {program[2] / max(ticking[2], 0.01):.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
