"""The two characters, drawn from one model each so that every pose stays recognisable.

Coordinates: origin between the feet, y grows downwards, so the body is at negative y.
The worker is 200 units tall standing (head radius 40), the boss 215 (head radius 46).
Arms and legs are lists of points from the shoulder or hip; presets are in ARMS and LEGS.
"""

from .style import (INK, PAPER, WHITE, SKIN, SKIN_SHADE, BLUSH, GREY, GREY_D, GREY_L, BLUE, NAVY, RED, RED_D,
                    BROWN, BROWN_L, YELLOW, PINK, STROKE, circle, ellipse, path, rect, limb, poly, g, fmt, shadow, star)

# ---------------------------------------------------------------- faces


def eyes(kind, cx, cy, dx=15, brow_y=None):
    """Two eyes at (cx +- dx, cy)."""
    out = []
    for side in (-1, 1):
        x = cx + side * dx
        if kind == "tired":
            out.append(path("M %s %s Q %s %s %s %s" % (fmt(x - 7), fmt(cy - 1), fmt(x), fmt(cy - 4), fmt(x + 7), fmt(cy - 1))))
            out.append(circle(x, cy + 2, 3.2, INK, stroke="none"))
            out.append(path("M %s %s Q %s %s %s %s" % (fmt(x - 6), fmt(cy + 9), fmt(x), fmt(cy + 12), fmt(x + 6), fmt(cy + 9)),
                            stroke=SKIN_SHADE, sw=3))
        elif kind == "open":
            out.append(circle(x, cy, 4.2, INK, stroke="none"))
            out.append(circle(x + 1.4, cy - 1.4, 1.3, WHITE, stroke="none"))
        elif kind == "happy":
            out.append(path("M %s %s Q %s %s %s %s" % (fmt(x - 7), fmt(cy + 3), fmt(x), fmt(cy - 7), fmt(x + 7), fmt(cy + 3))))
        elif kind == "closed":
            out.append(path("M %s %s Q %s %s %s %s" % (fmt(x - 7), fmt(cy - 1), fmt(x), fmt(cy + 6), fmt(x + 7), fmt(cy - 1))))
        elif kind == "shock":
            out.append(circle(x, cy, 8.5, WHITE, sw=3))
            out.append(circle(x, cy, 2.6, INK, stroke="none"))
        elif kind == "angry":
            out.append(circle(x, cy + 1, 4.2, INK, stroke="none"))
            out.append(path("M %s %s L %s %s" % (fmt(x - side * 9), fmt(cy - 11), fmt(x + side * 6), fmt(cy - 5)), sw=4.5))
        elif kind == "sad":
            out.append(circle(x, cy + 1, 4, INK, stroke="none"))
            out.append(path("M %s %s L %s %s" % (fmt(x - side * 8), fmt(cy - 6), fmt(x + side * 6), fmt(cy - 11)), sw=3.5))
        elif kind == "sly":
            out.append(path("M %s %s L %s %s" % (fmt(x - 7), fmt(cy), fmt(x + 7), fmt(cy))))
            out.append(circle(x + 2, cy + 2.5, 2.8, INK, stroke="none"))
        elif kind == "dizzy":
            out.append(path("M %s %s L %s %s M %s %s L %s %s" % (fmt(x - 6), fmt(cy - 6), fmt(x + 6), fmt(cy + 6),
                                                             fmt(x + 6), fmt(cy - 6), fmt(x - 6), fmt(cy + 6)), sw=3.5))
        elif kind == "money":
            out.append(circle(x, cy, 8, YELLOW, sw=3))
            out.append(path("M %s %s L %s %s" % (fmt(x), fmt(cy - 5), fmt(x), fmt(cy + 5)), sw=2.5))
        elif kind == "glow":
            out.append(circle(x, cy, 7, "#e8dcff", sw=3))
    return "".join(out)


