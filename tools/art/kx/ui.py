"""Interface pictures: buttons, panels, bars, the title, the clock digits, icons."""

from .catalogue import add, resource
from .style import *
from .people import worker, boss, worker_head, boss_head


def button(w, h, fill, lip, label_icon=""):
    """A pill button: flat fill, a darker lip at the bottom, a soft highlight, one outline."""
    s = STROKE / 2
    r = (h - STROKE) / 2 if h < 90 else 22
    out = rect(s, s, w - STROKE, h - STROKE, lip, rx=r)
    out += rect(s, s, w - STROKE, h - STROKE - 8, fill, rx=r, stroke="none")
    out += '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" opacity="0.55"/>' % (
        fmt(r * 0.8), fmt(9), fmt(w - r * 1.6), fmt(7), fmt(3.5), WHITE)
    out += rect(s, s, w - STROKE, h - STROKE, "none", rx=r)
    return out + label_icon


def build():
    # ---- buttons (the captions are labels the game draws on them)
    add("OK_BUTTON", "ui", 168, 72, button(168, 72, YELLOW, ORANGE))
    add("CANCEL_BUTTON", "ui", 168, 72, button(168, 72, "#ffb3a8", "#e07a6e"))
    add("DISABLE_BUTTON", "ui", 168, 72, button(168, 72, GREY_L, GREY))
    add("GREEN_BUTTON", "ui", 108, 56, button(108, 56, GREEN_L, GREEN))
    add("BLUE_BUTTON", "ui", 108, 56, button(108, 56, BLUE_L, BLUE))
    add("GRAY_BUTTON", "ui", 108, 56, button(108, 56, GREY_L, GREY))

    # speech balloon answer
    w, h = 220, 104
    b = path("M 24 6 H 196 Q 214 6 214 24 V 66 Q 214 84 196 84 H 128 L 110 100 L 100 84 H 24 Q 6 84 6 66 V 24 Q 6 6 24 6 Z",
             fill=WHITE)
    b += '<rect x="22" y="14" width="120" height="6" rx="3" fill="%s" opacity="0.9"/>' % YELLOW_L
    add("BALLOON_BUTTON", "ui", w, h, b)

    # message box: a paper panel with a tab
    w, h = 540, 340
    mb = rect(6, 14, w - 12, h - 20, PAPER, rx=28)
    mb += rect(6, 14, w - 12, 46, YELLOW, rx=28) + rect(8, 40, w - 16, 22, YELLOW, stroke="none")
    mb += path("M 8 60 H %d" % (w - 8))
    for i, c in enumerate((RED, ORANGE, GREEN)):
        mb += circle(40 + i * 30, 37, 8, c, sw=3)
    mb += rect(6, 14, w - 12, h - 20, "none", rx=28)
    add("MESSAGE_BOX", "ui", w, h, mb)

    # ending row in the gallery
    w, h = 540, 80
    sel = rect(4, 4, w - 8, h - 8, PAPER, rx=20)
    sel += '<rect x="16" y="14" width="10" height="52" rx="5" fill="%s"/>' % YELLOW
    sel += '<rect x="%d" y="14" width="10" height="52" rx="5" fill="%s"/>' % (w - 26, YELLOW)
    add("SELECTION", "ui", w, h, sel)

    # a tomb of the graveyard: the name goes at h/2+80, the cause at h/2-10 (from the bottom)
    w, h = 280, 280
    t = shadow(140, 266, 120, 12)
    # a broad top, so the name (60 below the top) and the cause fit across the stone
    t += path("M 24 262 V 74 Q 24 22 76 22 H 204 Q 256 22 256 74 V 262 Z", fill="#cfcac0")
    t += path("M 38 250 V 80 Q 38 36 80 36 H 200 Q 242 36 242 80 V 250 Z", fill="#e6e2da", stroke=GREY_D, sw=2)
    t += rect(10, 248, 260, 24, "#8fc46e", rx=10)
    for x in (30, 70, 210, 248):
        t += path("M %d 250 l -6 -14 M %d 250 l 2 -16 M %d 250 l 8 -12" % (x, x + 4, x + 8), stroke="#3f8a4a", sw=3)
    t += circle(54, 236, 8, PINK, sw=2.5) + circle(226, 238, 7, YELLOW, sw=2.5)
    add("TOMB_ONE", "ui", w, h, t)

    # page arrows
    for rid, flip in (("PREVIOUS_BUTTON", True), ("NEXT_BUTTON", False)):
        a = circle(40, 40, 34, BLUE_L)
        a += path("M 30 22 L 52 40 L 30 58", stroke=INK, sw=9)
        a += path("M 30 22 L 52 40 L 30 58", stroke=WHITE, sw=3)
        add(rid, "ui", 80, 80, g(a, 80, 0, flip=True) if flip else a)

    # share
    sh = circle(36, 36, 32, GREEN)
    sh += circle(24, 36, 7, WHITE, sw=3) + circle(48, 22, 7, WHITE, sw=3) + circle(48, 50, 7, WHITE, sw=3)
    sh += path("M 30 32 L 42 25 M 30 40 L 42 47", stroke=WHITE, sw=4)
    add("SHARE", "ui", 72, 72, sh)

    # the name field
    w, h = 400, 64  # room for sixteen wide characters; the EDIT button stands right of it
    tf = rect(4, 4, w - 8, h - 8, WHITE, rx=14) + path("M 22 48 H %d" % (w - 22), stroke=GREY, sw=3)
    add("TEXT_FIELD", "ui", w, h, tf)

    # volume
    mu = circle(30, 30, 26, GREY_L)
    mu += path("M 14 24 H 22 L 32 14 V 46 L 22 36 H 14 Z", fill=INK, sw=2)
    mu += path("M 38 22 L 50 38 M 50 22 L 38 38", stroke=RED, sw=5)
    add("MUTE", "ui", 60, 60, mu)
    add("GREEN_BAR", "ui", 40, 60, rect(4, 4, 32, 52, GREEN, rx=9) +
        '<rect x="10" y="10" width="8" height="30" rx="4" fill="#ffffff" opacity="0.5"/>')
    add("BLANK_BAR", "ui", 40, 60, rect(4, 4, 32, 52, GREY_L, rx=9))

    title_back()
    title_logo()


