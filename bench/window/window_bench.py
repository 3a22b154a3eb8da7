#!/usr/bin/env python3
"""The book in a real 1024 x 768 window under Xvfb, side by side with Tux Paint.

For each environment (SDL's default renderer on Mesa's software OpenGL, and
SDL's software renderer) and each program, in alternating runs, it measures:
time to the first frame, CPU and frames while idle, CPU, frames and move to
pixel time while painting at 120 pointer moves a second, and resident memory
after painting, after a save and (the book) after a tour of all 28 letters.
The book's memory over many page visits is measured in a headless run with a
screenshot per visit, so every visited page is drawn.

Run by hand (not by CI), from anywhere:
    bench/window/window_bench.py [--book build/colouring-book] [--env software] [--figures paint,idle]
Scratch files and the compiled helpers go under $TMPDIR (default /tmp).

How the comparison is kept fair:
- Both run in the same fresh Xvfb (one per run), in a 1024 x 768 window, with
  the same environment and the same preloaded frame counter. Each program
  picks its own way of drawing in it (on Mesa's software GL the book draws
  on the window's surface); the environment is the same for both.
- Neither has a sound card: the book finds none, Tux Paint is started with
  --nosound (which also skips its sound start-up).
- Tux Paint starts windowed at 1024x768 with a blank canvas, no lock file,
  no system configuration and a scratch HOME and save folder, so nothing of
  an earlier run is loaded. Its splash cannot be switched off by an option.
- Both paint the same path, in the same place of the window, at the same
  rate: the book with a crayon's 15-unit stroke (7.5 px at 1024 wide), Tux
  Paint with its brush nearest to that (the second round brush, 6 px).
- Idle is measured on the page the painting happens on, once it has settled
  (the book's page has preloaded its next page).
"""

import argparse
import hashlib
import json
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
DESIGN_W, DESIGN_H = 2048.0, 1536.0
WINDOW_W, WINDOW_H = 1024, 768
ENVIRONMENTS = {
    "default": {},
    "software": {"SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0"},
}
FIGURES = ["start", "idle", "paint", "save", "tour", "visits"]
PAINT_RATE, PAINT_SECONDS, PAINT_STEP, PAINT_ROW_GAP = 120, 20, 7, 8
IDLE_SECONDS = 20
VISIT_CHECKPOINTS = [1, 28, 100, 250, 500, 1000]
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
PAGE_SIZE = os.sysconf("SC_PAGE_SIZE")


# ---------------------------------------------------------------- helpers

def build_helpers():
    """Compiles the frame counter and the paint driver once per source version."""
    sources = {name: os.path.join(HERE, name) for name in ("frame_counter.c", "paint_driver.c")}
    digest = hashlib.sha1()
    for path in sources.values():
        with open(path, "rb") as f:
            digest.update(f.read())
    folder = os.path.join(tempfile.gettempdir(), "window-bench-%d-%s" % (os.getuid(), digest.hexdigest()[:12]))
    counter, driver = os.path.join(folder, "frame_counter.so"), os.path.join(folder, "paint_driver")
    if not (os.path.exists(counter) and os.path.exists(driver)):
        os.makedirs(folder, exist_ok=True)
        commands = [
            (counter, ["cc", "-O2", "-shared", "-fPIC", sources["frame_counter.c"], "-ldl"]),
            (driver, ["cc", "-O2", sources["paint_driver.c"], "-lXtst", "-lX11", "-lm"]),
        ]
        for out, command in commands:
            partial = out + ".%d" % os.getpid()
            subprocess.run(command + ["-o", partial], check=True)
            os.replace(partial, out)  # another run may build the same at once
    return counter, driver


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime, stime


def rss_mib(pid):
    with open("/proc/%d/statm" % pid) as f:
        return int(f.read().split()[1]) * PAGE_SIZE / 2**20


class FrameCounter:
    """Reads what the preloaded frame counter writes: count, first and last present."""

    def __init__(self, path):
        self.path = path

    def read(self):
        try:
            with open(self.path, "rb") as f:
                data = f.read(24)
        except FileNotFoundError:
            return 0, 0, 0
        return struct.unpack("Qqq", data) if len(data) == 24 else (0, 0, 0)

    def count(self):
        return self.read()[0]


