#pragma once

#include <memory>

#include "Canvas.h"
#include "Control.h"
#include "Object.h"

class TForm;
struct TComponentDescription;

// A raster shown unscaled at its top-left corner, painted on the form's
// surface. Its canvas creates the raster white, at the image's size, the
// first time anything is drawn; every drawing marks the image for repaint,
// and each repaint copies the whole raster, so drawings persist.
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

  struct Impl;
  Impl& Native() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};
