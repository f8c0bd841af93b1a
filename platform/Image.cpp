#include "Image.h"

#include "Accessible.h"
#include "Backend.h"
#include "ErrorReport.h"
#include "Font.h"
#include "Form.h"

TImage::TImage(TForm& owner, const TComponentDescription& description)
    : TControl(owner, description),
      // Screen readers hear of every drawing: the image's description may
      // follow what is drawn.
      driver_(MakeImageDriver(owner, *this, [this] { AnnounceAccessibleChange(*this); })) {
  // The chart's labels are drawn with the surface's own font, which follows
  // the screen's resolution, while the window's fonts follow its scaling.
  Canvas().Font = DefaultFont();
}

void TImage::MouseDown(TMouseButton button, TShiftState shift, int X, int Y) {
  if (OnMouseDown) Dispatch([&] { OnMouseDown(this, button, shift, X, Y); });
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() { return driver_->Canvas(); }

bool TImage::HasPicture() const { return driver_->HasPicture(); }
