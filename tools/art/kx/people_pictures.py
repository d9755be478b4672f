"""Confrontations: the boss's reactions, the trial, the contest, the excuses, the dice, the
weekly account, death and the ghost, the contract stamps, relatives and tutorial pictures."""

import math

from .catalogue import add, resource
from .style import *
from .people import worker, boss, worker_head, boss_head, sweat, drop
from . import props as P

BW, BH = 520, 560  # a boss picture at the screen centre


def panel(rid, bg, body, where="file:boss", w=BW, h=BH, name=None):
    add(rid, where, w, h, clip_card(w, h, body, bg, rx=30), name=name)


def rays(cx, cy, n, r, color, width=0.16, opacity=0.35):
    out = ""
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + 2 * math.pi / n * width * 3
        out += '<path d="M %s %s L %s %s L %s %s Z" fill="%s" opacity="%s"/>' % (
            fmt(cx), fmt(cy), fmt(cx + r * math.cos(a0)), fmt(cy + r * math.sin(a0)), fmt(cx + r * math.cos(a1)),
            fmt(cy + r * math.sin(a1)), color, opacity)
    return out


def office_bg(w=BW, h=BH, wall="#dfe6ef"):
    out = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, wall)
    out += '<rect y="%d" width="%d" height="%d" fill="#c9b49c"/>' % (h - 120, w, 120)
    out += P.window(40, 60, 130, 110) + rect(w - 150, 70, 90, 120, WHITE, rx=6) + \
        path("M %d 100 H %d M %d 130 H %d M %d 160 H %d" % (w - 140, w - 70, w - 140, w - 90, w - 140, w - 80),
             stroke=GREY, sw=4)
    return out


def build():
    boss_pictures()
    trial()
    contest()
    causes()
    dice()
    account()
    death()
    contract()
    relatives()
    tutorial()


