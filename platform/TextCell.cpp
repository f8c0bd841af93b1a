/*
 * Converts font heights to em sizes and em sizes to text cells.
 */
#include "TextCell.h"

#include <algorithm>

#include "Font.h"
#include "Scaling.h"

int EmPixelsOf(int height, const TFaceDesign* face) {
  if (height < 0) return -height;
  if (height == 0) return -DefaultFont().Height;
  const int cell = face ? face->WinAscent + face->WinDescent : 0;
  if (cell == 0) return height;
  // With 2048 units per em and a design cell of 2320, height 16 gives 14.12, so 14.
  return std::max(1, MulDivRounded(height, face->UnitsPerEm, cell));
}

TTextCell TextCellOf(int emPixels, const TFaceDesign& face) {
  return {MulDivRounded(face.WinAscent, emPixels, face.UnitsPerEm),
          MulDivRounded(face.WinDescent, emPixels, face.UnitsPerEm)};
}
