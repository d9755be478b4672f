"""The stage of the main screen: the worker's day, the desks, the sky, the status icons and the
command bar."""

from .catalogue import add, resource
from .style import *
from .people import worker, boss, worker_head, boss_head, sweat, drop, ARMS
from . import props as P

SW, SH = 480, 320  # a scene at the stage centre
DW, DH = 300, 320  # a scene at one of the two desks
FLOOR = 300


# The scenes at the stage centre are shown one at a time, so each is a picture file of its
# own: in the main screen's sheet they would all stay in memory for the whole game.
def scene(rid, body, where="file:stage", w=SW, h=SH, name=None):
    return add(rid, where, w, h, body, name=name)


def bed_scene():
    out = P.shadow(240, 300, 190, 12) if hasattr(P, "shadow") else shadow(240, 300, 190, 12)
    out += rect(62, 160, 30, 140, BROWN, rx=8)  # headboard
    out += rect(392, 206, 26, 94, BROWN, rx=8)
    out += rect(76, 226, 330, 44, BROWN_L, rx=10)  # frame
    out += rect(70, 208, 344, 36, WHITE, rx=12)  # mattress
    out += ellipse(132, 200, 48, 22, WHITE)  # pillow
    out += g(worker_head("closed", "o"), 150, 178, s=0.9, rot=-14)
    out += path("M 168 196 q 4 10 -2 16", stroke="#9fd8ff", sw=3)
    out += path("M 178 236 C 186 170 330 160 404 214 L 404 242 L 178 242 Z", fill=BLUE_L)
    out += path("M 210 222 C 260 196 330 194 380 220", stroke=BLUE, sw=3)
    out += path("M 190 212 q -16 -10 -4 -22", fill=SKIN, sw=3)
    # nightstand with the alarm clock
    out += rect(420, 236, 50, 64, BROWN_L, rx=6) + path("M 420 262 H 470", sw=3)
    out += circle(445, 214, 20, RED) + circle(445, 214, 13, WHITE, sw=3)
    out += path("M 445 206 V 214 L 451 218", sw=3) + path("M 430 196 l -6 -6 M 460 196 l 6 -6", sw=4)
    return out


def build():
    stage_pictures()
    desk_pictures()
    animations()
    hud()


