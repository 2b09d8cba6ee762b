#!/usr/bin/env python3
"""Draws every skin in play, one tile each, into a contact sheet.

    tools/skins/contact_sheet.py build/release/brevanor-drive sheet.png [--jobs 3] [--only Wall]

Each skin is worn alone on a shipped level of its own, a moment after the level's first pin is pulled, so that
the balls and their trails are moving. The tiles run in catalogue order, a row for each type: balls, pins,
themes, trails, walls. The skins that the catalogue holds back (`Disabled`) are shown as well, and so are the
`Puzzle` skins, which the game hides while its puzzles are off; wall skins are shown with the chest system on,
without which the game shows none.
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


def photograph(drive, assets, skin_type, skin_id, level, shot):
    with tempfile.TemporaryDirectory(prefix="brevanor-sheet-") as data:
        store = sqlite3.connect(pathlib.Path(data) / "preferences.sqlite")
        store.execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)")
        store.executemany("INSERT INTO preferences VALUES (?, ?)", [
            (f"Brevanor.Skin.Selected.{skin_type}", skin_id), ("Brevanor.HighestLevel", level),
            ("Brevanor.CompletedLevels", level)])
        store.commit()
        store.close()
        command = [drive, "--data-dir", data, "--assets", str(assets), "--seed", "1", "--size", "x".join(map(str, TILE)),
                   "-"]
        result = subprocess.run(command, input=SCRIPT.format(shot=shot), text=True, capture_output=True,
                                env={"SDL_VIDEODRIVER": "offscreen", "PATH": "/usr/bin:/bin"})
        if result.returncode != 0:
            raise RuntimeError(f"{skin_id} on level {level + 1}: {result.stdout.strip()} {result.stderr.strip()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive", help="the brevanor-drive program")
    parser.add_argument("sheet", type=pathlib.Path, help="the PNG file to write")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--only", choices=[kind for _, kind in LISTS], help="one type of skin")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="brevanor-sheet-") as work:
        work = pathlib.Path(work)
        catalogue = catalogue_for_the_sheet(work / "assets")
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
