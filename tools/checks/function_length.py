#!/usr/bin/env python3
"""Fails when a function of the game or the engine runs longer than 60 lines, counted from the
line of its opening brace to the line of its closing one: past that a function has more than
one job, and a reader loses its thread. Split it into steps with names of their own.

Usage: function_length.py [ROOT]
Exit status 0 when every function of src/ and engine/ keeps to the length, 1 naming each that
does not, longest first.
"""

import os
import re
import sys

import repository

LIMIT = 60
FOLDERS = ("src", "engine")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
# A brace that opens a scope of declarations rather than a function's body.
SCOPE = re.compile(r"\b(namespace|struct|class|union|enum)\b[^()]*$")


def code_of(line, state):
    """The line without its comments and with its literals emptied; `state` carries an open
    block comment over to the next line."""
    out, i = [], 0
    while i < len(line):
        if state["comment"]:
            end = line.find("*/", i)
            if end < 0:
                return "".join(out)
            state["comment"], i = False, end + 2
            continue
        if line.startswith("//", i):
            break
        if line.startswith("/*", i):
            state["comment"], i = True, i + 2
            continue
        if line[i] in "\"'":
            quote, i = line[i], i + 1
            while i < len(line) and line[i] != quote:
                i += 2 if line[i] == "\\" else 1
            out.append('""')
            i += 1
            continue
        out.append(line[i])
        i += 1
    return "".join(out)


def functions_in(text):
    """(first line, last line, what precedes the brace) of every outermost function body."""
    state = {"comment": False}
    opened = []  # for every open brace: (kind, line, head)
    statement = ""
    found = []
    for number, raw in enumerate(text.split("\n"), 1):
        line = code_of(raw, state)
        if line.lstrip().startswith("#"):
            continue
        for char in line:
            if char == "{":
                head = statement.strip()
                if any(kind == "function" for kind, _, _ in opened):
                    kind = "block"
                elif SCOPE.search(head) or head.startswith("extern"):
                    kind = "scope"
                elif ")" in head and not head.endswith(("=", ",")):
                    kind = "function"
                else:
                    kind = "block"  # an initialiser
                opened.append((kind, number, head))
                statement = ""
            elif char == "}":
                if opened:
                    kind, first, head = opened.pop()
                    if kind == "function":
                        found.append((first, number, head))
                statement = ""
            elif char == ";":
                statement = ""
            else:
                statement += char
        statement += " "
    return found


def check(root):
    long_ones = []
    for folder in FOLDERS:
        for path in repository.files_under(os.path.join(root, folder), SOURCE_SUFFIXES):
            full = os.path.join(root, folder, path)
            with open(full, encoding="utf-8") as source:
                text = source.read()
            for first, last, head in functions_in(text):
                length = last - first + 1
                if length > LIMIT:
                    name = head.split("(")[0].split()[-1] if "(" in head else head
                    long_ones.append((length, f"{folder}/{path}:{first}: {name} runs {length} lines"))
    return [problem for _, problem in sorted(long_ones, reverse=True)]


def summary(problems):
    return f"{len(problems)} function(s) longer than {LIMIT} lines: split each into steps with names"


def main(argv):
    return repository.run(argv, check, summary)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