def mouth(kind, cx, cy):
    if kind == "flat":
        return path("M %s %s Q %s %s %s %s" % (fmt(cx - 7), fmt(cy), fmt(cx), fmt(cy - 2), fmt(cx + 7), fmt(cy + 1)), sw=3.5)
    if kind == "smile":
        return path("M %s %s Q %s %s %s %s" % (fmt(cx - 9), fmt(cy - 2), fmt(cx), fmt(cy + 8), fmt(cx + 9), fmt(cy - 2)), sw=3.5)
    if kind == "grin":
        return path("M %s %s Q %s %s %s %s Z" % (fmt(cx - 11), fmt(cy - 3), fmt(cx), fmt(cy + 14), fmt(cx + 11), fmt(cy - 3)),
                    fill=RED_D, sw=3)
    if kind == "o":
        return ellipse(cx, cy + 2, 5.5, 7, RED_D, sw=3)
    if kind == "frown":
        return path("M %s %s Q %s %s %s %s" % (fmt(cx - 8), fmt(cy + 4), fmt(cx), fmt(cy - 4), fmt(cx + 8), fmt(cy + 4)), sw=3.5)
    if kind == "shout":
        return path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (fmt(cx - 12), fmt(cy - 4), fmt(cx), fmt(cy - 8), fmt(cx + 12),
                                                          fmt(cy - 4), fmt(cx), fmt(cy + 16), fmt(cx - 12), fmt(cy - 4)),
                    fill=RED_D, sw=3)
    if kind == "wavy":
        return path("M %s %s q 3 -3 6 0 t 6 0 t 6 0" % (fmt(cx - 9), fmt(cy)), sw=3)
    if kind == "chew":
        return ellipse(cx, cy + 1, 7, 4, RED_D, sw=3)
    return ""


def sweat(x, y, s=1.0):
    return path("M %s %s q %s %s %s %s a %s %s 0 1 1 %s 0 q %s %s %s %s Z" % (
        fmt(x), fmt(y), fmt(-5 * s), fmt(8 * s), fmt(-5 * s), fmt(12 * s), fmt(5 * s), fmt(5 * s), fmt(10 * s),
        fmt(0), fmt(-8 * s), fmt(x - x), fmt(-12 * s)), fill="#9fd8ff", sw=3)


def drop(x, y, s=1.0):
    return path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        fmt(x), fmt(y - 10 * s), fmt(x + 8 * s), fmt(y), fmt(x + 7 * s), fmt(y + 8 * s), fmt(x), fmt(y + 8 * s),
        fmt(x - 7 * s), fmt(y + 8 * s), fmt(x - 8 * s), fmt(y), fmt(x), fmt(y - 10 * s)), fill="#9fd8ff", sw=3)


# ---------------------------------------------------------------- limbs

W_SHOULDER = (-27, -104)
B_SHOULDER = (-38, -118)

ARMS = {
    # name: (left arm points, right arm points) from the shoulder to the hand, worker scale
    "down": ([(-27, -104), (-34, -82), (-36, -62)], [(27, -104), (34, -82), (36, -62)]),
    "type": ([(-27, -104), (-36, -80), (-16, -74)], [(27, -104), (36, -80), (16, -74)]),
    "type2": ([(-27, -104), (-38, -84), (-18, -84)], [(27, -104), (36, -78), (14, -70)]),
    "up": ([(-27, -104), (-46, -128), (-50, -156)], [(27, -104), (46, -128), (50, -156)]),
    "hips": ([(-27, -104), (-50, -88), (-30, -70)], [(27, -104), (50, -88), (30, -70)]),
    "walk": ([(-27, -104), (-20, -82), (-10, -66)], [(27, -104), (40, -84), (48, -68)]),
    "run": ([(-27, -104), (-48, -96), (-54, -114)], [(27, -104), (44, -86), (60, -80)]),
    "wave": ([(-27, -104), (-34, -82), (-36, -62)], [(27, -104), (50, -118), (52, -146)]),
    "point": ([(-27, -104), (-34, -82), (-36, -62)], [(27, -104), (52, -108), (76, -112)]),
    "hold": ([(-27, -104), (-32, -80), (-12, -78)], [(27, -104), (32, -80), (12, -78)]),
    "head": ([(-27, -104), (-52, -128), (-36, -150)], [(27, -104), (52, -128), (36, -150)]),
    "phone": ([(-27, -104), (-34, -82), (-36, -62)], [(27, -104), (44, -110), (32, -138)]),
    "pray": ([(-27, -104), (-22, -84), (-3, -98)], [(27, -104), (22, -84), (3, -98)]),
    "shrug": ([(-27, -104), (-50, -96), (-58, -116)], [(27, -104), (50, -96), (58, -116)]),
    "eat": ([(-27, -104), (-38, -84), (-20, -76)], [(27, -104), (40, -100), (20, -128)]),
    "cheer": ([(-27, -104), (-34, -82), (-36, -62)], [(27, -104), (40, -130), (44, -160)]),
    "strap": ([(-27, -104), (-34, -82), (-36, -62)], [(27, -104), (32, -140), (30, -176)]),
    "bag": ([(-27, -104), (-24, -84), (-8, -78)], [(27, -104), (34, -82), (36, -62)]),
}