def wait_for(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.01)
    raise RuntimeError("timed out waiting for " + what)


def files_under(folder):
    return [os.path.join(d, f) for d, _, names in os.walk(folder) for f in names]


class Measure:
    """CPU of a process and frames it presented between start() and stop()."""

    def __init__(self, pid, frames):
        self.pid, self.frames = pid, frames

    def start(self):
        self.wall, self.cpu, self.count = time.monotonic(), cpu_seconds(self.pid), self.frames.count()

    def stop(self):
        wall = time.monotonic() - self.wall
        return 100 * (cpu_seconds(self.pid) - self.cpu) / wall, self.frames.count() - self.count


# ---------------------------------------------------------------- X session

class XServer:
    def __init__(self, display, scratch):
        self.display = ":%d" % display
        self.log = open(os.path.join(scratch, "xvfb-%d.log" % display), "w")
        socket = "/tmp/.X11-unix/X%d" % display
        if os.path.exists(socket):
            raise RuntimeError("display %s is taken" % self.display)
        # -noreset: by default a server resets (and compiles its keyboard map
        # again) when its last client leaves, as the first client below does;
        # a program connecting in the next 30 ms or so would wait for that,
        # which a desktop, whose clients stay connected, never makes it do.
        self.process = subprocess.Popen(
            ["Xvfb", self.display, "-screen", "0", "1280x960x24", "-nolisten", "tcp", "-noreset"],
            stdout=self.log, stderr=subprocess.STDOUT)
        wait_for(lambda: os.path.exists(socket), 10, "Xvfb " + self.display)
        # A first client makes the server finish starting (its keyboard map is
        # compiled then), so that the program measured does not wait for it.
        self.run("xdotool", "getdisplaygeometry")

    def env(self):
        return {"DISPLAY": self.display}

    def run(self, *command):
        return subprocess.run(list(command), env=dict(os.environ, **self.env()), check=True,
                              stdout=subprocess.PIPE, text=True).stdout

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(round(x)), str(round(y)), "click", "1")

    def window_of(self, pid):
        def find():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                                   env=dict(os.environ, **self.env()), stdout=subprocess.PIPE, text=True).stdout.split()
            return found[-1] if found else None
        window = wait_for(find, 20, "the window")
        geometry = dict(line.split("=") for line in self.run("xdotool", "getwindowgeometry", "--shell", window).split())
        return int(geometry["X"]), int(geometry["Y"]), int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def close(self):
        self.process.terminate()
        self.process.wait()
        self.log.close()


# ---------------------------------------------------------------- the programs

class Book:
    name = "book"

    def __init__(self, binary, resources, layout):
        self.binary, self.resources, self.layout = binary, resources, layout

    def command(self, scratch):
        command = [self.binary]
        for option in ("documents", "temporary", "pictures"):
            folder = os.path.join(scratch, option)
            os.makedirs(folder, exist_ok=True)
            command += ["--" + option, folder]
        if self.resources:
            command += ["--resources", self.resources]
        self.pictures = os.path.join(scratch, "pictures")
        return command, {}

    def at(self, design_x, design_y):
        return (self.origin[0] + design_x * self.origin[2] / DESIGN_W,
                self.origin[1] + design_y * self.origin[3] / DESIGN_H)

    def tap(self, x, y):
        self.x.click(*self.at(x, y))

    def started(self, x, origin):
        """Waits for the menu, opens the letter page, picks a crayon, lets the page settle."""
        self.x, self.origin = x, origin
        time.sleep(3.0)  # splash 2 s, then the flip to the menu
        self.tap(*self.layout["buttons"][self.layout["letter"] - 1])
        time.sleep(1.5)
        self.tap(*self.layout["crayon"])
        time.sleep(6.0)  # the page preloads the next one after 5 s

    def save(self):
        before = len(files_under(self.pictures))
        self.tap(*self.layout["save"])
        wait_for(lambda: len(files_under(self.pictures)) > before, 20, "the saved picture")
        time.sleep(0.5)
        self.tap(*self.layout["alert_ok"])
        time.sleep(1.0)

    def tour(self):
        for position in self.layout["buttons"]:
            self.tap(*self.layout["close"])
            time.sleep(1.2)
            self.tap(*position)
            time.sleep(1.2)
        self.tap(*self.layout["close"])
        time.sleep(1.5)


