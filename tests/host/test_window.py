"""The game's own program in a real window, on an X server of its own, played with real mouse events.

Usage: test_window.py PATH_TO_BREVANOR
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = sys.argv.pop(1)
FIXTURE_LEVEL = pathlib.Path(__file__).resolve().parents[1] / "assets/BrevanorLevels/Fixtures/TwoPins.json"
PATIENCE_SECONDS = 120

# Pixels of a 540x960 window.
SETTINGS_BUTTON = (65, 777)
PLAY_BUTTON = (270, 778)
UPPER_RING = (386, 346)
LOWER_RING = (386, 452)


class WindowTest(unittest.TestCase):
    def setUp(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = folder / "data"
        self.assets = folder / "assets"
        self.assets.mkdir()

        self.environment = {**os.environ, "LC_ALL": "en_US.UTF-8", "ALSOFT_DRIVERS": "null"}
        for name in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
            self.environment.pop(name, None)
        server = self.spawn(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x1024x24"], stdout=subprocess.PIPE
        )
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def spawn(self, command, **streams):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **streams))
        self.addCleanup(process.kill)
        return process

    def start(self, size="540x960", **streams):
        return self.spawn([PROGRAM, "--data-dir", self.data, "--assets", self.assets, "--size", size], **streams)

    def expect_refusal(self, message, in_a_box=True):
        game = self.start(stderr=subprocess.PIPE)
        if in_a_box:
            # The player, who may not see standard error, is told in a box that waits for them.
            command = ["xdotool", "search", "--sync", "--name", "^Brevanor cannot start$", "key", "--window", "%1"]
            subprocess.run([*command, "Return"], env=self.environment, check=True, timeout=PATIENCE_SECONDS)
        self.assertRegex(game.communicate(timeout=PATIENCE_SECONDS)[1], "brevanor: .*" + message)
        self.assertEqual(game.returncode, 1)

    def write_asset(self, name, content):
        path = self.assets / name
        path.parent.mkdir(exist_ok=True)
        path.write_text(json.dumps(content))

    def xdotool(self, *words):
        command = ["xdotool", "search", "--name", "^Brevanor$", *map(str, words)]
        subprocess.run(command, env=self.environment, check=True, timeout=PATIENCE_SECONDS)

    def click(self, point):
        self.xdotool("mousemove", "--window", "%1", *point, "click", 1)

    def drag_right(self, point):
        self.xdotool("mousemove", "--window", "%1", *point, "mousedown", 1)
        for _ in range(3):
            self.xdotool("mousemove_relative", 25, 0, "sleep", 0.05)
        self.xdotool("mouseup", 1)

    def latest(self, event, parameter):
        path = self.data / "events.jsonl"
        # What follows the last line break may be half written.
        records = map(json.loads, path.read_text().split("\n")[:-1] if path.exists() else [])
        values = [r["params"][parameter] for r in records if (r["service"], r.get("event")) == ("firebase", event)]
        return values[-1] if values else None

    def repeat_until(self, event, parameter, value, gesture=lambda: None):
        """A view takes no input while it slides in, so a gesture is repeated until the game reports its effect."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while self.latest(event, parameter) != value:
            self.assertIsNone(self.game.poll(), "the game has ended")
            self.assertLess(time.monotonic(), deadline, f"no {event} with {parameter} = {value}")
            gesture()
            time.sleep(0.3)

    def reach_screen(self, name, gesture=lambda: None):
        self.repeat_until("screen_view", "screen_name", name, gesture)

    def test_a_level_is_won_with_the_mouse_in_a_resized_window(self):
        # With every ball coloured the order does not matter, but both pins must go.
        level = json.loads(FIXTURE_LEVEL.read_text())
        for ball in level["Balls"]:
            ball["Enabled"] = True
        self.write_asset("BrevanorLevels/Easy.json", level)
        self.write_asset("BrevanorLevels/_names.json", {"LevelNames": ["Easy"] * 20})

        self.game = self.start(size="360x480")
        self.reach_screen("main")
        self.expect_refusal("already running")

        self.xdotool("windowmove", 0, 0, "windowsize", 540, 960, "windowfocus")
        self.reach_screen("settings", lambda: self.click(SETTINGS_BUTTON))
        self.reach_screen("main", lambda: self.xdotool("key", "--window", 0, "Escape"))
        self.reach_screen("game", lambda: self.click(PLAY_BUTTON))
        self.repeat_until(
            "level_end", "result", "complete", lambda: (self.click(UPPER_RING), self.drag_right(LOWER_RING))
        )

        # There is no window manager to close the window; this signal arrives as the same request to quit.
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0)
        self.assertNotIn("[FATAL]", (self.data / "log.txt").read_text())

        self.game = self.start()
        self.repeat_until("level_start", "level", 2)

    def test_a_lost_display_ends_the_game_without_a_crash(self):
        self.game = self.start(stderr=subprocess.PIPE)
        self.reach_screen("main")
        # The connection breaks as if the X server had gone, and the display's library exits within a frame.
        self.xdotool("windowkill", "%1")
        error = self.game.communicate(timeout=PATIENCE_SECONDS)[1]
        self.assertEqual(self.game.returncode, 1, error)

    def test_a_start_that_cannot_succeed_says_why(self):
        self.write_asset("config/App Config.json", {"TargetFrameRate": "fast"})
        self.expect_refusal("App Config.json: TargetFrameRate")

        del self.environment["DISPLAY"]
        self.expect_refusal("there is no display", in_a_box=False)


if __name__ == "__main__":
    unittest.main()
