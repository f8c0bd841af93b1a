#pragma once

#include "Component.h"
#include "Rect.h"

// A component with a place on the form, in the form's client pixels. The
// place is fixed to the form's top-left corner: resizing the form moves and
// resizes no control.
class TControl : public TComponent {
 public:
  // Stands where the description puts it, scaled to the owner's screen.
  TControl(TForm& owner, const TComponentDescription& description);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TRect Bounds() const { return {left_, top_, left_ + width_, top_ + height_}; }

 protected:
  // A control that sizes itself to its content records its new size here.
  void SetBoundsRecord(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
  }

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};
