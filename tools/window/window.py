"""The game's own program in a real window on an X server of its own, played as a person would: with real
mouse events, and with each level's pulls taken from its hint lines.

The pulls come from the scripted player, which plays the same level at the same window size off screen and
writes out where it dragged (`brevanor-drive --echo`); this side repeats those drags with the mouse, with the
same pauses between them. What the game did is read from its own data folder: the reported screens and
levels in events.jsonl, and the stored progress in preferences.sqlite.
"""

import concurrent.futures
import json
import os
import pathlib
import sqlite3
import struct
import subprocess
import tempfile
import time
import zlib

# Long enough for a level's opening glide and for a popup's entrance.
SETTLE_SECONDS = 5
PATIENCE_SECONDS = 60
# A long level's camera glides after the balls, and the scripted player drags only once it rests, so the mouse
# waits as long for the picture to stand still: two looks this far apart in which few rows of the level's part
# of the screen changed (a badge that pulses, a ball that creeps), for at most so long.
STILL_LOOK_SECONDS, STILL_ROWS_SHARE, STILL_PATIENCE_SECONDS = 0.2, 0.1, 10
# The part of the window between the level's top bar and the banner, as shares of its height.
LEVEL_BAND = (0.25, 0.9)
ANSWER_TRIES, ANSWER_SECONDS = 4, 2
# Where a player taps, in turn, on a screen that leads on without a button, as the templates place it: in the
# canvas's units from the middle of the screen above the banner, y up. An opened gift says "tap to continue"
# over its box, or offers its hammers again by video with "Collect" below; the chests are picked one by one.
PICKS = {"giftbox": [(0, 180), (0, -610)], "chests": [(-330, 20), (0, 20), (330, 20)]}
# The steps of the island's reminder, which point at what the player is to tap and hold the level until then.
GUIDED_STEPS = {f"idleremindertutorial{step}" for step in (1, 2, 3)}
# The canvas that the templates are laid out on, and the banner's height at its foot.
CANVAS_SIZE, BANNER_HEIGHT = (1080, 1920), 150
# The window's title, which the box that says why the game cannot start does not share.
TITLE = "^Brevanor$"
# The lit faces of the design's main button and of its video button, and the step in pixels at which a
# button is looked for.
MAIN_BUTTON_FACE = (95, 222, 112)
VIDEO_BUTTON_FACE = (127, 75, 236)
# The button of a sheet that the store would show over the game.
SHEET_BUTTON_FACE = (30, 104, 220)
BUTTON_GRID = 4
# The week whose weekend museum intro the player has seen.
MUSEUM_INTRO_SEEN = "Game.WeekendMuseum.Tutorial.WeekIndex"


def seed_preferences(data, values):
    """A data folder that holds only these stored values."""
    data.mkdir(parents=True, exist_ok=True)
    with sqlite3.connect(data / "preferences.sqlite") as db:
        db.execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)")
        db.executemany("INSERT OR REPLACE INTO preferences VALUES (?, ?)", values.items())
    db.close()


class Display:
    """Xvfb, which keeps its screen in a file that a screenshot reads."""

    def __init__(self, folder, size):
        self.screen_file = folder / "Xvfb_screen0"
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", str(folder)]
        self.server = subprocess.Popen([*command, "-screen", "0", f"{size}x24"], stdout=subprocess.PIPE, text=True)
        self.name = ":" + self.server.stdout.readline().strip()

    def close(self):
        self.server.terminate()
        self.server.wait()

    def pixels(self, left, top, width, height):
        """A rectangle of the screen as rows of RGB bytes, from the XWD image that Xvfb keeps up to date."""
        data, start, line = self.image()
        rows = []
        for y in range(top, top + height):
            row = data[start + y * line + left * 4 : start + y * line + (left + width) * 4]
            # Little-endian BGRX to RGB.
            rgb = bytearray(width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
            rows.append(bytes(rgb))
        return rows

    def image(self):
        """The screen file's bytes, where its pixels start, and the bytes of a row."""
        data = self.screen_file.read_bytes()
        fields = struct.unpack(">25I", data[:100])
        if fields[11] != 32:
            raise RuntimeError(f"the screen has {fields[11]} bits a pixel; 32 are expected")
        return data, fields[0] + fields[19] * 12, fields[12]


def write_png(path, rows):
    width, height = len(rows[0]) // 3, len(rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    pathlib.Path(path).write_bytes(
        b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    )


