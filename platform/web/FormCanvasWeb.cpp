/*
 * Draws lines, rectangles and text on a form's canvas and reads single pixels back. The drawing
 * methods return early while the form is hidden; Pixel reads all the same. Canvas and size are
 * asked of the surface at every call.
 */
#include "FormCanvasWeb.h"

#include <emscripten.h>

#include "Form.h"
#include "FormSurfaceWeb.h"
#include "LinePixels.h"
#include "TextCellWeb.h"

namespace {

// The device pixel under the client pixel's centre (DevicePixelsWeb.js).
EM_JS(int, form_canvas_pixel, (int canvas, int x, int y), {
  var element = Module.dom.get(canvas);
  var pixels = Module.devicePixels;
  var data = element.getContext('2d').getImageData(pixels.under(element, x), pixels.under(element, y), 1, 1).data;
  return data[0] | data[1] << 8 | data[2] << 16;
});

}  // namespace

// Both are kept as references, so the form and the surface must outlive the driver.
TFormCanvasDriver::TFormCanvasDriver(const TForm& form, FormSurface& surface) : form_(form), surface_(surface) {}

void TFormCanvasDriver::Line(int x0, int y0, int x1, int y1, const TPen& pen) {
  if (!form_.Visible()) return;
  // Right and bottom are exclusive: pixel (3, 5) is filled as {3, 5, 4, 6}.
  for (const TLinePixel& pixel : LinePixels(x0, y0, x1, y1, surface_.Width(), surface_.Height()))
    FillCanvas(surface_.Canvas(), {pixel.X, pixel.Y, pixel.X + 1, pixel.Y + 1}, pen.Color);
}

void TFormCanvasDriver::Rectangle(int left, int top, int right, int bottom, const TPen& pen, const TBrush& brush) {
  if (!form_.Visible() || left >= right || top >= bottom) return;
  // The brush covers all but a one-pixel frame of the pen's colour; at a width or height of 2 or
  // less FillCanvas skips the empty inside.
  FillCanvas(surface_.Canvas(), {left, top, right, bottom}, pen.Color);
  FillCanvas(surface_.Canvas(), {left + 1, top + 1, right - 1, bottom - 1}, brush.Color);
}

void TFormCanvasDriver::Text(int x, int y, const String& text, const TFont& font, const TBrush& brush) {
  if (!form_.Visible()) return;
  PaintTextCell(surface_.Canvas(), x, y, text, font, brush.Color);
}

TColor TFormCanvasDriver::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_.Width() || y >= surface_.Height()) return clWhite;
  return TColor(form_canvas_pixel(surface_.Canvas(), x, y));
}
