#!/usr/bin/env python3
"""Writes art/icon/kalvexa.svg, the application icon the desktop shows in its menus.

The worker's tired face on the title's sunset, a banknote flying away over his head: the
wages that never arrive. The build renders it into every size the desktop asks for. Run this
after changing the worker's model, look at the result, and commit the SVG with the change.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from kx.people import worker_head, worker_torso  # noqa: E402
from kx.style import BLUE, GREEN, GREEN_L, WHITE, circle, doc, g, path, rect  # noqa: E402

SIZE = 256


def icon():
    out = '<clipPath id="tile"><rect x="8" y="8" width="240" height="240" rx="52"/></clipPath>'
    inner = rect(0, 0, SIZE, SIZE, "#ffd9a8", stroke="none")
    inner += rect(0, 0, SIZE, 110, "#fbb78f", stroke="none")
    inner += circle(196, 108, 44, "#fff1c4", stroke="none")
    # the shoulders and the blue tie, so the face reads as the worker even when small
    inner += g(worker_torso(tie=BLUE), 116, 352, s=1.35)
    inner += g(worker_head("tired"), 116, 166, s=1.4)
    note = rect(-30, -16, 60, 32, GREEN_L, rx=6, sw=3) + circle(0, 0, 9, GREEN, sw=3)
    note += path("M -30 -7 C -50 -27 -60 -7 -45 -2 Z M 30 -7 C 50 -27 60 -7 45 -2 Z", fill=WHITE, sw=3)
    inner += g(note, 188, 54, s=1.15, rot=-16)
    out += '<g clip-path="url(#tile)">' + inner + "</g>"
    out += rect(8, 8, 240, 240, "none", rx=52, sw=6)
    return doc(SIZE, SIZE, out, "Kalvexa")


def main():
    target = os.path.join(ROOT, "art", "icon", "kalvexa.svg")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as f:
        f.write(icon())


if __name__ == "__main__":
    main()
