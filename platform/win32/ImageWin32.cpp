// The image on Win32: a raster painted on the form's own surface.
//
// [x] a DIB section of the image's size, created white at the first drawing
// [x] each drawing marks the image's rectangle for repaint, without erasing
// [x] each repaint blits the whole raster unscaled at the image's top-left
// [x] left, right and middle presses and double clicks, in image pixels

#include "Image.h"

#include "BitmapCanvasWin32.h"
#include "ErrorReport.h"
#include "FormDescription.h"
#include "FormWin32.h"

struct TImage::Impl final : TGraphicPart {
  Impl(TImage& owner, TForm::Impl& form, const TComponentDescription& d)
      : image(owner),
        form(form),
        bounds{form.Scaled(d.Left), form.Scaled(d.Top), form.Scaled(d.Left + d.Width),
               form.Scaled(d.Top + d.Height)} {
    auto driver = std::make_unique<TBitmapCanvasDriver>(bounds.right - bounds.left, bounds.bottom - bounds.top,
                                                        [this] { this->form.Invalidate(bounds, false); });
    raster = driver.get();
    canvas = std::make_unique<TCanvas>(std::move(driver));
  }

  RECT Bounds() const override { return bounds; }

  void Paint(HDC dc) override {
    if (!raster->Dc()) return;
    BitBlt(dc, bounds.left, bounds.top, raster->Width(), raster->Height(), raster->Dc(), 0, 0, SRCCOPY);
  }

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    if (image.OnMouseDown) Dispatch([&] { image.OnMouseDown(&image, button, shift, x, y); });
  }

  TImage& image;
  TForm::Impl& form;
  RECT bounds;
  TBitmapCanvasDriver* raster = nullptr;
  std::unique_ptr<TCanvas> canvas;
};

TImage::TImage(TForm& owner, const TComponentDescription& description)
    : TControl(description.Name), impl_(std::make_unique<Impl>(*this, owner.Native(), description)) {
  const RECT& b = impl_->bounds;
  SetBoundsRecord(b.left, b.top, b.right - b.left, b.bottom - b.top);
  owner.Native().graphics.push_back(impl_.get());
}

TImage::~TImage() { std::erase(impl_->form.graphics, impl_.get()); }

TCanvas& TImage::Canvas() { return *impl_->canvas; }

bool TImage::HasPicture() const { return impl_->raster->Dc() != nullptr; }
