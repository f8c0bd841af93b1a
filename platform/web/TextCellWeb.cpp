#include "TextCellWeb.h"

#include <emscripten.h>

#include "Backend.h"
#include "ColorWeb.h"
#include "FontWeb.h"

namespace {

// The cell is laid out in client pixels, with the advances the layer
// measures (FontWeb.cpp); on a canvas in the screen's own pixels
// (DevicePixelsWeb.js) each character is drawn at the device's size, from
// the device pixel where its client pixel begins, as sharp as the browser's
// own text.
EM_JS(void, text_cell_paint,
      (int canvas, int x, int y, const char16_t* text, int length, const char* css, const char* colour,
       const char* brush, int ascent, int height), {
  var target = typeof canvas === 'number' ? Module.dom.get(canvas) : canvas;
  var context = target.getContext('2d');
  var pixels = Module.devicePixels;
  var characters = Array.from(Module.dom.text(text, length));
  var font = UTF8ToString(css);
  context.font = font;
  context.fontKerning = 'none';
  context.textBaseline = 'alphabetic';
  var advances = characters.map(function (c) { return Math.round(context.measureText(c).width); });
  var width = advances.reduce(function (a, b) { return a + b; }, 0);
  context.fillStyle = UTF8ToString(brush);
  context.fillRect.apply(context, pixels.rect(target, x, y, width, height));
  context.font = pixels.font(target, font);
  context.fillStyle = UTF8ToString(colour);
  var pen = x;
  characters.forEach(function (c, i) {
    context.fillText(c, pixels.at(target, pen), pixels.at(target, y + ascent));
    pen += advances[i];
  });
});

// Renders the cell on a canvas of its own and copies its pixels, as RGBA
// bytes, to where the layer made room for them.
EM_JS(void, text_cell_render,
      (const char16_t* text, int length, const char* css, const char* colour, const char* brush, int ascent,
       int width, int height, std::uint32_t* pixels), {
  var scratch = document.createElement('canvas');
  scratch.width = width;
  scratch.height = height;
  text_cell_paint(scratch, 0, 0, text, length, css, colour, brush, ascent, height);
  var data = scratch.getContext('2d').getImageData(0, 0, width, height).data;
  HEAPU8.set(data, pixels);
});

}  // namespace

void PaintTextCell(TElement canvas, int x, int y, const String& text, const TFont& font, TColor brush) {
  const TTextCell cell = MeasureTextCell(font);
  text_cell_paint(canvas, x, y, text.data(), int(text.size()), CssFont(font).c_str(), CssColor(font.Color).c_str(),
                  CssColor(brush).c_str(), cell.Ascent, cell.Height());
}

TextCellPixels RenderTextCell(const String& text, const TFont& font, TColor brush) {
  const TTextCell cell = MeasureTextCell(font);
  TextCellPixels rendered{TextWidth(font, text), cell.Height(), {}};
  if (rendered.Width <= 0 || rendered.Height <= 0) return rendered;
  rendered.Pixels.resize(std::size_t(rendered.Width) * std::size_t(rendered.Height));
  text_cell_render(text.data(), int(text.size()), CssFont(font).c_str(), CssColor(font.Color).c_str(),
                   CssColor(brush).c_str(), cell.Ascent, rendered.Width, rendered.Height, rendered.Pixels.data());
  return rendered;
}
