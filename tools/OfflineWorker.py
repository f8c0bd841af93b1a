#!/usr/bin/env python3
# Writes the site's sw.js with its version; called by nahodna_add_web_site (platform/web/CMakeLists.txt).
"""Writes the site's service worker from its source (the site build's copy,
its other marks already filled by FilledPage.py), with its version: the
SHA-256 of every file of the site folder that the worker may keep (all but
the texts, which a teacher edits in place, the compressed copies and the
worker itself), so that a new build whose files differ is a new worker.

Usage: OfflineWorker.py SOURCE SITE_FOLDER
(writes SITE_FOLDER/sw.js)
"""

import hashlib
import os
import sys


def kept_files(site):
    for folder, _, names in sorted(os.walk(site)):
        for name in sorted(names):
            if not name.endswith((".txt", ".br", ".gz")) and name != "sw.js":
                yield os.path.join(folder, name)


def version_of(site):
    digest = hashlib.sha256()
    for path in kept_files(site):
        digest.update(os.path.relpath(path, site).encode() + b"\0")
        with open(path, "rb") as source:
            digest.update(hashlib.sha256(source.read()).digest())
    return digest.hexdigest()[:16]


def main(source, site):
    with open(source, encoding="utf-8") as template:
        worker = template.read().replace("@VERSION@", version_of(site))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as target:
        target.write(worker)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-2])
    main(sys.argv[1], sys.argv[2])