LEGS = {
    "stand": ([(-12, -52), (-13, -28), (-14, -8)], [(12, -52), (13, -28), (14, -8)]),
    "walk": ([(-12, -52), (-22, -30), (-30, -10)], [(12, -52), (16, -30), (24, -8)]),
    "run": ([(-12, -52), (-34, -40), (-44, -20)], [(12, -52), (26, -30), (14, -8)]),
    "sit": ([(-12, -52), (-18, -40), (-18, -10)], [(12, -52), (18, -40), (18, -10)]),
    "tiptoe": ([(-12, -52), (-20, -32), (-22, -12)], [(12, -52), (22, -36), (34, -22)]),
    "jump": ([(-12, -52), (-26, -36), (-16, -18)], [(12, -52), (26, -36), (16, -18)]),
}


def shoe(x, y, color=INK, dir_=0):
    return ellipse(x + dir_ * 3, y, 11, 7, color, sw=3)


def _legs(kind, color, shoe_color, scale_x=1.0, width=17):
    left, right = LEGS[kind]
    out = ""
    for pts in (left, right):
        pts = [(x * scale_x, y) for x, y in pts]
        out += limb(pts, color, width)
    for pts in (left, right):
        x, y = pts[-1]
        out += shoe(x * scale_x, y + 2, shoe_color, 1 if x > 0 else -1)
    return out


def _arms(spec, sleeve, scale=1.0, hands=True, width=14):
    left, right = ARMS[spec] if isinstance(spec, str) else spec
    out = ""
    for pts in (left, right):
        if not pts:
            continue
        pts = [(x * scale, y * scale) for x, y in pts]
        out += limb(pts, sleeve, width)
        if hands:
            x, y = pts[-1]
            out += circle(x, y, 8, SKIN, sw=3)
    return out


# ---------------------------------------------------------------- the worker


def worker_head(face="tired", mouth_kind=None, blush=False, tilt=0, extra=""):
    """The worker's head, centred at (0, 0): black spiky hair with one cowlick, ears, tired eyes."""
    m = mouth_kind or {"tired": "flat", "happy": "smile", "shock": "o", "sad": "frown", "closed": "flat",
                       "angry": "frown", "sly": "smile", "dizzy": "wavy", "open": "smile", "money": "grin",
                       "glow": "flat"}.get(face, "flat")
    out = ""
    out += circle(-39, 4, 8, SKIN, sw=3) + circle(39, 4, 8, SKIN, sw=3)
    out += circle(0, 0, 40, SKIN)
    # hair: a cap of spikes over the forehead, a cowlick on top
    out += path("M -41 2 C -50 -46 -14 -58 6 -54 C 34 -52 50 -30 41 2 L 36 -12 L 30 -4 L 24 -20 L 14 -10 "
                "L 6 -24 L -4 -12 L -14 -24 L -22 -10 L -30 -20 L -36 -4 Z", fill=INK)
    out += path("M 4 -53 C 0 -68 14 -76 20 -66", sw=4)
    out += eyes(face, 0, 8)
    out += mouth(m, 0, 26)
    if blush:
        out += ellipse(-24, 20, 6, 3.5, BLUSH, stroke="none") + ellipse(24, 20, 6, 3.5, BLUSH, stroke="none")
    out += extra
    return g(out, rot=tilt)


def worker_torso(tie=BLUE, shirt=PAPER, jacket=None):
    out = ""
    out += path("M -27 -108 C -31 -80 -30 -62 -26 -48 L 26 -48 C 30 -62 31 -80 27 -108 Q 0 -114 -27 -108 Z", fill=shirt)
    if jacket:
        out += path("M -27 -108 C -31 -80 -30 -62 -26 -48 L -6 -48 L -10 -106 Z", fill=jacket)
        out += path("M 27 -108 C 31 -80 30 -62 26 -48 L 6 -48 L 10 -106 Z", fill=jacket)
    out += path("M -11 -110 L 0 -100 L 11 -110", fill=WHITE, sw=3)
    out += path("M -4 -101 L 4 -101 L 6 -70 L 0 -62 L -6 -70 Z", fill=tie, sw=3)
    out += rect(-27, -54, 54, 8, GREY_D, rx=3, sw=3)  # belt
    return out