def stage_pictures():
    scene("MY_SLEEP", bed_scene())
    add("ZZZ", "game", 110, 100, P.zzz(12, 74, 1.2))

    # walking to work with the bag, under a street lamp
    out = rect(70, 60, 12, 240, GREY_D) + path("M 76 64 Q 76 40 104 40 H 120", sw=10, stroke=INK) + \
        path("M 76 64 Q 76 40 104 40 H 120", sw=4, stroke=GREY_D)
    out += path("M 108 40 H 140 L 132 58 H 116 Z", fill=YELLOW_L)
    out += rect(50, 292, 50, 10, GREY, rx=4)
    out += g(worker(pose="walk", arms=([(-27, -104), (-14, -84), (-2, -76)], [(27, -104), (40, -84), (48, -68)]),
                    face="tired", front=P.bag(2, -50) + sweat(36, -180)), 250, 296, s=1.25)
    out += path("M 160 250 h -40 M 170 270 h -60 M 156 230 h -26", stroke=GREY, sw=4)
    scene("MY_WALK", out)

    # squeezed in the rush-hour subway
    out = rect(20, 20, 440, 270, "#d8dde6", rx=20)
    out += rect(40, 44, 400, 90, SKY, rx=12) + path("M 173 44 V 134 M 306 44 V 134", sw=4)
    out += path("M 20 40 H 460", stroke=GREY_D, sw=6)
    for x in (90, 240, 390):
        out += path("M %d 40 V 70" % x, sw=3) + circle(x, 78, 9, "none", stroke=INK, sw=4)
    out += rect(20, 260, 440, 30, GREY, rx=0, stroke="none")
    for cx, col in ((110, "#9aa3b5"), (370, "#a9a1b8")):
        out += g(ellipse(0, -40, 44, 60, col) + circle(0, -118, 32, col), cx, 290)
    out += g(worker(arms="strap", face="dizzy", ground=False, head_extra=sweat(30, -30)), 240, 292, s=1.1)
    out += rect(20, 20, 440, 270, "none", rx=20)
    scene("MY_SUBWAY", out)

    # a taxi: fast but the fare flies out of the window
    out = P.shadow(240, 296, 200, 12) if hasattr(P, "shadow") else shadow(240, 296, 200, 12)
    out += path("M 50 250 V 200 Q 50 180 80 176 L 140 170 L 180 112 Q 188 102 204 102 H 316 Q 332 102 340 114 "
                "L 370 170 L 420 176 Q 444 180 444 204 V 250 Z", fill=YELLOW)
    out += path("M 196 116 H 262 V 168 H 162 Z", fill=SKY) + path("M 276 116 H 326 L 352 168 H 276 Z", fill=SKY)
    out += g(worker_head("shock", "o"), 228, 148, s=0.62)
    # the roof sign: a checker band, which reads "taxi" in any language
    out += rect(206, 84, 72, 20, WHITE, rx=6) + "".join(
        '<rect x="%d" y="%d" width="8" height="8" fill="%s"/>' % (212 + 8 * i, 86 + 8 * (i % 2), INK) for i in range(8))
    out += rect(206, 84, 72, 20, "none", rx=6)
    out += path("M 60 210 H 440", stroke=ORANGE, sw=4) + rect(394, 190, 30, 12, WHITE, rx=4, sw=3)
    for x in (130, 360):
        out += circle(x, 252, 34, INK) + circle(x, 252, 16, GREY_L, sw=3)
    out += P.banknote(120, 120, -24, 0.8) + P.banknote(70, 80, 18, 0.7) + P.coin(150, 70, 11)
    out += path("M 30 220 h -24 M 36 240 h -30", stroke=GREY, sw=4)
    scene("MY_TAXI", out)

    # lunch
    def table(x, y, w=220):
        return rect(x - w / 2, y, w, 14, BROWN_L, rx=5) + rect(x - w / 2 + 16, y + 14, 14, 300 - y - 14, BROWN, sw=3) + \
            rect(x + w / 2 - 30, y + 14, 14, 300 - y - 14, BROWN, sw=3)

    out = shadow(240, 300, 150, 10)
    out += P.office_chair(240, 300, ORANGE)
    out += g(worker(pose="sit", arms="eat", face="happy", mouth_kind="chew", ground=False, blush=True,
                    front=path("M 20 -128 L 6 -80 M 26 -126 L 14 -80", stroke=BROWN, sw=4)), 240, 300, s=1.25)
    out += table(240, 224)
    out += P.bowl(240, 226, full=True, w=84)
    out += path("M 226 160 q -6 -10 0 -18 M 254 160 q 6 -10 0 -18", stroke=GREY, sw=3)
    out += P.mug(330, 224, steam=False)
    scene("MY_MEAL", out)

    out = shadow(240, 300, 150, 10)
    out += P.office_chair(240, 300, GREY)
    out += g(worker(pose="sit", arms="hold", face="sad", ground=False, head_extra=drop(32, -10)), 240, 300, s=1.25)
    out += table(240, 224)
    out += P.bowl(240, 226, full=False, w=84)
    out += path("M 300 150 q 10 -8 20 0 t 20 0 M 306 170 q 10 -8 20 0 t 20 0", stroke=GREY_D, sw=3)
    out += path("M 150 160 l 10 10 M 140 180 l 14 4", stroke=GREY_D, sw=3)
    scene("MY_MEAL_NO", out)

    # resting on the sofa with the remote
    out = shadow(240, 300, 190, 12)
    out += rect(70, 150, 340, 110, "#e77b6f", rx=30)
    out += rect(56, 200, 60, 90, "#d0645a", rx=22) + rect(364, 200, 60, 90, "#d0645a", rx=22)
    out += g(worker(pose="sit", arms=([(-27, -104), (-44, -80), (-60, -70)], [(27, -104), (44, -92), (56, -110)]),
                    face="happy", ground=False, blush=True,
                    front=rect(48, -124, 14, 28, INK, rx=4, sw=2) + circle(55, -118, 3, RED, stroke="none")), 240, 286)
    out += rect(112, 246, 256, 40, "#d0645a", rx=16)
    out += P.mug(420, 196) + rect(396, 196, 50, 8, BROWN, rx=3, sw=3)
    out += poly(star(120, 90, 16, 7), fill=YELLOW, closed=True) + poly(star(360, 70, 12, 5), fill=YELLOW, closed=True)
    scene("MY_REST", out)

    # weekend choices
    out = rect(30, 40, 420, 250, "#cfe7d6", rx=18)
    out += rect(30, 40, 420, 54, GREEN, rx=18) + rect(32, 70, 416, 24, GREEN, stroke="none") + path("M 30 94 H 450")
    out += text(240, 80, "24h", 30, WHITE)
    out += rect(60, 120, 110, 100, WHITE, rx=8) + rect(310, 120, 110, 100, WHITE, rx=8)
    for i in range(3):
        out += rect(70, 134 + i * 28, 90, 16, (RED, YELLOW, BLUE)[i], rx=4, sw=3)
        out += rect(320, 134 + i * 28, 90, 16, (GREEN, ORANGE, PINK)[i], rx=4, sw=3)
    out += g(worker(arms=([(-27, -104), (-34, -82), (-36, -62)], [(27, -104), (44, -92), (50, -108)]), face="tired",
                    shirt="#ffe38a", tie=GREEN, ground=False,
                    front=path("M -24 -104 L 24 -104 L 28 -52 L -28 -52 Z", fill=GREEN_L, sw=3) +
                    rect(40, -130, 30, 22, YELLOW, rx=4, sw=3)), 240, 296, s=1.05)
    out += rect(110, 240, 260, 50, BROWN_L, rx=6) + rect(330, 224, 30, 18, RED, rx=4, sw=3)
    out += rect(30, 40, 420, 250, "none", rx=18)
    scene("MY_ALBA", out)

    out = shadow(240, 300, 160, 12)
    out += path("M 100 120 H 400 L 380 240 H 130 Z", fill=BLUE_L) + path("M 60 96 H 100 L 130 250 H 390", sw=8)
    out += path("M 140 150 H 390 M 150 190 H 385", stroke=BLUE, sw=3)
    out += circle(150, 276, 18, GREY_D) + circle(370, 276, 18, GREY_D)
    out += rect(160, 70, 70, 60, ORANGE, rx=6) + rect(250, 50, 60, 80, RED, rx=6) + rect(320, 90, 56, 40, GREEN, rx=6)
    out += text(280, 104, "%", 34, WHITE)
    out += P.banknote(410, 70, 16)
    scene("SHOPPING_COMMAND", out)

    # sky
    sun = circle(50, 50, 30, YELLOW)
    for i in range(8):
        import math
        a = math.radians(i * 45)
        sun += path("M %s %s L %s %s" % (fmt(50 + 38 * math.cos(a)), fmt(50 + 38 * math.sin(a)), fmt(50 + 46 * math.cos(a)),
                                         fmt(50 + 46 * math.sin(a))), stroke=ORANGE, sw=5)
    sun += circle(40, 46, 3.5, INK, stroke="none") + circle(60, 46, 3.5, INK, stroke="none") + \
        path("M 42 58 Q 50 64 58 58", sw=3)
    add("SUN", "game", 100, 100, sun)
    moon = path("M 62 10 A 40 40 0 1 0 90 70 A 32 32 0 1 1 62 10 Z", fill=YELLOW_L)
    moon += path("M 34 52 q 5 4 10 0", sw=3) + path("M 40 66 q 6 4 12 0", sw=3)
    moon += poly(star(80, 24, 8, 3.5), fill=YELLOW, sw=2.5, closed=True)
    add("MOON", "game", 100, 100, moon)

    # the day banner: a tear-off calendar page (the day name is drawn on it by the game)
    w, h = 360, 300
    cal = rect(10, 24, w - 20, h - 34, WHITE, rx=22)
    cal += rect(10, 24, w - 20, 64, RED, rx=22) + rect(12, 60, w - 24, 28, RED, stroke="none") + path("M 10 88 H %d" % (w - 10))
    for x in (80, 180, 280):
        cal += rect(x - 7, 8, 14, 40, GREY, rx=7, sw=3)
    cal += path("M 30 %d H %d" % (h - 30, w - 30), stroke=GREY_L, sw=3)
    add("CALENDAR", "game", w, h, cal)


