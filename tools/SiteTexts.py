#!/usr/bin/env python3
# Writes the program's texts into the site, keeping edited ones; called by nahodna_add_web_site (platform/web/CMakeLists.txt).
"""Copies the program's texts into the site folder, and keeps each one that
was changed there since the build last wrote it: a teacher edits the served texts in place, and
scripts/run-web.sh builds at every start. RECORD, a file of the build folder
outside the site, holds the SHA-256 of each text as the build last wrote it.
A served text is replaced only when it still matches its record, or when it
is missing; one that matches no record (changed, or from a build that kept
no record) is kept, and said so.

Usage: SiteTexts.py RECORD SITE_FOLDER TEXT...
"""

import hashlib
import os
import shutil
import sys


def digest(path):
    with open(path, "rb") as source:
        return hashlib.sha256(source.read()).hexdigest()


def read_record(path):
    try:
        with open(path, encoding="utf-8") as record:
            return dict(line.rstrip("\n").split("  ", 1)[::-1] for line in record if "  " in line)
    except FileNotFoundError:
        return {}


def write_record(path, written):
    # A new file moved into place, so that a build stopped halfway leaves
    # the old record whole.
    with open(path + ".new", "w", encoding="utf-8") as record:
        for name in sorted(written):
            record.write(f"{written[name]}  {name}\n")
    os.replace(path + ".new", path)


def copy_texts(record_path, site, texts):
    """Copies each text into the site unless the served one was changed
    after the last copy; returns the paths of the texts kept."""
    written = read_record(record_path)
    kept = []
    for text in texts:
        name = os.path.basename(text)
        served = os.path.join(site, name)
        new = digest(text)
        if os.path.exists(served):
            current = digest(served)
            if current == new:
                written[name] = new
                continue
            if current != written.get(name):
                kept.append(served)
                continue
        shutil.copyfile(text, served)
        written[name] = new
    write_record(record_path, written)
    return kept


def main(record_path, site, texts):
    sources = {os.path.basename(text): text for text in texts}
    for served in copy_texts(record_path, site, texts):
        print(f"Kept {served}, which was changed after the build wrote it; "
              f"the build's text is {sources[os.path.basename(served)]}")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
