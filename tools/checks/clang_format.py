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

WANTED_MAJOR = 14
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
SKIPPED_TOP_FOLDERS = ("build", ".git", "node_modules")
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
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard",
                             "*.cpp", "*.h", "*.cc", "*.hpp"], capture_output=True)
    if listed.returncode == 0:
        paths = {p for p in listed.stdout.decode().split("\0") if p}
        return sorted(p for p in paths if os.path.isfile(os.path.join(root, p)))
    found = []
    for directory, subfolders, files in os.walk(root):
        relative = os.path.relpath(directory, root)
        if relative == ".":
            subfolders[:] = [s for s in subfolders if not s.startswith(SKIPPED_TOP_FOLDERS)]
        found += [os.path.normpath(os.path.join(relative, f)) for f in files if f.endswith(SOURCE_SUFFIXES)]
    return sorted(found)


def files_that_disagree(clang_format, root, files):
    disagreeing = set()
    for start in range(0, len(files), BATCH):
        batch = files[start:start + BATCH]
        run = subprocess.run([clang_format, "--dry-run", "--Werror", "--style=file"] + batch, cwd=root,
                             capture_output=True, text=True)
        for line in run.stderr.splitlines():
            match = re.match(r"^(.+?):\d+:\d+: (error|warning):", line)
            if match:
                disagreeing.add(os.path.normpath(match.group(1)))
        if run.returncode != 0 and not disagreeing:
            raise RuntimeError(f"clang-format failed: {run.stderr.strip()}")
    return sorted(disagreeing)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(here))
    clang_format, seen = find_clang_format()
    if clang_format is None:
        print(f"No clang-format {WANTED_MAJOR} found (scripts/deps.sh installs Debian's package "
              f"clang-format); found instead: {', '.join(seen) or 'none'}")
        return 1
    disagreeing = files_that_disagree(clang_format, root, our_sources(root))
    for path in disagreeing:
        print(f"{path}: not as clang-format writes it")
    if disagreeing:
        print(f"{len(disagreeing)} file(s) to format: `make format` mends them")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
