#include "FontQt.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <memory>

#include "FontFacesQt.h"
#include "Scaling.h"
#include "freetype/FontFace.h"

namespace {

QFont BaseFont(const TFont& font, int pixelSize) {
  QFont qfont(ToQString(font.Name));
  qfont.setPixelSize(pixelSize);
  qfont.setWeight(font.Bold ? QFont::Bold : QFont::Normal);
  // Raster text is fully hinted and not kerned, so advances are whole pixels
  // as the classic text-out call produces them.
  qfont.setHintingPreference(QFont::PreferFullHinting);
  qfont.setKerning(false);
  return qfont;
}

// A negative height is the em size; a positive one the whole cell, which the
// classic raster APIs turn into an em size by the font's Windows metrics.
int PixelSizeOf(const TFont& font) {
  if (font.Height < 0) return -font.Height;
  if (font.Height == 0) return -DefaultFont().Height;
  const std::shared_ptr<const TFontFace> face = FaceOf(BaseFont(font, font.Height));
  if (!face) return font.Height;
  const TFaceMetrics& metrics = face->Metrics();
  if (metrics.WinAscent + metrics.WinDescent == 0) return font.Height;
  return std::max(1, MulDivRounded(font.Height, metrics.UnitsPerEm, metrics.WinAscent + metrics.WinDescent));
}

}  // namespace

QFont ToQFont(const TFont& font) {
  RegisterBundledFonts();
  const int pixelSize = PixelSizeOf(font);
  QFont qfont = BaseFont(font, pixelSize);
  const std::shared_ptr<const TFontFace> face = FaceOf(qfont);
  const bool smooth = face ? face->SmoothAt(pixelSize) : true;
  qfont.setStyleStrategy(smooth ? QFont::NoSubpixelAntialias : QFont::NoAntialias);
  return qfont;
}

TextCellMetrics MeasureTextCell(const TFont& font) {
  const QFont qfont = ToQFont(font);
  if (const std::shared_ptr<const TFontFace> face = FaceOf(qfont)) {
    const TFaceMetrics& metrics = face->Metrics();
    const int pixelSize = qfont.pixelSize();
    return {MulDivRounded(metrics.WinAscent, pixelSize, metrics.UnitsPerEm),
            MulDivRounded(metrics.WinDescent, pixelSize, metrics.UnitsPerEm)};
  }
  const QFontMetrics fallback(qfont);
  return {fallback.ascent(), fallback.descent()};
}

int TextWidth(const TFont& font, const String& text) {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(ToQString(text));
}

String DefaultFaceName() {
  RegisterBundledFonts();
  // Tahoma is the face the program was designed with; where no Tahoma is
  // known, the desktop's own user-interface face stands in for it.
  const bool haveTahoma = !qGuiApp || QFontDatabase::families().contains(QStringLiteral("Tahoma"));
  return haveTahoma ? String(u"Tahoma") : FromQString(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

int ScreenPixelsPerInch() {
  const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
  return screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96;
}

int TextCellHeight(const TFont& font) { return MeasureTextCell(font).Height(); }