def worker(pose="stand", arms="down", face="tired", mouth_kind=None, tie=BLUE, legs=None, head_tilt=0,
           blush=False, behind="", front="", head_extra="", hands=True, ground=True, trousers=GREY_D,
           shirt=PAPER, jacket=None, head=None):
    """The worker, feet at the origin. Other people share his body with their own `head`."""
    legs = legs or {"stand": "stand", "walk": "walk", "run": "run", "sit": "sit"}.get(pose, "stand")
    out = ""
    if ground:
        out += shadow(0, 2, 40)
    out += behind
    out += _legs(legs, trousers, INK)
    out += worker_torso(tie, shirt, jacket)
    out += _arms(arms, shirt if not jacket else jacket, hands=hands)
    out += g(head if head is not None else worker_head(face, mouth_kind, blush, head_tilt, head_extra), 0, -150)
    out += front
    return out


def face_plain(face="open", m=None, dx=15):
    return eyes(face, 0, 8, dx) + mouth(m or {"open": "smile", "angry": "frown", "sly": "smile", "happy": "smile",
                                               "shock": "o", "sad": "frown", "closed": "flat"}.get(face, "flat"), 0, 26)


def npc_head(kind, face="open", m=None):
    """Heads of the other people in town, on the same round model as the worker's."""
    out = circle(-39, 4, 8, SKIN, sw=3) + circle(39, 4, 8, SKIN, sw=3) + circle(0, 0, 40, SKIN)
    if kind == "police":
        out += face_plain(face, m)
        out += path("M -44 -10 Q -44 -56 0 -58 Q 44 -56 44 -10 Z", fill=NAVY) + rect(-48, -16, 96, 12, INK, rx=5, sw=3)
        out += poly(star(0, -34, 10, 4.5), fill=YELLOW, sw=2.5, closed=True)
    elif kind == "thief":
        out += path("M -42 -4 C -44 -60 44 -60 42 -4 Z", fill=INK)
        out += path("M -40 0 H 40 V 18 H -40 Z", fill=INK, sw=2) + circle(-15, 9, 4, WHITE, stroke="none") + \
            circle(15, 9, 4, WHITE, stroke="none") + mouth(m or "smile", 0, 28)
    elif kind == "merchant":
        out += face_plain(face, m)
        out += path("M -22 22 Q 0 56 22 22 Q 0 32 -22 22 Z", fill=GREY_L, sw=3)
        out += ellipse(0, -26, 62, 14, "#f1d38a") + path("M -34 -28 Q 0 -76 34 -28 Z", fill="#f1d38a") + \
            path("M -32 -34 H 32", stroke=RED, sw=5)
    elif kind == "shark":
        out += path("M -42 -2 C -46 -56 44 -58 42 -2 C 30 -34 -20 -40 -42 -2 Z", fill="#3b3040")
        out += rect(-34, -2, 28, 16, INK, rx=6, sw=2) + rect(6, -2, 28, 16, INK, rx=6, sw=2) + path("M -6 4 H 6", sw=3)
        out += mouth(m or "smile", 0, 28) + rect(10, 22, 8, 6, YELLOW, stroke="none")
    elif kind == "lady":
        out = path("M -50 30 C -62 -60 62 -60 50 30 Q 0 10 -50 30 Z", fill=PINK) + out
        out += path("M -42 -2 C -40 -50 40 -50 42 -2 Q 10 -26 -42 -2 Z", fill=PINK)
        out += face_plain(face, m) + ellipse(-24, 18, 6, 3, BLUSH, stroke="none") + ellipse(24, 18, 6, 3, BLUSH, stroke="none")
    elif kind == "yogurt":
        out = path("M -46 30 C -58 -50 58 -50 46 30 Q 0 10 -46 30 Z", fill=BROWN) + out
        out += face_plain(face, m)
        out += path("M -42 -14 Q -40 -54 0 -54 Q 40 -54 42 -14 Z", fill=YELLOW) + ellipse(0, -14, 50, 8, YELLOW, sw=3)
    elif kind == "god":
        out += face_plain("closed", "smile")
        out += path("M -30 20 Q -40 70 0 90 Q 40 70 30 20 Q 0 34 -30 20 Z", fill=WHITE)
        out += path("M -42 -4 C -46 -56 46 -56 42 -4 Q 0 -20 -42 -4 Z", fill=WHITE)
        out += ellipse(0, -58, 30, 8, "none", stroke=YELLOW, sw=5)
    elif kind == "grandma":
        out += path("M -42 -4 C -44 -56 44 -56 42 -4 Q 20 -30 -42 -4 Z", fill=GREY_L) + circle(0, -48, 16, GREY_L)
        out += circle(-15, 6, 10, "none", sw=3) + circle(15, 6, 10, "none", sw=3) + circle(-15, 7, 3, INK, stroke="none") + \
            circle(15, 7, 3, INK, stroke="none") + mouth(m or "smile", 0, 26)
    elif kind == "thug":
        out += path("M -40 -10 C -40 -44 40 -44 40 -10 Z", fill="#3b3040") + face_plain("angry", "frown")
        out += path("M 14 -6 L 26 14", stroke=RED_D, sw=3)
    return out


