#!/usr/bin/env python3
"""Earns a ball skin in each way that the game offers, through the scripted player, and shows what was kept.

    tools/skins/earning.py build/release/brevanor-drive [--only buy video]

Each way starts from a data folder of its own that holds only the few stored values it needs, plays a short
script, and prints the skin and coin keys of the preferences and the reported events that name a skin or coins.
The ways are those of the ball page of the shipped catalogue: coins at random, a price, a video, a video at
random, levels, waiting, and the bar of the level-complete popup. The last one plays with a folder of assets
that makes the smiley a progress skin and fills the bar at once, since the catalogue holds the progress skins
back.
"""

import argparse
import json
import pathlib
import sqlite3
import subprocess
import tempfile

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
SIZE = "540x960"
TO_SCREEN = """until "Brevanor MainMenu/PlayButton"
tap "Brevanor MainMenu/PlayButton"
wait 2
tap "SkinButton"
wait 1.5
"""
# Upwards over the list of the page, clear of the bottom bar.
SCROLL = "drag 270 650 270 350 0.5\nwait 1\n"
VIDEO = 'tap "RewardedPlaceholder/ContinueButton"\n'
PLAY = """until "Brevanor MainMenu/PlayButton"
tap "Brevanor MainMenu/PlayButton"
wait 2
solve
"""

# Each way: the stored values it starts from, its script, and whether it plays with the progress skin on.
WAYS = {
    "random-coins": ({"Game.Currency": 300}, TO_SCREEN + 'tap "UnlockRandomMoneyButton"\nwait 4\n', False),
    "buy": ({"Game.Currency": 2500}, TO_SCREEN + SCROLL + 'tap "BallDiamond"\nwait 3\n', False),
    "video": ({}, TO_SCREEN + SCROLL + SCROLL + 'tap "BallPopcorn"\n' + VIDEO + "wait 3\n", False),
    "random-video": ({}, TO_SCREEN + 'tap "UnlockRandomRewardedButton"\n' + VIDEO + "wait 5\n", False),
    "level": ({"Brevanor.CompletedLevels": 4}, PLAY + 'until "ContinueButton"\ntap "ContinueButton"\nwait 3\n', False),
    "time": ({}, TO_SCREEN + "clock 3700\nwait 2\n", False),
    "progress": ({}, PLAY + 'until "GetSkinFreeButton"\ntap "GetSkinFreeButton"\nwait 2\n', True),
}
BASE = {"Brevanor.CompletedLevels": 12}
COMMON = ("campaign", "medium", "source", "version")
# What a way to a skin changes: which skins are owned, passed up and worn, the bar, and the coins.
KEYS = ("Brevanor.Skin.Unlocked", "Brevanor.Skin.Unlockable", "Brevanor.Skin.Selected.Placeable",
        "Brevanor.Skin.Progress", "Brevanor.CompletedLevels", "Game.Currency")


def progress_assets(folder):
    """A folder of assets in which the smiley is a progress skin, and each level fills the whole bar."""
    skins = json.loads((ASSETS / "config/Brevanor SkinsConfig.json").read_text())
    for skin in skins["MarbleSkins"]:
        if skin["Id"] == "BallSmiley":
            skin["UnlockType"] = "Progress"
    config = folder / "config"
    config.mkdir(parents=True)
    (config / "Brevanor SkinsConfig.json").write_text(json.dumps(skins))
    (config / "Brevanor SkinConfig.json").write_text('{"MinProgress": 100, "MaxProgress": 100}')


def seed(data, values):
    data.mkdir()
    with sqlite3.connect(data / "preferences.sqlite") as db:
        db.execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)")
        db.executemany("INSERT INTO preferences VALUES (?, ?)", values.items())


def stored(data):
    with sqlite3.connect(data / "preferences.sqlite") as db:
        rows = db.execute("SELECT key, value FROM preferences ORDER BY key").fetchall()
    return {key: value for key, value in rows if key.startswith(KEYS)}


def reported(data):
    """The analytics events about skins or coins, once each, without the fields that every event carries."""
    lines = []
    for line in (data / "events.jsonl").read_text().splitlines():
        event = json.loads(line)
        name = event.get("event", "")
        if event.get("service") == "firebase" and ("skin" in name or "currency" in name):
            params = {key: value for key, value in event["params"].items() if key not in COMMON}
            lines.append(f"{name} {json.dumps(params, sort_keys=True)}")
    return list(dict.fromkeys(lines))


def earn(drive, way, work):
    values, script, with_progress = WAYS[way]
    data = work / way
    seed(data, BASE | values)
    before = stored(data)
    command = [drive, "--data-dir", str(data), "--size", SIZE, "-"]
    if with_progress:
        progress_assets(work / f"{way}-assets")
        command[1:1] = ["--assets", str(work / f"{way}-assets")]
    run = subprocess.run(command, input=script, text=True, capture_output=True, check=False)
    print(f"== {way}: {'played' if run.returncode == 0 else 'FAILED ' + run.stderr.strip().splitlines()[-1]}")
    after = stored(data)
    for key in sorted(after):
        print(f"   {key}: {before.get(key, '(none)')} -> {after[key]}")
    for line in reported(data):
        print(f"   event {line}")
    return run.returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("drive", help="the scripted player, brevanor-drive")
    parser.add_argument("--only", nargs="+", choices=WAYS, help="these ways only")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        results = [earn(arguments.drive, way, pathlib.Path(work)) for way in arguments.only or WAYS]
    raise SystemExit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
