"""Furniture and things that appear in more than one picture."""

from .style import *


def desk(x, y, w=220, top=None):
    """A desk whose top edge is at y, centred on x, seen from the front."""
    top = top or BROWN_L
    out = rect(x - w / 2, y, w, 16, top, rx=5)
    out += rect(x - w / 2 + 10, y + 16, w - 20, 84, BROWN, rx=4)
    out += rect(x + w / 2 - 74, y + 28, 52, 24, BROWN_L, rx=4, sw=3) + circle(x + w / 2 - 48, y + 40, 3, INK, stroke="none")
    return out


def monitor_back(x, y, w=90, h=66):
    """A monitor seen from behind, its foot standing at y."""
    out = rect(x - 8, y - 18, 16, 18, GREY_D, sw=3)
    out += rect(x - 24, y - 6, 48, 8, GREY_D, rx=3, sw=3)
    out += rect(x - w / 2, y - 18 - h, w, h, GREY, rx=8)
    out += circle(x, y - 18 - h / 2, 8, GREY_L, sw=3)
    return out


def monitor_side(x, y, glow=BLUE_L):
    """A monitor turned three quarters towards the viewer."""
    out = rect(x - 6, y - 16, 12, 16, GREY_D, sw=3) + rect(x - 20, y - 4, 40, 6, GREY_D, rx=3, sw=3)
    out += path("M %s %s L %s %s L %s %s L %s %s Z" % (fmt(x - 36), fmt(y - 86), fmt(x + 36), fmt(y - 76),
                                                      fmt(x + 36), fmt(y - 20), fmt(x - 36), fmt(y - 14)), fill=GREY)
    out += path("M %s %s L %s %s L %s %s L %s %s Z" % (fmt(x - 28), fmt(y - 76), fmt(x + 28), fmt(y - 69),
                                                      fmt(x + 28), fmt(y - 27), fmt(x - 28), fmt(y - 23)), fill=glow, sw=3)
    for i in range(3):
        out += path("M %s %s L %s %s" % (fmt(x - 20), fmt(y - 62 + i * 12), fmt(x + 12 - i * 6), fmt(y - 59 + i * 12)),
                    stroke=NAVY, sw=3)
    return out


def keyboard(x, y, w=70):
    return rect(x - w / 2, y - 8, w, 12, GREY_L, rx=4, sw=3) + "".join(
        '<rect x="%s" y="%s" width="6" height="3" fill="%s"/>' % (fmt(x - w / 2 + 6 + i * 10), fmt(y - 5), GREY_D)
        for i in range(int(w / 10) - 1))


def office_chair(x, y, color=NAVY):
    """Chair back seen from the front, its wheels on the floor at y."""
    out = rect(x - 4, y - 40, 8, 30, GREY_D, sw=3)
    out += path("M %s %s L %s %s M %s %s L %s %s" % (fmt(x - 28), fmt(y - 6), fmt(x + 28), fmt(y - 6), fmt(x), fmt(y - 12),
                                                   fmt(x), fmt(y - 2)), sw=5)
    out += circle(x - 28, y - 3, 5, INK, stroke="none") + circle(x + 28, y - 3, 5, INK, stroke="none")
    out += rect(x - 44, y - 170, 88, 120, color, rx=24)
    return out


def mug(x, y, fill=WHITE, steam=True):
    out = rect(x - 12, y - 26, 24, 26, fill, rx=5, sw=3) + path("M %s %s q 12 2 0 14" % (fmt(x + 12), fmt(y - 20)), sw=3)
    if steam:
        out += path("M %s %s q -6 -8 0 -14 q 6 -6 0 -12" % (fmt(x - 4), fmt(y - 32)), stroke=GREY, sw=3)
    return out


def plant(x, y, s=1.0):
    out = path("M %s %s L %s %s L %s %s L %s %s Z" % (fmt(x - 16 * s), fmt(y - 30 * s), fmt(x + 16 * s), fmt(y - 30 * s),
                                                     fmt(x + 12 * s), fmt(y), fmt(x - 12 * s), fmt(y)), fill=ORANGE, sw=3)
    for dx, dy in ((-14, -56), (0, -66), (14, -54)):
        out += ellipse(x + dx * s, y + dy * s, 8 * s, 16 * s, GREEN, sw=3)
    return out


def books(x, y, n=3):
    out = ""
    cols = (RED, BLUE, GREEN, PURPLE, YELLOW)
    for i in range(n):
        out += rect(x - 30 + (i % 2) * 4, y - 14 * (i + 1), 60, 14, cols[i % 5], rx=3, sw=3)
    return out


