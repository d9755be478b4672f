"""Item pictures (150 x 150 cards) and skill icons (96 x 96 badges), frames of the game's
interface sheet, named as data/item.json and data/skill.json name them."""

import math

from .catalogue import add, resource
from .style import *
from .people import worker_head, boss_head
from . import props as P

S = 150
KIND_BG = {"food": "#ffe6c7", "hp": "#ffdcd8", "extra": "#fff3b5", "equip": "#dcebff", "special": "#efe3ff"}


def item(name, kind, body):
    add(None, "game_ui", S, S, clip_card(S, S, body, KIND_BG[kind], rx=22, cid="i"), name=name)


def can(x, y, color, band, label=""):
    out = rect(x - 26, y - 80, 52, 80, color, rx=10) + ellipse(x, y - 80, 26, 7, GREY_L, sw=3)
    out += rect(x - 26, y - 56, 52, 26, band, sw=3)
    if label:
        out += text(x, y - 37, label, 16, INK)
    return out


def bottle(x, y, color, cap, w=40, h=90):
    out = path("M %s %s V %s Q %s %s %s %s V %s H %s V %s Q %s %s %s %s V %s Z" % (
        fmt(x - w / 2), fmt(y), fmt(y - h + 30), fmt(x - w / 2), fmt(y - h + 14), fmt(x - 8), fmt(y - h + 8), fmt(y - h),
        fmt(x + 8), fmt(y - h + 8), fmt(x + w / 2), fmt(y - h + 14), fmt(x + w / 2), fmt(y - h + 30), fmt(y)), fill=color)
    out += rect(x - 10, y - h - 12, 20, 14, cap, rx=3, sw=3)
    out += rect(x - w / 2 + 4, y - h + 40, w - 8, 24, WHITE, rx=3, sw=2.5)
    return out


def book(x, y, color, symbol):
    out = rect(x - 40, y - 96, 80, 96, color, rx=6) + rect(x - 40, y - 96, 12, 96, INK, rx=3, sw=2)
    out += rect(x - 20, y - 80, 52, 50, WHITE, rx=4, sw=3) + symbol
    return out


