#!/usr/bin/env python3
"""Packs rasterised frames into one sprite sheet PNG and its kalvexa-atlas description.

The frames are PNG files made by rsvg-convert; each keeps its file name as its frame name.
Frames are packed unrotated and untrimmed on shelves, tallest first, with a gap of
transparent pixels between them so that filtering never bleeds a neighbour in. The sheet
picture itself is composed by rsvg-convert from a small SVG that places every frame at its
integer position at scale 1, which copies the pixels unchanged; this keeps the tool free
of anything beyond Python's standard library.
"""

import argparse
import json
import math
import os
import struct
import subprocess
import sys
import tempfile
from xml.sax.saxutils import quoteattr

MAX_SIDE = 4096
GAP = 2


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("not a PNG file: %s" % path)
    return struct.unpack(">II", head[16:24])


def shelf_pack(sizes, width):
    """Places (w, h) boxes on shelves of the given width; returns positions and the height."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    places = [None] * len(sizes)
    x = y = shelf_h = 0
    for i in order:
        w, h = sizes[i]
        if w > width:
            return None, None
        if x + w > width:
            y += shelf_h + GAP
            x = shelf_h = 0
        places[i] = (x, y)
        x += w + GAP
        shelf_h = max(shelf_h, h)
    return places, y + shelf_h


def pack(sizes):
    """Finds the shelf layout of least area whose sides both stay within MAX_SIDE."""
    if not sizes:
        return [], 1, 1
    area = sum((w + GAP) * (h + GAP) for w, h in sizes)
    widest = max(w for w, _ in sizes)
    best = None
    start = max(widest, int(math.sqrt(area)))
    for width in range(start, MAX_SIDE + 1, 32):
        places, height = shelf_pack(sizes, width)
        if places is None or height > MAX_SIDE:
            continue
        used_w = max(places[i][0] + sizes[i][0] for i in range(len(sizes)))
        cost = used_w * height
        if best is None or cost < best[0]:
            best = (cost, places, used_w, height)
        if height <= width:
            break
    if best is None:
        raise ValueError("frames do not fit in a %d x %d sheet" % (MAX_SIDE, MAX_SIDE))
    return best[1], best[2], best[3]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--json", required=True, help="description file to write")
    parser.add_argument("--png", required=True, help="sheet picture to write")
    parser.add_argument("--scale", type=float, default=2)
    parser.add_argument("--rsvg", default="rsvg-convert")
    parser.add_argument("frames", nargs="*")
    args = parser.parse_args()

    names = [os.path.basename(p) for p in args.frames]
    seen = set()
    for n in names:
        if n in seen:
            sys.exit("frame name used twice: %s" % n)
        seen.add(n)
    sizes = [png_size(p) for p in args.frames]
    places, width, height = pack(sizes)

    svg = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d" viewBox="0 0 %d %d">' % (width, height, width, height)]
    # librsvg only reads pictures next to or below the SVG that names them.
    base = os.path.commonpath([os.path.dirname(os.path.abspath(p)) for p in args.frames] or [os.getcwd()])
    for path, (w, h), (x, y) in zip(args.frames, sizes, places):
        href = os.path.relpath(os.path.abspath(path), base)
        svg.append('<image x="%d" y="%d" width="%d" height="%d" xlink:href=%s/>' % (x, y, w, h, quoteattr(href)))
    svg.append("</svg>")

    os.makedirs(os.path.dirname(os.path.abspath(args.png)), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", dir=base, delete=False) as f:
        f.write("\n".join(svg))
        compose = f.name
    tmp_png = args.png + ".tmp"
    try:
        subprocess.run([args.rsvg, "--unlimited", "-o", tmp_png, compose], check=True)
    finally:
        os.unlink(compose)
    os.replace(tmp_png, args.png)

    frames = {}
    for n, (w, h), (x, y) in sorted(zip(names, sizes, places)):
        frames[n] = {"x": x, "y": y, "w": w, "h": h}
    description = {
        "format": "kalvexa-atlas",
        "version": 1,
        "image": os.path.basename(args.png),
        "scale": args.scale if args.scale != int(args.scale) else int(args.scale),
        "frames": frames,
    }
    tmp_json = args.json + ".tmp"
    with open(tmp_json, "w") as f:
        json.dump(description, f, indent=1, sort_keys=False)
        f.write("\n")
    os.replace(tmp_json, args.json)


if __name__ == "__main__":
    main()
