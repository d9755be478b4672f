#!/usr/bin/env python3
"""Fails when an #include crosses the layers of the code the wrong way.

Every folder of C++ has a place in LAYERS, lowest first. A file may include the files of its
own folder and those of any folder on a lower line; folders on the same line sit side by side
and include none of each other. So the engine never reaches into the game, the catalogue never
into the run, a screen never into the screens above it, and no two folders include each other.

Usage: include_layers.py [ROOT]   (ROOT is the repository, by default the one holding this file)
Exit status 0 when every include keeps to the layers, 1 with one line per include that does not.
"""

import fnmatch
import os
import re
import sys

import repository

# Lowest first. "tests/*" stands for every folder of tests/ not named on another line.
LAYERS = [
    ["engine/base"],  # log, files, threads: what every part of the engine takes
    ["engine/core"],  # the scene graph, actions, input dispatch; no SDL headers
    ["engine/render", "engine/audio"],
    ["engine/app"],  # the window and the frame loop, over everything else in the engine
    ["src/content"],  # the catalogue, texts and settings
    ["src/state", "src/sound"],  # the run and its rules; music and effects
    ["src/ui"],  # the screens' building blocks and the management screens
    ["src/events"],  # the event screen
    ["src/game"],  # the main screen
    ["src/scenes"],  # the scenes and the scene manager
    ["src/platform"],  # the launch, sharing and pausing
    ["src"],  # main.cpp
    ["tests/support", "tools/*"],  # the test driver and shared fixtures; the tools
    ["tests/*", "bench", "fuzz"],  # the tests, the benchmarks, the fuzzer
]

# Where a quoted include is looked for after the including file's folder, as the build's
# include paths give it.
INCLUDE_ROOTS = ["", "src", "tests", "tools/bot"]

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

# A quoted include, or one in angle brackets (which the compiler looks for only on the include
# paths): our headers can be named either way.
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def folder_of(path):
    """The folder a source file belongs to: engine/core, src/ui, tests/events, bench, src."""
    parts = path.split("/")
    if len(parts) > 2 and parts[0] in ("engine", "src", "tests", "tools"):
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else "."


def rank_of(folder):
    """The line of LAYERS that names the folder, exactly or by a pattern; None when none does."""
    for rank, names in enumerate(LAYERS):
        if folder in names:
            return rank
    for rank, names in enumerate(LAYERS):
        if any("*" in name and fnmatch.fnmatch(folder, name) for name in names):
            return rank
    return None


def resolve(root, including, name, quoted=True):
    """The repository path an include names, or None for a header that is not ours."""
    for base in ([os.path.dirname(including)] if quoted else []) + INCLUDE_ROOTS:
        candidate = os.path.normpath(os.path.join(base, name))
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def includes_of(root, path):
    """(line number, included repository path) for every include of ours in the file."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if match:
                quoted = match.group(1) is not None
                target = resolve(root, path, match.group(1) if quoted else match.group(2), quoted)
                if target is not None:
                    yield number, target


def check(root):
    """Every breach of the layers under root, one readable line each."""
    problems = []
    unplaced = set()
    for path in repository.files_under(root, SOURCE_SUFFIXES):
        here = folder_of(path)
        here_rank = rank_of(here)
        if here_rank is None:
            unplaced.add(here)
            continue
        for number, target in includes_of(root, path):
            there = folder_of(target)
            if there == here:
                continue
            there_rank = rank_of(there)
            if there_rank is None:
                unplaced.add(there)
            elif there_rank == here_rank:
                problems.append(f"{path}:{number}: includes {target}, but {here} and {there} sit side "
                                "by side and include none of each other")
            elif there_rank > here_rank:
                problems.append(f"{path}:{number}: includes {target}, but {there} sits above {here}")
    for folder in sorted(unplaced):
        problems.append(f"{folder}: a folder of C++ with no place in the layers: give it one in LAYERS "
                        "(tools/checks/include_layers.py)")
    return problems


def summary(problems):
    lines = [f"{len(problems)} include(s) against the layers; the layers, lowest first:"]
    return "\n".join(lines + ["  " + ", ".join(names) for names in LAYERS])


def main(argv):
    return repository.run(argv, check, summary)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
