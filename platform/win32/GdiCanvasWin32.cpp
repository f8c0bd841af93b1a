/*
 * Draws lines, rectangles and text with GDI on whatever DC the derived class supplies. Each call
 * gets the DC from BeginDrawing, draws nothing if it is null, and otherwise hands it back through
 * EndDrawing. Pens, brushes and fonts are made for the one call and live in an inner block, so
 * they have left the DC before EndDrawing runs.
 */
#include "GdiCanvasWin32.h"

#include "ColorWin32.h"
#include "FontWin32.h"
#include "StringWin32.h"

namespace {

// Selects a GDI object into a DC for one drawing call, then restores the
// previous one and deletes it.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), previous_(SelectObject(dc, object)) {}
  ~Selected() {
    // The previous object goes back first, since GDI must not delete a pen, brush or font that is
    // still selected.
    SelectObject(dc_, previous_);
    DeleteObject(object_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  HGDIOBJ previous_;
};

HPEN MakePen(const TPen& pen) { return CreatePen(PS_SOLID, 1, ToColorRef(pen.Color)); }

}  // namespace

void TGdiCanvasDriver::Line(int x0, int y0, int x1, int y1, const TPen& pen) {
  const HDC dc = BeginDrawing();
  if (!dc) return;
  {
    Selected usedPen(dc, MakePen(pen));
    SetROP2(dc, R2_COPYPEN);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
  }
  EndDrawing(dc);
}

void TGdiCanvasDriver::Rectangle(int left, int top, int right, int bottom, const TPen& pen,
                                 const TBrush& brush) {
  const HDC dc = BeginDrawing();
  if (!dc) return;
  {
    Selected usedPen(dc, MakePen(pen));
    Selected usedBrush(dc, CreateSolidBrush(ToColorRef(brush.Color)));
    SetROP2(dc, R2_COPYPEN);
    ::Rectangle(dc, left, top, right, bottom);
  }
  EndDrawing(dc);
}

void TGdiCanvasDriver::Text(int x, int y, const String& text, const TFont& font, const TBrush& brush) {
  const HDC dc = BeginDrawing();
  if (!dc) return;
  {
    // release() gives up the handle's ownership, so that Selected alone deletes the font.
    Selected usedFont(dc, CreateFontHandle(font, TGlyphEdges::Aliased).release());
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, ToColorRef(brush.Color));
    SetTextColor(dc, ToColorRef(font.Color));
    TextOutW(dc, x, y, WideOf(text), int(text.size()));
  }
  EndDrawing(dc);
}
