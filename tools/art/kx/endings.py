"""Ending pages: full-screen pictures (640 x 1136) with a light sky at the top, where the game
writes the page's text (150 below the top), and the scene below it. Plus the start-up logo."""

import math
import random

from .catalogue import add
from .style import *
from .people import worker, boss, worker_head, boss_head, npc_head, sweat, drop
from . import props as P
from .events import rays

W, H = 640, 1136
FL = 980


def page(n, k, sky, ground, body, top=None):
    out = '<rect width="%d" height="%d" fill="%s"/>' % (W, H, sky)
    out += '<rect width="%d" height="270" fill="%s" opacity="0.55"/>' % (W, top or PAPER)
    out += '<rect y="%d" width="%d" height="%d" fill="%s"/>' % (FL - 20, W, H - FL + 20, ground)
    out += body
    add(None, "file:ending", W, H, out, name="ending%d_%d" % (n, k))


def me(x, s=2.0, y=FL, **kw):
    return g(worker(**kw), x, y, s=s)


def bs(x, s=2.0, y=FL, **kw):
    return g(boss(**kw), x, y, s=s)


def who(x, kind, s=1.6, y=FL, face="open", m=None, **kw):
    return g(worker(head=npc_head(kind, face, m), **kw), x, y, s=s)


def confetti(seed, n=40, y0=300, y1=900):
    rnd = random.Random(seed)
    out = ""
    for _ in range(n):
        c = (RED, YELLOW, GREEN, BLUE, PINK, ORANGE)[rnd.randint(0, 5)]
        out += g(rect(-8, -4, 16, 8, c, rx=2, sw=2), rnd.randint(20, W - 20), rnd.randint(y0, y1), rot=rnd.randint(0, 180))
    return out


def coins(seed, n, x0, x1, y0, y1):
    rnd = random.Random(seed)
    return "".join(P.coin(rnd.randint(x0, x1), rnd.randint(y0, y1), 18) for _ in range(n))


def office(wall="#dfe6ef", night=False):
    out = '<rect y="270" width="%d" height="%d" fill="%s"/>' % (W, FL - 290, wall)
    out += P.window(60, 380, 200, 160, SKY, night) + P.window(380, 380, 200, 160, SKY, night)
    return out


def crowd(seed, y, n=7, s=1.1):
    rnd = random.Random(seed)
    kinds = ["lady", "police", "merchant", "grandma", "yogurt", "thug", "shark"]
    out = ""
    for i in range(n):
        x = 50 + i * (W - 100) / (n - 1)
        out += g(worker(head=npc_head(kinds[rnd.randint(0, len(kinds) - 1)], "happy", "grin"), arms="cheer",
                        shirt=(PAPER, "#ffe3b8", "#d9f0ff", "#e6f6dc")[i % 4], tie=(RED, BLUE, GREEN, PURPLE)[i % 4]),
                 x, y + (i % 2) * 30, s=s)
    return out


def sign(x, y, symbol, col=WHITE):
    return rect(x - 8, y, 16, 120, BROWN) + rect(x - 60, y - 70, 120, 80, col, rx=8) + symbol


