#!/usr/bin/env python3
# Fills the build's values into the site's page files, in place; called by nahodna_add_web_site (platform/web/CMakeLists.txt).
"""Puts the build's values into page files in place of their @NAME@ marks,
so that what the build decides (the font files, what the program says of
itself) is written in one place and not again by hand in the page.

Each VALUES file holds one value a line. A line of a page file that holds
@NAME@ is written once for each value of NAME, with the mark replaced by
it: a one-line file is a plain substitution, a list repeats the line (a
preload link for each font file, say). Marks with no values given are left
as they are, for a later step (the worker's @VERSION@).

Usage: FilledPage.py NAME=VALUES... -- FILE...
"""

import sys


def read_values(pairs):
    values = {}
    for pair in pairs:
        name, _, path = pair.partition("=")
        with open(path, encoding="utf-8") as source:
            text = source.read().rstrip("\n")
        values[f"@{name}@"] = text.split("\n") if text else []
    return values


def filled_lines(lines, values):
    for line in lines:
        marks = [mark for mark in values if mark in line]
        if len(marks) > 1:
            sys.exit(f"a line holds more than one mark: {line.strip()}")
        if not marks:
            yield line
            continue
        for value in values[marks[0]]:
            yield line.replace(marks[0], value)


def fill(path, values):
    # Split at line feeds alone, so that a line's own \r stays with it.
    with open(path, encoding="utf-8", newline="") as source:
        lines = source.read().split("\n")
    filled = "\n".join(filled_lines(lines, values))
    with open(path, "w", encoding="utf-8", newline="") as target:
        target.write(filled)


if __name__ == "__main__":
    if "--" not in sys.argv[1:] or not all("=" in pair for pair in sys.argv[1:sys.argv.index("--")]):
        sys.exit(__doc__.strip().splitlines()[-1])
    split = sys.argv.index("--")
    page_values = read_values(sys.argv[1:split])
    for page_file in sys.argv[split + 1:]:
        fill(page_file, page_values)
