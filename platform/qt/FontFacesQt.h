#pragma once

// The faces that Qt draws the layer's text with, and their design values.
//
// [x] Tahoma from Debian's fonts-wine registered once, when the GUI application exists
// [x] bold Tahoma drawn from the regular face, emboldened, with the regular face's cell
// [x] other faces' design values from the file that fontconfig matches, as Qt does

#include <memory>

class QFont;
class TFontFace;

// Makes fonts that the system does not list by default, such as the Tahoma
// of Debian's fonts-wine, known to Qt. Safe to call more than once.
void RegisterBundledFonts();

// The face that a Qt font is drawn with; null before a GUI application
// exists, or where no face can be read.
std::shared_ptr<const TFontFace> FaceOf(const QFont& font);