class TuxPaint:
    name = "tuxpaint"
    # Window-relative places of its controls at 1024 x 768.
    BRUSH = (999, 87)   # the second round brush
    SAVE = (72, 348)

    def __init__(self, binary):
        self.binary = binary

    def command(self, scratch):
        home, self.saved = os.path.join(scratch, "home"), os.path.join(scratch, "saved")
        os.makedirs(home, exist_ok=True)
        os.makedirs(self.saved, exist_ok=True)
        return [self.binary, "--nosysconfig", "--windowed", "--%dx%d" % (WINDOW_W, WINDOW_H), "--nosound",
                "--startblank", "--nolockfile", "--noprint", "--savedir", self.saved], {"HOME": home}

    def started(self, x, origin):
        self.x, self.origin = x, origin
        time.sleep(6.0)  # it takes no input for a while after its first frames
        self.tap(*self.BRUSH)
        time.sleep(3.0)

    def tap(self, wx, wy):
        self.x.click(self.origin[0] + wx, self.origin[1] + wy)

    def save(self):
        before = len(files_under(self.saved))
        self.tap(*self.SAVE)
        wait_for(lambda: len(files_under(self.saved)) > before, 20, "the saved picture")
        time.sleep(1.5)

    tour = None


# ---------------------------------------------------------------- one run

def paint_area(layout):
    """The book's canvas, 10 px in, window-relative: both programs paint there."""
    left, top, right, bottom = (v * WINDOW_W / DESIGN_W for v in layout["canvas"])
    return round(left) + 10, round(top) + 10, round(right - left) - 20, round(bottom - top) - 20


def window_run(program, env_name, display, helpers, figures, scratch, area, options):
    """One program in a fresh X server: returns {figure: value}."""
    counter, driver = helpers
    folder = tempfile.mkdtemp(prefix="%s-%s-" % (program.name, env_name), dir=scratch)
    x = XServer(display, folder)
    results = {}
    process = None
    try:
        command, extra = program.command(folder)
        frames = FrameCounter(os.path.join(folder, "frames"))
        env = dict(os.environ)
        for name in ("SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"):
            env.pop(name, None)
        env.update(ENVIRONMENTS[env_name], **x.env(), **extra, LD_PRELOAD=counter, WINDOW_BENCH_FRAMES=frames.path)
        log = open(os.path.join(folder, "program.log"), "w")
        launched = time.monotonic_ns()
        process = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)
        wait_for(lambda: frames.count() > 0, 30, "the first frame")
        if "start" in figures:
            results["first_frame_ms"] = (frames.read()[1] - launched) / 1e6
        program.started(x, x.window_of(process.pid))
        measure = Measure(process.pid, frames)
        if "idle" in figures:
            measure.start()
            time.sleep(options.idle_seconds)
            results["idle_cpu_pct"], results["idle_frames"] = measure.stop()
        if figures & {"paint", "save", "tour"}:
            ox, oy = program.origin[:2]
            driver_run = subprocess.Popen(
                [driver, str(ox + area[0]), str(oy + area[1]), str(area[2]), str(area[3]), str(PAINT_RATE),
                 str(options.paint_seconds), str(PAINT_STEP), str(PAINT_ROW_GAP)],
                env=dict(os.environ, **x.env()), stdout=subprocess.PIPE, text=True)
            assert driver_run.stdout.readline().strip() == "moving", "the paint driver did not start"
            measure.start()
            assert driver_run.stdout.readline().strip() == "moved"
            results["paint_cpu_pct"], results["paint_frames"] = measure.stop()
            latency = json.loads(driver_run.stdout.readline())
            driver_run.wait()
            results["move_to_pixel_ms"] = latency["median_ms"]
            results["moves_missed"] = latency["missed"]
            time.sleep(1.0)
            results["rss_painted_mib"] = rss_mib(process.pid)
            if options.shots:
                x.run("import", "-window", "root", os.path.join(options.shots, "%s-%s-painted.png" % (program.name, env_name)))
        if figures & {"save", "tour"}:
            program.save()
            results["rss_saved_mib"] = rss_mib(process.pid)
        if "tour" in figures and program.tour:
            program.tour()
            results["rss_tour_mib"] = rss_mib(process.pid)
            if options.shots:
                x.run("import", "-window", "root", os.path.join(options.shots, "%s-%s-toured.png" % (program.name, env_name)))
        return results
    finally:
        if process:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        x.close()


