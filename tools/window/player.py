#!/usr/bin/env python3
"""The real game in a window that stays open between commands, for a person who plays it by hand: look at a
screenshot, decide, then click or drag with real mouse events, one command at a time.

    player.py start build/release/brevanor [--size 540x960] [--language en_US.UTF-8] [--data DIR] [--level N]
                                           [--time 2027-01-02T10:00:00Z]
    player.py shot FILE.png             the window as it is now
    player.py click X Y [--film DIR]     a tap, in window pixels from the top left
    player.py drag X1 Y1 X2 Y2 [--seconds 0.3] [--film DIR]
    player.py back                       the Escape key: back, or close a popup
    player.py film DIR [--every 0.8] [--count 6]
    player.py button                     where the big green button is, if one is shown
    player.py state                      the screen, the level that runs, how the last one ended
    player.py play N [--shots DIR]       wins the levels up to N by their hints, through the popups between
    player.py stop

`--film DIR` takes `--count` screenshots `--every` seconds apart after the input (balls on their way), named
by the time since the session started, so a run reads in order. The session (its X server, the game and
where they keep their files) is remembered in a folder, `--session` or $BREVANOR_WINDOW_SESSION, by default
/tmp/brevanor-window; the game's data folder is a fresh one in it unless `--data` names another, and
`--level N` makes it a player who has won the levels before N. A country of the GDPR
(`--language en_IE.UTF-8`) asks for consent first. `--time` starts the game's wall clock at that moment in
UTC, from where it runs on as a phone's would (through libfaketime, the Debian package faketime); stopping
and starting again on the same `--data` with a later moment is how a player comes back a week later, to the
weekend museum's next picture, say.

Nothing is taken from the level's hint lines, what to pull is the person's own decision, except in `play`,
which reaches a later feature quickly: it plays on as the CI's short run does (the scripted player at the
same size finds each level's drags, the big green button leads on) until the level after N starts. It stops
where no button leads on or the island's reminder points at what to tap (level 5 of a fresh player), and
leaves the window as it is for the person to go on by hand. It needs brevanor-drive beside the game's
program. With `--shots DIR` it keeps the window before each button it presses and at each level's end,
named by the time since the session started and the reported screen.
"""

import argparse
import datetime
import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import time

import window

SESSION_FILE = "session.json"
FAKETIME_LIBRARY = pathlib.Path("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1")


def start(arguments):
    folder = arguments.session
    if (folder / SESSION_FILE).exists():
        sys.exit(f"player: a session is already open in {folder}; stop it first")
    # Read before anything starts, so that a moment mistyped leaves no X server behind.
    clock = moved_clock(arguments.time) if arguments.time else {}
    folder.mkdir(parents=True, exist_ok=True)
    data = arguments.data or folder / "data"
    if not arguments.data and data.exists():
        shutil.rmtree(data)
    if arguments.level:
        won = arguments.level - 1
        window.seed_preferences(data, {"Brevanor.CompletedLevels": won, "Brevanor.HighestLevel": won})
    # Both outlive this command, so each gets a session of its own and writes into a file, not a pipe.
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", str(folder),
         "-screen", "0", f"{arguments.size}x24"],
        stdout=subprocess.PIPE, stderr=open(folder / "xvfb.log", "w"), text=True, start_new_session=True,
    )
    display = ":" + server.stdout.readline().strip()
    server.stdout.close()
    environment = game_environment(display, arguments.language) | clock
    events = data / "events.jsonl"
    before = len(events.read_text().split("\n")) - 1 if events.exists() else 0
    log = open(folder / "game.log", "w")
    game = subprocess.Popen(
        [arguments.game, "--data-dir", str(data), "--size", arguments.size],
        env=environment, stdout=log, stderr=subprocess.STDOUT, start_new_session=True,
    )
    state = {"program": str(pathlib.Path(arguments.game).resolve()), "display": display,
             "data": str(data.resolve()), "size": arguments.size,
             "language": arguments.language, "time": arguments.time, "server": server.pid, "game": game.pid,
             "started": time.time(), "events before": before}
    (folder / SESSION_FILE).write_text(json.dumps(state, indent=1))
    attached = Session(folder)
    # The first screen is reported only after consent, which a country of the GDPR asks first; the window
    # is there either way.
    subprocess.run(["xdotool", "search", "--sync", "--name", window.TITLE], env=environment, check=True,
                   capture_output=True, timeout=window.PATIENCE_SECONDS)
    print(f"player: the game runs on {display}, its data in {data}")