def boss_pictures():
    s = 1.7
    foot = BH - 40
    # stepping in: shock at the worker's nerve
    body = rays(BW / 2, 200, 18, 600, YELLOW) + '<rect y="%d" width="%d" height="80" fill="#e8c99a"/>' % (BH - 80, BW)
    body += g(boss(arms="up", face="shock", head_extra=sweat(40, -40) + sweat(-44, -30)), BW / 2, foot, s=s)
    body += text(80, 120, "!", 90, RED, stroke=INK, sw=6) + text(440, 110, "!?", 70, RED, stroke=INK, sw=6)
    panel("BOSS_SURPRISE", "#ffe7a3", body)

    body = rays(BW / 2, 200, 18, 600, BLUE_L, opacity=0.5) + '<rect y="%d" width="%d" height="80" fill="#e8c99a"/>' % (BH - 80, BW)
    phone = rect(-12, -20, 24, 44, INK, rx=5, sw=2) + rect(-8, -14, 16, 28, BLUE_L, rx=2, stroke="none")
    body += g(boss(arms="phone", face="shock", front=g(phone, 42, -158, rot=16)), BW / 2, foot, s=s)
    body += path("M 420 150 q 20 -20 0 -40 M 440 168 q 34 -38 0 -76", stroke=INK, sw=5)
    body += text(90, 120, "!", 90, RED, stroke=INK, sw=6)
    panel("BOSS_SURPRISE_PHONE", "#d6ecff", body)

    # the boss lost the argument
    body = office_bg() + g(boss(arms="head", face="sad", head_extra=drop(-50, -10) + drop(52, 0)), BW / 2, foot, s=s)
    body += path("M 80 110 q 30 30 0 60 M 440 110 q -30 30 0 60", stroke=BLUE, sw=5)
    panel("BOSS_LOSE", "#dfe6ef", body)
    body = office_bg(wall="#e9e2f5") + g(boss(arms="shrug", face="dizzy", head_tilt=-12), BW / 2, foot, s=s)
    for i in range(5):
        a = i * 72
        body += g(poly(star(0, 0, 14, 6), fill=YELLOW, sw=3, closed=True), BW / 2 + 90 * math.cos(math.radians(a)),
                  foot - 320 + 24 * math.sin(math.radians(a)))
    panel("BOSS_LOSE2", "#e9e2f5", body)

    # the boss wins
    body = office_bg(wall="#ffd8cc") + g(boss(arms="point", face="sly", mouth_kind="grin"), BW / 2 - 20, foot, s=s)
    body += g(worker(face="shock", arms="up", ground=False), 430, foot + 10, s=0.9)
    panel("BOSS_CATCH", "#ffd8cc", body)
    body = rays(BW / 2, 260, 16, 600, RED, opacity=0.25)
    body += g(boss(arms="hips", face="angry", red=True,
                   head_extra=path("M 22 -34 l 8 8 m -8 0 l 8 -8 M 26 -40 v 18 M 17 -31 h 18", stroke=RED, sw=4)),
              BW / 2, foot, s=s)
    body += '<rect y="%d" width="%d" height="60" fill="%s" opacity="0.3"/>' % (BH - 60, BW, RED_D)
    panel("BOSS_ANGRY", "#ffcfc4", body)
    # speech balloons over the angry boss (same canvas, drawn on top)
    b1 = P.bubble(24, 40, 170, 120) + path("M 80 70 L 140 130 M 140 70 L 80 130", stroke=RED, sw=14)
    add("DLG_NO1", "file:boss", BW, BH, b1)
    b2 = P.bubble(330, 70, 160, 110) + text(410, 150, "!!", 76, RED, stroke=INK, sw=4)
    add("DLG_NO2", "file:boss", BW, BH, b2)

    # training pays off for him
    body = rays(BW / 2, 250, 20, 600, YELLOW, opacity=0.5)
    body += g(boss(arms="cheer", face="happy", mouth_kind="grin"), BW / 2, foot, s=s)
    body += g(path("M 0 30 V -30 M -22 -8 L 0 -30 L 22 -8", stroke=GREEN, sw=12), 90, 160) + \
        g(path("M 0 30 V -30 M -22 -8 L 0 -30 L 22 -8", stroke=GREEN, sw=12), 430, 220)
    panel("BOSS_LEVEL_UP", "#fff2b8", body)
    body = office_bg(wall="#e4e0f0") + g(boss(arms="pray", face="sad", mouth_kind="wavy", head_extra=drop(-40, -20)),
                                        BW / 2, foot, s=s)
    panel("BOSS_REGRET", "#e4e0f0", body)

    # before and after the trial
    body = office_bg(wall="#f6e3cf") + g(boss(arms="hips", face="sly", mouth_kind="smile"), 170, foot, s=1.5)
    body += g(worker(arms="point", face="angry", mouth_kind="shout"), 400, foot, s=1.4, flip=True)
    body += rect(300, 60, 170, 130, WHITE, rx=8) + path("M 320 90 H 450 M 320 115 H 430 M 320 140 H 440", stroke=GREY, sw=5)
    body += P.coin(380, 170, 16)
    panel("BOSS_BEFORE_TRIAL", "#f6e3cf", body)
    body = '<rect width="%d" height="%d" fill="#3b4266"/>' % (BW, BH) + rays(BW / 2, 140, 14, 700, WHITE, opacity=0.12)
    body += '<rect y="%d" width="%d" height="100" fill="#2a2f4d"/>' % (BH - 100, BW)
    body += g(boss(arms="pray", face="sad", legs="sit", head_extra=drop(-44, -12) + drop(48, 0)), BW / 2, foot, s=s)
    panel("BOSS_AFTER_TRIAL", "#3b4266", body)

    # the weekly account: the boss at ease, with his sorry excuse in a balloon
    add("BOSS_CONDITION_NORMAL", "game", 200, 260, g(boss(arms="hips", face="sly", mouth_kind="smile"), 100, 250, s=1.0))
    # the boss's excuse balloon stands left of him, so its tail points right
    dlg = path("M 366 52 L 398 64 L 366 86 Z", fill=WHITE) + rect(6, 8, 366, 134, WHITE, rx=30)
    dlg += path("M 370 56 L 370 82", stroke=WHITE, sw=6)
    add("RESULT_DIALOG", "game", 400, 150, dlg)


def patch(x, w):
    """Covers one side of the court's first picture (bench edge and floor) so that an overlay can
    redraw the person standing there."""
    return ('<rect x="%d" y="304" width="%d" height="26" fill="#8c5e3c"/>' % (x, w) +
            '<rect x="%d" y="330" width="%d" height="216" fill="#d7c3a3"/>' % (x, w))


