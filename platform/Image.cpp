#include "Image.h"

#include "ErrorReport.h"
#include "Font.h"
#include "Form.h"

TImage::TImage(TForm& owner, const TComponentDescription& description)
    : TControl(owner, description), impl_(MakeImpl(*this, owner)) {
  // The chart's labels are drawn with the surface's own font, which follows
  // the screen's resolution, while the window's fonts follow its scaling.
  Canvas().Font = DefaultFont();
}

void TImage::MouseDown(TMouseButton button, TShiftState shift, int X, int Y) {
  if (OnMouseDown) Dispatch([&] { OnMouseDown(this, button, shift, X, Y); });
}