# ---------------------------------------------------------------- the boss


def boss_head(face="open", mouth_kind=None, tilt=0, extra="", red=False):
    """The boss's head, centred at (0, 0): bald dome with three combed strands, grey sides,
    heavy brows and a black moustache."""
    m = mouth_kind or {"open": "flat", "angry": "shout", "shock": "o", "happy": "grin", "sad": "frown",
                       "sly": "smile", "closed": "flat", "dizzy": "wavy", "tired": "flat"}.get(face, "flat")
    skin = "#ffc1a6" if red else SKIN
    out = ""
    out += circle(-45, 6, 9, skin, sw=3) + circle(45, 6, 9, skin, sw=3)
    out += circle(0, 0, 46, skin)
    # grey side hair
    out += path("M -46 -2 C -52 14 -46 26 -38 30 L -36 8 Z", fill=GREY, sw=3)
    out += path("M 46 -2 C 52 14 46 26 38 30 L 36 8 Z", fill=GREY, sw=3)
    # the comb-over
    out += path("M -30 -30 C -10 -46 14 -44 34 -28", sw=3.5)
    out += path("M -34 -20 C -12 -38 16 -36 38 -18", sw=3.5)
    out += path("M -26 -38 C -8 -50 12 -48 26 -38", sw=3.5)
    # brows
    if face == "angry":
        out += path("M -28 -12 L -8 -4", sw=7) + path("M 28 -12 L 8 -4", sw=7)
    elif face in ("sad", "shock"):
        out += path("M -28 -8 L -8 -14", sw=7) + path("M 28 -8 L 8 -14", sw=7)
    else:
        out += path("M -28 -10 L -8 -10", sw=7) + path("M 28 -10 L 8 -10", sw=7)
    out += eyes(face, 0, 4, dx=17)
    out += circle(0, 14, 7, SKIN_SHADE, sw=3)  # nose
    mk = mouth(m, 0, 34)
    out += mk
    out += path("M -22 26 C -14 18 -4 20 0 24 C 4 20 14 18 22 26 C 14 30 4 28 0 26 C -4 28 -14 30 -22 26 Z", fill=INK, sw=3)
    if red:
        out += ellipse(-28, 18, 8, 4, "#ff6b5e", stroke="none") + ellipse(28, 18, 8, 4, "#ff6b5e", stroke="none")
    out += extra
    return g(out, rot=tilt)


BOSS_ARMS = {k: ([(x * 1.35, y * 1.12) for x, y in l], [(x * 1.35, y * 1.12) for x, y in r])
             for k, (l, r) in ARMS.items()}


def boss_torso(suit=BROWN, tie=RED):
    out = ""
    out += path("M -38 -124 C -52 -100 -56 -70 -44 -54 L 44 -54 C 56 -70 52 -100 38 -124 Q 0 -132 -38 -124 Z", fill=suit)
    out += path("M -14 -126 L 0 -82 L 14 -126 Z", fill=PAPER, sw=3)
    out += path("M -4 -118 L 4 -118 L 6 -92 L 0 -84 L -6 -92 Z", fill=tie, sw=3)
    out += path("M -14 -126 L -4 -96 L -20 -108 Z", fill=BROWN_L, sw=3)
    out += path("M 14 -126 L 4 -96 L 20 -108 Z", fill=BROWN_L, sw=3)
    out += circle(0, -72, 2.5, INK, stroke="none") + circle(0, -62, 2.5, INK, stroke="none")
    return out


def boss(pose="stand", arms="down", face="open", mouth_kind=None, legs=None, head_tilt=0, behind="", front="",
         head_extra="", ground=True, red=False, suit=BROWN):
    """The boss, feet at the origin."""
    legs = legs or {"stand": "stand", "walk": "walk", "run": "run", "sit": "sit"}.get(pose, "stand")
    out = ""
    if ground:
        out += shadow(0, 2, 52)
    out += behind
    out += _legs(legs, "#5a3b30", INK, scale_x=1.5, width=20)
    out += boss_torso(suit)
    spec = BOSS_ARMS[arms] if isinstance(arms, str) else arms
    out += _arms(spec, suit, width=17)
    out += g(boss_head(face, mouth_kind, head_tilt, head_extra, red), 0, -170)
    out += front
    return out