def trial():
    """The court: the first picture is the room, the others are drawn over it in turn."""
    body = '<rect width="%d" height="%d" fill="#e9d8bf"/>' % (BW, BH)
    body += rect(-10, 40, BW + 20, 220, "#a8774f", stroke="none") + rect(30, 60, 460, 180, "#8c5e3c", rx=10)
    body += circle(BW / 2, 110, 36, YELLOW, sw=3) + path("M 236 110 H 284 M 260 86 V 134", stroke=BROWN, sw=5)
    # judge behind the bench
    body += g(circle(0, 0, 40, SKIN) + path("M -42 0 C -44 -60 44 -60 42 0 L 48 30 L 30 10 L -30 10 L -48 30 Z", fill=WHITE) +
              path("M -20 8 Q -14 12 -8 8 M 8 8 Q 14 12 20 8", sw=3) + path("M -8 26 H 8", sw=3), BW / 2, 210)
    body += rect(160, 240, 200, 40, INK, rx=6) + rect(-10, 270, BW + 20, 60, "#8c5e3c", stroke="none")
    body += rect(40, 280, 440, 24, "#a8774f", rx=6)
    body += '<rect y="330" width="%d" height="%d" fill="#d7c3a3"/>' % (BW, BH - 330)
    body += g(worker(arms="down", face="tired"), 130, 520, s=1.0) + g(boss(arms="hips", face="sly"), 390, 520, s=1.0)
    add("TRIAL_ANI1", "file:trial", BW, BH, clip_card(BW, BH, body, "#e9d8bf", rx=30))
    gavel = g(rect(-30, -18, 60, 36, BROWN, rx=8) + rect(-6, 14, 12, 60, BROWN_L, rx=5), 330, 220, rot=-30)
    ani2 = gavel + P.burst(310, 270, 60, 34, 12, YELLOW) + text(310, 284, "!", 40, RED)
    add("TRIAL_ANI2", "file:trial", BW, BH, ani2)
    add("TRIAL_WIN1", "file:trial", BW, BH,
        patch(20, 230) +
        g(worker(arms="cheer", face="happy", mouth_kind="grin", blush=True), 130, 520, s=1.0) +
        poly(star(70, 380, 20, 8), fill=YELLOW, closed=True) + poly(star(200, 360, 14, 6), fill=YELLOW, closed=True))
    add("TRIAL_WIN2", "file:trial", BW, BH,
        patch(270, 240) +
        g(boss(arms="head", face="sad", head_extra=drop(-50, -6)), 390, 520, s=1.0) +
        rect(150, 40, 220, 70, GREEN, rx=20) + path("M 210 74 L 240 96 L 300 54", stroke=WHITE, sw=12))
    add("TRIAL_LOSE1", "file:trial", BW, BH,
        patch(20, 230) +
        g(worker(arms="head", face="shock", head_extra=drop(-40, 0)), 130, 520, s=1.0) +
        '<rect x="20" y="330" width="220" height="210" fill="%s" opacity="0.25"/>' % NAVY)
    add("TRIAL_LOSE2", "file:trial", BW, BH,
        patch(270, 240) +
        g(boss(arms="hips", face="happy", mouth_kind="grin"), 390, 520, s=1.0) +
        rect(150, 40, 220, 70, RED, rx=20) + path("M 230 54 L 290 96 M 290 54 L 230 96", stroke=WHITE, sw=12))