def cubicle():
    """The back of a desk: a cubicle wall with notes, a shelf and a small window."""
    out = rect(24, 40, 252, 200, "#b7c3d6", rx=16)
    out += rect(24, 40, 252, 18, "#93a2ba", rx=9)
    out += P.window(44, 70, 80, 64, SKY)
    out += rect(150, 70, 104, 10, BROWN_L, rx=4, sw=3)
    for i, c in enumerate((RED, BLUE, GREEN, YELLOW)):
        out += rect(156 + i * 22, 30 + 18, 16, 22, c, rx=3, sw=3)
    out += rect(160, 100, 40, 40, YELLOW_L, sw=3) + rect(210, 94, 38, 38, PINK, sw=3)
    out += path("M 168 114 H 192 M 168 124 H 186", stroke=GREY_D, sw=2.5)
    out += circle(180, 100, 4, RED, sw=2) + circle(229, 94, 4, BLUE, sw=2)
    out += rect(60, 150, 50, 60, WHITE, sw=3) + rect(60, 150, 50, 14, RED, sw=3)
    # The day is circled, not written: the boss's desk is this picture mirrored.
    out += path("M 68 178 H 102 M 68 190 H 102 M 68 202 H 102", stroke=GREY_D, sw=2.5)
    out += circle(85, 190, 8, "none", stroke=RED, sw=3)
    return out


