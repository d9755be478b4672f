"""Where every picture goes, and the resource table that names it.

A picture is added with `add(resource_id, where, w, h, body)`:
- where "ui", "game", "game_ui", "contract": a frame "<name>.png" of that sprite sheet
  (sources art/sheets/<where>/<name>.svg); the resource path is "#<name>.png";
- where "lang": a frame of each language's interface sheet (art/sheets/ui_kor|ui_eng|ui_jpn);
  `body` is then a function of the language ID ("KOR", "ENG", "JPN");
- where "file:<dir>": a plain picture images/<dir>/<name>.png (source art/images/<dir>/<name>.svg).
w and h are design units; the build exports at 2x.
"""

from .style import doc

LANGS = ("KOR", "ENG", "JPN")
SHEETS = ("ui", "game", "game_ui", "contract")

pictures = []  # dicts: id, where, name, w, h, body
resources = {}  # resource ID -> PATH, in insertion order
_sources = {}  # art-relative source path -> svg text


def add(rid, where, w, h, body, name=None, path=None):
    name = name or rid.lower()
    if where == "lang":
        for lang in LANGS:
            _put("sheets/ui_%s/%s.svg" % (lang.lower(), name), doc(w, h, body(lang), rid))
        res = "#%s.png" % name
    elif where in SHEETS:
        _put("sheets/%s/%s.svg" % (where, name), doc(w, h, body, rid))
        res = "#%s.png" % name
    elif where.startswith("file:"):
        d = where[5:]
        rel = ("images/%s/%s" % (d, name)) if d else ("images/%s" % name)
        _put(rel + ".svg", doc(w, h, body, rid))
        res = rel + ".png"
    else:
        raise ValueError(where)
    if rid:
        resource(rid, path or res)
    pictures.append({"id": rid, "where": where, "name": name, "w": w, "h": h})
    return res


def resource(rid, res):
    if rid in resources and resources[rid] != res:
        raise ValueError("resource %s given twice: %s and %s" % (rid, resources[rid], res))
    resources[rid] = res


def _put(rel, svg):
    if rel in _sources:
        raise ValueError("picture source written twice: " + rel)
    _sources[rel] = svg


def sources():
    return dict(_sources)
