#!/usr/bin/env python3
"""Draws every skin in play, one tile each, into a contact sheet.

    tools/skins/contact_sheet.py build/release/brevanor-drive sheet.png [--jobs 3] [--only Wall]
    tools/skins/contact_sheet.py build/release/brevanor-drive sheet.png --play-size [--only Placeable]

Each skin is worn alone on a shipped level of its own, a moment after the level's first pin is pulled, so that
the balls and their trails are moving. The tiles run in catalogue order, a row for each type: balls, pins,
themes, trails, walls. The skins that the catalogue holds back (`Disabled`) are shown as well, and so are the
`Puzzle` skins, which the game hides while its puzzles are off; wall skins are shown with the chest system on,
without which the game shows none.

With --play-size each skin is worn on one level in the smallest window the game is laid out for, on a light, a
dark and a bright theme, and the tiles are cut from the window pixel for pixel: a row for each skin, a column
for each theme, so that what a player sees of a skin at the size of a level's balls can be judged. A theme skin
is shown on its own, once in each column.
"""

import argparse
import concurrent.futures
import json
import pathlib
import sqlite3
import struct
import subprocess
import tempfile
import zlib

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
LISTS = [("MarbleSkins", "Placeable"), ("PinSkins", "Pin"), ("ThemeSkins", "Theme"), ("TrailSkins", "Trail"),
         ("WallSkins", "Wall")]
TILE = (270, 480)
GAP = 6
LEVEL_COUNT = 150
# Levels apart from each other, so that the sheet shows many shapes.
LEVEL_STEP = 7
# A trail shows only while its ball moves: levels, counted from 1, that pour as soon as their first pin goes.
POURING_LEVELS = [1, 3, 5, 10, 11, 12, 14, 17, 20, 22, 25, 31, 36, 46, 51]
SCRIPT = """tap "PlayButton"
wait 1.2
pull 1
wait 1.3
shot {shot}
"""


def read_png(path):
    """The rows of an 8-bit RGB or RGBA picture, as RGB bytes."""
    data = path.read_bytes()
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.setdefault(kind, b"")
        chunks[kind] += data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    if depth != 8 or colour not in (2, 6):
        raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures can be read")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 255
        previous = line
        rows.append(bytes(line) if channels == 3 else bytes(b for i, b in enumerate(line) if i % 4 != 3))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + bytes(row) for row in rows)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def catalogue_for_the_sheet(folder):
    """The shipped catalogue with every skin offered, and the chest system on."""
    hidden = {"Disabled", "Puzzle"}
    catalogue = json.loads((ASSETS / "config" / "Brevanor SkinsConfig.json").read_text())
    for field, _ in LISTS:
        for skin in catalogue[field]:
            if skin["UnlockType"] in hidden:
                skin["UnlockType"] = "Money"
    (folder / "config").mkdir(parents=True)
    (folder / "config" / "Brevanor SkinsConfig.json").write_text(json.dumps(catalogue))
    (folder / "config" / "Idle Config.json").write_text(json.dumps({"UseChestSystem": True}))
    return catalogue


def photograph(drive, assets, skin_type, skin_id, level, shot, size=TILE, script=SCRIPT, theme=None):
    with tempfile.TemporaryDirectory(prefix="brevanor-sheet-") as data:
        store = sqlite3.connect(pathlib.Path(data) / "preferences.sqlite")
        store.execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)")
        selected = [(f"Brevanor.Skin.Selected.{skin_type}", skin_id)]
        if theme and skin_type != "Theme":
            selected.append(("Brevanor.Skin.Selected.Theme", theme))
        store.executemany("INSERT INTO preferences VALUES (?, ?)", selected + [
            ("Brevanor.HighestLevel", level), ("Brevanor.CompletedLevels", level)])
        store.commit()
        store.close()
        command = [drive, "--data-dir", data, "--assets", str(assets), "--seed", "1", "--size", "x".join(map(str, size)),
                   "-"]
        result = subprocess.run(command, input=script.format(shot=shot), text=True, capture_output=True,
                                env={"SDL_VIDEODRIVER": "offscreen", "PATH": "/usr/bin:/bin"})
        if result.returncode != 0:
            raise RuntimeError(f"{skin_id} on level {level + 1}: {result.stdout.strip()} {result.stderr.strip()}")


