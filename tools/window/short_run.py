#!/usr/bin/env python3
"""A new player's first minute in the real window: the first levels won with the mouse, and a feature's
screen opened from the level's screen and left again, on a fresh data folder.

    tools/window/short_run.py build/release/brevanor build/release/brevanor-drive [--levels 2]
        [--screen allpuzzles] [--shots DIR]

It fails unless the game's own stored progress says that the levels were won, the screen was reported, and
the game ended cleanly.
"""

import argparse
import pathlib
import sys
import tempfile
import time

import window

SIZE = "540x960"
# The first levels have no opening glide, so a short wait lets their pulls follow soon.
SETTLE_SECONDS = 1.5
# The screens that the level's screen opens, as the game reports them, and the buttons that open them.
SCREENS = {"allpuzzles": "PuzzleButton", "challenges": "ChallengesButton", "skin": "SkinButton"}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game", help="the game's program, brevanor")
    parser.add_argument("drive", help="the scripted player, brevanor-drive, which finds the pulls")
    parser.add_argument("--levels", type=int, default=2, help="how many levels to win")
    parser.add_argument("--screen", choices=SCREENS, default="allpuzzles",
                        help="the screen to open afterwards; the skin button shows from the fourth level")
    parser.add_argument("--shots", type=pathlib.Path, help="a folder for a screenshot of each step")
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        display = window.Display(folder, SIZE)
        try:
            game = window.Game(arguments.game, display, folder / "data", SIZE)
            try:
                play(game, arguments)
            except RuntimeError as error:
                if arguments.shots:
                    game.shot(arguments.shots / "failed.png")
                sys.exit(f"short_run: {error}")
            finally:
                if game.process.poll() is None:
                    game.process.kill()
        finally:
            display.close()


def play(game, arguments):
    step = 0

    def shot(name):
        nonlocal step
        if arguments.shots:
            arguments.shots.mkdir(parents=True, exist_ok=True)
            step += 1
            game.shot(arguments.shots / f"{step:02d}-{name}.png")

    def check(condition, message):
        if not condition:
            shot("failed")
            sys.exit(f"short_run: {message}")

    oracle = window.Oracle(arguments.drive, SIZE, settle=SETTLE_SECONDS)
    oracle.prefetch(range(1, arguments.levels + 1))
    game.wait_for(lambda: game.screen() == "main", "main menu")
    game.wait_for(game.main_button, "play button on the main menu")
    shot("menu")
    reached = window.play_levels(game, oracle, arguments.levels, log=lambda line: (print(line), shot("won")))
    check(reached == arguments.levels + 1, f"level {reached} started after level {arguments.levels}")

    # The screen, through its button where the scripted player finds it on the level's screen.
    button = oracle.place(reached, SCREENS[arguments.screen])
    game.wait_for(lambda: game.screen() == "game", "level's screen")
    time.sleep(SETTLE_SECONDS)
    game.click(*button)
    game.wait_for(lambda: game.screen() == arguments.screen, f"screen {arguments.screen}")
    time.sleep(1)
    shot(arguments.screen)
    game.back()
    game.wait_for(lambda: game.screen() == "game", "level's screen again")
    shot("back")

    completed = game.stored("Brevanor.CompletedLevels", 0)
    check(completed == arguments.levels, f"{completed} levels stored as won, not {arguments.levels}")
    check(game.quit() == 0, f"the game ended with {game.process.returncode}")
    log = (game.data / "log.txt").read_text()
    check("[FATAL]" not in log and "[ERROR]" not in log, "the log holds an error:\n" + log)
    print(f"short_run: won levels 1-{arguments.levels} and opened {arguments.screen} in the real window")


if __name__ == "__main__":
    main()
