/*
 * Turns canvas calls into stored paint functions, which the form's widget replays in its paint
 * events. Line, Rectangle and Text each go through Draw, which clips the area to the visible
 * client surface, adds the drawing to the overlay and then asks the widget to repaint. The overlay
 * is shared with the widget, whose paint event wipes what was repainted for other reasons before
 * it calls Paint.
 */
#include "FormCanvasQt.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "Backend.h"
#include "ColorQt.h"
#include "FontQt.h"
#include "TextCellQt.h"
#include "FormQt.h"
#include "LinePixels.h"

void FormOverlay::Add(const QRegion& visible, bool opaque, PaintFunction paint) {
  // Wiping comes before the push, or the new drawing would erase itself.
  if (opaque) Wipe(visible);
  drawings_.push_back({visible, std::move(paint)});
}

void FormOverlay::Wipe(const QRegion& area) {
  if (area.isEmpty()) return;
  // A drawing is dropped once nothing of it shows, so repeating the same rectangle keeps one
  // entry, not two.
  std::erase_if(drawings_, [&area](Drawing& drawing) {
    drawing.Visible -= area;
    return drawing.Visible.isEmpty();
  });
}

void FormOverlay::Paint(QPainter& painter, const QRegion& area) const {
  // Oldest first, so later drawings land on top.
  for (const Drawing& drawing : drawings_) {
    const QRegion shown = drawing.Visible & area;
    if (shown.isEmpty()) continue;
    painter.save();
    // A paint function draws its whole shape; the clip keeps it off parts already wiped.
    painter.setClipRegion(shown);
    drawing.Paint(painter);
    painter.restore();
  }
}

TFormCanvasDriver::TFormCanvasDriver(FormWidget& widget, FormOverlay& overlay)
    : widget_(widget), overlay_(overlay) {}

void TFormCanvasDriver::Draw(const QRect& area, bool opaque, FormOverlay::PaintFunction paint) {
  // A hidden window shows nothing, so nothing drawn on it now can appear later.
  if (!widget_.isVisible()) return;
  // The windowed controls are cut out of the form's surface.
  const QRegion visible = (QRegion(area) & widget_.rect()) - widget_.childrenRegion();
  if (visible.isEmpty()) return;
  overlay_.Add(visible, opaque, std::move(paint));
  // Unlike Invalidate(), this marks the area as pending, so the coming paint doesn't wipe the new
  // drawing.
  widget_.ShowDrawn(area);
}

void TFormCanvasDriver::Line(int x0, int y0, int x1, int y1, const TPen& pen) {
  // Both ends included; QRect::normalized() would move a swapped corner by
  // one pixel and leave the start out of a line drawn up or to the left.
  const QRect area(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1)));
  const TColor colour = pen.Color;
  std::vector<TLinePixel> pixels = LinePixels(x0, y0, x1, y1, widget_.width(), widget_.height());
  // Not opaque: the area is the line's bounding box, and what lies beside its pixels must stay.
  Draw(area, false, [pixels = std::move(pixels), colour](QPainter& painter) {
    const QColor shown = ToQColor(colour);
    for (const TLinePixel& pixel : pixels) painter.fillRect(pixel.X, pixel.Y, 1, 1, shown);
  });
}

void TFormCanvasDriver::Rectangle(int left, int top, int right, int bottom, const TPen& pen,
                                   const TBrush& brush) {
  // Right and bottom are exclusive: 10, 10, 20, 15 fills columns 10 to 19 and rows 10 to 14.
  const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
  const TColor outline = pen.Color, inside = brush.Color;
  Draw(area, true, [=](QPainter& painter) {
    painter.fillRect(area, ToQColor(inside));
    const QColor pen = ToQColor(outline);
    painter.fillRect(area.left(), area.top(), area.width(), 1, pen);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, pen);
    painter.fillRect(area.left(), area.top(), 1, area.height(), pen);
    painter.fillRect(area.right(), area.top(), 1, area.height(), pen);
  });
}

void TFormCanvasDriver::Text(int x, int y, const String& text, const TFont& font, const TBrush& brush) {
  const QRect area(x, y, TextWidth(font, text), MeasureTextCell(font).Height());
  const TColor cell = brush.Color;
  // Captured by value, since the function runs after this call has returned.
  Draw(area, true, [=](QPainter& painter) { PaintTextCell(painter, x, y, text, font, cell); });
}

TColor TFormCanvasDriver::Pixel(int x, int y) const {
  if (!widget_.rect().contains(x, y)) return clWhite;
  const QRgb pixel = widget_.Grab(QRect(x, y, 1, 1)).pixel(0, 0);
  return RGBColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