def contest():
    """The two sides of each contest: the worker's trick and the boss's matching ability."""
    W, H = 280, 320
    f = 300
    me = {
        "ACT": worker(arms=([(-27, -104), (-34, -82), (-36, -62)], [(27, -104), (30, -110), (8, -122)]), face="sad",
                      head_extra=rect(2, 10, 34, 6, WHITE, rx=3, sw=2.5) + ellipse(-26, 22, 8, 5, "#ff7a6b", stroke="none"),
                      front=path("M 70 -190 q 10 -12 20 0 q 10 12 20 0", stroke=GREY_D, sw=4)),
        "COIN": worker(arms="cheer", face="sly", front=P.coin(50, -210, 14) + path("M 48 -180 q -4 -8 0 -16", stroke=GREY, sw=3)),
        "TELEPORT": '<g opacity="0.55">' + worker(arms="pray", face="closed") + "</g>" +
                    "".join(poly(star(x, y, 12, 4), fill="#d9c9ff", sw=3, closed=True)
                            for x, y in ((-60, -160), (56, -120), (-40, -60), (50, -220))),
        "AFTER": '<g opacity="0.25">' + g(worker(pose="run", arms="run", face="angry"), -60, 0) + "</g>" +
                 '<g opacity="0.5">' + g(worker(pose="run", arms="run", face="angry"), -30, 0) + "</g>" +
                 worker(pose="run", arms="run", face="angry"),
        "THREAT": '<ellipse cx="0" cy="-110" rx="80" ry="120" fill="%s" opacity="0.35"/>' % PURPLE +
                  worker(arms=([(-27, -104), (-34, -82), (-36, -62)], [(27, -104), (50, -100), (48, -130)]), face="angry",
                         mouth_kind="grin", front=circle(48, -134, 13, SKIN, sw=3)),
        "MEDICAL": worker(arms="point", face="sly", head_extra=path("M -40 -14 Q 0 -30 40 -14", stroke=GREY_D, sw=4),
                          front=g(rect(-8, -30, 16, 40, WHITE, rx=4, sw=3) + rect(-3, -46, 6, 16, GREY, sw=2) +
                                  rect(-6, -12, 12, 14, "#9fd8ff", stroke="none"), 86, -112, rot=90)),
    }
    them = {
        "ACT": boss(arms=([(-51, -116), (-60, -96), (-50, -78)], [(51, -116), (66, -130), (52, -160)]), face="sly",
                    front=circle(58, -176, 22, "#dff2ff", sw=4) + path("M 44 -160 l -14 18", sw=6)),
        "COIN": boss(arms="pray", face="closed", mouth_kind="flat",
                     front=ellipse(0, -190, 60, 14, "none", stroke=YELLOW, sw=4)),
        "TELEPORT": boss(arms="hold", face="open",
                         head_extra=ellipse(0, -22, 9, 7, "#e8dcff", sw=3) + circle(0, -22, 3, PURPLE, stroke="none"),
                         front=circle(0, -84, 24, "#e8dcff", sw=4) + ellipse(0, -60, 28, 8, BROWN, sw=3)),
        "AFTER": boss(arms="point", face="angry", front=circle(-70, -120, 22, WHITE, sw=4) +
                      path("M -70 -120 V -134 M -70 -120 L -60 -114", sw=3)),
        "THREAT": boss(arms=([(-51, -116), (-30, -86), (10, -92)], [(51, -116), (30, -92), (-10, -96)]), face="sly",
                       mouth_kind="smile", front=P.heart(60, -190, 0.9, GREY)),
        "MEDICAL": boss(arms="hips", face="happy", mouth_kind="grin",
                        front=path("M 60 -200 L 90 -190 V -160 Q 90 -140 60 -130 Q 30 -140 30 -160 V -190 Z", fill=GREEN_L) +
                        path("M 48 -166 l 10 10 l 20 -22", stroke=GREEN, sw=5)),
    }
    for key in me:
        add("%s_VS_ME" % key, "file:contest", W, H, shadow(140, f, 70) + g(me[key], 140, f - 4, s=1.2))
        add("%s_VS_BOSS" % key, "file:contest", W, H, shadow(140, f, 80) + g(them[key], 140, f - 4, s=1.1))


