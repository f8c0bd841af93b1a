#pragma once

// GDI drawing beneath both canvases: lines and rectangles with GDI's own
// pixel rules (a line leaves out its end point, a rectangle covers
// [left, right) × [top, bottom)), text on an opaque cell.

#include "WindowsWin32.h"

#include "CanvasDriver.h"

class TGdiCanvasDriver : public TCanvasDriver {
 public:
  void Line(int x0, int y0, int x1, int y1, const TPen& pen) override;
  void Rectangle(int left, int top, int right, int bottom, const TPen& pen, const TBrush& brush) override;
  void Text(int x, int y, const String& text, const TFont& font, const TBrush& brush) override;

 protected:
  // The DC to draw on now, or null when there is nothing to draw on.
  virtual HDC BeginDrawing() = 0;
  // Ends one drawing call on that DC.
  virtual void EndDrawing(HDC dc) = 0;
};
