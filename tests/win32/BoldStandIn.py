#!/usr/bin/env python3
"""Writes a stand-in for a bold face file whose outlines are not bold: the
regular face under the bold face's full names, marked regular, at the bold
file's version or later.

    BoldStandIn.py REGULAR.ttf BOLD.ttf OUT.ttf

Wine loads the fonts of its own data folder on every start, after those of
the prefix's Fonts folder, and skips a face whose full name it has met in
the same family at the same version or a later one. fonts-wine's
tahomabd.ttf holds the regular outlines under the name "Tahoma Bold"; with
this stand-in in the prefix's Fonts folder wine finds no bold Tahoma and
emboldens the regular one, as Windows does for a face without a bold file.
"""
import sys

from fontTools.ttLib import TTFont

FULL_NAME = 4


def stand_in(regular_path, bold_path):
    font, bold = TTFont(regular_path), TTFont(bold_path)
    names = font["name"]
    names.names = [record for record in names.names if record.nameID != FULL_NAME]
    names.names += [record for record in bold["name"].names if record.nameID == FULL_NAME]
    font["head"].fontRevision = max(font["head"].fontRevision, bold["head"].fontRevision)
    return font


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    stand_in(sys.argv[1], sys.argv[2]).save(sys.argv[3])
