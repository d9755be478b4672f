#!/usr/bin/env python3
"""Writes the SVG sources under art/ and the tables data/resource.json and data/language.json.

The pictures are composed from the character models and props in tools/art/kx/, so that the
worker and the boss look the same in every picture. Run this after changing a model or adding a
picture, look at the result (the `contact_sheet` build target), and commit the SVGs with the
change. The build itself only reads the SVGs.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from kx import catalogue  # noqa: E402
from kx import ui, stage, events, people_pictures, items, endings, model_sheets  # noqa: E402

SHEET_FILES = {
    "UI_PLIST": "images/ui.json",
    "GAME_PLIST": "images/game.json",
    "GAME_UI_PLIST": "images/game_ui.json",
    "CONTRACT_PLIST": "images/contract.json",
}

LANGUAGES = [
    {"ID": "KOR", "NAME": "한국어", "PATH": "kor/"},
    {"ID": "ENG", "NAME": "English", "PATH": "eng/"},
    {"ID": "JPN", "NAME": "日本語", "PATH": "jpn/"},
]


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(path, value):
    write_if_changed(path, json.dumps(value, ensure_ascii=False, indent=1) + "\n")


def main():
    ui.build()
    ui.digits()
    stage.build()
    people_pictures.build()
    events.build()
    items.build()
    endings.build()

    art = os.path.join(ROOT, "art")
    wanted = catalogue.sources()
    # Sources that no picture makes any more go; the others are rewritten only when they change,
    # so that the build rasterises again just what changed.
    for d in ("sheets", "images"):
        for base, _, files in os.walk(os.path.join(art, d)):
            for name in files:
                rel = os.path.relpath(os.path.join(base, name), art)
                if rel not in wanted:
                    os.unlink(os.path.join(base, name))
    for rel, svg in sorted(wanted.items()):
        write_if_changed(os.path.join(art, rel), svg)

    os.makedirs(os.path.join(art, "model"), exist_ok=True)
    for name, svg in (("worker.svg", model_sheets.worker_sheet()), ("boss.svg", model_sheets.boss_sheet())):
        write_if_changed(os.path.join(art, "model", name), svg)

    table = [{"ID": rid, "PATH": path} for rid, path in SHEET_FILES.items()]
    table += [{"ID": rid, "PATH": path} for rid, path in sorted(catalogue.resources.items())]
    write_json(os.path.join(ROOT, "data", "resource.json"), table)

    langs = []
    for lang in LANGUAGES:
        row = dict(lang)
        low = lang["ID"].lower()
        row["UI_PLIST"] = "images/ui_%s.json" % low
        row["UI_PNG"] = "images/ui_%s.png" % low
        langs.append(row)
    write_json(os.path.join(ROOT, "data", "language.json"), langs)
    print("%d sources, %d resources" % (len(catalogue.sources()), len(table)))


if __name__ == "__main__":
    main()
