#pragma once

#include <memory>

#include "Canvas.h"
#include "Control.h"
#include "Object.h"
#include "Rect.h"

class TForm;
class TImageDriver;
struct TComponentDescription;

// A raster shown unscaled at its top-left corner, painted on the form's
// surface. Its canvas creates the raster white, at the image's size, the
// first time anything is drawn; every drawing marks the image for repaint,
// and each repaint copies the whole raster, so drawings persist. The canvas
// starts with the platform's default font for the screen's resolution.
class TImage : public TControl {
 public:
  TImage(TForm& owner, const TComponentDescription& description);
  ~TImage() override;

  TCanvas& Canvas();
  // Whether anything has been drawn yet, that is whether the raster exists.
  bool HasPicture() const;

  // Raised for a press of the left, right or middle button, with X and Y in
  // the image's pixels; the second press of a double click is marked Double.
  TMouseEvent OnMouseDown;
  void BindEvent(const TEventHandler& handler) override { OnMouseDown = HandlerOf<TMouseEvent>(handler); }
  // Raises OnMouseDown as a press of the user would, through the form's
  // error report.
  void MouseDown(TMouseButton button, TShiftState shift, int X, int Y);

  TImageDriver& Driver() const { return *driver_; }

 private:
  std::unique_ptr<TImageDriver> driver_;
};

namespace TComponentClass {
inline constexpr TComponentFactory Image = BuildComponent<TImage>;
}