class Game:
    """The game in its window, on a data folder of its own."""

    def __init__(self, program, display, data, size="540x960", language="en_US.UTF-8", extra=()):
        self.program, self.display, self.data, self.size = program, display, pathlib.Path(data), size
        self.environment = {**os.environ, "DISPLAY": display.name, "LC_ALL": language, "ALSOFT_DRIVERS": "null"}
        for name in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LANG"):
            self.environment.pop(name, None)
        command = [program, "--data-dir", str(self.data), "--size", size, *extra]
        self.process = subprocess.Popen(command, env=self.environment)
        self.events_read = 0

    # The mouse and the keys, sent by xdotool to the real window.

    def xdotool(self, *words):
        command = ["xdotool", "search", "--sync", "--name", TITLE, *map(str, words)]
        subprocess.run(command, env=self.environment, check=True, timeout=PATIENCE_SECONDS)

    def click(self, x, y):
        self.xdotool("mousemove", "--window", "%1", x, y, "click", 1)

    def drag(self, x1, y1, x2, y2, seconds=0.25):
        steps = max(2, round(seconds / 0.03))
        words = ["mousemove", "--window", "%1", x1, y1, "mousedown", 1]
        width, height = map(int, self.size.split("x"))
        for step in range(1, steps + 1):
            # A drag may end past the window's edge, where the pointer cannot go.
            x = min(max(round(x1 + (x2 - x1) * step / steps), 0), width - 1)
            y = min(max(round(y1 + (y2 - y1) * step / steps), 0), height - 1)
            words += ["sleep", f"{seconds / steps:.3f}", "mousemove", "--window", "%1", x, y]
        self.xdotool(*words, "mouseup", 1)

    def back(self):
        self.xdotool("key", "--window", "%1", "Escape")

    def geometry(self):
        """The window's left, top, width and height on the screen."""
        output = subprocess.run(
            ["xdotool", "search", "--name", TITLE, "getwindowgeometry", "--shell", "%1"],
            env=self.environment, check=True, capture_output=True, text=True,
        ).stdout
        fields = dict(line.split("=") for line in output.split())
        return tuple(int(fields[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def shot(self, path):
        write_png(path, self.display.pixels(*self.geometry()))

    def is_still(self):
        """Whether the level's part of the window looks the same after a moment."""
        left, top, width, height = self.geometry()
        rows = range(top + round(height * LEVEL_BAND[0]), top + round(height * LEVEL_BAND[1]))

        def look():
            data, start, line = self.display.image()
            return [data[start + y * line + left * 4 : start + y * line + (left + width) * 4] for y in rows]

        before = look()
        time.sleep(STILL_LOOK_SECONDS)
        changed = sum(a != b for a, b in zip(before, look()))
        return changed <= STILL_ROWS_SHARE * len(rows)

    def await_still(self):
        """Waits, as a player does before aiming, until the picture stands still; balls that never quite rest
        do not hold the player for ever."""
        deadline = time.monotonic() + STILL_PATIENCE_SECONDS
        while not self.is_still() and time.monotonic() < deadline:
            pass

    def main_button(self, face=None):
        """The centre of the big green button that leads on, where one is shown, as a player looks for it; or
        of a button with another face, such as the purple one of a video."""
        left, top, width, height = self.geometry()
        data, start, line = self.display.image()
        grid, (red, green, blue) = BUTTON_GRID, face or MAIN_BUTTON_FACE

        def matches(x, y):
            at = start + (top + y) * line + (left + x) * 4
            return abs(data[at + 2] - red) <= 14 and abs(data[at + 1] - green) <= 14 and abs(data[at] - blue) <= 14

        cells = {(x // grid, y // grid) for y in range(0, height, grid) for x in range(0, width, grid) if matches(x, y)}
        best = None
        while cells:
            # The cells of one patch, found by flooding from any of them.
            patch, todo = set(), [cells.pop()]
            while todo:
                cx, cy = todo.pop()
                patch.add((cx, cy))
                for near in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                    if near in cells:
                        cells.remove(near)
                        todo.append(near)
            xs, ys = [c[0] for c in patch], [c[1] for c in patch]
            width, height = (max(xs) - min(xs) + 1) * grid, (max(ys) - min(ys) + 1) * grid
            # A button is wide and solid; a pile of green balls is neither.
            if width >= 150 and height >= 30 and len(patch) * grid * grid >= 0.6 * width * height:
                if not best or len(patch) > best[0]:
                    best = (len(patch), (min(xs) + max(xs)) * grid // 2, (min(ys) + max(ys)) * grid // 2)
        return best[1:] if best else None

    # What the game reported and stored.

    def events(self):
        path = self.data / "events.jsonl"
        # What follows the last line break may be half written.
        lines = path.read_text().split("\n")[:-1] if path.exists() else []
        return [json.loads(line) for line in lines]

    def reported(self, event):
        """The parameters of each analytics event of that name, oldest first."""
        return [e["params"] for e in self.events() if (e["service"], e.get("event")) == ("firebase", event)]

    def stored(self, key, default=None):
        with sqlite3.connect(f"file:{self.data / 'preferences.sqlite'}?mode=ro", uri=True) as db:
            row = db.execute("SELECT value FROM preferences WHERE key = ?", (key,)).fetchone()
        db.close()
        return row[0] if row else default

    def wait_for(self, condition, what, seconds=PATIENCE_SECONDS):
        deadline = time.monotonic() + seconds
        while not (result := condition()):
            if self.process.poll() is not None:
                raise RuntimeError(f"the game ended with {self.process.returncode} while waiting for {what}")
            if time.monotonic() > deadline:
                raise RuntimeError(f"no {what} within {seconds} s")
            time.sleep(0.1)
        return result

    def running_level(self):
        """The level that has started and not yet ended, if any. A challenge that is given up reports no end, so
        this goes by the last report rather than by counting them."""
        # The level that a start builds behind the menu is not being played.
        if self.screen() == "main":
            return None
        reports = [e for e in self.events() if e["service"] == "firebase" and
                   e.get("event") in ("level_start", "level_end")]
        return reports[-1]["params"]["level"] if reports and reports[-1]["event"] == "level_start" else None

    def screen(self):
        views = self.reported("screen_view")
        return views[-1]["screen_name"] if views else None

    def quit(self):
        # Without a window manager nothing closes the window; this signal is the same request to quit.
        self.process.terminate()
        return self.process.wait(PATIENCE_SECONDS)


class Oracle:
    """The scripted player at the same size, which plays a level by its hint lines and says where it dragged."""

    SCRIPT = """until "Brevanor MainMenu/PlayButton"
tap "Brevanor MainMenu/PlayButton"
gone "Brevanor MainMenu"
wait {settle}
"""

    def __init__(self, drive, size, settle=SETTLE_SECONDS, stored=None, moment=None):
        self.drive, self.size, self.settle, self.stored, self.moment = drive, size, settle, stored or {}, moment
        if moment:
            # A fresh player's first weekend is the museum's week 0, whose intro would cover the level here; the
            # window's player has met it already, or meets it and leads on before the level's pulls.
            self.stored = {MUSEUM_INTRO_SEEN: 0} | self.stored
        self._workers = concurrent.futures.ThreadPoolExecutor(max_workers=2)
        self._drags = {}

    def prefetch(self, levels):
        """Starts working out the drags of these levels, while the mouse plays others."""
        for level in levels:
            if level not in self._drags:
                self._drags[level] = self._workers.submit(self._solve, level)

    def run(self, level, then):
        """What the scripted player wrote when it did `then` in the level with the given number."""
        with tempfile.TemporaryDirectory() as folder:
            data = pathlib.Path(folder) / "data"
            seed_preferences(data, {"Brevanor.CompletedLevels": level - 1, "Brevanor.HighestLevel": level - 1}
                             | self.stored)
            command = [self.drive, "--echo", "--data-dir", str(data), "--size", self.size, "-"]
            if self.moment:
                command[1:1] = ["--time", self.moment]
            environment = {**os.environ, "LC_ALL": "en_US.UTF-8"}
            script = self.SCRIPT.format(settle=self.settle) + then
            run = subprocess.run(command, input=script, text=True, capture_output=True, env=environment)
        if run.returncode != 0:
            raise RuntimeError(f"the scripted player could not {then} in level {level}: {run.stderr.strip()}")
        return run.stdout.splitlines()

    def place(self, level, name):
        """The centre of the object with that name, in window pixels, as the level's screen shows it."""
        for words in map(str.split, self.run(level, "tree\n")):
            if words[:1] == [name] and words[-1] == "tap":
                x, y, size = int(words[-4].strip("[")), int(words[-3]), words[-2].strip("]").split("x")
                return x + int(size[0]) // 2, y + int(size[1]) // 2
        raise RuntimeError(f"level {level} shows no {name} that takes a tap")

    def drags(self, level):
        """The drags of the level with the given number, each after the pause that came before it."""
        self.prefetch([level])
        return self._drags[level].result()

    def _solve(self, level):
        drags, pause = [], 0.0
        for words in map(str.split, self.run(level, "solve calmly\n")):
            if words[:1] == ["wait"]:
                pause = float(words[1])
            elif words[:1] == ["drag"]:
                drags.append((pause, *map(int, words[1:5]), float(words[5])))
        return drags


def play_level(game, oracle, level):
    """Plays the level that has just started with the mouse, and returns how it ended."""
    drags = oracle.drags(level)
    ended = len(game.reported("level_end"))
    time.sleep(oracle.settle)
    last_seconds = None
    for pause, x1, y1, x2, y2, seconds in drags:
        # The first drag comes once the level has settled; the others keep the scripted player's rhythm, whose
        # pause holds the drag before it.
        if last_seconds is not None:
            time.sleep(max(0.0, pause - last_seconds))
        # A slow frame or a late event here puts the camera elsewhere on its glide than it was for the
        # scripted player, which dragged where it came to rest; so does this side.
        game.await_still()
        # A level lost early shows its popup where the pins were, and a drag left over would press one of
        # its buttons (a skip for a video, say) that a player would have read first.
        if game.reported("level_end")[ended:]:
            break
        game.drag(x1, y1, x2, y2, seconds)
        last_seconds = seconds
    ends = game.wait_for(lambda: game.reported("level_end")[ended:], f"end of level {level}")
    return ends[0]["result"]


def canvas_point(size, x, y):
    """The window pixel of a place on the canvas, given in its units from the middle of the screen above the
    banner."""
    width, height = map(int, size.split("x"))
    # The canvas fits the window's width, or its height where the window is wider than the canvas's shape.
    scale = min(width / CANVAS_SIZE[0], height / CANVAS_SIZE[1])
    return round(width / 2 + x * scale), round((height - BANNER_HEIGHT * scale) / 2 - y * scale)


def changes(game):
    return sum(e.get("event") in ("screen_view", "level_start", "level_end") for e in game.events())


def lead_on(game, face=None, shoot=None):
    """Presses the big green button, or one of another face, if one is shown, and waits until the game has
    answered."""
    button = game.main_button(face)
    if button:
        if shoot:
            shoot(game.screen())
        before = changes(game)
        answered = lambda: changes(game) != before or game.main_button(face) != button  # noqa: E731
        # A button that is still on its way in takes no tap, so a player taps again; one that still does
        # nothing is looked for afresh.
        for _ in range(ANSWER_TRIES):
            game.click(*button)
            try:
                game.wait_for(answered, "", ANSWER_SECONDS)
                break
            except RuntimeError:
                pass
        # The next view's entrance.
        time.sleep(1)
    return button


def play_levels(game, oracle, last_level, log=print, shoot=None):
    """Plays on through the popups between levels until the level after the given one starts."""
    picked, progress, since = 0, None, time.monotonic()
    while True:
        starts, ends = game.reported("level_start"), game.reported("level_end")
        level = starts[-1]["level"] if starts else 0
        if (len(starts), len(ends)) != progress:
            progress, since = (len(starts), len(ends)), time.monotonic()
        elif time.monotonic() - since > PATIENCE_SECONDS * 2:
            raise RuntimeError(f"stuck on {game.screen()} after level {level}")
        if lead_on(game, shoot=shoot) or lead_on(game, SHEET_BUTTON_FACE, shoot):
            continue
        if game.running_level() is not None:
            if level > last_level:
                return level
            if game.screen() in GUIDED_STEPS:
                raise RuntimeError(f"{game.screen()} in level {level} waits for the player's own taps")
            oracle.prefetch(range(level + 1, min(level + 3, last_level + 1)))
            log(f"level {level}: {play_level(game, oracle, level)}")
            continue
        # Read once: a popup that comes over another meanwhile is met on the next round, not taken for one
        # that no button leads on from.
        screen = game.screen()
        if screen in PICKS:
            places = PICKS[screen]
            game.click(*canvas_point(game.size, *places[picked % len(places)]))
            picked += 1
            time.sleep(1.5)
            continue
        # A popup whose way on comes only after a while; or one that offers only a video, which a player
        # who wants what it gives watches; or one that another has covered meanwhile, as a gift does the win.
        try:
            game.wait_for(game.main_button, "", 8)
        except RuntimeError:
            if not lead_on(game, VIDEO_BUTTON_FACE, shoot) and game.screen() == screen:
                raise RuntimeError(f"no button leads on from {screen}") from None
