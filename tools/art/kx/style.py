"""The house style: palette, stroke, and the SVG document wrapper every picture goes through."""

# Palette. Every picture draws only with these (and white/ink at partial opacity).
INK = "#2e2a36"  # outlines, hair of the worker, text
PAPER = "#fffaf0"  # off-white fills, paper, shirts
WHITE = "#ffffff"
SKIN = "#ffd8b4"
SKIN_SHADE = "#f2b48c"
BLUSH = "#ff9d8a"
GREY_L = "#e4e0d8"
GREY = "#b9b4aa"
GREY_D = "#77726b"
BLUE = "#3f7fdc"  # the worker's tie, cool accents
BLUE_L = "#9cc4f2"
NAVY = "#34456b"
RED = "#e5493f"  # the boss's tie, danger
RED_D = "#a8312c"
BROWN = "#7a5140"  # the boss's suit, wood
BROWN_L = "#b98a66"
YELLOW = "#ffcb3d"  # money, points, light
YELLOW_L = "#fff0a8"
ORANGE = "#f68f3c"
GREEN = "#5cb85f"
GREEN_L = "#b7e3a1"
PURPLE = "#8c6ad6"
PINK = "#f59fb7"
SKY = "#cfe9f8"
NIGHT = "#3b4266"

STROKE = 4  # the one outline width, in design units (8 px in the 2x export)

FONT_KOR = "Noto Sans CJK KR"
FONT_JPN = "Noto Sans CJK JP"
FONT_LATIN = "Noto Sans CJK KR"


def fmt(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, fmt(v)))
    return " ".join(out)


def doc(w, h, body, title=""):
    """A complete SVG picture of w x h design units."""
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
            % (fmt(w), fmt(h), fmt(w), fmt(h)))
    if title:
        head += "<title>%s</title>\n" % title
    return head + body + "\n</svg>\n"


def g(body, x=0, y=0, s=1, rot=0, flip=False, opacity=None):
    t = []
    if x or y:
        t.append("translate(%s %s)" % (fmt(x), fmt(y)))
    if rot:
        t.append("rotate(%s)" % fmt(rot))
    if flip or s != 1:
        t.append("scale(%s %s)" % (fmt(-s if flip else s), fmt(s)))
    tr = ' transform="%s"' % " ".join(t) if t else ""
    op = ' opacity="%s"' % fmt(opacity) if opacity is not None else ""
    return "<g%s%s>%s</g>" % (tr, op, body)


def line_style(fill, stroke=INK, sw=STROKE):
    return 'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
        fill, stroke, fmt(sw))


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=STROKE, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s %s/>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), line_style(fill, stroke, sw), extra)


def circle(cx, cy, r, fill, stroke=INK, sw=STROKE, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" %s %s/>' % (fmt(cx), fmt(cy), fmt(r), line_style(fill, stroke, sw), extra)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=STROKE, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s %s/>' % (
        fmt(cx), fmt(cy), fmt(rx), fmt(ry), line_style(fill, stroke, sw), extra)


def path(d, fill="none", stroke=INK, sw=STROKE, extra=""):
    return '<path d="%s" %s %s/>' % (d, line_style(fill, stroke, sw), extra)


def poly(points, fill="none", stroke=INK, sw=STROKE, closed=False):
    pts = " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)
    tag = "polygon" if closed else "polyline"
    return '<%s points="%s" %s/>' % (tag, pts, line_style(fill, stroke, sw))


def limb(points, color, width):
    """A rounded limb with an outline: a thick ink line under a slightly thinner coloured one."""
    return poly(points, stroke=INK, sw=width + 2 * STROKE) + poly(points, stroke=color, sw=width)


def shadow(cx, cy, rx, ry=None):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.18"/>' % (
        fmt(cx), fmt(cy), fmt(rx), fmt(ry if ry is not None else rx * 0.16), INK)


def text(x, y, s, size, fill=INK, font=FONT_LATIN, anchor="middle", weight="bold", stroke=None, sw=0, extra=""):
    st = ""
    if stroke:
        st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"' % (stroke, fmt(sw))
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return '<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" fill="%s" text-anchor="%s"%s %s>%s</text>' % (
        fmt(x), fmt(y), font, fmt(size), weight, fill, anchor, st, extra, s)


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def card_frame(w, h, fill, rx=24):
    """The rounded panel that event, contest and boss pictures are framed in."""
    return rect(STROKE / 2, STROKE / 2, w - STROKE, h - STROKE, fill, rx=rx)


def clip_card(w, h, body, fill, rx=24, cid="c"):
    """A framed picture: the scene clipped to the rounded panel, the outline drawn on top."""
    s = STROKE / 2
    clip = '<clipPath id="%s"><rect x="%s" y="%s" width="%s" height="%s" rx="%s"/></clipPath>' % (
        cid, fmt(s), fmt(s), fmt(w - STROKE), fmt(h - STROKE), fmt(rx))
    bg = '<rect x="0" y="0" width="%s" height="%s" fill="%s"/>' % (fmt(w), fmt(h), fill)
    return (clip + '<g clip-path="url(#%s)">' % cid + bg + body + "</g>" +
            rect(s, s, w - STROKE, h - STROKE, "none", rx=rx))