def causes():
    """Excuse buttons: 180 x 180, a white band over the bottom 30 carries the excuse's name."""
    S = 180

    def tile(rid, bg, body):
        add(rid, "game", S, S, clip_card(S, S, body, bg, rx=24, cid="t"))

    tile("CAUSE_RELATIVE", "#ffe3ec", rect(30, 30, 120, 100, WHITE, rx=6) + rect(40, 40, 100, 70, "#cfe9f8", sw=3) +
         g(worker_head("happy"), 72, 78, s=0.45) + g(circle(0, 0, 40, SKIN) + path("M -42 -6 C -40 -56 40 -56 42 -6 Q 0 -30 -42 -6 Z",
                                                                                 fill=GREY_L) +
                                                       path("M -20 8 q 6 -6 12 0 M 8 8 q 6 -6 12 0 M -10 24 q 10 8 20 0", sw=3),
                                                       112, 80, s=0.45))
    tile("CAUSE_FAKE_COLD", "#d9f0ff", g(worker_head("sad", extra=rect(0, 16, 34, 7, WHITE, rx=3, sw=2.5) +
                                                      ellipse(-24, 20, 8, 5, "#ff7a6b", stroke="none")), 90, 80, s=1.05) +
         path("M 20 40 q 10 -10 20 0 M 140 40 q 10 -10 20 0", stroke=GREY_D, sw=4))
    tile("CAUSE_COIN", "#fff2b8", P.coin(90, 76, 40) + text(90, 90, "$", 40, ORANGE) +
         path("M 40 130 q 20 -30 40 -40 M 140 40 q 10 -12 20 -8", stroke=GREY_D, sw=4))
    tile("CAUSE_TELEPORT", "#ece3ff", '<g opacity="0.45">' + g(worker_head("closed"), 90, 80, s=1.0) + "</g>" +
         "".join(poly(star(x, y, 14, 5), fill=WHITE, sw=3, closed=True) for x, y in ((36, 40), (146, 56), (48, 130), (140, 120))))
    tile("CAUSE_AFTER_IMAGE", "#dff5e3", '<g opacity="0.3">' + g(worker_head("angry"), 50, 80, s=0.85) + "</g>" +
         '<g opacity="0.6">' + g(worker_head("angry"), 80, 80, s=0.85) + "</g>" + g(worker_head("angry"), 112, 80, s=0.85))
    tile("CAUSE_ITEM", "#ffe0c9", rect(40, 56, 100, 80, BROWN_L, rx=14) + path("M 64 56 V 42 Q 90 22 116 42 V 56", sw=6) +
         rect(80, 80, 20, 16, YELLOW, rx=3, sw=3) + poly(star(140, 46, 16, 6), fill=YELLOW, closed=True))
    tile("CAUSE_THREAT", "#f1e0ff", '<circle cx="90" cy="80" r="70" fill="%s" opacity="0.3"/>' % PURPLE +
         g(worker_head("angry", "grin"), 90, 84, s=1.0) + circle(146, 120, 18, SKIN))
    tile("CAUSE_SLEEP", "#e0ecff", g(rect(-12, -50, 24, 70, WHITE, rx=6) + rect(-5, -74, 10, 26, GREY, sw=3) +
                                      rect(-9, -16, 18, 30, "#9fd8ff", stroke="none") + rect(-20, 18, 40, 10, GREY_D, rx=4, sw=3),
                                      70, 90, rot=-35) + P.zzz(110, 80, 1.2))
    tile("CAUSE_COLD", "#dff2ff", g(worker_head("dizzy", extra=ellipse(0, -44, 30, 12, "#9fd8ff", sw=3) +
                                                ellipse(-22, 18, 8, 5, "#ff7a6b", stroke="none") +
                                                ellipse(22, 18, 8, 5, "#ff7a6b", stroke="none")), 90, 86, s=1.0) +
         rect(130, 100, 12, 44, WHITE, rx=6, sw=3) + circle(136, 144, 8, RED, sw=3))
    tile("CAUSE_NO", "#eeeeee", g(worker(arms="pray", face="closed", ground=False, head_tilt=20), 90, 168, s=0.72) +
         path("M 30 40 q 10 -10 20 0 M 130 40 q 10 -10 20 0", stroke=GREY_D, sw=4))


def dice():
    pips = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
            5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
    for n in range(1, 7):
        body = rect(10, 14, 120, 120, GREY_L, rx=26) + rect(10, 8, 120, 116, WHITE, rx=26)
        body += rect(10, 8, 120, 126, "none", rx=26)
        for dx, dy in pips[n]:
            body += circle(70 + dx * 30, 66 + dy * 30, 13 if n == 1 else 11, RED if n == 1 else INK, stroke="none")
        add(None, "game_ui", 140, 140, body, name="dice_%d" % n)
    resource("DICE", "#dice_{NUM}.png")


