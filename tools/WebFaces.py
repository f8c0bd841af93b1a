#!/usr/bin/env python3
# Writes the web fonts, fonts.css, ServedFaces.inc and the list of preloaded fonts; called by nahodna_add_web_site (platform/web/CMakeLists.txt).
"""Writes the web fonts that the page fetches, from the whole faces that it
serves (as ServedFace.py writes them): each face split into WOFF2 subsets
by script, a style sheet whose @font-face rules give each subset its
unicode-range, and the design values that the layer measures a text cell
by (FontFacesWeb.cpp), read from the whole faces; and the list of the
subset files that the page's texts need, which the page preloads and its
service worker keeps (FilledPage.py puts it into them).

A browser fetches a subset only when the page draws one of its characters,
so a page whose texts are Czech and English fetches the Latin subsets and
no other; a character of another script in a teacher's text still shows in
the served face, from the subset that holds it. The subsets carry every
table of the whole face that a browser reads (the line metrics, the
advances and the hinting), so that each glyph measures and draws exactly
as in the whole face; this script checks that they do.

Usage: WebFaces.py FONTS_FOLDER STYLE_SHEET METRICS_FILE PRELOAD_LIST FAMILY=FACE...
(FONTS_FOLDER is where the subsets go, named after each FACE's file;
STYLE_SHEET links them relatively; METRICS_FILE gets one C++ initialiser
of TServedFace a face; PRELOAD_LIST the preloaded subsets, one a line, as
the style sheet links them.)
"""

import io
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The subsets, in the order a browser tries them: the first holds the space,
# and so gives the face's line metrics; the Czech letters are all in the
# first two, which the page preloads. Every character of a face that
# neither names goes to the last, fetched only if a text needs it.
SUBSETS = [
    ("latin", "0000-00FF,0131,0152-0153,02BB-02BC,02C6,02DA,02DC,2000-206F,2074,20AC,2122,2191,2193,2212,2215,FEFF,FFFD"),
    ("latin-ext", "0100-017F"),
    ("other", None),
]
PRELOADED = {"latin", "latin-ext"}


def code_points(spec):
    points = set()
    for part in spec.split(","):
        first, _, last = part.partition("-")
        points.update(range(int(first, 16), int(last or first, 16) + 1))
    return points


def unicode_range(points):
    """The CSS unicode-range of a set of code points, as runs."""
    runs, ordered = [], sorted(points)
    start = previous = ordered[0]
    for point in ordered[1:] + [None]:
        if point is not None and point == previous + 1:
            previous = point
            continue
        runs.append(f"U+{start:X}" if start == previous else f"U+{start:X}-{previous:X}")
        if point is not None:
            start = previous = point
    return ", ".join(runs)


def split_code_points(face):
    """Each subset's name with the face's code points that it holds."""
    remaining = set(face.getBestCmap())
    for name, spec in SUBSETS:
        points = remaining & code_points(spec) if spec else set(remaining)
        remaining -= points
        if points:
            yield name, points


def subset_face(path, points):
    options = subset.Options()
    # Every table a browser reads stays: hinting (the served Tahoma's empty
    # program is what keeps its advances whole), all layout features and names.
    options.hinting = True
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = False
    options.flavor = "woff2"
    face = TTFont(path, recalcBBoxes=False, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=points)
    subsetter.subset(face)
    written = io.BytesIO()
    face.flavor = "woff2"
    face.save(written)
    return written.getvalue()


def design_values(face):
    os2 = face["OS/2"]
    return (face["head"].unitsPerEm, os2.usWinAscent, os2.usWinDescent,
            os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap,
            face["hhea"].ascent, face["hhea"].descent, face["hhea"].lineGap)


def check_subset(whole, data, points, where):
    """The subset measures as the whole face: same line metrics, same advance for every character."""
    part = TTFont(io.BytesIO(data))
    if design_values(part) != design_values(whole):
        sys.exit(f"{where}: line metrics differ from the whole face's")
    whole_map, part_map = whole.getBestCmap(), part.getBestCmap()
    for point in points:
        if whole["hmtx"][whole_map[point]][0] != part["hmtx"][part_map[point]][0]:
            sys.exit(f"{where}: the advance of U+{point:04X} differs from the whole face's")
    if ("prep" in whole) != ("prep" in part):
        sys.exit(f"{where}: the hinting program is lost")


def write_face(family, path, fonts_folder, style_folder):
    whole = TTFont(path, recalcBBoxes=False, recalcTimestamp=False)
    stem = os.path.splitext(os.path.basename(path))[0]
    rules, preloaded = [], []
    for name, points in split_code_points(whole):
        file_name = f"{stem}-{name}.woff2"
        data = subset_face(path, points)
        check_subset(whole, data, points, file_name)
        with open(os.path.join(fonts_folder, file_name), "wb") as target:
            target.write(data)
        url = os.path.relpath(os.path.join(fonts_folder, file_name), style_folder).replace(os.sep, "/")
        if name in PRELOADED:
            preloaded.append(url)
        rules.append(f'@font-face {{\n  font-family: "{family}";\n  src: url("{url}") format("woff2");\n'
                     f"  font-weight: 400;\n  unicode-range: {unicode_range(points)};\n}}\n")
    units, win_ascent, win_descent = design_values(whole)[:3]
    return rules, f'{{u"{family}", {units}, {win_ascent}, {win_descent}}},\n', preloaded


def main(fonts_folder, style_sheet, metrics_file, preload_list, faces):
    os.makedirs(fonts_folder, exist_ok=True)
    style = ["/* The served faces as web fonts, written by WebFaces.py; each subset is fetched\n"
             "   only when the page draws one of its characters. */\n"]
    metrics = ["// The design values of the served faces, written by WebFaces.py from the\n"
               "// whole faces: family, unitsPerEm, usWinAscent, usWinDescent.\n"]
    preloaded = []
    for face in faces:
        family, _, path = face.partition("=")
        rules, values, urls = write_face(family, path, fonts_folder, os.path.dirname(os.path.abspath(style_sheet)))
        style += rules
        metrics.append(values)
        preloaded += urls
    with open(style_sheet, "w", encoding="utf-8") as target:
        target.write("\n".join(style))
    with open(metrics_file, "w", encoding="utf-8") as target:
        target.write("".join(metrics))
    with open(preload_list, "w", encoding="utf-8") as target:
        target.write("".join(f"{url}\n" for url in preloaded))


if __name__ == "__main__":
    if len(sys.argv) < 6 or not all("=" in face for face in sys.argv[5:]):
        sys.exit(__doc__.strip().splitlines()[-5])
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:])