# At play size: the smallest window, a level with coloured and grey balls, two pins and walls round both, and
# the part of the window that holds them. Its first pin is pulled, so that the coloured balls pour with their
# trails past the grey ones.
PLAY_WINDOW = (540, 960)
PLAY_LEVEL = 19
PLAY_CUT = (95, 295, 300, 235)
PLAY_SCRIPT = """tap "PlayButton"
wait 1.2
pull 1
wait 0.9
shot {shot}
"""
PLAY_THEMES = ["ThemeDefault", "ThemeNightcity", "ThemeCandy"]


def play_size_sheet(options, work, catalogue):
    rows = [(kind, skin["Id"]) for field, kind in LISTS if options.only in (None, kind) for skin in catalogue[field]]
    shots = {}
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        futures = []
        for kind, skin_id in rows:
            for theme in PLAY_THEMES:
                shot = work / f"{skin_id}-{theme}.png"
                shots[skin_id, theme] = shot
                futures.append(pool.submit(photograph, options.drive, work / "assets", kind, skin_id, PLAY_LEVEL, shot,
                                           PLAY_WINDOW, PLAY_SCRIPT, theme))
        for future in futures:
            future.result()
    left, top, cut_width, cut_height = PLAY_CUT
    width = len(PLAY_THEMES) * (cut_width + GAP) + GAP
    height = len(rows) * (cut_height + GAP) + GAP
    sheet = [bytearray(b"\xf4\xf1\xea" * width) for _ in range(height)]
    for r, (_, skin_id) in enumerate(rows):
        for c, theme in enumerate(PLAY_THEMES):
            _, _, pixels = read_png(shots[skin_id, theme])
            x, y = GAP + c * (cut_width + GAP), GAP + r * (cut_height + GAP)
            for line in range(cut_height):
                sheet[y + line][x * 3:(x + cut_width) * 3] = pixels[top + line][left * 3:(left + cut_width) * 3]
    write_png(options.sheet, width, height, sheet)
    print(f"a row for each skin, from the top: {', '.join(skin_id for _, skin_id in rows)}")
    print(f"a column for each theme, from the left: {', '.join(PLAY_THEMES)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive", help="the brevanor-drive program")
    parser.add_argument("sheet", type=pathlib.Path, help="the PNG file to write")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--only", choices=[kind for _, kind in LISTS], help="one type of skin")
    parser.add_argument("--play-size", action="store_true",
                        help="each skin at the size it has in play, on three themes, pixel for pixel")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="brevanor-sheet-") as work:
        work = pathlib.Path(work)
        catalogue = catalogue_for_the_sheet(work / "assets")
        if options.play_size:
            play_size_sheet(options, work, catalogue)
            return
        rows = [[(kind, skin["Id"]) for skin in catalogue[field]] for field, kind in LISTS
                if options.only in (None, kind)]
        jobs, index = {}, 0
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            for row in rows:
                for kind, skin_id in row:
                    shot = work / f"{skin_id}.png"
                    pouring = POURING_LEVELS[index % len(POURING_LEVELS)] - 1
                    level = pouring if kind == "Trail" else index * LEVEL_STEP % LEVEL_COUNT
                    jobs[skin_id] = (pool.submit(photograph, options.drive, work / "assets", kind, skin_id, level,
                                                 shot), shot, level)
                    index += 1
            for future, _, _ in jobs.values():
                future.result()

        columns = max(len(row) for row in rows)
        width, height = columns * (TILE[0] + GAP) + GAP, len(rows) * (TILE[1] + GAP) + GAP
        sheet = [bytearray(b"\xf4\xf1\xea" * width) for _ in range(height)]
        for r, row in enumerate(rows):
            for c, (_, skin_id) in enumerate(row):
                _, tile_height, pixels = read_png(jobs[skin_id][1])
                left, top = GAP + c * (TILE[0] + GAP), GAP + r * (TILE[1] + GAP)
                for y in range(tile_height):
                    sheet[top + y][left * 3:(left + TILE[0]) * 3] = pixels[y]
        write_png(options.sheet, width, height, sheet)
        for row in rows:
            print("  ".join(f"{skin_id} (level {jobs[skin_id][2] + 1})" for _, skin_id in row))


if __name__ == "__main__":
    main()
