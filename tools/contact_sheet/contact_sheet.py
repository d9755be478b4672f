#!/usr/bin/env python3
"""Draws every picture of the resource table on one page, each with its resource ID.

Frames ("#name") are cut from whichever built sheet holds them (a language's interface frame
is shown once per language); plain files are shown whole. A resource whose picture cannot be
found is drawn as a red cell saying so, and the tool then exits with status 1, so the page is
also a check that nothing the table names is missing.
"""

import argparse
import glob
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape, quoteattr

CELL = 200
LABEL = 34
COLS = 10


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def load_sheets(content):
    sheets = []  # (sheet json relative path, image path relative to content, w, h, frames)
    for path in sorted(glob.glob(os.path.join(content, "images", "*.json"))):
        with open(path, encoding="utf-8") as f:
            desc = json.load(f)
        if desc.get("format") != "kalvexa-atlas":
            continue
        img = os.path.join(os.path.dirname(path), desc["image"])
        size = png_size(img)
        if not size:
            continue
        sheets.append((os.path.relpath(path, content), os.path.relpath(img, content), size, desc["frames"]))
    return sheets


def expand(rid, path):
    """Paths with a placeholder stand for several pictures."""
    if "{NUM}" in path:
        return [(rid + " %d" % n, path.replace("{NUM}", str(n))) for n in range(1, 7)]
    return [(rid, path)]


def picture_rows(content):
    """The pictures that item, skill and ending records name directly, as resource-like rows.
    Item IMAGE is a bare frame name; skill IMAGE follows the "#" rule; ending PICTURE is a file."""
    rows = []
    for name, key, frame in (("item.json", "IMAGE", True), ("skill.json", "IMAGE", False), ("ending.json", "PICTURE", False)):
        path = os.path.join(content, "data", name)
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            records = json.load(f)
        for i, r in enumerate(records):
            p = r.get(key, "")
            if not p:
                continue
            label = r.get("ID") or "ENDING%s_%s" % (r.get("ENDING"), p.rsplit("_", 1)[-1].split(".")[0])
            rows.append({"ID": label, "PATH": ("#" + p) if frame and not p.startswith("#") else p})
    return rows


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--content", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--rsvg", default="rsvg-convert")
    ap.add_argument("--filter", default="", help="only IDs containing this text")
    ap.add_argument("--path-filter", default="", help="only paths matching this regular expression")
    args = ap.parse_args()
    content = os.path.abspath(args.content)
    with open(os.path.join(content, "data", "resource.json"), encoding="utf-8") as f:
        table = json.load(f)
    table += picture_rows(content)
    sheets = load_sheets(content)

    cells = []  # (label, svg fragment at cell origin or None)
    missing = []
    for row in table:
        rid, rpath = row["ID"], row["PATH"]
        if (args.filter and args.filter not in rid) or (args.path_filter and not re.search(args.path_filter, rpath)):
            continue
        if rpath.endswith(".json"):
            continue  # a sheet description, not a picture
        for label, p in expand(rid, rpath):
            found = []
            if len(p) >= 2 and p[0] == "#":
                name = p[1:]
                for sheet, img, (sw, sh), frames in sheets:
                    if name in frames:
                        fr = frames[name]
                        tag = os.path.basename(sheet)[:-5]
                        found.append((label + (" [%s]" % tag[3:] if tag.startswith("ui_") else ""), img,
                                      (fr["x"], fr["y"], fr["w"], fr["h"]), (sw, sh)))
            else:
                size = png_size(os.path.join(content, p)) if os.path.exists(os.path.join(content, p)) else None
                if size:
                    found.append((label, p, (0, 0, size[0], size[1]), size))
            if not found:
                missing.append(label)
                cells.append((label, None))
            for lab, img, (x, y, w, h), (sw, sh) in found:
                k = min((CELL - 12) / w, (CELL - 12) / h, 1.0)
                dw, dh = w * k, h * k
                ox, oy = (CELL - dw) / 2, (CELL - dh) / 2
                frag = ('<svg x="%.1f" y="%.1f" width="%.1f" height="%.1f" viewBox="%d %d %d %d">'
                        '<image width="%d" height="%d" xlink:href=%s/></svg>' % (ox, oy, dw, dh, x, y, w, h, sw, sh,
                                                                                quoteattr(img)))
                frag += ('<text x="%d" y="%d" font-family="Noto Sans CJK KR" font-size="11" text-anchor="middle" '
                         'fill="#555">%dx%d</text>' % (CELL / 2, CELL - 2, w, h))
                cells.append((lab, frag))

    rows = (len(cells) + COLS - 1) // COLS
    W, H = COLS * CELL, rows * (CELL + LABEL) + 10
    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d">' % (W, H),
           '<defs><pattern id="chk" width="20" height="20" patternUnits="userSpaceOnUse">'
           '<rect width="20" height="20" fill="#ffffff"/><rect width="10" height="10" fill="#e8e8e8"/>'
           '<rect x="10" y="10" width="10" height="10" fill="#e8e8e8"/></pattern></defs>',
           '<rect width="%d" height="%d" fill="#f4f4f4"/>' % (W, H)]
    for i, (label, frag) in enumerate(cells):
        x, y = (i % COLS) * CELL, (i // COLS) * (CELL + LABEL)
        out.append('<g transform="translate(%d %d)">' % (x, y))
        if frag is None:
            out.append('<rect x="4" y="4" width="%d" height="%d" fill="#ffd0d0" stroke="#d00" stroke-width="3"/>'
                       '<text x="%d" y="%d" font-family="Noto Sans CJK KR" font-size="22" fill="#d00" '
                       'text-anchor="middle">MISSING</text>' % (CELL - 8, CELL - 8, CELL / 2, CELL / 2))
        else:
            out.append('<rect x="4" y="4" width="%d" height="%d" fill="url(#chk)" stroke="#bbb"/>' % (CELL - 8, CELL - 8))
            out.append(frag)
        out.append('<text x="%d" y="%d" font-family="Noto Sans CJK KR" font-size="14" font-weight="bold" '
                   'text-anchor="middle" fill="#222">%s</text>' % (CELL / 2, CELL + 18, escape(label)))
        out.append("</g>")
    out.append("</svg>")

    # librsvg reads pictures only next to or below the SVG that names them.
    fd, compose = tempfile.mkstemp(suffix=".svg", prefix=".contact_", dir=content)
    with os.fdopen(fd, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    try:
        subprocess.run([args.rsvg, "--unlimited", "-o", args.out, compose], check=True)
    finally:
        os.unlink(compose)
    print("%d pictures on %s" % (len(cells), args.out))
    if missing:
        print("missing: " + ", ".join(missing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