def build():
    # food
    cup = path("M 40 50 H 110 L 100 130 H 50 Z", fill=WHITE) + rect(34, 40, 82, 16, RED, rx=6)
    cup += path("M 48 80 H 102", stroke=RED, sw=6) + path("M 64 40 q 4 -14 0 -28 M 84 40 q 4 -14 0 -28", stroke=GREY, sw=3)
    item("item_ramen", "food", cup)
    box = rect(22, 50, 106, 76, "#e34b4b", rx=10) + rect(30, 58, 44, 60, WHITE, rx=6, sw=3) + rect(80, 58, 40, 28, GREEN_L, rx=6, sw=3)
    box += rect(80, 90, 40, 28, YELLOW_L, rx=6, sw=3) + circle(52, 88, 10, RED, sw=2.5) + path("M 18 40 H 132", stroke=BROWN, sw=6)
    item("item_lunchbox", "food", box)
    # health
    item("item_vitamin", "hp", rect(45, 46, 60, 84, ORANGE, rx=12) + rect(40, 30, 70, 22, WHITE, rx=6) +
         rect(52, 70, 46, 34, WHITE, rx=4, sw=3) + text(75, 96, "C", 26, ORANGE) + ellipse(118, 120, 14, 8, YELLOW, sw=3))
    red = can(75, 132, RED, YELLOW, "") + path("M 60 70 q -16 -4 -20 -20 M 90 70 q 16 -4 20 -20", stroke=INK, sw=4)
    red += path("M 58 96 q 17 -12 34 0", stroke=RED_D, sw=4)
    item("item_drink1", "hp", red)
    resource("ITEM_REDCOW", "#item_drink1.png")
    item("item_drink2", "hp", bottle(75, 134, GREEN, YELLOW) + text(75, 100, "+", 24, GREEN))
    item("item_drink3", "hp", bottle(75, 134, BROWN, GREY_D, 34, 80) + path("M 66 96 q 9 -10 18 0", stroke=BROWN, sw=3))
    item("item_drink4", "hp", bottle(75, 134, BLUE, YELLOW) + poly(star(75, 92, 10, 4), fill=YELLOW, sw=2, closed=True) +
         poly(star(118, 40, 12, 5), fill=YELLOW, closed=True))
    gin = rect(30, 40, 90, 96, RED_D, rx=8) + rect(40, 50, 70, 76, "#f4d7a1", rx=6, sw=3)
    gin += path("M 75 60 C 70 80 80 90 75 110 M 75 110 l -12 10 M 75 110 l 12 10 M 75 84 l -12 -6", stroke=BROWN, sw=5)
    item("item_red_ginseng", "hp", gin)
    # extra points
    item("item_comic", "extra", book(75, 130, PINK, text(81, 64, "!?", 26, RED)))
    item("item_self_help", "extra", book(75, 130, GREEN, circle(81, 56, 12, YELLOW_L, sw=3) + rect(75, 66, 12, 8, GREY, sw=2)))
    lap = rect(26, 44, 98, 64, GREY_L, rx=8) + rect(34, 52, 82, 48, NAVY, rx=4, sw=3) + path("M 68 64 L 88 76 L 68 88 Z", fill=YELLOW, sw=2.5)
    lap += path("M 16 110 H 134 L 126 122 H 24 Z", fill=GREY)
    item("item_online_course", "extra", lap)
    # the decoy doll
    doll = path("M 45 136 Q 45 96 75 96 Q 105 96 105 136 Z", fill="#f3e2c8") + path("M 70 100 L 75 126 L 80 100 Z", fill=RED, sw=2.5)
    head = worker_head("closed", "flat")
    doll += g(head, 75, 64, s=0.7) + circle(64, 70, 3.5, INK, stroke="none") + circle(86, 70, 3.5, INK, stroke="none")
    doll += path("M 52 120 l 6 4 l 6 -4 l 6 4 M 86 120 l 6 4 l 6 -4", stroke=RED, sw=2.5)
    item("item_doll", "special", doll)
    resource("ITEM_DOLL", "#item_doll.png")
    # equipment
    tk = g(rect(-54, -34, 108, 68, YELLOW_L, rx=8) + path("M -30 -34 V 34", stroke=GREY, sw=3, extra='stroke-dasharray="6 6"') +
           "".join(circle(x, 0, 10, c, sw=2.5) for x, c in ((-6, RED), (18, BLUE), (42, GREEN))) + text(-44, 8, "$", 22, ORANGE),
           75, 80, rot=-10)
    item("item_lotto", "equip", tk)
    env = rect(24, 46, 102, 70, "#f2e6c9") + path("M 24 46 L 75 86 L 126 46", fill="#e6d5ad", sw=4)
    env += P.banknote(75, 40, -8, 0.8) + P.banknote(90, 36, 12, 0.7)
    item("item_bribe", "equip", env)
    logos = [(RED, "tri"), (GREEN, "leaf"), (BLUE, "drop"), (ORANGE, "sun"), (PURPLE, "bolt")]
    for i, (col, shape) in enumerate(logos, 1):
        cert = rect(22, 26, 106, 100, PAPER, rx=6) + rect(30, 34, 90, 84, "none", stroke=col, sw=3, rx=3)
        if shape == "tri":
            logo = path("M 75 48 L 95 82 H 55 Z", fill=col, sw=3)
        elif shape == "leaf":
            logo = ellipse(75, 66, 14, 22, col, sw=3) + path("M 75 46 V 88", sw=3)
        elif shape == "drop":
            logo = path("M 75 46 C 92 68 92 86 75 88 C 58 86 58 68 75 46 Z", fill=col, sw=3)
        elif shape == "sun":
            logo = circle(75, 66, 14, col, sw=3) + "".join(
                path("M %s %s L %s %s" % (fmt(75 + 18 * math.cos(a)), fmt(66 + 18 * math.sin(a)), fmt(75 + 24 * math.cos(a)),
                                          fmt(66 + 24 * math.sin(a))), stroke=col, sw=4)
                for a in [k * math.pi / 4 for k in range(8)])
        else:
            logo = path("M 80 44 L 62 70 H 76 L 70 90 L 90 62 H 76 Z", fill=col, sw=3)
        cert += logo + path("M 46 102 H 104", stroke=GREY, sw=3) + poly(star(112, 112, 10, 4), fill=YELLOW, sw=2, closed=True)
        item("item_stock%d" % i, "equip", cert)
    let = rect(20, 40, 110, 76, WHITE) + path("M 20 40 L 75 84 L 130 40", sw=4) + P.heart(75, 84, 0.6, RED)
    let += path("M 30 110 q 10 -8 20 0", stroke=GREY, sw=3)
    item("item_letter", "special", let)

    skills()


