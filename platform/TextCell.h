#pragma once

// How the classic raster APIs size a font and a line's text cell from a
// face's design values; a backend that measures with its own tools (GDI)
// does this natively, one that reads the face's values follows these rules.

// A face's design values: its units per em, and the Windows ascent and
// descent of its OS/2 table, whose sum is a text cell's height.
struct TFaceDesign {
  int UnitsPerEm = 0;
  int WinAscent = 0;
  int WinDescent = 0;
};

// A line of text's cell: from its top to the baseline, and from the baseline
// to its bottom.
struct TTextCell {
  int Ascent = 0;
  int Descent = 0;
  int Height() const { return Ascent + Descent; }
};

// The em size in pixels for a font height: a negative height is the em
// size; a positive one is the whole cell, made an em size by the face's
// design values (at least one pixel; the height itself without a face);
// zero is the default font's height.
int EmPixelsOf(int height, const TFaceDesign* face);

// The cell of text at that em size: the face's Windows ascent and descent
// scaled to it, each rounded.
TTextCell TextCellOf(int emPixels, const TFaceDesign& face);
