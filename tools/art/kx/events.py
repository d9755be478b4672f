"""Event cards: one framed scene each, 440 x 330, drawn above the card's title and text."""

import math

from .catalogue import add
from .style import *
from .people import worker, boss, worker_head, boss_head, npc_head, sweat, drop
from . import props as P

W, H = 440, 330
FL = 296  # the floor line of a card's scene


def card(rid, bg, body, floor=None):
    out = ""
    if floor:
        out += '<rect y="%d" width="%d" height="%d" fill="%s"/>' % (FL - 16, W, H, floor)
    # square corners: the event card draws its own square outline round the picture
    add(rid, "file:events", W, H, clip_card(W, H, out + body, bg, rx=0))


def me(x, s=1.15, **kw):
    return g(worker(**kw), x, FL, s=s)


def person(x, kind, s=1.15, face="open", m=None, **kw):
    return g(worker(head=npc_head(kind, face, m), **kw), x, FL, s=s)


def rain_of(items, seed=1):
    import random
    rnd = random.Random(seed)
    out = ""
    for _ in range(items[1]):
        x, y = rnd.randint(20, W - 20), rnd.randint(20, 200)
        out += items[0](x, y, rnd)
    return out


def chart(x, y, w, h, up):
    out = rect(x, y, w, h, WHITE, rx=10)
    pts = [(x + 20 + i * (w - 40) / 5, y + h - 20 - (h - 40) * (v / 5.0)) for i, v in
           enumerate((0.5, 1.5, 1, 2.8, 2.4, 4.6) if up else (4.4, 3.6, 3.9, 2.2, 2.6, 0.4))]
    out += poly(pts, stroke=GREEN if up else RED, sw=7)
    ex, ey = pts[-1]
    out += path("M %s %s l -16 %s l 26 -4 Z" % (fmt(ex - 4), fmt(ey + (10 if up else -10)), fmt(14 if up else -14)),
                fill=GREEN if up else RED, sw=3)
    return out


def snow(x, y, rnd):
    return circle(x, y, rnd.randint(4, 8), WHITE, sw=2)


def leaf(x, y, rnd):
    c = (ORANGE, RED, YELLOW)[rnd.randint(0, 2)]
    return g(ellipse(0, 0, 12, 6, c, sw=2.5) + path("M -12 0 H 12", sw=2), x, y, rot=rnd.randint(0, 180))


def money(x, y, rnd):
    return P.banknote(x, y, rnd.randint(-30, 30), 0.6) if rnd.random() < 0.5 else P.coin(x, y, 11)


