"""What the repository's checks share: where the repository is, which of its files are read, and
how a check reports what it found."""

import os

# What the build makes and what is not ours.
SKIPPED_TOP_FOLDERS = ("build", "fuzz-build", ".git", "node_modules")


def files_under(root, suffixes):
    """Every file under root whose name ends in one of `suffixes`, as a path from root, outside
    the build folders and node_modules."""
    found = []
    for directory, subfolders, files in os.walk(root):
        relative = os.path.relpath(directory, root)
        if relative == ".":
            subfolders[:] = [s for s in subfolders if not s.startswith(SKIPPED_TOP_FOLDERS)]
        subfolders[:] = [s for s in subfolders if s != "node_modules"]
        found += [os.path.normpath(os.path.join(relative, f)) for f in files if f.endswith(suffixes)]
    return sorted(found)


def run(argv, check, summary):
    """Runs `check` on the repository named on the command line (by default the one holding
    this file) and prints one line a problem, then `summary(problems)`. The exit status: 0
    when there was none, 1 otherwise."""
    here = os.path.dirname(os.path.abspath(__file__))
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(here))
    problems = check(root)
    for problem in problems:
        print(problem)
    if not problems:
        return 0
    print(summary(problems))
    return 1


def write_file(root, path, text=""):
    """Writes a file of a small tree for the checks' tests, with its folders."""
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(text)
