#!/usr/bin/env python3
# Writes the served copy of Tahoma; called by the program's site build (app/web/CMakeLists.txt).
"""Writes the copy of a TrueType face that the page serves, made to measure
and draw in every browser as Windows GDI measures and draws it.

- GDI places a line's baseline one Windows ascent (OS/2 usWinAscent) below
  the top of its cell, and so does the layer (TextCell.h). A browser takes
  a line's ascent and descent from the typographic values (OS/2 sTypo*)
  where the face asks for them, as Tahoma does, or else from the horizontal
  header (hhea); it draws a first line's accents above its line box, where
  a pane cuts them off. Both sets are made the Windows ascent and descent,
  with no line gap, so that every browser places the baseline as GDI does.
- FreeType, which draws text for the browsers on Linux, fits a face that
  carries no hinting program at all with its auto-hinter, which widens or
  narrows each glyph's advance (fonts-wine's Tahoma gets 7 pixels for the
  6 of "a" at 11 pixels, so lines break at other words). A one-instruction
  'prep' table, which does nothing, makes it take the face's own (empty)
  hinting instead: the outlines as designed and each advance rounded to a
  whole pixel, as GDI and the layer's measure (FontWeb.h) have it.

The glyphs and every other table stay as they are. The face is read and
written by fontTools (Debian's python3-fonttools), which keeps the
checksums right.

Usage: ServedFace.py SOURCE TARGET
"""

import sys

from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables import ttProgram

# SVTCA[x-axis]: sets the vectors to the x axis, where they start anyway.
EMPTY_HINTING_PROGRAM = b"\x01"


def set_line_metrics_to_windows(face):
    os2, hhea = face["OS/2"], face["hhea"]
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = os2.usWinAscent, -os2.usWinDescent, 0
    hhea.ascent, hhea.descent, hhea.lineGap = os2.usWinAscent, -os2.usWinDescent, 0


def has_hinting(face):
    return "fpgm" in face or "prep" in face or face["maxp"].maxSizeOfInstructions > 0


def add_empty_hinting(face):
    program = ttProgram.Program()
    program.fromBytecode(EMPTY_HINTING_PROGRAM)
    face["prep"] = newTable("prep")
    face["prep"].program = program


def main(source, target):
    face = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
    set_line_metrics_to_windows(face)
    if not has_hinting(face):
        add_empty_hinting(face)
    face.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2])