# ---------------------------------------------------------------- the book headless

class HeadlessBook:
    """The book driven through its --headless --script - interface, line by line."""

    def __init__(self, binary, resources, scratch):
        self.folder = tempfile.mkdtemp(prefix="headless-", dir=scratch)
        command = [binary, "--headless", "--script", "-"]
        for option in ("documents", "temporary", "pictures"):
            command += ["--" + option, os.path.join(self.folder, option)]
        if resources:
            command += ["--resources", resources]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, text=True)
        self.states = 0

    def send(self, *lines):
        self.process.stdin.write("".join(line + "\n" for line in lines))
        self.process.stdin.flush()

    def state(self, timeout=120):
        """Waits until everything sent has run and returns the state."""
        self.states += 1
        path = os.path.join(self.folder, "state-%d.json" % self.states)
        self.send("state " + path)

        def parsed():
            try:
                with open(path) as f:
                    return json.load(f)
            except (FileNotFoundError, ValueError):
                return None
        return wait_for(parsed, timeout, "the book's state")

    def close(self):
        self.send("quit")
        self.process.stdin.close()
        self.process.wait()


def centre(objects, name):
    for o in objects:
        if o["name"] == name:
            return o["x"], o["y"]
    raise RuntimeError("no object " + name)


def probe_layout(binary, resources, scratch):
    """Where the book's controls are, read from a headless run of the same binary."""
    book = HeadlessBook(binary, resources, scratch)
    try:
        book.send("wait 3000")
        menu = book.state()["objects"]
        names = {o["name"].lower(): o for o in menu}
        buttons = []
        for k in range(1, 29):
            o = names.get("btn%d" % k) or names.get("bnt%d" % k)
            buttons.append((o["x"], o["y"]))
        letter = 2  # not the first letter, whose page lifts the letter above the paint
        book.send("tap %f %f" % buttons[letter - 1], "wait 1500")
        page = book.state()["objects"]
        canvas = next(o for o in page if o["name"] == "xp_canvas")
        crayon = next(o for o in page if o["name"] == "zrn_crayon11")  # orange: unlike the letter and page
        return {
            "buttons": buttons,
            "letter": letter,
            "crayon": (crayon["x"], crayon["y"] - crayon["height"] / 2 + 100),  # its visible tip
            "canvas": (canvas["x"] - canvas["width"] / 2, canvas["y"] - canvas["height"] / 2,
                       canvas["x"] + canvas["width"] / 2, canvas["y"] + canvas["height"] / 2),
            "save": centre(page, "zrn_save"),
            "close": centre(page, "zrn_xbtn"),
            "alert_ok": (DESIGN_W / 2, DESIGN_H / 2 + 210 - 30 - 55),  # a one-button alert's button
        }
    finally:
        book.close()


def visits_run(binary, resources, layout, scratch, visits):
    """Resident memory over many page visits, each visited page drawn once."""
    book = HeadlessBook(binary, resources, scratch)
    shot = os.path.join(book.folder, "shot.png")
    memory = {}
    try:
        book.send("wait 3000")
        book.state()
        synced = 0
        for visit in range(1, visits + 1):
            button = layout["buttons"][(visit - 1) % 28]
            book.send("tap %f %f" % button, "wait 1000", "screenshot " + shot,
                      "tap %f %f" % layout["close"], "wait 1000", "screenshot " + shot)
            if visit in VISIT_CHECKPOINTS or visit == visits:
                book.state(timeout=60 + 2 * (visit - synced))  # a visit takes well under a second
                synced = visit
                memory[visit] = rss_mib(book.process.pid)
        return memory
    finally:
        book.close()


# ---------------------------------------------------------------- report

def spread(values):
    values = [v for v in values if v is not None]
    if not values:
        return None
    return min(values), statistics.median(values), max(values)


def show(spread_values, digits):
    if not spread_values:
        return "-"
    return "/".join("%.*f" % (digits, v) for v in spread_values)