def account():
    # the weekly account's backdrop: a ledger page on a clipboard
    # Drawn round the account's words, 80 below the top of the screen: the clip stays above the
    # week's title, the title has a rule of its own, the rows stand between the ruled lines,
    # and a double rule sets the balance apart.
    w, h = 580, 480
    body = rect(10, 20, w - 20, h - 28, BROWN_L, rx=24) + rect(34, 32, w - 68, h - 52, PAPER, rx=10)
    body += rect(w / 2 - 80, 8, 160, 36, GREY_D, rx=12)
    body += path("M 56 125 H %d" % (w - 56), stroke=BLUE_L, sw=3)
    for i in range(6):
        body += path("M 56 %d H %d" % (168 + i * 40, w - 56), stroke=BLUE_L, sw=2)
    body += path("M 56 384 H %d M 56 390 H %d" % (w - 56, w - 56), stroke=GREY_D, sw=2)
    body += path("M 56 428 H %d" % (w - 56), stroke=BLUE_L, sw=2)
    # Shown once a week by the weekly account: a picture file, not held by the main sheet.
    add("ACCOUNT_BACK", "file:", w, h, body)


def death():
    W, H = 440, 330
    body = '<rect width="%d" height="%d" fill="#4a5078"/>' % (W, H) + circle(360, 70, 34, YELLOW_L, stroke="none")
    body += '<rect y="250" width="%d" height="80" fill="#5e8a55"/>' % W
    body += path("M 150 270 V 130 Q 150 70 220 70 Q 290 70 290 130 V 270 Z", fill="#cfcac0")
    body += path("M 220 100 V 150 M 198 118 H 242", stroke=GREY_D, sw=7)
    body += rect(130, 262, 180, 18, "#8fc46e", rx=8)
    for x in (60, 380):
        body += circle(x, 250, 10, PINK, sw=3) + path("M %d 260 V 284" % x, stroke=GREEN, sw=4)
    body += '<g opacity="0.85">' + g(ghost_body(), 90, 150, s=0.55) + "</g>"
    add("TOMB", "file:events", W, H, clip_card(W, H, body, "#4a5078", rx=0))
    gw, gh = 420, 520
    gbody = '<ellipse cx="210" cy="500" rx="120" ry="14" fill="%s" opacity="0.12"/>' % INK
    gbody += g(ghost_body(), 210, 250, s=1.6)
    add("GHOST", "file:events", gw, gh, gbody)


def ghost_body():
    """The dead worker: his head and a sheet-like tail, a halo, still wearing the tie."""
    out = path("M -60 -10 C -60 -120 60 -120 60 -10 L 60 90 Q 45 70 30 92 Q 15 70 0 92 Q -15 70 -30 92 Q -45 70 -60 90 Z",
               fill="#f4f7ff")
    out += path("M -6 0 L 6 0 L 8 40 L 0 50 L -8 40 Z", fill=BLUE, sw=3)
    out += g(worker_head("closed", "smile"), 0, -60, s=1.0)
    out += ellipse(0, -122, 34, 9, "none", stroke=YELLOW, sw=5)
    out += path("M -60 20 q -30 -10 -34 -40 M 60 20 q 30 -10 34 -40", fill="none", sw=4)
    return out


def contract():
    # the company seal and the worker's own: language-neutral marks
    red = "#d9352b"
    body = circle(80, 80, 70, "none", stroke=red, sw=8) + circle(80, 80, 56, "none", stroke=red, sw=3)
    body += text(80, 96, "REROZ", 30, red, extra='letter-spacing="1"')
    body += poly(star(80, 44, 12, 5), fill=red, stroke=red, sw=1, closed=True)
    body += path("M 36 112 H 124", stroke=red, sw=3)
    add("STAMP_REROZ", "contract", 160, 160, '<g opacity="0.92">' + body + "</g>")
    body = ""
    for i in range(7):
        r = 16 + i * 8
        body += '<ellipse cx="80" cy="84" rx="%d" ry="%d" fill="none" stroke="%s" stroke-width="5" opacity="0.85" ' \
                'stroke-dasharray="%d 6"/>' % (r * 0.78, r, red, 24 + i * 7)
    add("STAMP_YOU", "contract", 160, 170, '<g transform="rotate(-12 80 84)">' + body + "</g>")


