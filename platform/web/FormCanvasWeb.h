#pragma once

// The form's own drawing surface on the web, drawn on straight away.
//
// [x] drawings go onto the surface's canvas at once; nothing is kept, so the
//     next repaint of an area (FormSurfaceWeb.h) wipes what was drawn there
// [x] nothing drawn while the window is hidden, where it could never be seen
// [x] the windowed controls lie above the canvas and hide what is drawn under them
// [x] text on an opaque brush-coloured cell, lines by LinePixels.h

#include "CanvasDriver.h"

class FormSurface;
class TForm;

class TFormCanvasDriver final : public TCanvasDriver {
 public:
  TFormCanvasDriver(const TForm& form, FormSurface& surface);

  void Line(int x0, int y0, int x1, int y1, const TPen& pen) override;
  void Rectangle(int left, int top, int right, int bottom, const TPen& pen, const TBrush& brush) override;
  void Text(int x, int y, const String& text, const TFont& font, const TBrush& brush) override;
  // The surface's own pixel, as the form painted it; white outside it.
  TColor Pixel(int x, int y) const override;

 private:
  const TForm& form_;
  FormSurface& surface_;
};
