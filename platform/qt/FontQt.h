#pragma once

// Qt side of fonts and text cells, shared by every Qt drawing surface.
//
// [x] TFont → QFont at an exact pixel size, no hinting surprises
// [x] bold drawn emboldened where the face has no bold file (below 64 pixels per em,
//     where Qt draws glyphs from its cache; larger ones are drawn as outlines, unemboldened)
// [x] text cells measured by the face's usWinAscent/usWinDescent, read through FreeType
// [x] smoothing as the face's gasp table asks for it

#include <QFont>

#include "Font.h"
#include "FontFacesQt.h"
#include "StringQt.h"
#include "TextCell.h"

// The Qt font for a TFont: pixel size -Height, bold when asked.
QFont ToQFont(const TFont& font);

// The cell of one line of text in that font, as the classic raster APIs
// measure it.
TTextCell MeasureTextCell(const TFont& font);
