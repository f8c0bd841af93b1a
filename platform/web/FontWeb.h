#pragma once

// Fonts on the web: a TFont as a CSS font, and a text cell measured as the
// classic raster APIs measure it.
//
// [x] the em size in whole pixels; a positive height is the cell's, as on Windows
// [x] the cell from the served face's Windows ascent and descent (FontFacesWeb.h)
// [x] advances rounded to whole pixels per character, with no kerning, as raster text
// [x] bold drawn by the browser from the regular face, which is all the page serves
// [x] an element's text with neither kerning nor ligatures, as raster text

#include <string>

#include "DomWeb.h"
#include "Font.h"
#include "TextCell.h"

// The CSS font for a TFont, as "bold 16px \"Tahoma\"".
std::string CssFont(const TFont& font);

TTextCell MeasureTextCell(const TFont& font);

// Gives an element's text the font, drawn as the layer measures it: without
// the face's kerning and ligatures, which Windows GDI, the window's design,
// never applies and a browser does by default.
void SetElementFont(TElement element, const TFont& font);
