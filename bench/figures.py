#!/usr/bin/env python3
"""Measures the game's speed and size against its budgets and prints one table. Run by scripts/bench, after the
release build; the real window runs on a private Xvfb display with a window manager (one that can minimise, as a
desktop's does), on Mesa's software GL."""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.path.join(ROOT, "build", "release", "bin")
DESKTOP = "1080x1920x24"
FIRST_FRAME_LINE = "the first frame is on the screen"
LAUNCHES = 5
MINIMISED_SECONDS = 5
BARE_FRAMES = 600
WINDOW_LEVEL = 9
# The bare loop and the level take turns, so that a machine busy with other work weighs on both alike.
WINDOW_ROUNDS = 3
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")

HEADLESS = ["FullBoardFrames", "FlingTheMap", "IslandFrames", "SlotMachineSpinning", "PopupsOpening",
            "PagesChanging", "HundredLevels"]


class Table:
    def __init__(self):
        self.rows = []

    def add(self, figure, limit, measured, passed, unit=""):
        shown = "missing" if measured is None else f"{measured:.2f}{unit}" if isinstance(measured, float) else str(measured)
        # A row without a verdict only details the one above it.
        verdict = "" if passed is None else "fail" if measured is None or not passed else "pass"
        self.rows.append((figure, limit, shown, verdict))

    def print(self):
        header = ("figure", "limit", "measured", "")
        widths = [max(len(row[i]) for row in self.rows + [header]) for i in range(4)]
        line = lambda row: "  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip()
        print(line(header))
        print(line(tuple("-" * width for width in widths)))
        for row in self.rows:
            print(line(row))
        return all(row[3] != "fail" for row in self.rows)


def run_headless():
    """The figures that the game's own frames give, without a window: {benchmark: {counter: value}}."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([os.path.join(BIN, "popcove_bench"), f"--benchmark_filter=^({'|'.join(HEADLESS)})/",
                        f"--benchmark_out={out.name}", "--benchmark_out_format=json"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        report = json.load(open(out.name))
    return {entry["name"].split("/")[0]: entry for entry in report["benchmarks"]}


class Display:
    """A private Xvfb display with a window manager, so that a window can be minimised."""

    def __enter__(self):
        number = next(n for n in range(90, 200) if not os.path.exists(f"/tmp/.X11-unix/X{n}"))
        self.name = f":{number}"
        self.server = subprocess.Popen(["Xvfb", self.name, "-screen", "0", DESKTOP, "-nolisten", "tcp"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                break
            time.sleep(0.05)
        self.env = dict(os.environ, DISPLAY=self.name, SDL_AUDIODRIVER="dummy")
        self.env.pop("SDL_VIDEODRIVER", None)
        self.manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        return self

    def __exit__(self, *_):
        for process in (self.manager, self.server):
            process.terminate()
            process.wait()


def window_bench(display, *arguments):
    done = subprocess.run([os.path.join(BIN, "popcove_window_bench"), *map(str, arguments)], env=display.env,
                          capture_output=True, text=True, timeout=900)
    lines = done.stdout.strip().splitlines()
    figures = json.loads(lines[-1]) if lines else {"error": done.stderr.strip()[-200:]}
    if "error" in figures:
        print(f"popcove_window_bench {' '.join(map(str, arguments))}: {figures['error']}", file=sys.stderr)
        return None
    return figures


def median_of(runs, figure):
    return statistics.median(run[figure] for run in runs) if all(runs) else None


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def peak_rss_mb(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return None


def launch_game(display, data):
    """Starts the player's binary and answers it with the seconds until its first frame was shown."""
    start = time.monotonic()
    game = subprocess.Popen([os.path.join(BIN, "popcove"), "--data", data, "--log"], env=display.env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in game.stderr:
        if FIRST_FRAME_LINE in line:
            # Keeps reading, or the game would block on a full pipe.
            subprocess.Popen(["cat"], stdin=game.stderr, stdout=subprocess.DEVNULL)
            return game, time.monotonic() - start
    game.wait()
    return game, None


def stop(game):
    game.terminate()
    try:
        game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()


def minimised_cpu_percent(display, game):
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid)], env=display.env,
                           capture_output=True, text=True, timeout=20).stdout.split()
    if not found:
        return None
    subprocess.run(["xdotool", "windowminimize", "--sync", found[0]], env=display.env, timeout=20, check=True)
    time.sleep(1)
    before = cpu_seconds(game.pid)
    time.sleep(MINIMISED_SECONDS)
    return (cpu_seconds(game.pid) - before) / MINIMISED_SECONDS * 100