def title_back():
    """The title's backdrop, 852 wide so it covers the wider screens; what matters stays in the
    middle 640 (x 106 to 746)."""
    w, h = 852, 1136
    out = '<rect width="%d" height="%d" fill="#ffd9a8"/>' % (w, h)
    out += '<rect y="0" width="%d" height="420" fill="#ffc89a"/>' % w
    out += '<rect y="0" width="%d" height="200" fill="#fbb78f"/>' % w
    out += circle(640, 360, 90, "#fff1c4", stroke="none")
    # far skyline
    x = 0
    import random
    rnd = random.Random(7)
    while x < w:
        bw = rnd.randint(60, 120)
        bh = rnd.randint(200, 420)
        out += '<rect x="%d" y="%d" width="%d" height="%d" fill="#e9a98a"/>' % (x, 760 - bh, bw, bh + 400)
        x += bw - 6
    # the company tower
    out += rect(420, 190, 300, 800, "#8b95b8", rx=10)
    out += rect(440, 160, 260, 40, "#6f7aa0", rx=8)
    for r in range(14):
        for c in range(5):
            lit = rnd.random() < 0.65
            out += rect(446 + c * 52, 220 + r * 52, 36, 34, YELLOW_L if lit else "#6f7aa0", rx=5, sw=3)
    out += rect(540, 110, 60, 56, RED, rx=8)
    out += text(570, 148, "R", 34, WHITE)
    # near street
    out += rect(-10, 960, w + 20, 200, "#8a857d", stroke="none")
    out += '<rect y="960" width="%d" height="14" fill="%s"/>' % (w, GREY)
    for i in range(9):
        out += '<rect x="%d" y="1040" width="60" height="10" rx="5" fill="%s"/>' % (20 + i * 100, PAPER)
    # the worker looking up at the tower, the boss watching from a window
    out += g(worker(arms="bag", face="tired", front=rect(-52, -92, 30, 24, BROWN, rx=4, sw=3)), 250, 990, s=1.45)
    # the boss keeps an eye on him from a window below the logo, left of the buttons
    out += rect(442, 580, 94, 92, "#8b95b8", stroke="none") + rect(446, 584, 88, 86, YELLOW_L, rx=6, sw=3)
    out += '<clipPath id="win"><rect x="448" y="586" width="84" height="82" rx="5"/></clipPath>'
    out += '<g clip-path="url(#win)">' + g(boss_head("sly"), 490, 636, s=0.72) + "</g>"
    out += rect(446, 584, 88, 86, "none", rx=6, sw=3)
    out += path("M 300 700 q 6 -16 12 0 q 6 16 12 0", stroke=INK, sw=3)
    # Only the title shows it: a picture file of its own, not part of the always-loaded sheet.
    # Opaque and on the way to the first screen, so a JPEG: it decodes several times faster.
    add("TITLE_BACK", "file:", w, h, out, path="images/title_back.jpg")


