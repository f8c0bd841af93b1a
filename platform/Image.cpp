#include "Image.h"

#include "ErrorReport.h"
#include "Form.h"

TImage::TImage(TForm& owner, const TComponentDescription& description) : TControl(description.Name) {
  const TRect bounds = owner.Scaling().Bounds(description);
  SetBoundsRecord(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  impl_ = MakeImpl(*this, owner);
}

void TImage::MouseDown(TMouseButton button, TShiftState shift, int X, int Y) {
  if (OnMouseDown) Dispatch([&] { OnMouseDown(this, button, shift, X, Y); });
}
