#!/usr/bin/env python3
"""Fails when a C++ file of ours is not as clang-format 14 writes it with the repository's
.clang-format. `make format` mends every file.

Usage: clang_format.py [ROOT]
Exit status 0 when every file agrees, 1 naming each file that does not (or when no
clang-format 14 is installed: scripts/deps.sh installs Debian's).
"""

import os
import re
import shutil
import subprocess
import sys

import repository

WANTED_MAJOR = 14
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
# Files are handed over in batches, well inside any command-line limit.
BATCH = 200


def find_clang_format():
    """The clang-format of the wanted major version, and what was found instead when none is."""
    seen = []
    for name in (f"clang-format-{WANTED_MAJOR}", "clang-format"):
        path = shutil.which(name)
        if path is None:
            continue
        version = subprocess.run([path, "--version"], capture_output=True, text=True).stdout.strip()
        match = re.search(r"version (\d+)\.", version)
        if match and int(match.group(1)) == WANTED_MAJOR:
            return path, seen
        seen.append(f"{path}: {version}")
    return None, seen


def our_sources(root):
    """The C++ files of the checkout that git does not ignore (new ones not yet added among
    them), or every one outside the build folders when the tree is not a git checkout."""
    patterns = ["*" + suffix for suffix in SOURCE_SUFFIXES]
    listing = ["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"]
    listed = subprocess.run(listing + patterns, capture_output=True)
    if listed.returncode == 0:
        paths = {p for p in listed.stdout.decode().split("\0") if p}
        return sorted(p for p in paths if os.path.isfile(os.path.join(root, p)))
    return repository.files_under(root, SOURCE_SUFFIXES)


def files_that_disagree(clang_format, root, files):
    disagreeing = set()
    for start in range(0, len(files), BATCH):
        batch = files[start:start + BATCH]
        run = subprocess.run([clang_format, "--dry-run", "--Werror", "--style=file"] + batch, cwd=root,
                             capture_output=True, text=True)
        found = {os.path.normpath(match.group(1)) for match in
                 (re.match(r"^(.+?):\d+:\d+: (error|warning):", line) for line in run.stderr.splitlines())
                 if match}
        if run.returncode != 0 and not found:
            raise RuntimeError(f"clang-format failed: {run.stderr.strip()}")
        disagreeing |= found
    return sorted(disagreeing)


def check(root):
    clang_format, seen = find_clang_format()
    if clang_format is None:
        return [f"No clang-format {WANTED_MAJOR} found (scripts/deps.sh installs Debian's package "
                f"clang-format); found instead: {', '.join(seen) or 'none'}; nothing was checked"]
    return [f"{path}: not as clang-format writes it"
            for path in files_that_disagree(clang_format, root, our_sources(root))]


def summary(problems):
    if problems[0].startswith("No clang-format"):
        return "The format could not be checked"
    return f"{len(problems)} file(s) to format: `make format` mends them"


def main(argv):
    return repository.run(argv, check, summary)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
