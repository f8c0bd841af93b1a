#!/usr/bin/env python3
# Writes .br and .gz copies of the site's files; called by nahodna_add_web_site (platform/web/CMakeLists.txt).
"""Writes a Brotli (.br) and a gzip (.gz) copy beside each file given, for a
server that sends a browser the compressed copy it accepts (serve-web.py
does; so do nginx's gzip_static and brotli_static). The texts are left
out: a teacher edits them in place, and a copy beside would go stale.

Usage: Precompressed.py FILE...
"""

import gzip
import sys

import brotli


def write_copies(path):
    with open(path, "rb") as source:
        data = source.read()
    with open(path + ".br", "wb") as target:
        target.write(brotli.compress(data, quality=11))
    # No time or name in the header, so that a build writes the same bytes.
    with open(path + ".gz", "wb") as target:
        target.write(gzip.compress(data, compresslevel=9, mtime=0))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    for path in sys.argv[1:]:
        write_copies(path)