BRANCH = {
    "life": (GREEN_L, GREEN), "money": (YELLOW_L, ORANGE), "crime": ("#d8d2e6", "#5d5274"),
    "psychic": ("#e8dcff", PURPLE), "medical": ("#ffe0e0", RED), "physical": ("#ffe0c4", ORANGE),
    "knowledge": ("#dcebff", BLUE),
}

SKILL_BRANCH = {}
for b, ids in {
    "life": "LIFE COOKING STOMACH DRIP WATER SWEEP SEWING MANNERS SLEEP",
    "money": "MONEY SAVE_MONEY BUY_LOAN BUY_COMPANY ALBA TRADE",
    "crime": "Z_CRIME THROW_COIN STEAL THIFT THREAT NOTIFICATION GANG",
    "psychic": "PSYCHIC TELEPORT MIND_CONTROL CHANGE_BRAIN LUCK REBIRTH",
    "medical": "MEDICAL MEDICINE UPGRADE_MEDICINE AUTO_ITEM ANESTHESIA WELL IMMUNITY WEAK",
    "physical": "PHYSICAL HEALTH WRESTLING CHAIN RUNNING AFTER_IMAGE",
    "knowledge": "KNOWLEDGE LAW WORK_LAW LAWYER OA SPACESHIP ACTING",
}.items():
    for sid in ids.split():
        SKILL_BRANCH[sid] = b