def measure_window(table):
    with Display() as display:
        empty = window_bench(display, "empty", 3)
        bares, levels = [], []
        for _ in range(WINDOW_ROUNDS):
            bares.append(window_bench(display, "bare", BARE_FRAMES))
            levels.append(window_bench(display, "level", WINDOW_LEVEL))

        data = tempfile.mkdtemp(prefix="popcove-bench-")
        try:
            launches = []
            for _ in range(LAUNCHES):
                game, seconds = launch_game(display, data)
                launches.append(seconds)
                if len(launches) < LAUNCHES:
                    stop(game)
            time.sleep(3)
            map_rss = peak_rss_mb(game.pid)
            minimised = minimised_cpu_percent(display, game)
            stop(game)
        finally:
            shutil.rmtree(data, ignore_errors=True)

    # The processor time of all threads, the rasterisers' among them: waiting for a core on a busy machine is no cost.
    for figure, name in (("cpu_ms", "processor time"), ("mean_ms", "wall time")):
        bare = median_of(bares, figure)
        level = median_of(levels, figure)
        ratio = level / bare if level and bare else None
        table.add(f"whole frame of a level / bare SDL loop, {name}", "<= 2", ratio, ratio is not None and ratio <= 2)
        if ratio:
            table.add(f"  level (bot playing, every frame drawn), median of {WINDOW_ROUNDS}", "", level, None, " ms")
            table.add(f"  bare loop (background + 300 sprites), median of {WINDOW_ROUNDS}", "", bare, None, " ms")
    drawn = levels[-1]
    if drawn and "draw_calls" in drawn:
        table.add(f"  a level's frame: {drawn['draw_calls']:.0f} draw calls, {drawn['quads']:.0f} quads; in screens "
                  f"{drawn['blended_screens']:.2f} blended, {drawn['opaque_screens']:.2f} opaque, "
                  f"{drawn['filled_screens']:.2f} filled; scenery kept in {drawn['backdrop_kept']:.0%} of frames",
                  "", "", None)
    first = launches[0]
    table.add("first frame, first launch on a new save", "<= 0.5 s", first, first is not None and first <= 0.5, " s")
    known = [seconds for seconds in launches[1:] if seconds is not None]
    slowest = max(known) if len(known) == LAUNCHES - 1 else None
    table.add(f"first frame, slowest of {LAUNCHES - 1} more launches", "<= 0.5 s", slowest,
              slowest is not None and slowest <= 0.5, " s")
    level_rss = max((run["peak_rss_mb"] for run in levels if run), default=None)
    for name, peak in (("a level played", level_rss), ("the map, launched", map_rss)):
        above = peak - empty["peak_rss_mb"] if peak and empty else None
        table.add(f"memory above an empty SDL window: {name}", "<= 150 MB", above, above is not None and above <= 150,
                  " MB")
    if empty:
        table.add("  an empty SDL window", "", empty["peak_rss_mb"], None, " MB")
    table.add("CPU while minimised, share of one core", "<= 1 %", minimised, minimised is not None and minimised <= 1,
              " %")


def measure_headless(table):
    figures = run_headless()
    get = lambda bench, counter: figures.get(bench, {}).get(counter)
    for bench, name in (("FullBoardFrames", "busiest board (70 rows, bot playing)"),
                        ("FlingTheMap", "map while scrolling (300 levels, flung)"),
                        ("IslandFrames", "island (idle, then building)"),
                        ("SlotMachineSpinning", "slot machine while spinning")):
        p99 = get(bench, "p99_ms")
        table.add(f"work per frame, p99: {name}", "<= 2 ms", p99, p99 is not None and p99 <= 2, " ms")
    for bench, name in (("PopupsOpening", "a popup opens"), ("PagesChanging", "a page changes")):
        worst = get(bench, "worst_ms")
        table.add(f"worst frame while {name}", "<= 16 ms", worst, worst is not None and worst <= 16, " ms")
        for counter, value in sorted(figures.get(bench, {}).items()):
            if isinstance(value, float) and counter not in ("worst_ms", "real_time", "cpu_time", "iterations"):
                table.add(f"  {counter}", "", value, None, " ms")
    first, warm, last, most = (get("HundredLevels", f"rss_mb_{which}") for which in ("first", "warm", "last", "max"))
    growth = last - warm if last is not None and warm is not None else None
    table.add("memory over 100 levels: growth from the 10th to the 100th", "<= 10 MB", growth,
              growth is not None and growth <= 10, " MB")
    if first is not None:
        table.add(f"  resident: first {first:.0f}, 10th {warm:.0f}, last {last:.0f}, most {most:.0f} MB", "", "", None)


def measure_build(table):
    """A clean release build of everything, with ccache off, on 8 jobs."""
    folder = tempfile.mkdtemp(prefix="popcove-clean-build-")
    env = dict(os.environ, CCACHE_DISABLE="1")
    try:
        start = time.monotonic()
        subprocess.run(["cmake", "--preset", "release", "-B", folder, "--log-level=WARNING"], cwd=ROOT, env=env,
                       check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", folder, "-j8"], cwd=ROOT, env=env, check=True, stdout=subprocess.DEVNULL)
        minutes = (time.monotonic() - start) / 60
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    table.add("clean release build, 8 jobs, no ccache", "<= 5 min", minutes, minutes <= 5, " min")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build-time", action="store_true", help="also time a clean release build (minutes)")
    arguments = parser.parse_args()
    table = Table()
    measure_headless(table)
    measure_window(table)
    if arguments.build_time:
        measure_build(table)
    print(f"{os.cpu_count()} cores; the window is on Xvfb ({DESKTOP}) with Mesa's software GL")
    return 0 if table.print() else 1


if __name__ == "__main__":
    sys.exit(main())
