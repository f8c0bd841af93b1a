#pragma once

// The form's own surface on the web: one canvas element under the windowed
// controls, on which the form paints its labels and images and its canvas
// draws. A browser keeps a canvas's pixels, so a repaint happens only when
// the layer asks for one (a new caption, a new bar) or the client area
// grows, and like a desktop repaint it wipes whatever was drawn there.
//
// [x] label and image painted by the form itself, beneath the controls
// [x] a repaint wipes what the form's canvas drew in its area
// [x] resizing keeps what stays inside and paints only what it uncovers
// [x] the canvas in the screen's own pixels, painted anew when their ratio
//     changes (DevicePixelsWeb.js); the layer's coordinates stay client pixels
// [x] mouse presses of the three buttons on the painted parts, no browser menu
// [x] a finger or a pen presses as the left button, its double tap a double click

#include <cstdint>
#include <vector>

#include "Color.h"
#include "DomWeb.h"
#include "PaintedParts.h"
#include "Rect.h"

// Something the form paints on its surface (a label, an image).
class TSurfacePart : public TPaintedPart {
 public:
  // Paints the part on the surface's canvas element, within its bounds.
  virtual void Paint(TElement canvas) const = 0;
};

class FormSurface {
 public:
  FormSurface(TElement client, TColor color, int width, int height);
  ~FormSurface();
  FormSurface(const FormSurface&) = delete;
  FormSurface& operator=(const FormSurface&) = delete;

  TElement Canvas() const { return canvas_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void AddPart(TSurfacePart* part) { parts_.Add(part); }
  void RemovePart(TSurfacePart* part) { parts_.Remove(part); }

  // Repaints an area: the form's colour, then every part standing there.
  void Repaint(const TRect& area);
  // Follows a new size of the client area.
  void Resize(int width, int height);
  // Follows a new ratio of the screen's pixels to client pixels.
  void Rescale();
  // A press at a point of the client area, from the page.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) { parts_.MouseDown(button, shift, x, y); }

 private:
  TElement canvas_;
  TColor color_;
  int width_;
  int height_;
  TPaintedParts<TSurfacePart> parts_;
};

// Clips the surface's drawing to an area while it lives.
class SurfaceClip {
 public:
  SurfaceClip(TElement canvas, const TRect& area);
  ~SurfaceClip();
  SurfaceClip(const SurfaceClip&) = delete;
  SurfaceClip& operator=(const SurfaceClip&) = delete;

 private:
  TElement canvas_;
};

// Fills a rectangle of client pixels of a canvas element with a plain
// colour, on the whole device pixels those cover.
void FillCanvas(TElement canvas, const TRect& area, TColor colour);
// Copies a raster of plain colours (BitmapCanvasWeb.h) onto a canvas
// element, its top-left at client (x, y), within the present clip: one to
// one at ratio 1, else each raster pixel on the device pixels it covers.
void DrawRaster(TElement canvas, int x, int y, int width, int height, const std::vector<std::uint32_t>& pixels);