def build():
    # leaving time: the clock says six, the bag is packed, the boss is still there
    b = rect(20, 24, 70, 70, WHITE, rx=35) + circle(55, 59, 30, WHITE) + path("M 55 59 V 38 M 55 59 V 80", sw=5)
    b += P.window(110, 30, 110, 90, "#ffb26b")
    b += g(boss(pose="sit", arms="hold", face="sly", ground=False), 340, 250, s=0.75) + P.desk(340, 220, 150)
    b += me(150, legs="tiptoe", arms="bag", face="sly", head_extra=sweat(34, -26), front=P.bag(-4, -64))
    card("TRY_LEAVE", "#ffe2c4", b, floor="#d8c2a4")

    b = rect(0, 0, W, 200, NIGHT, stroke="none") + circle(380, 50, 24, YELLOW_L, stroke="none")
    for x in range(20, W, 60):
        b += rect(x, 110, 46, 110, "#4d5580", stroke="none") + rect(x + 10, 130, 10, 12, YELLOW_L, stroke="none")
    car = path("M 10 60 V 30 Q 10 18 30 16 L 60 12 L 80 -20 H 160 L 184 12 L 220 16 Q 236 18 236 34 V 60 Z", fill=YELLOW)
    car += path("M 88 -12 H 118 V 12 H 70 Z M 128 -12 H 156 L 172 12 H 128 Z", fill=SKY, sw=3)
    car += circle(60, 62, 20, INK) + circle(190, 62, 20, INK) + rect(96, -36, 50, 16, WHITE, rx=4) + "".join(
        '<rect x="%d" y="%d" width="6" height="6" fill="%s"/>' % (100 + 6 * i, -34 + 6 * (i % 2), INK) for i in range(7))
    b += g(car, 180, 210, s=0.95)
    b += me(90, arms="wave", face="happy")
    card("EVENT_TAXI", NIGHT, b, floor="#6b6f85")

    poo = path("M -30 0 Q -34 -16 -18 -18 Q -22 -34 0 -34 Q 22 -34 18 -18 Q 34 -16 30 0 Z", fill=BROWN)
    b = me(170, arms="shrug", face="shock", mouth_kind="shout", legs="tiptoe") + g(poo, 240, 290, s=1.2)
    for x, y in ((210, 220), (260, 230), (240, 200)):
        b += circle(x, y, 4, INK, stroke="none") + path("M %d %d q -6 -6 -10 0 M %d %d q 6 -6 10 0" % (x, y, x, y), stroke=GREY_D, sw=2)
    b += path("M 300 250 q 10 -20 0 -40 M 320 250 q 10 -20 0 -40", stroke=GREEN, sw=4)
    card("EVENT_DUNG", "#e3f1d0", b, floor="#b7b2a6")

    house = path("M -80 0 V -90 L 0 -150 L 80 -90 V 0 Z", fill="#ffe3b8") + path("M -96 -80 L 0 -160 L 96 -80", sw=10, stroke=RED)
    house += rect(-22, -60, 44, 60, BROWN, rx=4) + rect(30, -80, 34, 30, SKY, sw=3)
    b = g(house, 290, FL - 10) + me(110, arms="head", face="shock", head_extra=drop(-40, 0))
    b += g(path("M 0 40 V -40 M -26 -14 L 0 -40 L 26 -14", stroke=RED, sw=14), 380, 80)
    b += g(path("M 0 40 V -40 M -26 -14 L 0 -40 L 26 -14", stroke=WHITE, sw=5), 380, 80)
    card("EVENT_HOUSE", "#d9eefc", b, floor="#a8d08d")

    b = rays(360, 60, 12, 500, YELLOW, 0.3) + circle(360, 60, 44, YELLOW)
    b += me(170, arms="shrug", face="dizzy", head_extra=sweat(36, -30) + sweat(-40, -20) + drop(30, 10))
    b += g(rect(-8, 0, 16, 70, GREY_D) + circle(0, -30, 40, SKY) + path("M -30 -30 H 30 M 0 -60 V 0", stroke=GREY_D, sw=3) +
           circle(0, -30, 8, GREY_D), 330, 220)
    card("EVENT_SUMMER", "#ffe9a8", b, floor="#f2c77b")

    b = rain_of((leaf, 12), 4) + g(rect(-8, -160, 16, 160, BROWN) + circle(0, -180, 60, ORANGE) + circle(-40, -150, 40, RED) +
                                   circle(40, -150, 44, YELLOW), 340, FL - 10)
    b += me(150, arms="hold", face="happy", blush=True, front=P.mug(0, -70))
    card("EVENT_FALL", "#ffe0c2", b, floor="#d79a5e")

    b = rain_of((snow, 26), 9) + me(180, arms="hold", face="sad", mouth_kind="wavy",
                                   front=rect(-30, -120, 60, 18, RED, rx=8, sw=3) + rect(14, -112, 16, 40, RED, rx=6, sw=3))
    b += path("M 120 150 l -10 -6 M 124 170 l -14 0 M 240 150 l 10 -6 M 236 170 l 14 0", stroke=BLUE, sw=4)
    b += g(circle(0, -40, 34, WHITE) + circle(0, -100, 26, WHITE) + circle(-8, -104, 3, INK, stroke="none") +
           circle(8, -104, 3, INK, stroke="none") + path("M 0 -96 l 14 4 l -14 2 Z", fill=ORANGE, sw=2), 340, FL)
    card("EVENT_WINTER", "#dcecff", b, floor=WHITE)

    b = rect(240, 30, 170, 60, RED, rx=12) + path("M 260 60 h 130", stroke=YELLOW, sw=6)
    for x in (270, 300, 330, 360, 390):
        b += circle(x, 30, 8, YELLOW, sw=2)
    b += g(boss(arms=([(-51, -116), (-60, -96), (-50, -78)], [(51, -116), (70, -150), (74, -184)]), face="happy",
                mouth_kind="grin", red=True, front=rect(64, -214, 24, 32, YELLOW_L, rx=3, sw=3)), 320, FL, s=1.0)
    b += me(120, arms="pray", face="happy", mouth_kind="grin", head_extra=sweat(34, -26), s=1.05)
    card("EVENT_COMPANY_DINNER", "#ffd9c9", b, floor="#c98f6a")

    board = rect(-110, -150, 220, 130, "#3f6b4f", rx=10) + rect(-110, -150, 220, 130, "none", rx=10)
    board += circle(-40, -96, 24, YELLOW_L, sw=3) + rect(-50, -74, 20, 12, GREY, rx=3, sw=2)
    board += path("M 10 -120 H 80 M 10 -96 H 70 M 10 -72 H 86", stroke=WHITE, sw=5)
    b = g(board, 290, 230) + rect(180, 220, 8, 76, BROWN) + rect(392, 220, 8, 76, BROWN)
    b += me(110, arms="point", face="happy", front=path("M 76 -112 L 140 -150", stroke=BROWN, sw=6))
    card("EVENT_TUTORIAL", "#e6f2ff", b, floor="#d4c8b4")

    # mini events
    bottle = path("M -24 0 V -60 Q -24 -80 -12 -86 V -100 H 12 V -86 Q 24 -80 24 -60 V 0 Z", fill=WHITE) + \
        rect(-24, -64, 48, 30, PINK, sw=3) + rect(-14, -110, 28, 14, RED, rx=4, sw=3)
    b = person(120, "yogurt", arms="hold", face="happy", front=g(bottle, 0, -70, s=0.5))
    b += g(bottle, 310, FL - 6, s=1.4) + poly(star(370, 90, 18, 7), fill=YELLOW, closed=True)
    card("ME_YOGURT", "#fff0f4", b, floor="#e7d6c8")

    case = rect(-60, -46, 120, 80, INK, rx=10) + rect(-50, -38, 100, 30, GREEN_L, sw=3) + P.banknote(0, -22, 0, 0.8)
    b = person(140, "shark", arms="hold", face="sly", jacket="#3b3040", shirt="#f1f1f1", tie=PURPLE, front=g(case, 0, -70, s=0.6))
    b += me(320, arms="down", face="money", s=1.1) + P.banknote(230, 80, -20) + P.coin(260, 130, 12)
    card("ME_LOAN", "#e9e3f2", b, floor="#b9aec9")

    mon = rect(-80, -130, 160, 110, GREY) + rect(-68, -120, 136, 86, NAVY, sw=3) + rect(-10, -20, 20, 20, GREY_D, sw=3)
    bug = ellipse(0, 0, 18, 22, RED, sw=3) + path("M -18 -6 h -10 M 18 -6 h 10 M -18 8 h -10 M 18 8 h 10 M -6 -20 l -6 -10 M 6 -20 l 6 -10", sw=3) + \
        circle(-6, -6, 3, WHITE, stroke="none") + circle(6, -6, 3, WHITE, stroke="none")
    b = g(mon + g(bug, 0, -78), 300, FL - 10) + P.desk(300, FL - 10, 200) + me(110, arms="head", face="shock", head_extra=drop(-40, 0))
    b += text(250, 70, "!", 50, RED, stroke=INK, sw=4) + text(356, 70, "?", 40, YELLOW, stroke=INK, sw=4)
    card("ME_SOFTWARE", "#e4ecf5", b, floor="#c9c1b5")

    pack = rect(-50, -160, 100, 120, BROWN_L, rx=16) + rect(-40, -190, 40, 36, RED, rx=6, sw=3) + rect(4, -184, 40, 30, BLUE, rx=6, sw=3) + \
        rect(-34, -120, 68, 14, BROWN, rx=5, sw=3)
    b = person(150, "merchant", arms="wave", face="happy", behind=pack)
    b += g(rect(-40, -30, 80, 30, BROWN_L, rx=4) + P.coin(-20, -40) + P.coin(0, -46) + P.coin(20, -40), 330, FL - 10)
    b += me(330, arms="hold", face="open", s=0.9)
    card("ME_MERCHANT", "#f5ecd7", b, floor="#c7b28f")

    boxes = rect(-50, -70, 100, 70, "#ffe3b8") + text(0, -22, "%", 40, RED) + rect(-30, -120, 60, 50, "#d9f0ff") + \
        poly(star(0, -95, 14, 6), fill=YELLOW, sw=2.5, closed=True)
    b = person(130, "lady", arms="point", face="happy", m="grin", shirt=PINK, tie=WHITE, front=g(boxes, 70, 0, s=0.7))
    b += me(330, arms="down", face="dizzy", head_extra=sweat(36, -26)) + P.banknote(260, 80, 20) + P.coin(390, 70)
    card("ME_AMWAY", "#ffe7ef", b, floor="#e4c5cf")

    def sick_bed(x, face="dizzy"):
        out = rect(x - 150, FL - 60, 300, 40, WHITE, rx=12) + rect(x - 160, FL - 130, 24, 130, BROWN, rx=8) + \
            rect(x + 136, FL - 90, 24, 90, BROWN, rx=8)
        out += ellipse(x - 96, FL - 70, 44, 20, WHITE)
        out += g(worker_head(face, extra=ellipse(0, -44, 30, 12, "#9fd8ff", sw=3) + ellipse(-22, 18, 8, 5, "#ff7a6b", stroke="none") +
                             ellipse(22, 18, 8, 5, "#ff7a6b", stroke="none") + rect(6, 18, 30, 6, WHITE, rx=3, sw=2)),
                 x - 90, FL - 100, s=0.9, rot=-12)
        out += path("M %d %d C %d %d %d %d %d %d L %d %d L %d %d Z" % (x - 70, FL - 70, x - 40, FL - 120, x + 120, FL - 110, x + 146,
                                                                        FL - 64, x + 146, FL - 30, x - 70, FL - 30), fill=BLUE_L)
        return out

    b = sick_bed(220) + "".join(path("M %d 120 q 8 -12 0 -24 q -8 -12 0 -24" % x, stroke=RED, sw=4) for x in (300, 324, 348))
    card("ME_ILL", "#dff2ff", b, floor="#c6b9a6")

    b = me(180, arms=([(-27, -104), (-22, -80), (0, -70)], [(27, -104), (22, -80), (0, -66)]), face="dizzy", mouth_kind="wavy",
           head_extra=ellipse(0, 12, 36, 24, "#b7e3a1", stroke="none", extra='opacity="0.7"') + drop(-40, -10))
    b += P.bowl(330, FL - 10, full=True) + g(path("M -14 -30 l 6 -12 l 8 10 l 6 -12", stroke=GREEN, sw=4), 330, FL - 50)
    b += circle(330, 120, 30, "none", stroke=GREEN, sw=4, extra='stroke-dasharray="8 8"')
    card("ME_FOOD_POISON", "#eef7e2", b, floor="#cfc8b0")

    b = P.desk(220, 210, 300) + g(P.monitor_back(0, 0), 300, 210)
    b += g(worker(pose="sit", arms="hold", face="dizzy", ground=False,
                  head_extra=ellipse(-22, 18, 8, 5, "#ff7a6b", stroke="none") + ellipse(22, 18, 8, 5, "#ff7a6b", stroke="none")),
           170, 280, s=1.0)
    b += P.desk(220, 210, 300)
    b += path("M 120 100 q -20 -10 -30 6 M 110 120 q -24 0 -34 14", stroke="#9fd8ff", sw=5) + text(90, 80, "!", 36, RED)
    card("ME_ILL2", "#e6f0fa", b, floor="#c9c1b5")

    b = me(180, arms=([(-27, -104), (-34, -82), (-36, -62)], [(27, -104), (44, -130), (20, -150)]), face="closed", mouth_kind="o",
           head_extra=drop(40, -4))
    b += P.zzz(250, 110, 1.6) + g(circle(0, 0, 34, RED) + circle(0, 0, 24, WHITE, sw=3) + path("M 0 -14 V 0 L 10 6", sw=3) +
                                  path("M -22 -28 l -8 -8 M 22 -28 l 8 -8", sw=5), 350, 230)
    card("ME_SLEEP", "#e9e6ff", b, floor="#cbbfa8")

    b = chart(200, 30, 210, 170, True) + me(110, arms="cheer", face="happy", mouth_kind="grin", blush=True)
    b += P.coin(380, 240, 16) + P.coin(350, 260, 14)
    card("ME_STOCK_UP", "#e2f6df", b, floor="#b9d6ae")
    b = chart(200, 30, 210, 170, False) + me(110, arms="head", face="shock", head_extra=drop(-40, 0) + drop(42, 6))
    card("ME_STOCK_DOWN", "#fbe0dc", b, floor="#d9b3ac")

    b = person(320, "police", arms="point", face="angry", m="shout", shirt=NAVY, tie=INK, s=1.1,
               front=rect(60, -120, 22, 12, GREY_L, rx=4, sw=2))
    b += me(110, pose="run", arms="run", face="shock", head_extra=sweat(36, -26))
    b += path("M 210 120 l 20 -10 M 214 150 l 26 0", stroke=GREY_D, sw=4)
    card("ME_POLICE", "#dde6f6", b, floor="#a7adba")

    b = '<path d="M 160 0 L 280 0 L 320 296 L 120 296 Z" fill="%s" opacity="0.75"/>' % YELLOW_L + rain_of((money, 10), 12)
    b += me(220, arms="pray", face="closed", mouth_kind="smile", blush=True)
    card("ME_MIRACLE", "#fff4c8", b, floor="#e9dcb2")

    cuffs = circle(-16, 0, 14, "none", stroke=GREY_D, sw=7) + circle(16, 0, 14, "none", stroke=GREY_D, sw=7)
    b = person(320, "police", arms="hold", face="angry", m="frown", shirt=NAVY, tie=INK)
    b += me(130, arms="hold", face="sad", front=g(cuffs, 0, -80), head_extra=drop(-40, 0))
    b += rect(0, 0, W, 30, INK, stroke="none") + "".join(rect(x, -4, 12, 340, GREY_D, stroke="none", sw=0) for x in (24, 404))
    card("EVENT_ARREST", "#d9dbe6", b, floor="#9a9eac")

    poster = rect(-110, -130, 220, 260, "#f3e0b5", rx=6) + rect(-86, -100, 172, 130, WHITE, sw=3)
    poster += g(worker_head("sly"), 0, -30, s=1.1)
    poster += text(0, 80, "$$$", 44, RED_D) + circle(-96, -116, 6, GREY_D, sw=2) + circle(96, -116, 6, GREY_D, sw=2)
    b = '<rect width="%d" height="%d" fill="#c89f75"/>' % (W, H) + g(poster, 220, 160, rot=-3)
    card("EVENT_WANTED", "#c89f75", b)

    box = rect(-60, -70, 120, 70, RED) + rect(-12, -70, 24, 70, YELLOW, sw=3) + \
        path("M -70 -96 L 70 -96 L 66 -70 L -66 -70 Z", fill=RED, sw=4) + path("M 0 -96 C -30 -130 -50 -100 0 -96 C 50 -100 30 -130 0 -96",
                                                                               fill=YELLOW, sw=3)
    b = g(box, 300, FL - 10) + P.heart(300, 90, 1.2, PINK) + P.heart(360, 130, 0.6, RED)
    b += me(130, arms="cheer", face="happy", mouth_kind="grin", blush=True)
    card("ME_PRESENT", "#ffe6ec", b, floor="#e3cbb8")

    sack = path("M -30 -10 Q -40 -60 0 -66 Q 40 -60 30 -10 Z", fill=BROWN_L) + path("M -10 -64 L 10 -64", sw=6)
    b = person(300, "thief", pose="run", arms="run", face="sly", shirt="#555066", tie=INK, front=g(sack, 60, -90))
    b += me(110, arms="point", face="shock", mouth_kind="shout")
    b += path("M 200 130 l -24 -4 M 206 160 l -30 4", stroke=GREY_D, sw=4)
    card("EVENT_STEAL_ITEM", "#e8e3ef", b, floor="#b9b1c4")

    cloud = circle(-60, 0, 40, WHITE) + circle(0, -16, 50, WHITE) + circle(60, 0, 40, WHITE) + rect(-90, 0, 180, 36, WHITE, rx=18)
    b = rays(220, 120, 16, 500, YELLOW, 0.3) + g(cloud, 220, 250)
    b += person(220, "god", arms="up", s=1.0, shirt=WHITE, tie=YELLOW, ground=False)
    b += poly(star(110, 80, 20, 8), fill=YELLOW, closed=True) + poly(star(330, 70, 20, 8), fill=YELLOW, closed=True) + P.coin(90, 170) + \
        P.coin(350, 160)
    card("EVENT_EXTRA_GOD", "#fff1c6", b)

    chair = rect(-70, -150, 140, 130, PURPLE, rx=34) + rect(-90, -60, 180, 50, "#a98be0", rx=20) + rect(-96, -100, 30, 80, PURPLE, rx=12) + \
        rect(66, -100, 30, 80, PURPLE, rx=12) + rect(-60, -10, 12, 20, INK) + rect(48, -10, 12, 20, INK)
    b = g(chair, 220, FL) + g(worker(pose="sit", arms="down", face="happy", blush=True, ground=False), 220, FL - 30, s=1.0)
    b += poly(star(100, 70, 16, 6), fill=YELLOW, closed=True) + poly(star(350, 90, 16, 6), fill=YELLOW, closed=True)
    b += path("M 120 150 q 10 -10 20 0 M 300 150 q 10 -10 20 0", stroke=PURPLE, sw=4)
    card("EVENT_CHAIR", "#f1eaff", b, floor="#cdbfe3")

    slot = rect(-110, -210, 220, 210, RED) + rect(-90, -180, 180, 80, WHITE, rx=10)
    for i in range(3):
        slot += rect(-84 + i * 58, -174, 52, 68, YELLOW_L, rx=6, sw=3) + text(-58 + i * 58, -122, "7", 50, RED, stroke=INK, sw=3)
    slot += rect(-70, -80, 140, 30, INK, rx=8) + path("M 110 -150 h 24 v -40", sw=8) + circle(134, -194, 12, YELLOW)
    b = rays(230, 110, 16, 500, YELLOW, 0.3) + g(slot, 260, FL)
    b += me(90, arms="cheer", face="money", mouth_kind="grin", s=1.0) + P.coin(190, 280, 12) + P.coin(330, 286, 12)
    card("EVENT_777", "#ffe2a8", b, floor="#9b7a5e")

    root = path("M 0 -120 C -10 -80 10 -60 0 -20 C -6 0 -24 10 -40 20 M 0 -20 C 10 0 30 10 44 24 M 0 -60 C -20 -56 -30 -50 -40 -40",
                stroke="#e9c27e", sw=14) + path("M 0 -120 C -10 -80 10 -60 0 -20", stroke=INK, sw=3)
    leaves = ellipse(-20, -150, 10, 22, GREEN, sw=3) + ellipse(20, -150, 10, 22, GREEN, sw=3) + circle(0, -176, 10, RED, sw=3)
    b = path("M 0 280 L 120 120 L 200 200 L 300 80 L 440 280 Z", fill="#8fc46e") + rays(220, 170, 14, 300, YELLOW, 0.2, 0.4)
    b += g(root + leaves, 220, 240, s=1.1) + person(360, "merchant", arms="point", face="sly", s=0.9)
    card("EVENT_SANSAM", "#d8efd0", b, floor="#7aa75d")

    pot = path("M -60 -70 H 60 Q 70 0 0 0 Q -70 0 -60 -70 Z", fill=BROWN) + rect(-66, -80, 132, 16, BROWN_L, rx=6, sw=3)
    herbs = "".join(g(ellipse(0, -20, 8, 20, GREEN, sw=3) + path("M 0 0 V -30", stroke=BROWN, sw=3), x, -80, rot=r)
                    for x, r in ((-30, -20), (0, 0), (30, 20)))
    b = g(pot + herbs, 290, FL - 6) + path("M 270 120 q -10 -20 0 -40 M 300 120 q 10 -20 0 -40", stroke=GREY, sw=4)
    b += person(110, "grandma", arms="hold", face="happy", shirt=PURPLE, tie=PURPLE)
    card("EVENT_HERB", "#eef5dc", b, floor="#c8b992")

    b = '<rect width="%d" height="%d" fill="%s"/>' % (W, H, NIGHT)
    for x, y in ((40, 40), (120, 90), (200, 30), (400, 120), (330, 40), (70, 160)):
        b += circle(x, y, 3, YELLOW_L, stroke="none")
    b += '<path d="M 380 40 L 200 150" stroke="%s" stroke-width="10" stroke-linecap="round" opacity="0.6"/>' % YELLOW_L
    b += poly(star(380, 40, 22, 9), fill=YELLOW, closed=True)
    b += me(170, arms="pray", face="closed", mouth_kind="smile")
    card("EVENT_SHOOTING_STAR", NIGHT, b, floor="#4e5a44")

    wallet = rect(-50, -34, 100, 60, BROWN, rx=10) + rect(-50, -34, 100, 22, BROWN_L, rx=10) + P.banknote(0, -44, -10, 0.7)
    b = g(wallet, 300, FL - 10) + me(130, arms="point", face="shock", mouth_kind="o")
    b += poly(star(360, 210, 14, 5), fill=YELLOW, closed=True) + poly(star(250, 220, 10, 4), fill=YELLOW, closed=True)
    card("EVENT_WALLET", "#e6f0d8", b, floor="#b5ad9b")

    drum = circle(0, -120, 90, "#e4f3ff") + rect(-20, -34, 40, 34, GREY_D)
    import random
    rnd = random.Random(3)
    for _ in range(9):
        drum += circle(rnd.randint(-60, 60), rnd.randint(-180, -70), 14, (RED, YELLOW, GREEN, BLUE, ORANGE)[rnd.randint(0, 4)], sw=3)
    b = g(drum, 300, FL) + me(110, arms="hold", face="open", front=rect(-26, -100, 52, 30, YELLOW_L, rx=4, sw=3) +
                             text(0, -78, "7 1 5", 14, INK))
    card("EVENT_LOTTO", "#e8f1ff", b, floor="#c7b9a4")

    # a brawl: a dust cloud with arms and legs sticking out of it
    from .style import limb
    b = limb([(120, 150), (70, 120)], PAPER, 16) + circle(64, 116, 12, SKIN, sw=3)
    b += limb([(320, 120), (370, 80)], INK, 16) + circle(376, 76, 12, SKIN, sw=3)
    b += limb([(160, 230), (120, 280)], GREY_D, 18) + ellipse(112, 286, 14, 8, INK, sw=3)
    b += limb([(290, 230), (340, 276)], INK, 18) + ellipse(348, 282, 14, 8, INK, sw=3)
    cloud = "".join(circle(x, y, r, WHITE) for x, y, r in ((0, 0, 70), (-70, 20, 50), (70, 20, 50), (-40, -50, 44), (40, -50, 44)))
    b += g(cloud, 220, 170)
    b += poly(star(110, 70, 22, 9), fill=YELLOW, closed=True) + poly(star(340, 90, 18, 7), fill=YELLOW, closed=True)
    b += g(worker_head("dizzy"), 190, 160, s=0.7) + g(npc_head("thug", "angry"), 262, 130, s=0.6)
    b += path("M 150 210 l 10 -10 l 10 10 l 10 -10 M 250 220 l 10 -10 l 10 10", stroke=INK, sw=4)
    card("EVENT_FIGHT", "#ffe0d4", b, floor="#c9a890")

    b = '<rect width="%d" height="%d" fill="#2b2e40"/>' % (W, H)
    b += '<path d="M 170 120 L 20 296 L 300 296 Z" fill="%s" opacity="0.3"/>' % YELLOW_L
    b += P.desk(300, 220, 220) + g(P.monitor_back(0, 0), 300, 220)
    b += me(170, arms="hold", face="shock",
            front=rect(-8, -110, 16, 40, WHITE, rx=3, sw=3) + path("M 0 -112 q -8 -12 0 -24 q 8 12 0 24", fill=YELLOW, sw=3))
    card("EVENT_BLACKOUT", "#2b2e40", b, floor="#3b3e52")


def rays(cx, cy, n, r, color, width=0.3, opacity=0.35):
    out = ""
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + 2 * math.pi / n * width * 1.5
        out += '<path d="M %s %s L %s %s L %s %s Z" fill="%s" opacity="%s"/>' % (
            fmt(cx), fmt(cy), fmt(cx + r * math.cos(a0)), fmt(cy + r * math.sin(a0)), fmt(cx + r * math.cos(a1)),
            fmt(cy + r * math.sin(a1)), color, opacity)
    return out