def build():
    # 0: the year runs out
    cal = rect(400, 300, 180, 200, WHITE, rx=12) + rect(400, 300, 180, 54, RED, rx=12) + rect(402, 330, 176, 24, RED, stroke="none")
    cal += text(490, 450, "52", 90, INK)
    clock = circle(160, 330, 56, WHITE) + path("M 160 330 V 290 M 160 330 L 190 340", sw=6)
    b = office(night=True) + cal + clock + P.desk(320, 800, 420) + g(P.monitor_back(0, 0), 400, 800)
    b += g(worker(pose="sit", arms="type", face="tired", ground=False, head_extra=drop(36, -10)), 260, 920, s=2.0) + P.desk(320, 800, 420)
    page(0, 1, "#cdd8ea", "#b8a58d", b)
    b = office() + confetti(1) + me(320, arms="cheer", face="happy", mouth_kind="grin", blush=True)
    b += poly(star(120, 640, 40, 16), fill=YELLOW, closed=True) + poly(star(520, 600, 30, 12), fill=YELLOW, closed=True)
    page(0, 2, "#e8f1ff", "#b8a58d", b)
    door = rect(330, 360, 240, 600, "#fff6c8") + '<path d="M 330 360 L 570 360 L 640 980 L 260 980 Z" fill="%s" opacity="0.5"/>' % YELLOW_L
    b = office(wall="#cfd6e2") + door + me(450, arms="bag", face="happy", s=1.9, front=P.bag(-4, -64))
    b += bs(140, s=1.2, face="sad", arms="down", head_extra=drop(-46, -10)) + P.desk(140, 860, 200)
    page(0, 3, "#cfd6e2", "#b8a58d", b)
    bell = path("M 230 360 Q 230 300 320 300 Q 410 300 410 360 L 430 620 H 210 Z", fill="#c98f3c") + rect(200, 610, 240, 30, "#a8742c", rx=8)
    bell += path("M 240 420 H 400 M 235 500 H 405", stroke="#a8742c", sw=6) + rect(306, 260, 28, 44, INK, rx=6)
    b = circle(320, 760, 200, YELLOW_L, stroke="none") + rays(320, 760, 18, 700, YELLOW, 0.3) + bell
    b += me(320, arms="up", face="happy", mouth_kind="grin", s=1.5)
    page(0, 4, "#ffe1b0", "#8fc46e", b)

    # 1: the trial, little to take
    bench = rect(60, 420, 520, 260, "#8c5e3c", rx=12) + circle(320, 480, 44, YELLOW) + rect(-10, 640, W + 20, 60, "#a8774f", stroke="none")
    gavel = g(rect(-60, -36, 120, 72, BROWN, rx=14) + rect(-12, 30, 24, 120, BROWN_L, rx=8), 380, 580, rot=-35)
    b = '<rect y="270" width="%d" height="%d" fill="#e9d8bf"/>' % (W, FL - 290) + bench + gavel + P.burst(330, 680, 110, 60, 14, YELLOW)
    b += me(150, face="shock", arms="up", s=1.4) + bs(500, face="shock", arms="up", s=1.4)
    page(1, 1, "#e9d8bf", "#c7ad88", b)
    env = rect(-30, -20, 60, 40, "#f2e6c9", sw=3) + path("M -30 -20 L 0 4 L 30 -20", sw=3)
    b = office() + me(170, arms="hold", face="sad", s=1.9)
    b += bs(420, arms=([(-51, -116), (-76, -110), (-96, -100)], [(51, -116), (60, -96), (50, -78)]), face="sly", mouth_kind="smile",
            front=g(env, -108, -102, s=0.7))
    page(1, 2, "#e8eef6", "#b8a58d", b)
    b = me(320, arms="shrug", face="tired", mouth_kind="smile", s=2.1, front=P.coin(58, -118, 10) + P.coin(-58, -118, 10))
    b += path("M 200 640 q 20 -20 40 0 M 400 640 q 20 -20 40 0", stroke=GREY_D, sw=5)
    page(1, 3, "#f1e7d6", "#a8c98e", b)

    # 2: the boss pays
    doc = rect(230, 700, 180, 120, WHITE, rx=6) + path("M 250 730 H 390 M 250 760 H 370 M 250 790 H 330", stroke=GREY, sw=5)
    b = office() + bs(320, s=1.7, pose="sit", arms="hold", face="sad", head_extra=sweat(40, -40) + drop(-48, 0))
    b += P.desk(320, 820, 420) + doc + g(worker(arms="point", face="angry"), 560, FL, s=1.3, flip=True)
    page(2, 1, "#e8eef6", "#b8a58d", b)
    b = office(wall="#f6ead7") + crowd(2, 980, 7, 1.15) + me(320, arms="cheer", face="happy", mouth_kind="grin", s=1.8, y=FL - 10) + confetti(3, 30)
    page(2, 2, "#f6ead7", "#c9a98a", b)
    sack = path("M -50 0 Q -70 -90 0 -100 Q 70 -90 50 0 Z", fill=BROWN_L) + text(0, -30, "$", 54, YELLOW, stroke=INK, sw=4) + \
        path("M -20 -98 H 20", sw=8)
    b = me(320, arms="walk", pose="walk", face="happy", mouth_kind="grin", s=2.0, front=g(sack, 70, -40, s=0.8)) + coins(4, 6, 60, 580, 700, 900)
    page(2, 3, "#fff0c8", "#a8c98e", b)

    # 3: the story goes public
    lap = rect(380, 760, 170, 104, GREY_L, rx=10) + rect(392, 770, 146, 84, NAVY, rx=4, sw=3) + path("M 360 864 H 570 L 556 884 H 374 Z", fill=GREY)
    lap += path("M 406 790 H 520 M 406 810 H 500 M 406 830 H 470", stroke=BLUE_L, sw=5)
    b = office(night=True, wall="#3b4266") + g(worker(pose="sit", arms="type", face="angry", ground=False), 260, 975, s=2.0)
    b += P.desk(320, 880, 500) + lap + P.mug(150, 880)
    b += '<path d="M 392 770 L 300 620 L 250 640 Z" fill="%s" opacity="0.25"/>' % BLUE_L
    page(3, 1, "#3b4266", "#5a4e48", b, top="#cfd6e8")
    tower = rect(170, 280, 300, 700, "#8b95b8", rx=10) + "".join(rect(190 + c * 56, 310 + r * 60, 40, 36, YELLOW_L, rx=5, sw=3) for r in range(8) for c in range(5))
    b = tower + crowd(5, 990, 7, 1.15)
    b += sign(120, 700, g(boss_head("angry"), 120, 666, s=0.5) + path("M 80 630 L 160 700 M 160 630 L 80 700", stroke=RED, sw=8))
    b += sign(520, 690, text(520, 650, "$!", 44, RED))
    page(3, 2, "#ffe2c4", "#a8a29a", b)
    b = office() + bs(430, arms="pray", face="sad", head_tilt=25, s=1.8, head_extra=drop(-44, 0)) + \
        me(170, arms="hips", face="sly", mouth_kind="smile", s=1.9) + g(P.banknote(0, 0, 10, 1.6), 300, 800)
    page(3, 3, "#e8eef6", "#b8a58d", b)

    # 4: friends of friends
    phone = rect(-14, -24, 28, 50, INK, rx=6, sw=2) + rect(-9, -17, 18, 32, BLUE_L, rx=2, stroke="none")
    b = '<rect y="270" width="%d" height="%d" fill="#3f3a52"/>' % (W, FL - 290) + me(320, arms="phone", face="sly", mouth_kind="smile",
                                                                                 front=g(phone, 34, -142, rot=16))
    b += path("M 440 560 q 30 -30 0 -60 M 470 590 q 56 -60 0 -120", stroke=YELLOW, sw=8)
    page(4, 1, "#3f3a52", "#2e2a36", b, top="#d7d0e6")
    b = office(wall="#d9d2c4") + bs(320, arms="up", face="shock", s=1.5, head_extra=sweat(40, -40))
    b += who(110, "thug", s=2.0, arms="hips", shirt=INK, tie=INK) + who(530, "thug", s=2.0, arms="hips", shirt=INK, tie=INK)
    b += P.burst(320, 560, 70, 40, 10, YELLOW)
    page(4, 2, "#d9d2c4", "#8d7f6c", b)
    b = office() + bs(180, arms="hold", face="sad", s=1.6, front=g(P.banknote(0, 0, 0, 1.2), 0, -90)) + me(450, arms="cheer", face="happy",
                                                                                                        mouth_kind="grin", s=1.9)
    b += coins(6, 8, 60, 580, 760, 940)
    page(4, 3, "#e8eef6", "#b8a58d", b)

    # 5: the ring
    ring = rect(30, 640, 580, 40, "#3f7fdc", stroke=INK) + path("M 40 560 H 600 M 40 600 H 600", stroke=RED, sw=8) + \
        rect(30, 520, 22, 200, GREY_D) + rect(588, 520, 22, 200, GREY_D)
    bell = path("M 260 360 Q 320 300 380 360 Z", fill=YELLOW) + rect(250, 356, 140, 16, YELLOW, rx=6) + circle(320, 390, 12, YELLOW) + \
        path("M 230 320 l -30 -20 M 410 320 l 30 -20 M 320 290 v -30", stroke=ORANGE, sw=6)
    b = '<rect y="270" width="%d" height="%d" fill="#2e2a36"/>' % (W, FL - 290) + rays(320, 280, 12, 800, YELLOW_L, 0.2, 0.2) + ring + bell
    b += me(160, arms="hips", face="angry", s=1.5, y=650, head_extra=rect(-41, -16, 82, 10, RED, rx=4, sw=3)) + bs(480, arms="hips", face="shock",
                                                                                                              s=1.4, y=650)
    page(5, 1, "#2e2a36", "#3f3a52", b, top="#e0dbe8")
    b = '<rect y="270" width="%d" height="%d" fill="#2e2a36"/>' % (W, FL - 290) + ring
    b += g(boss(arms="up", face="dizzy", ground=False), 330, 560, s=1.4, rot=-100)
    b += me(220, arms="up", face="angry", mouth_kind="shout", s=1.5, y=640, head_extra=rect(-41, -16, 82, 10, RED, rx=4, sw=3))
    b += P.burst(420, 520, 90, 50, 12, YELLOW) + poly(star(500, 420, 24, 10), fill=YELLOW, closed=True)
    page(5, 2, "#2e2a36", "#3f3a52", b, top="#e0dbe8")
    belt = rect(-70, -24, 140, 48, YELLOW, rx=12) + circle(0, 0, 22, "#ffe38a", sw=3) + poly(star(0, 0, 12, 5), fill=ORANGE, sw=2, closed=True)
    b = '<rect y="270" width="%d" height="%d" fill="#2e2a36"/>' % (W, FL - 290) + ring + rays(320, 500, 16, 700, YELLOW, 0.25, 0.3)
    b += me(320, arms="cheer", face="happy", mouth_kind="grin", s=1.6, y=650, head_extra=rect(-41, -16, 82, 10, RED, rx=4, sw=3),
            front=g(belt, 44, -180, s=0.6))
    page(5, 3, "#2e2a36", "#3f3a52", b, top="#e0dbe8")
    b = crowd(7, 980, 7, 1.2) + g(boss(arms="up", face="dizzy", ground=False), 320, 700, s=1.3, rot=-90) + confetti(8, 50, 300, 700)
    page(5, 4, "#ffe9c8", "#b08b6a", b)

    # 6: chained to his own desk
    chain = "".join(g(ellipse(0, 0, 18, 11, "none", stroke=GREY_D, sw=8), 180 + k * 26, 760 + (k % 2) * 4, rot=0 if k % 2 else 90) for k in range(12))
    b = office() + bs(320, pose="sit", arms="hold", face="sad", s=1.8, head_extra=drop(-46, 0) + sweat(40, -40)) + P.desk(320, 800, 440) + chain
    page(6, 1, "#e8eef6", "#b8a58d", b)
    pile = "".join(P.papers(x, 790 - i * 36, 6) for x in (160, 480) for i in range(4))
    b = office() + g(boss(pose="sit", arms="type2", face="angry", ground=False, head_extra=sweat(40, -40)), 320, 880, s=1.8) + P.desk(320, 790, 440) + pile
    b += g(P.monitor_back(0, 0), 320, 790)
    page(6, 2, "#e8eef6", "#b8a58d", b)
    sofa = rect(110, 640, 420, 150, "#e77b6f", rx=40) + rect(90, 720, 80, 130, "#d0645a", rx=26) + rect(470, 720, 80, 130, "#d0645a", rx=26)
    b = '<rect y="270" width="%d" height="%d" fill="#fdf1dc"/>' % (W, FL - 290) + P.window(200, 340, 240, 180) + sofa
    b += g(worker(pose="sit", arms="hold", face="happy", blush=True, ground=False, front=P.mug(0, -70)), 320, 860, s=1.8) + \
        rect(150, 800, 340, 60, "#d0645a", rx=20)
    page(6, 3, "#fdf1dc", "#c9a98a", b)

    # 7: the worker buys the company
    certs = "".join(g(rect(-50, -36, 100, 72, PAPER, rx=6) + rect(-40, -28, 80, 56, "none", stroke=c, sw=3), x, y, rot=r)
                    for x, y, r, c in ((130, 620, -12, RED), (500, 600, 10, GREEN), (160, 760, 8, BLUE), (480, 760, -8, ORANGE)))
    b = coins(9, 20, 60, 580, 820, 960) + certs + me(320, arms="cheer", face="money", mouth_kind="grin", s=1.9)
    page(7, 1, "#fff0c8", "#b8a58d", b)
    throne = rect(220, 500, 200, 300, RED_D, rx=40) + rect(180, 700, 280, 80, RED, rx=24)
    b = office(wall="#f0e6d6") + throne + g(worker(pose="sit", arms="hold", face="sly", mouth_kind="smile", jacket=NAVY, tie=RED, ground=False,
                                                   front=rect(-40, -90, 80, 50, WHITE, rx=4, sw=3)), 320, 860, s=1.8)
    b += bs(560, s=1.2, arms="head", face="shock", head_extra=drop(-46, 0))
    page(7, 2, "#f0e6d6", "#b8a58d", b)
    tray = rect(-50, -6, 100, 12, GREY_L, rx=4, sw=3) + P.mug(0, -6)
    b = office() + me(170, arms="hips", face="happy", s=1.8, jacket=NAVY, tie=RED) + \
        bs(450, arms=([(-51, -116), (-70, -96), (-80, -80)], [(51, -116), (56, -96), (40, -80)]), face="happy", mouth_kind="grin", s=1.7,
           head_extra=sweat(40, -40), front=g(tray, -80, -82, s=0.8))
    page(7, 3, "#e8eef6", "#b8a58d", b)

    # 8: the boss goes to space
    rocket = path("M 0 -360 C 70 -280 80 -100 60 0 H -60 C -80 -100 -70 -280 0 -360 Z", fill=WHITE) + circle(0, -220, 34, BLUE_L) + \
        path("M -60 -60 L -120 40 H -60 Z M 60 -60 L 120 40 H 60 Z", fill=RED) + path("M -40 -300 H 40", stroke=RED, sw=8)
    grass = "".join(path("M %d %d q 10 -30 30 -40" % (x, FL - 10), stroke="#4f8a45", sw=5) for x in range(0, W, 30))
    b = g(rocket, 320, 920) + rect(160, 900, 320, 60, GREY_D, rx=8) + grass + path("M 80 420 q 60 -20 120 0 M 420 380 q 60 -20 120 0",
                                                                                  stroke=WHITE, sw=8)
    page(8, 1, "#bfe3f7", "#8fc46e", b)
    b = g(rocket, 320, 1500, s=2.6) + circle(320, 900, 150, BLUE_L) + g(boss_head("shock"), 320, 910, s=1.9)
    b += circle(320, 900, 150, "none", sw=10)
    b += sweat(430, 800, 2) + drop(210, 820, 2)
    page(8, 2, "#bfe3f7", "#8fc46e", b)
    smoke = "".join(circle(x, y, r, WHITE) for x, y, r in ((200, 940, 80), (320, 960, 100), (440, 940, 80), (260, 880, 60), (380, 880, 60)))
    flame = path("M -40 0 Q 0 160 40 0 Z", fill=ORANGE) + path("M -20 0 Q 0 90 20 0 Z", fill=YELLOW, sw=3)
    b = g(rocket + g(flame, 0, 0), 320, 700, s=0.9) + smoke + rays(320, 760, 14, 600, YELLOW, 0.2, 0.25)
    page(8, 3, "#bfe3f7", "#8fc46e", b)
    b = '<rect width="%d" height="%d" fill="%s"/>' % (W, H, NIGHT) + '<rect width="%d" height="270" fill="#cfd6e8" opacity="0.55"/>' % W
    for x, y in ((80, 380), (200, 320), (520, 400), (420, 330), (300, 460), (560, 520)):
        b += circle(x, y, 4, YELLOW_L, stroke="none")
    b += poly(star(470, 420, 26, 10), fill=YELLOW, closed=True) + path("M 0 980 Q 320 800 640 980 Z", fill="#4e5a44")
    b += me(280, arms="wave", face="happy", s=1.7, y=900) + grass.replace("#4f8a45", "#3d4f37")
    add(None, "file:ending", W, H, b + '<rect y="%d" width="%d" height="%d" fill="#4e5a44"/>' % (FL - 20, W, H - FL + 20), name="ending8_4")

    # 9: a letter from home
    letter = rect(-60, -40, 120, 80, WHITE) + path("M -60 -40 L 0 6 L 60 -40", sw=4) + P.heart(0, 6, 0.6, RED)
    b = office() + me(180, arms="point", face="open", s=1.9, front=g(letter, 90, -112, s=0.7)) + bs(460, arms="down", face="shock", s=1.7)
    page(9, 1, "#e8eef6", "#b8a58d", b)
    paper = rect(-70, -90, 140, 180, WHITE, rx=4) + path("M -50 -60 H 50 M -50 -30 H 40 M -50 0 H 50 M -50 30 H 20", stroke=GREY, sw=5)
    b = office(wall="#f3e6ef") + bs(320, arms="hold", face="sad", mouth_kind="wavy", s=2.0, head_extra=drop(-40, 10, 1.4) + drop(42, 14, 1.4),
                                   front=g(paper, 0, -70, s=0.8))
    b += P.heart(150, 520, 1.2, PINK) + P.heart(500, 560, 0.9, PINK)
    page(9, 2, "#f3e6ef", "#b8a58d", b)
    tree = rect(480, 500, 40, 480, BROWN) + circle(500, 480, 120, GREEN) + circle(430, 540, 80, GREEN_L)
    birds = "".join(path("M %d %d q 14 -14 28 0 q 14 -14 28 0" % (x, y), sw=5) for x, y in ((120, 420), (220, 360), (320, 440)))
    b = circle(130, 360, 60, YELLOW, stroke="none") + tree + birds + me(250, arms="wave", face="happy", mouth_kind="grin", s=1.9,
                                                                      front=g(P.banknote(0, 0, 0, 1.0), -54, -70))
    page(9, 3, "#d6f0ff", "#8fc46e", b)

    # 10: a new mind for the boss
    helmet = path("M -56 -10 Q -56 -70 0 -72 Q 56 -70 56 -10 Z", fill=GREY_L) + rect(-60, -16, 120, 14, GREY_D, rx=5, sw=3) + \
        path("M -30 -70 L -50 -120 M 30 -70 L 50 -120", sw=5) + circle(-50, -124, 8, RED, sw=3) + circle(50, -124, 8, RED, sw=3)
    zap = path("M 0 0 L 30 40 H 10 L 40 90", stroke=YELLOW, sw=10)
    b = office(wall="#e4e0f0") + bs(320, pose="sit", arms="up", face="dizzy", s=1.9, head_extra=helmet) + g(zap, 120, 380) + g(zap, 480, 400) + \
        P.burst(320, 420, 80, 50, 10, YELLOW_L)
    page(10, 1, "#e4e0f0", "#b8a58d", b)
    b = rays(320, 640, 16, 700, YELLOW_L, 0.3, 0.6) + bs(320, arms="pray", face="closed", mouth_kind="smile", s=2.0,
                                                          head_extra=ellipse(0, -66, 36, 9, "none", stroke=YELLOW, sw=5))
    b += poly(star(140, 520, 26, 10), fill=YELLOW, closed=True) + poly(star(500, 480, 22, 9), fill=YELLOW, closed=True)
    page(10, 2, "#fff6d8", "#c9b98e", b)
    env = rect(-34, -22, 68, 44, "#f2e6c9", sw=3) + path("M -34 -22 L 0 4 L 34 -22", sw=3)
    b = office() + bs(130, arms="point", face="happy", mouth_kind="grin", s=1.6, front=g(env, 80, -110)) + \
        "".join(g(worker(arms="cheer", face="happy", mouth_kind="grin", shirt=c), x, FL, s=1.2) for x, c in ((300, PAPER), (420, "#ffe3b8"), (540, "#d9f0ff")))
    page(10, 3, "#e8eef6", "#b8a58d", b)
    petals = "".join(g(ellipse(0, 0, 10, 6, PINK, sw=2), x, y, rot=r) for x, y, r in ((100, 400, 10), (200, 500, 40), (500, 360, -20), (560, 600, 30),
                                                                                        (380, 460, 60), (60, 700, -40)))
    b = path("M 0 1000 Q 200 700 640 760 V 1136 H 0 Z", fill="#8fc46e") + petals + me(300, arms="wave", face="happy", s=1.8, y=780) + \
        path("M 80 600 q 80 -30 160 0 M 400 560 q 80 -30 160 0", stroke=WHITE, sw=8)
    page(10, 4, "#d6f0ff", "#8fc46e", b)

    logo()


def logo():
    """The start-up picture on white: the studio mark."""
    w, h = 400, 400
    b = circle(200, 170, 120, YELLOW) + g(worker_head("happy", "grin"), 200, 180, s=2.1)
    b += text(200, 360, "REROZ", 54, INK, extra='letter-spacing="6"')
    add("", "file:", w, h, b, name="logo")