def papers(x, y, n=4):
    out = ""
    for i in range(n):
        out += rect(x - 24 + (i % 2) * 3, y - 6 * (i + 1), 48, 6, PAPER, rx=1, sw=2.5)
    return out


def coin(x, y, r=12):
    return circle(x, y, r, YELLOW, sw=3) + circle(x, y, r * 0.55, "none", stroke=ORANGE, sw=2.5)


def banknote(x, y, rot=0, s=1.0):
    out = rect(-30, -16, 60, 32, GREEN_L, rx=5, sw=3) + circle(0, 0, 9, GREEN, sw=2.5)
    return g(out, x, y, s=s, rot=rot)


def bed(x, y, w=300, blanket=BLUE_L):
    out = rect(x - w / 2, y - 60, 24, 70, BROWN, rx=6)
    out += rect(x + w / 2 - 24, y - 40, 24, 50, BROWN, rx=6)
    out += rect(x - w / 2 + 14, y - 34, w - 28, 30, WHITE, rx=8)
    return out


def bowl(x, y, full=True, w=70):
    out = ""
    if full:
        out += ellipse(x, y - 22, w / 2 - 4, 10, YELLOW_L, sw=3)
        out += path("M %s %s q 8 -10 16 0 t 16 0 t 16 0" % (fmt(x - 24), fmt(y - 22)), stroke=ORANGE, sw=3)
    out += path("M %s %s Q %s %s %s %s Z" % (fmt(x - w / 2), fmt(y - 22), fmt(x), fmt(y + 18), fmt(x + w / 2), fmt(y - 22)),
                fill=RED)
    out += path("M %s %s H %s" % (fmt(x - w / 2 + 8), fmt(y - 12), fmt(x + w / 2 - 8)), stroke=WHITE, sw=3)
    return out


def window(x, y, w, h, sky=SKY, night=False):
    out = rect(x, y, w, h, NIGHT if night else sky, rx=8)
    out += path("M %s %s V %s M %s %s H %s" % (fmt(x + w / 2), fmt(y), fmt(y + h), fmt(x), fmt(y + h / 2), fmt(x + w)), sw=4)
    return out


def bubble(x, y, w, h, fill=WHITE, tail=(0, 1)):
    """A speech balloon with its tail pointing down-left (tail=(dx, dy) direction)."""
    tx, ty = x + w * 0.3, y + h
    out = path("M %s %s L %s %s L %s %s Z" % (fmt(tx - 12), fmt(ty - 6), fmt(tx - 22 + tail[0] * 10), fmt(ty + 26),
                                              fmt(tx + 14), fmt(ty - 6)), fill=fill)
    out += rect(x, y, w, h, fill, rx=min(h / 2, 30))
    out += path("M %s %s L %s %s" % (fmt(tx - 10), fmt(ty - 1), fmt(tx + 12), fmt(ty - 1)), stroke=fill, sw=6)
    return out


def burst(cx, cy, r1, r2, n=12, fill=YELLOW):
    return poly(star(cx, cy, r1, r2, n), fill=fill, closed=True)


def zzz(x, y, s=1.0):
    out = ""
    for i, (dx, dy, k) in enumerate(((0, 0, 1.0), (22, -24, 0.8), (40, -44, 0.6))):
        k *= s
        out += path("M %s %s h %s l %s %s h %s" % (fmt(x + dx * s), fmt(y + dy * s), fmt(18 * k), fmt(-18 * k),
                                                   fmt(20 * k), fmt(18 * k)), stroke=INK, sw=4 * (1 if k > 0.7 else 0.9))
    return out


def heart(x, y, s=1.0, fill=RED):
    return path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        fmt(x), fmt(y + 14 * s), fmt(x - 26 * s), fmt(y - 2 * s), fmt(x - 14 * s), fmt(y - 24 * s), fmt(x), fmt(y - 12 * s),
        fmt(x + 14 * s), fmt(y - 24 * s), fmt(x + 26 * s), fmt(y - 2 * s), fmt(x), fmt(y + 14 * s)), fill=fill, sw=3 if s < 0.8 else 4)


def bag(x, y, color=BROWN):
    return rect(x - 22, y - 30, 44, 30, color, rx=5, sw=3) + path("M %s %s v -8 h 16 v 8" % (fmt(x - 8), fmt(y - 30)), sw=3)


def floor_line(w, y):
    return '<rect x="0" y="%s" width="%s" height="4" fill="%s" opacity="0.25"/>' % (fmt(y), fmt(w), INK)
