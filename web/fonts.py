#!/usr/bin/env python3
"""The browser's fonts: subsets of Debian's Noto Sans CJK (fonts-noto-cjk), cut with
fontTools to what the game can show. The browser has no fontconfig and no system fonts to
ask, and the whole collection is 19 MB.

The subset holds every character of the shipped texts, Latin, and what a player may type
as a name: all Hangul syllables, the kana and the JIS X 0208 set (its kanji and symbols).
One face serves the three languages, as the first visit's download has room for one: the
Japanese face, whose kanji have the Japanese shapes and whose Hangul and Latin are those
of every face of the collection."""
import argparse
import json
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection

COLLECTION = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
# The face number in the collection, as fontconfig names it for lang=ja.
FACES = {"sans.otf": 0}

RANGES = [
    (0x0020, 0x024F),  # Latin, with the accented letters of European names
    (0x2000, 0x206F),  # punctuation
    (0x2190, 0x21FF),  # arrows
    (0x25A0, 0x25FF),  # shapes
    (0x2600, 0x26FF),  # symbols
    (0x3000, 0x30FF),  # CJK punctuation, hiragana, katakana
    (0x3130, 0x318F),  # Hangul letters
    (0x31F0, 0x31FF),  # small katakana
    (0xAC00, 0xD7A3),  # every Hangul syllable
    (0xFF00, 0xFFEF),  # full-width forms
]


def jis_x_0208():
    """Every character of JIS X 0208, read through EUC-JP's two-byte rows."""
    characters = set()
    for high in range(0xA1, 0xF5):
        for low in range(0xA1, 0xFF):
            try:
                characters.add(ord(bytes([high, low]).decode("euc_jp")))
            except UnicodeDecodeError:
                pass
    return characters


def shipped_text(data):
    """Every character of every string in the content's JSON files."""
    characters = set()

    def walk(value):
        if isinstance(value, str):
            characters.update(ord(c) for c in value)
        elif isinstance(value, list):
            for item in value:
                walk(item)
        elif isinstance(value, dict):
            for key, item in value.items():
                walk(key)
                walk(item)

    for path in sorted(data.glob("*.json")):
        walk(json.loads(path.read_text(encoding="utf-8")))
    return characters


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", type=Path, required=True, help="the content's data/ folder")
    parser.add_argument("--out", type=Path, required=True, help="where the subsets are written")
    args = parser.parse_args()
    if not COLLECTION.exists():
        print(f"fonts.py: {COLLECTION} is missing (Debian's fonts-noto-cjk)", file=sys.stderr)
        return 1

    wanted = shipped_text(args.data) | jis_x_0208()
    for first, last in RANGES:
        wanted.update(range(first, last + 1))
    wanted = {c for c in wanted if c >= 0x20}

    args.out.mkdir(parents=True, exist_ok=True)
    collection = TTCollection(str(COLLECTION), lazy=True)
    options = subset.Options()
    options.notdef_outline = True
    options.hinting = False
    options.desubroutinize = False
    for name, face in FACES.items():
        font = collection.fonts[face]
        cut = subset.Subsetter(options=options)
        cut.populate(unicodes=wanted)
        cut.subset(font)
        target = args.out / name
        font.save(str(target))
        print(f"  {name}: {len(font.getGlyphOrder())} glyphs, {target.stat().st_size / 1e6:.2f} MB")
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
