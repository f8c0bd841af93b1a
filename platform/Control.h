#pragma once

#include "Component.h"

// A component with a place on the form, in the form's client pixels. The
// place is fixed to the form's top-left corner: resizing the form moves and
// resizes no control.
class TControl : public TComponent {
 public:
  using TComponent::TComponent;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 protected:
  // Backends record here where the control stands after building, scaling
  // or sizing itself to its content.
  void SetBoundsRecord(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
  }

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};