def desk_pictures():
    add("MY_DESK", "game", DW, DH, cubicle())

    out = P.office_chair(150, 300, GREY_D)
    out += g(worker(pose="stand", legs="tiptoe", arms="bag", face="sly", ground=False, head_tilt=-8,
                    head_extra=sweat(34, -26), front=P.bag(-4, -64, BROWN)), 150, 300, s=1.0)
    out += path("M 60 250 q -10 -6 -20 0 M 70 270 q -12 -6 -24 0", stroke=GREY, sw=3)
    add("PREPARE_TO_LEAVE", "game", DW, DH, out)

    # the decoy: a cloth doll of the worker slumped in the chair, button eyes and stitches
    doll_head = circle(-39, 4, 8, "#f3d2b0", sw=3) + circle(39, 4, 8, "#f3d2b0", sw=3) + circle(0, 0, 40, "#f3d2b0")
    doll_head += path("M -41 2 C -50 -46 -14 -58 6 -54 C 34 -52 50 -30 41 2 L 30 -10 L 18 -2 L 8 -16 L -4 -4 L -16 -16 "
                      "L -28 -2 Z", fill=INK)
    doll_head += path("M 4 -53 C 0 -68 14 -76 20 -66", sw=4)
    for x in (-15, 15):
        doll_head += circle(x, 8, 7, INK, sw=2) + circle(x, 8, 2, "#f3d2b0", stroke="none")
    doll_head += path("M -10 26 h 20", stroke=RED, sw=3) + path("M -6 22 v 8 M 0 22 v 8 M 6 22 v 8", stroke=RED, sw=2)
    doll_head += path("M -30 -10 l 6 6 M -36 12 l 8 0 M 30 -10 l -6 6", stroke=RED, sw=2.5)
    out = P.office_chair(150, 300, GREY_D)
    out += g(worker(pose="sit", arms="down", ground=False, shirt="#f3e2c8", tie=RED, head=g(doll_head, rot=-14)), 150, 292)
    out += path("M 124 212 l 6 6 l 6 -6 l 6 6 l 6 -6 l 6 6 l 6 -6", stroke=RED, sw=2.5)
    add("MY_DOLL", "game", DW, DH, out)


WORK_VARIANTS = {
    # suffix: (head extra, front props, tie, face)
    "": ("", "", BLUE, "tired"),
}


