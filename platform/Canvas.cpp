/*
 * Keeps the pen position and passes the drawing to the driver, with the pen, brush and font as
 * they stand at each call.
 */
#include "Canvas.h"

#include <algorithm>

#include "CanvasDriver.h"

TCanvas::TCanvas(std::unique_ptr<TCanvasDriver> driver) : driver_(std::move(driver)) {}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(int X, int Y) {
  penX_ = X;
  penY_ = Y;
}

void TCanvas::LineTo(int X, int Y) {
  driver_->Line(penX_, penY_, X, Y, Pen);
  MoveTo(X, Y);
}

void TCanvas::TextOut(int X, int Y, const String& Text) {
  driver_->Text(X, Y, Text, Font, Brush);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  // The driver expects ordered corners: (10, 8) and (2, 3) become left 2, top 3, right 10, bottom
  // 8.
  const int left = std::min(X1, X2), right = std::max(X1, X2);
  const int top = std::min(Y1, Y2), bottom = std::max(Y1, Y2);
  driver_->Rectangle(left, top, right, bottom, Pen, Brush);
}

TColor TCanvas::Pixel(int X, int Y) const { return driver_->Pixel(X, Y); }
