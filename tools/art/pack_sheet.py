#!/usr/bin/env python3
"""Packs rasterised frames into one sprite sheet PNG and its kalvexa-atlas description.

The frames are PNG files made by rsvg-convert; each keeps its file name as its frame name.
Frames are packed unrotated and untrimmed, largest first, each at the lowest free spot
(maximal free rectangles), with a gap of transparent pixels between them so that filtering
never bleeds a neighbour in. The sheet
picture itself is composed by rsvg-convert from a small SVG that places every frame at its
integer position at scale 1, which copies the pixels unchanged; this keeps the tool free
of anything beyond Python's standard library.
"""

import argparse
import json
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


def maxrects_pack(sizes, width, height=MAX_SIDE):
    """Places (w, h) boxes in a width x height area, largest first, each at the lowest free
    spot (then the leftmost) among the free rectangles left; None when one does not fit.
    Every box keeps GAP transparent pixels to its right and below, except at the area's edge."""
    free = [(0, 0, width + GAP, height + GAP)]
    places = [None] * len(sizes)
    order = sorted(range(len(sizes)), key=lambda i: (-max(sizes[i]), -sizes[i][0] * sizes[i][1], i))
    for i in order:
        w, h = sizes[i][0] + GAP, sizes[i][1] + GAP
        spots = [(fy + h, fx, fy) for fx, fy, fw, fh in free if w <= fw and h <= fh]
        if not spots:
            return None
        _, x, y = min(spots)
        places[i] = (x, y)
        free = _split_free(free, (x, y, w, h))
    return places


def _split_free(free, used):
    """The free rectangles once `used` is taken: each one it overlaps gives way to the parts
    of it left, right, above and below `used`; rectangles inside others are dropped."""
    ux, uy, uw, uh = used
    parts = []
    for fx, fy, fw, fh in free:
        if ux >= fx + fw or ux + uw <= fx or uy >= fy + fh or uy + uh <= fy:
            parts.append((fx, fy, fw, fh))
            continue
        if ux > fx:
            parts.append((fx, fy, ux - fx, fh))
        if ux + uw < fx + fw:
            parts.append((ux + uw, fy, fx + fw - ux - uw, fh))
        if uy > fy:
            parts.append((fx, fy, fw, uy - fy))
        if uy + uh < fy + fh:
            parts.append((fx, uy + uh, fw, fy + fh - uy - uh))
    kept = []
    for a in parts:
        inside = any(b != a and b[0] <= a[0] and b[1] <= a[1] and a[0] + a[2] <= b[0] + b[2] and
                     a[1] + a[3] <= b[1] + b[3] for b in parts)
        if not inside and a not in kept:
            kept.append(a)
    return kept


def pack(sizes):
    """Finds the layout of least area whose sides both stay within MAX_SIDE: every sheet's
    pixels stay in memory while its screens run, and twice over while it loads."""
    if not sizes:
        return [], 1, 1
    best = None
    for width in range(max(w for w, _ in sizes), MAX_SIDE + 1, 16):
        places = maxrects_pack(sizes, width)
        if places is None:
            continue
        used_w = max(places[i][0] + sizes[i][0] for i in range(len(sizes)))
        used_h = max(places[i][1] + sizes[i][1] for i in range(len(sizes)))
        if best is None or used_w * used_h < best[0]:
            best = (used_w * used_h, places, used_w, used_h)
        if used_h * 3 < width:
            break  # wider still only adds empty columns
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