def working(frame, variant):
    """The worker typing at his desk; one frame of the two-frame animation."""
    arms = "type" if frame == 1 else "type2"
    face, tie, head_extra, props, shirt = "tired", BLUE, "", "", PAPER
    behind = ""
    if variant == "L":  # a cared-for life: a plant and tea on the desk
        face, props = "happy", P.plant(48, 222, 0.9) + P.mug(256, 222)
    elif variant == "M":  # money: an accountant's visor and coins
        face = "money"
        head_extra = path("M -44 -16 Q 0 -40 44 -16 L 40 -6 Q 0 -24 -40 -6 Z", fill=GREEN, sw=3)
        props = P.coin(40, 212) + P.coin(40, 200) + P.coin(40, 188) + P.banknote(262, 206, -10, 0.7)
    elif variant == "C":  # crime: the thief's mask
        face = "sly"
        head_extra = path("M -36 0 Q -20 -8 0 0 Q 20 -8 36 0 Q 34 18 18 16 Q 6 14 0 8 Q -6 14 -18 16 Q -34 18 -36 0 Z",
                          fill=INK, sw=2) + circle(-15, 6, 3.5, WHITE, stroke="none") + circle(15, 6, 3.5, WHITE, stroke="none")
        shirt = "#e9e6f2"
        props = P.bag(44, 222, GREY_D) + text(44, 214, "$", 16, YELLOW)
    elif variant == "E":  # psychic: a third eye and floating things
        face = "glow"
        head_extra = ellipse(0, -20, 8, 6, "#e8dcff", sw=2.5) + circle(0, -20, 2.5, PURPLE, stroke="none")
        behind = circle(150, 140, 70, "none", stroke=PURPLE, sw=3, extra='stroke-dasharray="6 10" opacity="0.7"')
        props = g(P.mug(0, 0, steam=False), 40, 150 if frame == 1 else 140, rot=-12) + \
            g(P.papers(0, 0, 2), 260, 120 if frame == 1 else 130, rot=14)
    elif variant == "MD":  # medical: a head mirror and a stethoscope
        head_extra = path("M -40 -14 Q 0 -30 40 -14", stroke=GREY_D, sw=4) + circle(0, -24, 10, GREY_L, sw=3) + \
            circle(0, -24, 4, WHITE, sw=2)
        props = rect(30, 196, 36, 26, WHITE, rx=4, sw=3) + path("M 48 202 v 14 M 41 209 h 14", stroke=RED, sw=4)
        shirt = WHITE
    elif variant == "P":  # physical: headband and a dumbbell
        face = "angry"
        head_extra = rect(-41, -16, 82, 10, RED, rx=4, sw=3) + path("M 40 -12 l 14 6 l -4 10", fill=RED, sw=3)
        props = rect(30, 206, 40, 8, GREY_D, rx=3, sw=3) + rect(24, 198, 12, 24, INK, rx=3, sw=2) + \
            rect(64, 198, 12, 24, INK, rx=3, sw=2)
    elif variant == "K":  # knowledge: glasses and a stack of books
        head_extra = circle(-15, 8, 11, "none", sw=3) + circle(15, 8, 11, "none", sw=3) + path("M -4 8 H 4", sw=3)
        props = P.books(48, 222, 4)
    body = behind
    body += P.office_chair(136, 300, NAVY)
    body += g(worker(pose="sit", arms=arms, face=face, ground=False, head_extra=head_extra, shirt=shirt, tie=tie,
                     head_tilt=-3 if frame == 1 else 3), 136, 290)
    body += P.desk(150, 218, w=250)
    body += P.keyboard(136, 220, 70)
    body += g(P.monitor_side(0, 0), 236, 220, flip=True)
    if variant == "":
        # frames alternate ten times a second: only the hands and the head move, the rest holds still
        body += P.papers(46, 218, 5) + sweat(178, 110 if frame == 1 else 106)
    body += props
    if frame == 2 and variant in ("", "K", "M"):
        body += path("M 110 196 l -8 -8 M 164 196 l 8 -8", stroke=GREY_D, sw=3)
    return body


def boss_working(frame):
    body = P.office_chair(150, 300, BROWN)
    paper_y = -112 if frame == 1 else -108  # a small bob: the frames swap ten times a second
    news = rect(-64, paper_y, 128, 70, PAPER, rx=4)
    news += path("M 0 %d V %d" % (paper_y, paper_y + 70), stroke=GREY, sw=3)
    for i in range(4):
        news += path("M -54 %d H -10 M 10 %d H 54" % (paper_y + 14 + i * 14, paper_y + 14 + i * 14), stroke=GREY_D, sw=3)
    news += rect(-54, paper_y + 8, 30, 12, GREY_D, sw=0, stroke="none")
    arms = ([(-38, -116), (-58, -92), (-62, paper_y + 40)], [(38, -116), (58, -92), (62, paper_y + 40)])
    face = "sly"  # pretending to read, watching the worker
    body += g(boss(pose="sit", arms=arms, face=face, ground=False, front=news), 150, 290)
    body += P.desk(150, 218, w=260, top="#c99a72")
    body += P.mug(230, 218, steam=True)
    body += rect(50, 204, 44, 14, GREEN, rx=4, sw=3)  # the nameplate
    return body