def game_environment(display, language):
    environment = {**os.environ, "DISPLAY": display, "LC_ALL": language, "ALSOFT_DRIVERS": "null"}
    for name in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LANG"):
        environment.pop(name, None)
    return environment


def moved_clock(moment):
    """The environment that starts a program's wall clock at the given moment, as `brevanor-drive --time`
    reads it, and lets it run on from there. The monotonic clock, which paces frames, stays as it is."""
    try:
        then = datetime.datetime.strptime(moment, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=datetime.timezone.utc)
    except ValueError:
        sys.exit(f"player: --time {moment} is not a moment such as 2027-01-02T10:00:00Z")
    if not FAKETIME_LIBRARY.exists():
        sys.exit(f"player: --time needs {FAKETIME_LIBRARY}, of the Debian package faketime")
    offset = round((then - datetime.datetime.now(datetime.timezone.utc)).total_seconds())
    return {"LD_PRELOAD": str(FAKETIME_LIBRARY), "FAKETIME": f"{offset:+d}", "FAKETIME_DONT_FAKE_MONOTONIC": "1",
            "FAKETIME_NO_CACHE": "1"}


class Running:
    """Stands for the game's process, which a former command started, so that waits notice its end."""

    def __init__(self, pid):
        self.pid, self.returncode = pid, None

    def poll(self):
        try:
            os.kill(self.pid, 0)
        except ProcessLookupError:
            self.returncode = "an unknown code"
            return self.returncode
        return None


