#!/usr/bin/env python3
"""Fails when a guide names a file or folder of the repository that does not exist.

Every Markdown file of the repository is read. A path is a link's target, or a word of code (a
`code` span or a fenced block) with a slash that starts with a folder of the repository
(`src/ui/tip_layer.h`, `tests/support/`) or of src/ or engine/ (`ui/shop_trade.h`,
`core/geometry.h`). Links resolve
against the guide's own folder; code spans against the repository, the guide's folder, src/,
engine/ and tests/. What the build makes (build/...) is not checked. A file that a recipe asks
you to create is written with a placeholder in angle brackets (`src/scenes/<name>_scene.h`), and a
pattern with a star (`bench/*_bench.cpp`): neither is looked for.

Usage: doc_paths.py [ROOT]
Exit status 0 when every path named exists, 1 with one line per path that does not.
"""

import os
import re
import sys

import repository
from repository import SKIPPED_TOP_FOLDERS

CODE_SPAN = re.compile(r"(?<!`)`([^`\n]+)`(?!`)")
LINK = re.compile(r"\]\(([^)\s]+)\)")
PATH_WORD = re.compile(r"^(\./)?[A-Za-z0-9_.\-]+(/[A-Za-z0-9_.\-]*)+$")
FENCE = re.compile(r"^\s*(```|~~~)")


def folders_a_path_may_start_with(root):
    """The repository's top folders, and the folders of src/ and engine/ that the guides name
    without their parent (`ui/creation.h`, `render/ATLAS.md`)."""
    def subfolders(path):
        full = os.path.join(root, path)
        if not os.path.isdir(full):
            return set()
        return {name for name in os.listdir(full) if os.path.isdir(os.path.join(full, name))}

    top = {name for name in subfolders("") if not name.startswith(SKIPPED_TOP_FOLDERS)}
    return top, subfolders("src") | subfolders("engine")


def named_paths(text):
    """(line number, kind, path) for every link target and path-like code span, fenced code
    blocks included: a command in a guide names real files too."""
    in_fence = False
    for number, line in enumerate(text.splitlines(), 1):
        if FENCE.match(line):
            in_fence = not in_fence
            continue
        if in_fence:
            for word in line.split():
                yield number, "code", word
            continue
        for target in LINK.findall(line):
            yield number, "link", target
        for span in CODE_SPAN.findall(line):
            for word in span.split():
                yield number, "code", word


def worth_checking(path):
    return "<" not in path and "*" not in path and "{" not in path and "$" not in path


def check(root):
    problems = []
    top, inner = folders_a_path_may_start_with(root)
    for guide in repository.files_under(root, (".md",)):
        here = os.path.dirname(guide)
        with open(os.path.join(root, guide), encoding="utf-8") as source:
            text = source.read()
        for number, kind, path in named_paths(text):
            if kind == "link":
                if re.match(r"^[a-z]+:", path) or path.startswith("#"):
                    continue  # an address or an anchor of the same page
                path = path.split("#")[0]
                if not worth_checking(path) or os.path.exists(os.path.join(root, here, path)):
                    continue
                problems.append(f"{guide}:{number}: links to {path}, which does not exist")
                continue
            path = path.strip("'\",;:()")
            if not PATH_WORD.match(path) or not worth_checking(path):
                continue
            if path.startswith("./"):
                path = path[2:]
            first = path.split("/")[0]
            if first not in top and first not in inner:
                continue
            if first.startswith(SKIPPED_TOP_FOLDERS):
                continue
            bases = ["", here, "src", "engine", "tests"]
            if any(os.path.exists(os.path.join(root, base, path)) for base in bases):
                continue
            problems.append(f"{guide}:{number}: names {path}, which does not exist")
    return problems


def main(argv):
    return repository.run(argv, check,
                          lambda problems: f"{len(problems)} path(s) named in the guides that do not exist")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