LABELS = [
    ("first_frame_ms", "first frame after start, ms", 0),
    ("idle_cpu_pct", "idle CPU, % of a core", 2),
    ("idle_frames", "frames presented while idle", 0),
    ("paint_cpu_pct", "CPU while painting, % of a core", 1),
    ("paint_frames", "frames presented while painting", 0),
    ("move_to_pixel_ms", "move to pixel, median, ms", 1),
    ("moves_missed", "moves not seen within 1 s", 0),
    ("rss_painted_mib", "resident memory after painting, MiB", 1),
    ("rss_saved_mib", "resident memory after a save, MiB", 1),
    ("rss_tour_mib", "resident memory after all 28 letters, MiB", 1),
]


def report(env_name, runs):
    print("\n== environment: %s %s (min/median/max of %d runs)" %
          (env_name, " ".join("%s=%s" % kv for kv in ENVIRONMENTS[env_name].items()) or "(SDL's default)",
           len(runs["book"] or runs["tuxpaint"])))
    print("%-48s %-24s %-24s %s" % ("figure", "book", "tuxpaint", "ratio book/tuxpaint (medians)"))
    for key, label, digits in LABELS:
        book = spread([r.get(key) for r in runs["book"]])
        tux = spread([r.get(key) for r in runs["tuxpaint"]])
        if not book and not tux:
            continue
        ratio = "%.2f" % (book[1] / tux[1]) if book and tux and tux[1] else "-"
        print("%-48s %-24s %-24s %s" % (label, show(book, digits), show(tux, digits), ratio))
    sys.stdout.flush()


# ---------------------------------------------------------------- main

def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--book", default=os.path.join(REPO, "build", "colouring-book"), help="the book's binary")
    parser.add_argument("--resources", help="the book's resource folder (images/, audio/), if not its built-in one")
    parser.add_argument("--tuxpaint", default="/usr/bin/tuxpaint", help="Tux Paint's binary, or 'none'")
    parser.add_argument("--env", choices=["default", "software", "both"], default="both")
    parser.add_argument("--figures", default=",".join(FIGURES),
                        help="comma-separated subset of: " + ", ".join(FIGURES))
    parser.add_argument("--runs", type=int, default=3, help="runs of each program in each environment")
    parser.add_argument("--visits", type=int, default=1000, help="page visits of the headless memory run")
    parser.add_argument("--displays", default="91,95", help="X displays free for the book and Tux Paint")
    parser.add_argument("--paint-seconds", type=float, default=PAINT_SECONDS)
    parser.add_argument("--idle-seconds", type=float, default=IDLE_SECONDS)
    parser.add_argument("--shots", help="folder for a screenshot of each program after painting")
    args = parser.parse_args()

    figures = set(args.figures.split(","))
    unknown = figures - set(FIGURES)
    if unknown:
        parser.error("unknown figures: " + ", ".join(sorted(unknown)))
    book_binary = os.path.abspath(args.book)
    displays = [int(d) for d in args.displays.split(",")]
    if len(displays) == 1:
        displays *= 2
    helpers = build_helpers()
    scratch = tempfile.mkdtemp(prefix="window-bench-")
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    try:
        layout = probe_layout(book_binary, args.resources, scratch)
        programs = [(Book(book_binary, args.resources, layout), displays[0])]
        if args.tuxpaint != "none" and os.access(args.tuxpaint, os.X_OK):
            programs.append((TuxPaint(args.tuxpaint), displays[1]))
        window_figures = figures - {"visits"}
        envs = ["default", "software"] if args.env == "both" else [args.env]
        if window_figures:
            for env_name in envs:
                runs = {"book": [], "tuxpaint": []}
                for run in range(args.runs):
                    for program, display in programs:  # alternating
                        results = window_run(program, env_name, display, helpers, window_figures, scratch,
                                             paint_area(layout), args)
                        runs[program.name].append(results)
                        print("  %s %s run %d: %s" % (env_name, program.name, run + 1,
                                                      json.dumps({k: round(v, 2) for k, v in results.items()})))
                        sys.stdout.flush()
                report(env_name, runs)
        if "visits" in figures:
            print("\n== the book headless, resident memory (MiB) after N page visits (letter page and back, drawn)")
            series = [visits_run(book_binary, args.resources, layout, scratch, args.visits) for _ in range(args.runs)]
            for visit in sorted(series[0]):
                print("  %5d visits: %s" % (visit, show(spread([s[visit] for s in series]), 1)))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    main()