def relatives():
    """The four kinds of relative on a family card; the game writes the age in the corner."""
    S = 150
    kinds = [
        ("#ffe3ec", "grandma"), ("#dff2ff", "uncle"), ("#e6f6dc", "aunt"), ("#fff2b8", "cousin"),
    ]
    for i, (bg, kind) in enumerate(kinds):
        head = circle(0, 0, 40, SKIN)
        if kind == "grandma":
            head += path("M -42 -4 C -44 -56 44 -56 42 -4 Q 20 -30 -42 -4 Z", fill=GREY_L) + circle(0, -48, 16, GREY_L)
            head += circle(-15, 6, 10, "none", sw=3) + circle(15, 6, 10, "none", sw=3) + path("M -10 26 q 10 8 20 0", sw=3)
            shirt = PURPLE
        elif kind == "uncle":
            head += path("M -42 -4 C -44 -56 44 -56 42 -4 L 30 -20 L -30 -20 Z", fill=BROWN)
            head += circle(-15, 6, 4, INK, stroke="none") + circle(15, 6, 4, INK, stroke="none")
            head += path("M -16 22 Q 0 14 16 22 Q 0 30 -16 22 Z", fill=INK, sw=2)
            shirt = GREEN
        elif kind == "aunt":
            head = path("M -48 40 C -60 -60 60 -60 48 40 Z", fill=ORANGE) + head
            head += path("M -40 -6 C -34 -40 34 -40 40 -6 Q 0 -24 -40 -6 Z", fill=ORANGE)
            head += circle(-15, 6, 4, INK, stroke="none") + circle(15, 6, 4, INK, stroke="none") + \
                path("M -10 24 q 10 8 20 0", sw=3) + ellipse(-24, 18, 6, 3, BLUSH, stroke="none") + \
                ellipse(24, 18, 6, 3, BLUSH, stroke="none")
            shirt = RED
        else:
            head += path("M -42 -2 C -46 -58 46 -58 42 -2 L 24 -26 L 8 -14 L -8 -28 L -24 -14 Z", fill="#6b4a2f")
            head += path("M -22 6 q 7 -8 14 0 M 8 6 q 7 -8 14 0", sw=3) + mouth_smile()
            shirt = BLUE
        body = path("M 30 150 Q 30 100 75 100 Q 120 100 120 150 Z", fill=shirt)
        body += g(head, 75, 70, s=0.8)
        add(None, "game_ui", S, S, clip_card(S, S, body, bg, rx=18, cid="r"), name="relative_%d" % i)
    resource("RELATIVE_CARD", "#relative_0.png")


def mouth_smile():
    return path("M -12 22 Q 0 34 12 22 Z", fill=RED_D, sw=3)


def tutorial():
    # a small banner for single tips: a light bulb
    w, h = 200, 80
    b = circle(100, 36, 26, YELLOW_L) + rect(88, 58, 24, 14, GREY, rx=4, sw=3)
    b += path("M 92 40 q 8 -14 16 0", stroke=ORANGE, sw=3)
    for a in (-150, -120, -60, -30, 180, 0):
        r = math.radians(a)
        b += path("M %s %s L %s %s" % (fmt(100 + 34 * math.cos(r)), fmt(36 + 34 * math.sin(r)), fmt(100 + 46 * math.cos(r)),
                                       fmt(36 + 46 * math.sin(r))), stroke=ORANGE, sw=4)
    add("MINI_TUTORIAL", "ui", w, h, b)
    # the pointing arrow: drawn pointing down; its bottom centre is the tip
    arr = path("M 22 4 H 58 V 52 H 76 L 40 92 L 4 52 H 22 Z", fill=RED)
    arr += '<rect x="30" y="12" width="8" height="36" rx="4" fill="#ffffff" opacity="0.5"/>'
    add("TUTORIAL_ARROW", "ui", 80, 96, arr)
    # skill lock
    lk = rect(22, 44, 56, 46, GREY, rx=10) + path("M 34 44 V 32 Q 50 10 66 32 V 44", sw=7) + \
        circle(50, 62, 7, INK, stroke="none") + rect(47, 64, 6, 14, INK, stroke="none")
    add("LOCK_SKILL", "game_ui", 100, 100, circle(50, 50, 46, GREY_L, sw=3) + lk)
    # the number-entry panel: the game writes its title 30 below the top (in the header band) and
    # puts the digit wheels, totals and buttons below
    w, h = 520, 480
    inp = rect(6, 6, w - 12, h - 12, PAPER, rx=28) + rect(6, 6, w - 12, 56, BLUE_L, rx=28) + \
        rect(8, 36, w - 16, 26, BLUE_L, stroke="none") + path("M 8 62 H %d" % (w - 8)) + rect(6, 6, w - 12, h - 12, "none", rx=28)
    inp += P.coin(40, 34, 14)
    add("INPUT_NUMBER", "game_ui", w, h, inp)
    tutorial_pages()