class Session:
    """The window and the game of a session that an earlier command started."""

    def __init__(self, folder):
        path = folder / SESSION_FILE
        if not path.exists():
            sys.exit(f"player: no session in {folder}; start one first")
        self.folder, self.state = folder, json.loads(path.read_text())
        display = window.Display.__new__(window.Display)
        display.screen_file, display.name = folder / "Xvfb_screen0", self.state["display"]
        # The game as window.Game drives it, without starting another.
        game = window.Game.__new__(window.Game)
        game.display, game.data, game.size = display, pathlib.Path(self.state["data"]), self.state["size"]
        game.environment = game_environment(display.name, self.state["language"])
        game.process, game.events_read = Running(self.state["game"]), 0
        self.game = game

    def film(self, folder, every, count):
        folder.mkdir(parents=True, exist_ok=True)
        for _ in range(count):
            time.sleep(every)
            path = folder / f"{time.time() - self.state['started']:07.1f}.png"
            self.game.shot(path)
            print(path)

    def describe(self):
        game = self.game
        starts, ends = game.reported("level_start"), game.reported("level_end")
        running = game.running_level()
        last = ends[-1] if ends else {}
        return {"screen": game.screen(), "level running": running,
                "last end": {key: last.get(key) for key in ("level", "result")} if last else None,
                "completed levels": game.stored("Brevanor.CompletedLevels", 0),
                "tries": len(starts)}

    def play(self, last_level, shots=None):
        """Wins the levels up to the given one with the mouse, by the drags that the scripted player finds."""
        drive = pathlib.Path(self.state["program"]).with_name("brevanor-drive")
        # The scripted player plays each level at the moment the game's clock stood at when it started, so that
        # what the day brings (the weekend museum's bar over the level, say) is the same on both sides.
        moment = self.state.get("time")
        if moment:
            started = datetime.datetime.strptime(moment, "%Y-%m-%dT%H:%M:%SZ")
            moment = (started + datetime.timedelta(seconds=time.time() - self.state["started"])).strftime(
                "%Y-%m-%dT%H:%M:%SZ")
        oracle = window.Oracle(str(drive), self.state["size"], moment=moment)

        def shoot(screen):
            if shots:
                shots.mkdir(parents=True, exist_ok=True)
                self.game.shot(shots / f"{time.time() - self.state['started']:07.1f}-{screen}.png")

        def log(line):
            print(line, flush=True)
            shoot("end")

        # Until this start has shown its menu, what the game reported is that of its last run, which may have
        # ended in the middle of a level.
        before = self.state.get("events before", 0)

        def shown():
            views = [e for e in self.game.events()[before:] if e.get("event") == "screen_view"]
            return any(view["params"].get("screen_name") == "main" for view in views)

        try:
            self.game.wait_for(shown, "main menu since the game started (consent is the person's to give)")
            reached = window.play_levels(self.game, oracle, last_level, log=log, shoot=shoot)
        except RuntimeError as error:
            sys.exit(f"player: {error}; the window is left as it is")
        print(f"player: level {reached} has started")

    def stop(self):
        for key in ("game", "server"):
            try:
                os.killpg(self.state[key], signal.SIGTERM)
            except ProcessLookupError:
                pass
        (self.folder / SESSION_FILE).unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    default_session = os.environ.get("BREVANOR_WINDOW_SESSION", "/tmp/brevanor-window")
    parser.add_argument("--session", type=pathlib.Path, default=pathlib.Path(default_session))
    commands = parser.add_subparsers(dest="command", required=True)
    begin = commands.add_parser("start", help="opens the game in a window on an X server of its own")
    begin.add_argument("game", help="the game's program, brevanor")
    begin.add_argument("--size", default="540x960")
    begin.add_argument("--language", default="en_US.UTF-8", help="LC_ALL for the game: language and country")
    begin.add_argument("--data", type=pathlib.Path, help="a data folder to play on instead of a fresh one")
    begin.add_argument("--level", type=int, help="the level to start at, as if those before it were won")
    begin.add_argument("--time", help="the moment in UTC at which the game's clock starts, 2027-01-02T10:00:00Z")
    commands.add_parser("shot").add_argument("file", type=pathlib.Path)
    tap = commands.add_parser("click")
    pull = commands.add_parser("drag")
    film = commands.add_parser("film")
    film.add_argument("folder", type=pathlib.Path)
    for command in (tap, pull):
        command.add_argument("--film", type=pathlib.Path, help="screenshots into this folder afterwards")
    for command in (tap, pull, film):
        command.add_argument("--every", type=float, default=0.8)
        command.add_argument("--count", type=int, default=6)
    tap.add_argument("x", type=int)
    tap.add_argument("y", type=int)
    for name in ("x1", "y1", "x2", "y2"):
        pull.add_argument(name, type=int)
    pull.add_argument("--seconds", type=float, default=0.3)
    for name in ("back", "button", "state", "stop"):
        commands.add_parser(name)
    play = commands.add_parser("play")
    play.add_argument("last_level", type=int, help="the last level to win")
    play.add_argument("--shots", type=pathlib.Path, help="screenshots into this folder on the way")
    arguments = parser.parse_args()

    if arguments.command == "start":
        return start(arguments)
    session = Session(arguments.session)
    game = session.game
    if arguments.command == "shot":
        game.shot(arguments.file)
    elif arguments.command == "click":
        game.click(arguments.x, arguments.y)
    elif arguments.command == "drag":
        game.drag(arguments.x1, arguments.y1, arguments.x2, arguments.y2, arguments.seconds)
    elif arguments.command == "back":
        game.back()
    elif arguments.command == "button":
        print(game.main_button() or "no green button")
    elif arguments.command == "state":
        print(json.dumps(session.describe()))
    elif arguments.command == "play":
        session.play(arguments.last_level, arguments.shots)
    elif arguments.command == "stop":
        session.stop()
    if arguments.command in ("click", "drag") and arguments.film or arguments.command == "film":
        session.film(arguments.film if arguments.command != "film" else arguments.folder, arguments.every,
                     arguments.count)


if __name__ == "__main__":
    main()
