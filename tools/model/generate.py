#!/usr/bin/env python3
"""Turns the component catalogue into C++. The build runs this; nothing it writes is committed."""

import argparse
import sys
from pathlib import Path

from accessors import accessor_files
from events import event_files
from indexes import index_files
from reader import CatalogueError, read_catalogue
from records import record_files


def write_changed(folder, files):
    """Leaves unchanged files alone, so that only the readers of a change are compiled again."""
    wanted = {folder / name: text for name, text in files.items()}
    for path in list(folder.rglob("*")):
        if path.suffix in (".h", ".cpp") and path not in wanted:
            path.unlink()
    for path, text in wanted.items():
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("catalogue", type=Path, help="the folder of .model files")
    parser.add_argument("output", type=Path, help="the include folder; the code goes into its model/")
    options = parser.parse_args()
    try:
        catalogue = read_catalogue(sorted(options.catalogue.glob("*.model")))
    except CatalogueError as error:
        sys.exit(str(error))
    write_changed(options.output / "model", accessor_files(catalogue) | event_files(catalogue) |
                  index_files(catalogue) | record_files(catalogue))


if __name__ == "__main__":
    main()