def sym(sid, c):
    """The symbol of one skill, drawn in a 96 x 96 badge around (48, 48)."""
    I = INK
    if sid == "LIFE":
        return path("M 20 50 L 48 26 L 76 50 V 76 H 20 Z", fill=WHITE) + rect(40, 56, 16, 20, c, sw=3)
    if sid == "COOKING":
        return path("M 24 50 H 72 Q 72 76 48 76 Q 24 76 24 50 Z", fill=GREY_L) + path("M 72 56 H 86", sw=5) + \
            path("M 40 42 q -4 -8 0 -16 M 56 42 q -4 -8 0 -16", stroke=GREY_D, sw=3)
    if sid == "STOMACH":
        return ellipse(48, 52, 24, 20, PINK) + path("M 40 52 q 8 8 16 0", sw=3)
    if sid == "DRIP":
        return rect(36, 18, 24, 32, "#dff2ff", rx=6) + path("M 48 50 V 70", sw=3) + path("M 48 66 C 56 76 56 82 48 84 C 40 82 40 76 48 66 Z",
                                                                                    fill=BLUE_L, sw=3)
    if sid == "WATER":
        return path("M 48 18 C 70 44 72 60 48 78 C 24 60 26 44 48 18 Z", fill=BLUE_L) + path("M 40 54 q 4 10 12 12", stroke=WHITE, sw=4)
    if sid == "SWEEP":
        return path("M 62 16 L 46 56", stroke=BROWN, sw=6) + path("M 30 54 H 62 L 66 80 H 26 Z", fill=YELLOW)
    if sid == "SEWING":
        return path("M 28 72 L 68 24", sw=5) + circle(68, 24, 5, "none", sw=3) + path("M 28 72 C 40 80 60 60 72 76", stroke=RED, sw=3)
    if sid == "MANNERS":
        return P.heart(48, 48, 1.3, PINK) + path("M 36 40 q 4 -4 8 0 M 52 40 q 4 -4 8 0", sw=3)
    if sid == "SLEEP":
        return path("M 56 20 A 28 28 0 1 0 76 60 A 22 22 0 1 1 56 20 Z", fill=YELLOW_L) + P.zzz(56, 40, 0.7)
    if sid == "MONEY":
        return circle(48, 48, 26, YELLOW) + text(48, 60, "$", 32, ORANGE)
    if sid == "SAVE_MONEY":
        return ellipse(48, 54, 28, 22, PINK) + circle(70, 52, 6, PINK, sw=3) + rect(40, 28, 16, 6, I, rx=3, sw=0) + \
            rect(34, 70, 8, 10, PINK, sw=3) + rect(54, 70, 8, 10, PINK, sw=3)
    if sid == "BUY_LOAN":
        return rect(22, 30, 52, 40, WHITE, rx=4) + path("M 30 44 H 64 M 30 56 H 56", stroke=GREY, sw=3) + P.coin(70, 68, 12)
    if sid == "BUY_COMPANY":
        return rect(28, 24, 40, 56, GREY_L) + "".join(rect(34 + (k % 2) * 16, 30 + (k // 2) * 14, 10, 8, BLUE_L, sw=2) for k in range(6)) + \
            P.coin(70, 70, 12)
    if sid == "ALBA":
        return rect(28, 30, 40, 48, GREEN_L, rx=8) + path("M 36 30 V 22 H 60 V 30", sw=3) + rect(40, 44, 16, 12, YELLOW, rx=3, sw=2.5)
    if sid == "TRADE":
        return path("M 22 40 H 66 L 58 30 M 74 58 H 30 L 38 68", sw=6) + P.coin(74, 34, 9) + P.coin(22, 64, 9)
    if sid == "Z_CRIME":
        return path("M 20 44 Q 34 34 48 44 Q 62 34 76 44 Q 74 62 60 60 Q 52 58 48 52 Q 44 58 36 60 Q 22 62 20 44 Z", fill=I, sw=2) + \
            circle(36, 48, 4, WHITE, stroke="none") + circle(60, 48, 4, WHITE, stroke="none")
    if sid == "THROW_COIN":
        return P.coin(40, 62, 16) + P.coin(62, 34, 12) + path("M 48 50 q 6 -8 8 -12", stroke=GREY_D, sw=3)
    if sid == "STEAL":
        return path("M 30 40 Q 24 80 48 80 Q 72 80 66 40 Z", fill=BROWN_L) + path("M 34 40 H 62", sw=6) + text(48, 70, "$", 20, YELLOW)
    if sid == "THIFT":
        return circle(48, 48, 22, WHITE) + path("M 40 40 L 56 56 M 56 40 L 40 56", stroke=RED, sw=5) + rect(62, 58, 16, 20, I, rx=4, sw=0)
    if sid == "THREAT":
        return circle(48, 50, 22, SKIN) + path("M 32 40 H 64 M 32 50 H 64 M 32 60 H 64", stroke=SKIN_SHADE, sw=3)
    if sid == "NOTIFICATION":
        return rect(24, 26, 48, 48, WHITE, rx=4) + path("M 32 40 H 64 M 32 52 H 56", stroke=GREY, sw=3) + text(60, 72, "!", 26, RED)
    if sid == "GANG":
        return circle(32, 46, 12, I) + circle(64, 46, 12, I) + circle(48, 40, 14, "#3b3040") + path("M 18 78 Q 48 54 78 78 Z", fill=I)
    if sid == "PSYCHIC":
        return path("M 18 48 Q 48 20 78 48 Q 48 76 18 48 Z", fill=WHITE) + circle(48, 48, 12, c, sw=3) + circle(48, 48, 4, I, stroke="none")
    if sid == "TELEPORT":
        return circle(48, 48, 24, "none", stroke=c, sw=4, extra='stroke-dasharray="6 6"') + poly(star(48, 48, 14, 5), fill=WHITE, sw=3, closed=True)
    if sid == "MIND_CONTROL":
        return "".join(circle(48, 48, r, "none", stroke=c if r % 16 else I, sw=3) for r in (8, 16, 24))
    if sid == "CHANGE_BRAIN":
        return path("M 30 56 C 20 40 34 22 48 28 C 62 22 76 40 66 56 C 62 66 34 66 30 56 Z", fill=PINK) + \
            path("M 52 14 L 42 36 H 54 L 46 56", stroke=YELLOW, sw=5)
    if sid == "LUCK":
        return "".join(g(ellipse(0, -12, 9, 13, GREEN, sw=3), 48, 48, rot=a) for a in (0, 90, 180, 270)) + path("M 50 52 Q 58 70 66 76", sw=4)
    if sid == "REBIRTH":
        return path("M 48 20 C 60 40 72 40 76 58 C 60 60 54 72 48 80 C 42 72 36 60 20 58 C 24 40 36 40 48 20 Z", fill=ORANGE) + \
            path("M 48 40 C 54 52 58 56 60 62 C 52 62 50 68 48 72 C 46 68 44 62 36 62 C 38 56 42 52 48 40 Z", fill=YELLOW, sw=3)
    if sid == "MEDICAL":
        return rect(36, 20, 24, 56, WHITE, rx=4) + rect(20, 36, 56, 24, WHITE, rx=4) + rect(40, 24, 16, 48, RED, stroke="none") + \
            rect(24, 40, 48, 16, RED, stroke="none")
    if sid == "MEDICINE":
        return g(rect(-26, -11, 52, 22, WHITE, rx=11) + rect(-26, -11, 26, 22, RED, rx=11, sw=3) + rect(-26, -11, 52, 22, "none", rx=11), 48, 48, rot=-35)
    if sid == "UPGRADE_MEDICINE":
        return bottle(42, 80, RED, WHITE, 30, 60) + path("M 68 50 V 26 M 60 34 L 68 26 L 76 34", stroke=GREEN, sw=5)
    if sid == "AUTO_ITEM":
        return circle(48, 48, 24, WHITE) + path("M 48 32 V 48 L 60 54", sw=4) + path("M 70 24 l 6 -6", stroke=RED, sw=5)
    if sid == "ANESTHESIA":
        return g(rect(-10, -30, 20, 50, WHITE, rx=4) + rect(-4, -46, 8, 16, GREY, sw=2) + rect(-7, -6, 14, 24, BLUE_L, stroke="none") +
                 rect(-16, 20, 32, 8, GREY_D, rx=3, sw=2.5), 48, 52, rot=40)
    if sid == "WELL":
        return P.heart(48, 50, 1.3, RED) + path("M 30 48 H 40 L 44 40 L 50 58 L 54 48 H 66", stroke=WHITE, sw=4)
    if sid == "IMMUNITY":
        return path("M 48 18 L 74 28 V 48 Q 74 70 48 80 Q 22 70 22 48 V 28 Z", fill=WHITE) + path("M 36 48 l 8 8 l 16 -18", stroke=GREEN, sw=5)
    if sid == "WEAK":
        return path("M 48 18 L 74 28 V 48 Q 74 70 48 80 Q 22 70 22 48 V 28 Z", fill=GREY_L) + path("M 44 26 L 52 46 L 42 56 L 52 76", sw=4)
    if sid == "PHYSICAL":
        return rect(22, 44, 52, 8, GREY_D, rx=3, sw=3) + rect(16, 32, 12, 32, I, rx=3, sw=2) + rect(68, 32, 12, 32, I, rx=3, sw=2)
    if sid == "HEALTH":
        return P.heart(48, 48, 1.4, RED) + path("M 48 34 V 58 M 36 46 H 60", stroke=WHITE, sw=5)
    if sid == "WRESTLING":
        return rect(22, 30, 52, 44, RED, rx=10) + rect(30, 40, 36, 16, YELLOW, rx=4, sw=3) + circle(48, 48, 6, WHITE, sw=2)
    if sid == "CHAIN":
        return "".join(g(ellipse(0, 0, 14, 9, "none", stroke=GREY_D, sw=6), 24 + k * 16, 48 + (k % 2) * 0, rot=0 if k % 2 else 90)
                       for k in range(4))
    if sid == "RUNNING":
        return path("M 24 64 Q 24 42 46 42 L 70 50 Q 78 56 74 64 Z", fill=RED) + path("M 28 64 H 74", stroke=WHITE, sw=3) + \
            path("M 14 40 h 14 M 10 52 h 12", stroke=GREY_D, sw=3)
    if sid == "AFTER_IMAGE":
        return '<g opacity="0.35">' + circle(32, 48, 16, c) + "</g>" + '<g opacity="0.6">' + circle(44, 48, 16, c) + "</g>" + circle(58, 48, 16, c)
    if sid == "KNOWLEDGE":
        return rect(24, 30, 48, 40, WHITE, rx=4) + path("M 48 30 V 70", sw=3) + \
            path("M 30 40 H 42 M 30 50 H 42 M 54 40 H 66 M 54 50 H 66", stroke=GREY, sw=3)
    if sid == "LAW":
        return path("M 48 20 V 76 M 24 32 H 72 M 34 76 H 62", sw=5) + path("M 24 32 L 16 54 H 32 Z M 72 32 L 64 54 H 80 Z", fill=YELLOW, sw=3)
    if sid == "WORK_LAW":
        return rect(24, 26, 48, 52, WHITE, rx=4) + path("M 32 40 H 64 M 32 52 H 64", stroke=GREY, sw=3) + \
            g(rect(-18, -9, 36, 18, BROWN, rx=4, sw=3) + rect(-3, 8, 6, 18, BROWN_L, sw=2.5), 62, 64, rot=-30)
    if sid == "LAWYER":
        return path("M 26 80 V 40 L 48 30 L 70 40 V 80 Z", fill=NAVY) + path("M 40 34 L 48 62 L 56 34", fill=WHITE, sw=3) + \
            circle(48, 26, 12, SKIN, sw=3) + circle(60, 50, 5, YELLOW, sw=2)
    if sid == "OA":
        return rect(20, 26, 56, 40, GREY_L, rx=6) + rect(26, 32, 44, 28, BLUE_L, sw=3) + rect(30, 70, 36, 8, GREY, rx=3, sw=3)
    if sid == "SPACESHIP":
        return g(path("M 0 -34 C 16 -20 16 10 10 20 H -10 C -16 10 -16 -20 0 -34 Z", fill=WHITE) + circle(0, -8, 6, BLUE_L, sw=3) +
                 path("M -10 8 L -20 24 H -10 Z M 10 8 L 20 24 H 10 Z", fill=RED, sw=3) +
                 path("M -6 22 Q 0 40 6 22 Z", fill=ORANGE, sw=2.5), 48, 50, rot=30)
    if sid == "ACTING":
        return path("M 22 26 H 54 V 50 Q 54 70 38 70 Q 22 70 22 50 Z", fill=WHITE) + path("M 30 40 h 6 M 42 40 h 6 M 30 54 Q 38 62 46 54", sw=3) + \
            path("M 46 36 H 76 V 58 Q 76 78 61 78 Q 46 78 46 58 Z", fill=GREY_L) + path("M 54 50 h 6 M 64 50 h 6 M 54 70 Q 61 62 68 70", sw=3)
    return poly(star(48, 48, 22, 9), fill=WHITE, closed=True)


def skills():
    for sid, branch in SKILL_BRANCH.items():
        bg, c = BRANCH[branch]
        body = circle(48, 48, 44, bg) + '<circle cx="48" cy="48" r="38" fill="none" stroke="%s" stroke-width="3" opacity="0.6"/>' % c
        body += sym(sid, c)
        add(None, "game_ui", 96, 96, body, name="skill_%s" % sid.lower())
