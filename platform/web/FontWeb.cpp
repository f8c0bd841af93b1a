#include "FontWeb.h"

#include <emscripten.h>

#include <optional>

#include "Backend.h"
#include "FontFacesWeb.h"

namespace {

// Advances come from the browser's measuring of the served face; each
// character's is rounded, as raster text advances in whole pixels.
EM_JS(int, font_text_width, (const char* css, const char16_t* text, int length), {
  var context = Module.dom.measuring || (Module.dom.measuring = document.createElement('canvas').getContext('2d'));
  context.font = UTF8ToString(css);
  context.fontKerning = 'none';
  var width = 0;
  for (var character of Module.dom.text(text, length)) width += Math.round(context.measureText(character).width);
  return width;
});

// For a face the page does not serve: the browser's own cell of it.
EM_JS(int, font_browser_cell, (const char* css, int descent), {
  var context = Module.dom.measuring || (Module.dom.measuring = document.createElement('canvas').getContext('2d'));
  context.font = UTF8ToString(css);
  var metrics = context.measureText('X');
  return Math.round(descent ? metrics.fontBoundingBoxDescent : metrics.fontBoundingBoxAscent);
});

std::optional<TFaceDesign> DesignOf(const TFont& font) {
  const TServedFace* face = ServedFace(font.Name);
  if (!face) return std::nullopt;
  return TFaceDesign{face->UnitsPerEm, face->WinAscent, face->WinDescent};
}

int PixelSizeOf(const TFont& font) {
  const std::optional<TFaceDesign> design = DesignOf(font);
  return EmPixelsOf(font.Height, design ? &*design : nullptr);
}

}  // namespace

std::string CssFont(const TFont& font) {
  return std::string(font.Bold ? "bold " : "") + std::to_string(PixelSizeOf(font)) + "px \"" +
         StringToUtf8(font.Name) + "\"";
}

TTextCell MeasureTextCell(const TFont& font) {
  if (const std::optional<TFaceDesign> design = DesignOf(font)) return TextCellOf(PixelSizeOf(font), *design);
  const std::string css = CssFont(font);
  return {font_browser_cell(css.c_str(), 0), font_browser_cell(css.c_str(), 1)};
}

// The `font` shorthand resets kerning and ligatures to the browser's default,
// so they are set after it.
void SetElementFont(TElement element, const TFont& font) {
  SetStyle(element, "font", CssFont(font));
  SetStyle(element, "font-kerning", "none");
  SetStyle(element, "font-variant-ligatures", "none");
}

int TextWidth(const TFont& font, const String& text) {
  return font_text_width(CssFont(font).c_str(), text.data(), int(text.size()));
}

int TextCellHeight(const TFont& font) { return MeasureTextCell(font).Height(); }

// Tahoma, the face the window was designed with, is served with the page.
String DefaultFaceName() { return u"Tahoma"; }

// A CSS pixel is a 96th of an inch by definition; the browser itself maps
// it to the screen's pixels.
int ScreenPixelsPerInch() { return 96; }