def company_dinner(frame):
    body = shadow(240, 300, 210, 12)
    # the boss, glass raised and bobbing with his toast
    lift = 0 if frame == 1 else 10
    b_arms = ([(-38, -116), (-58, -92), (-40, -76)], [(38, -116), (62, -140 + lift), (66, -176 + lift)])
    glass = rect(56, -206 + lift, 22, 30, YELLOW_L, rx=3, sw=3)
    bface, bm = "happy", "grin" if frame == 1 else "shout"
    body += g(boss(pose="sit", arms=b_arms, face=bface, mouth_kind=bm, ground=False, red=True, front=glass), 340, 272)
    # the worker pouring, smiling for his life
    tilt = 60 if frame == 1 else 48
    w_arms = ([(-27, -104), (-36, -84), (-14, -80)], [(27, -104), (44, -90), (52, -104)])
    bottle = g(rect(-10, -40, 20, 50, GREEN, rx=6, sw=3) + rect(-5, -58, 10, 20, GREEN, sw=3), 62, -110, rot=tilt)
    body += g(worker(pose="sit", arms=w_arms, face="happy", mouth_kind="grin", ground=False,
                     head_extra=sweat(30, -24) + drop(-34, -6), front=bottle), 130, 272)
    # the table and the grill
    body += rect(40, 226, 400, 20, BROWN_L, rx=8) + rect(70, 246, 20, 54, BROWN, sw=3) + rect(390, 246, 20, 54, BROWN, sw=3)
    body += ellipse(240, 222, 54, 14, GREY_D) + path("M 196 222 H 284 M 204 214 H 276 M 204 230 H 276", stroke=GREY, sw=3)
    body += ellipse(220, 216, 14, 6, RED, sw=2.5) + ellipse(258, 220, 14, 6, "#c9503f", sw=2.5)
    for dx in (-16, 4, 24):
        body += path("M %d 200 q -6 -10 0 -20 q 6 -10 0 -20" % (240 + dx), stroke=GREY, sw=3, extra='opacity="0.8"')
    body += rect(400, 190, 16, 36, GREEN, rx=5, sw=3) + rect(60, 204, 18, 22, YELLOW_L, rx=3, sw=3)
    return body


def animations():
    for suffix in ("", "_L", "_M", "_C", "_E", "_MD", "_P", "_K"):
        for frame in (1, 2):
            rid = "MY_WORKING%d%s" % (frame, suffix)
            add(rid, "file:stage", DW, DH, working(frame, suffix[1:]))
    for frame in (1, 2):
        add("BOSS_WORKING%d" % frame, "file:stage", DW, DH, boss_working(frame))
        add("COMPANY_DINNER%d" % frame, "file:stage", SW, SH, company_dinner(frame))


# ---------------------------------------------------------------- status icons and command bar


def icon_heart(s=48):
    return P.heart(24, 24, 1.25, RED) + '<ellipse cx="15" cy="17" rx="4" ry="3" fill="#ffffff" opacity="0.7"/>'


