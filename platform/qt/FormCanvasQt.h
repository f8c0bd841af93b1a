#pragma once

// The form's own drawing surface on Qt.
//
// [x] drawings shown at once on the client area, under no windowed control
// [x] nothing kept: every other repaint of an area wipes what was drawn there
// [x] text on an opaque brush-coloured cell, lines by LinePixels.h
// [x] pixels read back as the screen shows them, child widgets included

#include <QRegion>
#include <functional>
#include <vector>

#include "CanvasDriver.h"

class FormWidget;
class QPainter;

// What the form's canvas has drawn and the screen still shows. Qt paints
// only from paint events, so each drawing is kept with the part of it that
// no later repaint has covered yet, and the form paints them last.
class FormOverlay {
 public:
  using PaintFunction = std::function<void(QPainter&)>;

  // Adds a drawing that shows within `visible`; an opaque one hides every
  // earlier drawing beneath it.
  void Add(const QRegion& visible, bool opaque, PaintFunction paint);
  // Forgets whatever was drawn within the area.
  void Wipe(const QRegion& area);
  void Paint(QPainter& painter, const QRegion& area) const;
  bool Empty() const { return drawings_.empty(); }

 private:
  struct Drawing {
    QRegion Visible;
    PaintFunction Paint;
  };
  std::vector<Drawing> drawings_;
};

// Draws straight onto the form's client surface through its overlay.
class TFormCanvasDriver final : public TCanvasDriver {
 public:
  TFormCanvasDriver(FormWidget& widget, FormOverlay& overlay);

  void Line(int x0, int y0, int x1, int y1, const TPen& pen) override;
  void Rectangle(int left, int top, int right, int bottom, const TPen& pen, const TBrush& brush) override;
  void Text(int x, int y, const String& text, const TFont& font, const TBrush& brush) override;
  // White outside the client area.
  TColor Pixel(int x, int y) const override;

 private:
  void Draw(const QRect& area, bool opaque, FormOverlay::PaintFunction paint);

  FormWidget& widget_;
  FormOverlay& overlay_;
};