def tutorial_pages():
    """The tour's pictures: the main screen in miniature (half size), so the arrows of the tour
    land on its parts, and the confrontation in miniature."""
    w, h = 320, 568
    body = '<rect width="%d" height="%d" fill="#d6f0fb"/>' % (w, h)
    # status panel
    body += rect(10, 6, 30, 22, WHITE, rx=4, sw=2) + rect(10, 6, 30, 8, RED, rx=4, sw=2)  # the calendar
    body += P.heart(25, 45, 0.5) + rect(45, 35, 200, 20, INK, stroke="none") + rect(45, 35, 150, 20, RED, stroke="none")
    body += poly(star(25, 75, 11, 5), fill=YELLOW, sw=2, closed=True) + rect(45, 65, 200, 20, INK, stroke="none") + \
        rect(45, 65, 60, 20, "#fbf782", stroke="none")
    body += circle(172, 15, 9, YELLOW, sw=2) + text(190, 20, "300", 14, INK, anchor="start")
    # sun and clock where the main screen has them (halved): sun 159, clock 225, stage 368 from the top
    body += circle(100, 159, 15, YELLOW, sw=2)
    body += text(160, 240, "09:00", 40, INK)
    from .stage import cubicle, working, boss_working
    body += g(cubicle() + working(1, ""), 80 - 75, 368 - 80, s=0.5)
    body += g(g(cubicle(), 300, 0, flip=True) + boss_working(1), 240 - 75, 368 - 80, s=0.5)
    # command bar: five buttons 64 apart at half scale of the screen's bar
    cols = (("#ffe38a", ORANGE), (GREEN_L, GREEN), ("#ffc2a6", ORANGE), (BLUE_L, BLUE), (GREY_L, GREY))
    for i, (f, l) in enumerate(cols):
        x = 32 + i * 64
        body += rect(x - 26, h - 35 - 26, 52, 52, f, rx=14, sw=2.5)
        cy = h - 35
        if i == 0:  # abilities: the two faces
            body += g(worker_head("tired"), x - 9, cy, s=0.22) + g(boss_head("angry"), x + 9, cy + 2, s=0.2)
        elif i == 1:  # skills: the tree
            body += path("M %d %d V %d" % (x, cy + 14, cy - 2), stroke=BROWN, sw=4) + circle(x, cy - 8, 9, GREEN, sw=2)
        elif i == 2:  # items: the bag
            body += rect(x - 13, cy - 8, 26, 20, BROWN_L, rx=4, sw=2) + path("M %d %d v -6 h 12 v 6" % (x - 6, cy - 8), sw=2)
        elif i == 3:  # speed
            body += path("M %d %d L %d %d L %d %d Z" % (x - 7, cy - 10, x + 9, cy, x - 7, cy + 10), fill=WHITE, sw=2)
        else:  # system: the gear
            body += circle(x, cy, 11, GREY_L, sw=2.5) + circle(x, cy, 4, WHITE, sw=2)
    body += rect(1, 1, w - 2, h - 2, "none", rx=16, sw=3)
    add("TUTORIAL1", "file:tutorial", w, h, body)
    # the confrontation: worker, boss, the die
    w2, h2 = 440, 440
    body = '<rect width="%d" height="%d" fill="#fff2b8"/>' % (w2, h2)
    body += g(worker(arms="point", face="angry"), 110, 400, s=1.2) + g(boss(arms="hips", face="shock"), 330, 400, s=1.1)
    dice = rect(-40, -40, 80, 80, WHITE, rx=18) + circle(-18, -18, 8, INK, stroke="none") + circle(0, 0, 8, INK, stroke="none") + \
        circle(18, 18, 8, INK, stroke="none")
    body += g(dice, 220, 110, rot=18) + text(220, 210, "VS", 50, RED, stroke=INK, sw=6)
    add("TUTORIAL2", "file:tutorial", w2, h2, clip_card(w2, h2, body, "#fff2b8", rx=26))
