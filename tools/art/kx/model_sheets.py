"""Model sheets of the two characters, for the style guide (not shipped with the game)."""

from .style import *
from .people import worker, boss, worker_head, boss_head, ARMS


def labelled(x, y, art, label):
    return art + text(x, y + 34, label, 16, INK, weight="normal")


def worker_sheet():
    w, h = 1200, 900
    out = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, PAPER)
    out += text(30, 50, "The worker - 200 units tall, head radius 40, outline 4", 26, INK, anchor="start")
    # proportions
    out += g(worker(), 130, 330, s=1.2)
    for v, lab in ((-196, "top of hair"), (-150, "head centre"), (-104, "shoulders"), (-50, "belt"), (0, "feet")):
        y = 330 + v * 1.2
        out += path("M 20 %s H 240" % fmt(y), stroke=RED, sw=1.5) + text(250, y + 5, lab, 14, RED, anchor="start", weight="normal")
    faces = ["tired", "happy", "shock", "sad", "angry", "sly", "closed", "dizzy", "money", "glow"]
    for i, f in enumerate(faces):
        x = 420 + (i % 5) * 150
        y = 150 + (i // 5) * 170
        out += labelled(x, y + 50, g(worker_head(f), x, y), f)
    poses = [("down", "stand"), ("type", "sit"), ("walk", "walk"), ("run", "run"), ("bag", "tiptoe"), ("cheer", "stand"),
             ("point", "stand"), ("head", "stand")]
    for i, (a, l) in enumerate(poses):
        x = 90 + i * 145
        out += labelled(x, 820, g(worker(arms=a, legs=l, face="tired"), x, 820, s=0.9), "%s / %s" % (a, l))
    return doc(w, h, out, "worker model sheet")


def boss_sheet():
    w, h = 1200, 900
    out = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, PAPER)
    out += text(30, 50, "The boss - 215 units tall, head radius 46, bald with three combed strands", 26, INK, anchor="start")
    out += g(boss(), 140, 340, s=1.2)
    faces = ["open", "angry", "shock", "happy", "sad", "sly", "closed", "dizzy"]
    for i, f in enumerate(faces):
        x = 420 + (i % 4) * 180
        y = 160 + (i // 4) * 180
        out += labelled(x, y + 58, g(boss_head(f), x, y), f)
    poses = ["down", "up", "hips", "point", "phone", "head", "pray", "cheer"]
    for i, a in enumerate(poses):
        x = 90 + i * 145
        out += labelled(x, 840, g(boss(arms=a, face="open"), x, 840, s=0.8), a)
    return doc(w, h, out, "boss model sheet")
