#include "FontQt.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <memory>

#include "Backend.h"
#include "FontFacesQt.h"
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

TFaceDesign DesignOf(const TFontFace& face) {
  const TFaceMetrics& metrics = face.Metrics();
  return {metrics.UnitsPerEm, metrics.WinAscent, metrics.WinDescent};
}

// Only a positive height, a whole cell, needs the face's design values.
int PixelSizeOf(const TFont& font) {
  if (font.Height <= 0) return EmPixelsOf(font.Height, nullptr);
  const std::shared_ptr<const TFontFace> face = FaceOf(BaseFont(font, font.Height));
  if (!face) return EmPixelsOf(font.Height, nullptr);
  const TFaceDesign design = DesignOf(*face);
  return EmPixelsOf(font.Height, &design);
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

TTextCell MeasureTextCell(const TFont& font) {
  const QFont qfont = ToQFont(font);
  if (const std::shared_ptr<const TFontFace> face = FaceOf(qfont)) return TextCellOf(qfont.pixelSize(), DesignOf(*face));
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
