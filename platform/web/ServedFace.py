#!/usr/bin/env python3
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

The glyphs and every other table stay as they are.

Usage: ServedFace.py SOURCE TARGET
"""

import os
import struct
import sys

# SVTCA[x-axis]: sets the vectors to the x axis, where they start anyway.
EMPTY_HINTING_PROGRAM = b"\x01"


def read_tables(font):
    count = struct.unpack_from(">H", font, 4)[0]
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", font, 12 + 16 * i)
        tables[tag.decode("latin-1")] = bytearray(font[offset:offset + length])
    return tables


def set_line_metrics_to_windows(tables):
    os2, hhea = tables["OS/2"], tables["hhea"]
    win_ascent, win_descent = struct.unpack_from(">HH", os2, 74)
    struct.pack_into(">hhh", os2, 68, win_ascent, -win_descent, 0)
    struct.pack_into(">hhh", hhea, 4, win_ascent, -win_descent, 0)


def has_hinting(tables):
    max_size_of_instructions = struct.unpack_from(">H", tables["maxp"], 26)[0] if len(tables["maxp"]) >= 32 else 0
    return "fpgm" in tables or "prep" in tables or max_size_of_instructions > 0


def padded(data):
    return bytes(data) + b"\0" * (-len(data) % 4)


def checksum(data):
    data = padded(data)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def write_font(tables):
    tags = sorted(tables)
    count = len(tags)
    power = 1 << (count.bit_length() - 1)
    search_range = power * 16
    directory = bytearray(struct.pack(">IHHHH", 0x00010000, count, search_range, power.bit_length() - 1,
                                      count * 16 - search_range))
    tables["head"][8:12] = b"\0\0\0\0"
    offset = 12 + 16 * count
    body = bytearray()
    head_offset = 0
    for tag in tags:
        data = tables[tag]
        if tag == "head":
            head_offset = offset
        directory += struct.pack(">4sIII", tag.encode("latin-1"), checksum(data), offset, len(data))
        body += padded(data)
        offset += len(padded(data))
    font = directory + body
    struct.pack_into(">I", font, head_offset + 8, (0xB1B0AFBA - checksum(font)) & 0xFFFFFFFF)
    return bytes(font)


def main(source, target):
    with open(source, "rb") as file:
        tables = read_tables(file.read())
    set_line_metrics_to_windows(tables)
    if not has_hinting(tables):
        tables["prep"] = bytearray(EMPTY_HINTING_PROGRAM)
    os.makedirs(os.path.dirname(target) or ".", exist_ok=True)
    with open(target, "wb") as file:
        file.write(write_font(tables))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2])