def hud():
    add("HEALTH_MARK", "game_ui", 48, 48, icon_heart())
    ex = poly(star(24, 25, 22, 10), fill=YELLOW, closed=True, sw=3.5) + \
        '<circle cx="18" cy="20" r="3" fill="#ffffff" opacity="0.8"/>'
    add("EXTRA_MARK", "game_ui", 48, 48, ex)
    mo = circle(24, 24, 20, YELLOW, sw=3.5) + circle(24, 24, 13, "none", stroke=ORANGE, sw=3) + text(24, 32, "$", 22, ORANGE)
    add("MONEY_MARK", "game_ui", 48, 48, mo)
    # the boss's abilities
    eye = path("M 4 24 Q 24 4 44 24 Q 24 44 4 24 Z", fill=WHITE, sw=3.5) + circle(24, 24, 8, BLUE, sw=3) + \
        circle(24, 24, 3, INK, stroke="none")
    add("INSIGHT_MARK", "game_ui", 48, 48, eye)
    tem = rect(14, 6, 20, 36, BLUE_L, rx=6, sw=3.5) + rect(14, 22, 20, 20, BLUE, rx=6, sw=3) + \
        path("M 10 6 H 38", sw=4)
    add("TEMPERANCE_MARK", "game_ui", 48, 48, tem)
    psy = circle(24, 24, 18, "#e8dcff", sw=3.5) + path("M 24 10 C 36 14 36 32 24 34 C 16 34 16 24 24 24", stroke=PURPLE, sw=3.5)
    add("PSYCHIC_MARK", "game_ui", 48, 48, psy)
    mv = circle(20, 26, 16, WHITE, sw=3.5) + path("M 20 16 V 26 L 28 30", sw=3) + \
        path("M 36 10 h 8 M 38 20 h 8 M 36 30 h 8", stroke=GREY_D, sw=3)
    add("MOVE_SEE_MARK", "game_ui", 48, 48, mv)
    add("IRON_HEART", "game_ui", 48, 48, P.heart(24, 24, 1.25, GREY) + path("M 14 18 l 6 6 M 30 16 l 4 6", stroke=GREY_D, sw=3))
    sin = path("M 24 4 L 40 14 V 28 Q 40 40 24 44 Q 8 40 8 28 V 14 Z", fill=INK, sw=3) + \
        path("M 16 20 l 6 4 M 32 20 l -6 4", stroke=RED, sw=3.5) + path("M 18 34 q 6 -4 12 0", stroke=RED, sw=3)
    add("SIN_MARK", "game_ui", 48, 48, sin)
    # a capsule, turned
    imm = rect(4, 17, 40, 14, WHITE, rx=7, sw=3.5) + rect(4, 17, 20, 14, RED, rx=7, sw=3) + \
        rect(4, 17, 40, 14, "none", rx=7, sw=3.5)
    add("IMMUNITY_MARK", "game_ui", 48, 48, '<g transform="rotate(-40 24 24)">' + imm + "</g>")
    resource("BOSS_SKILL6_EXP", "#immunity_mark.png")

    # command bar buttons: 112 x 112, one colour each, the speed button shows 1x/2x/3x
    def cmd(fill, lip, icon):
        s = STROKE / 2
        out = rect(s, s + 4, 112 - STROKE, 108 - STROKE - 4, lip, rx=28)
        out += rect(s, s, 112 - STROKE, 100 - STROKE, fill, rx=28)
        out += '<rect x="22" y="10" width="68" height="8" rx="4" fill="#ffffff" opacity="0.5"/>'
        return out + icon

    ab = g(worker_head("tired"), 42, 54, s=0.48) + g(boss_head("angry"), 74, 58, s=0.44) + \
        path("M 56 26 l 4 10 l -6 6 l 6 10", stroke=RED, sw=4)
    add("MENU_ABILITY", "game_ui", 112, 112, cmd("#ffe38a", ORANGE, ab))
    tree = path("M 56 82 V 50 M 56 62 L 34 44 M 56 56 L 78 40", stroke=BROWN, sw=7)
    tree += circle(32, 40, 12, GREEN, sw=3) + circle(80, 36, 12, GREEN, sw=3) + circle(56, 36, 14, GREEN_L, sw=3)
    tree += poly(star(56, 36, 8, 3.5), fill=YELLOW, sw=2, closed=True)
    add("MENU_POLICY", "game_ui", 112, 112, cmd(GREEN_L, GREEN, tree))
    bag = rect(28, 40, 56, 44, BROWN_L, rx=10) + path("M 42 40 V 32 Q 56 20 70 32 V 40", sw=5) + \
        rect(50, 52, 12, 10, YELLOW, rx=2, sw=3)
    add("MENU_ITEM", "game_ui", 112, 112, cmd("#ffc2a6", ORANGE, bag))
    for n in (1, 2, 3):
        ic = ""
        for i in range(n):
            x0 = 56 - n * 9 + i * 18 - 6
            ic += path("M %d 36 L %d 50 L %d 64 Z" % (x0, x0 + 18, x0), fill=WHITE if n == 1 else YELLOW, sw=3)
        ic += text(56, 90, "x%d" % n, 20, INK)
        add("MENU_%dX" % n, "game_ui", 112, 112, cmd(BLUE_L, BLUE, ic))
    gear = ""
    import math
    pts = []
    for i in range(16):
        r = 30 if i % 2 == 0 else 22
        a = math.radians(i * 22.5)
        pts.append((56 + r * math.cos(a), 50 + r * math.sin(a)))
    gear += poly(pts, fill=GREY_L, closed=True, sw=3.5) + circle(56, 50, 10, WHITE, sw=3.5)
    add("MENU_SYSTEM", "game_ui", 112, 112, cmd(GREY_L, GREY, gear))
    al = circle(26, 26, 22, RED) + rect(23, 11, 6, 19, WHITE, rx=3, stroke="none") + circle(26, 38, 3.5, WHITE, stroke="none")
    add("SKILL_ALARM", "game_ui", 52, 52, al)