TITLE_WORDS = {
    "KOR": ("칼벡사", "월급은 언제 주나요?", FONT_KOR),
    "ENG": ("KALVEXA", "Where is my pay?", FONT_KOR),
    "JPN": ("カルベクサ", "給料はいつですか？", FONT_JPN),
}


def title_logo():
    """The logo, written in each language. The title places it above its buttons; the canvas
    holds the logo alone, since the language sheet that carries it is always loaded."""
    w, h = 600, 300

    def body(lang):
        word, sub, font = TITLE_WORDS[lang]
        # The Latin word is the widest: it keeps inside the panel with a margin.
        size = 100 if lang == "ENG" else 122
        if lang == "JPN":
            size = 94
        out = ""
        out += rect(40, 40, 520, 230, PAPER, rx=36)
        out += rect(40, 40, 520, 230, "none", rx=36)
        out += path("M 60 200 H 540", stroke=GREY_L, sw=3)
        # a banknote with wings flying off: the wages that never arrive
        note = rect(-34, -18, 68, 36, GREEN_L, rx=6, sw=3) + circle(0, 0, 10, GREEN, sw=3)
        note += path("M -34 -8 C -56 -30 -66 -8 -50 -2 Z M 34 -8 C 56 -30 66 -8 50 -2 Z", fill=WHITE, sw=3)
        out += g(note, 500, 52, rot=-14)
        out += text(300, 170, word, size, RED, font=font, stroke=INK, sw=10, extra='letter-spacing="2"')
        out += text(300, 246, sub, 34, INK, font=font, weight="bold")
        return out

    add("TITLE", "lang", w, h, body)


def digits():
    """Clock digits: seven segments, lit segments in ink, unlit ones faint."""
    seg_map = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc",
               8: "abcdefg", 9: "abcdfg"}
    w, h = 52, 84

    def seg(name, on):
        col = INK if on else INK
        op = 1 if on else 0.10
        horiz = {"a": (10, 6), "g": (10, 39), "d": (10, 72)}
        vert = {"f": (5, 10), "b": (41, 10), "e": (5, 44), "c": (41, 44)}
        if name in horiz:
            x, y = horiz[name]
            return '<rect x="%d" y="%d" width="32" height="7" rx="3.5" fill="%s" opacity="%s"/>' % (x, y, col, op)
        x, y = vert[name]
        return '<rect x="%d" y="%d" width="7" height="30" rx="3.5" fill="%s" opacity="%s"/>' % (x, y, col, op)

    for d in range(10):
        body = "".join(seg(s, s in seg_map[d]) for s in "abcdefg")
        add(None, "game_ui", w, h, body, name="digital_%d" % d)
    resource("DIGITAL_NUMBER", "#digital_0.png")
    add("DIGITAL_COMMA", "game_ui", 20, 84, circle(10, 28, 5, INK, stroke="none") + circle(10, 58, 5, INK, stroke="none"))
    for rid, word in (("DIGITAL_AM", "AM"), ("DIGITAL_PM", "PM")):
        add(rid, "game_ui", 64, 36, rect(2, 2, 60, 32, INK, rx=8, stroke="none") +
            text(32, 28, word, 26, YELLOW_L))
