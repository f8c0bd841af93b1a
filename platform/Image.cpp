#include "Image.h"

#include "ErrorReport.h"
#include "Form.h"

TImage::TImage(TForm& owner, const TComponentDescription& description)
    : TControl(owner, description), impl_(MakeImpl(*this, owner)) {
}

void TImage::MouseDown(TMouseButton button, TShiftState shift, int X, int Y) {
  if (OnMouseDown) Dispatch([&] { OnMouseDown(this, button, shift, X, Y); });
}
