// The image on Win32: a raster painted on the form's own surface.
//
// [x] a DIB section of the image's size, created white at the first drawing
// [x] each drawing marks the image's rectangle for repaint, without erasing
// [x] each repaint blits the whole raster unscaled at the image's top-left
// [x] left, right and middle presses and double clicks, in image pixels

#include "Image.h"

#include "Accessible.h"
#include "BitmapCanvasWin32.h"
#include "FormWin32.h"

struct TImage::Impl final : TSurfacePart {
  Impl(TImage& owner, TForm::Impl& form) : image(owner), form(form) {
    auto driver = std::make_unique<TBitmapCanvasDriver>(
        image.Width(), image.Height(), [this] {
          this->form.Invalidate(ToRECT(image.Bounds()), false);
          AnnounceAccessibleChange(image);
        });
    raster = driver.get();
    canvas = std::make_unique<TCanvas>(std::move(driver));
    form.parts.Add(this);
  }
  ~Impl() override { form.parts.Remove(this); }

  TRect Bounds() const override { return image.Bounds(); }

  void Paint(HDC dc) override {
    if (!raster->Dc()) return;
    BitBlt(dc, image.Left(), image.Top(), raster->Width(), raster->Height(), raster->Dc(), 0, 0, SRCCOPY);
  }

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    image.MouseDown(button, shift, x, y);
  }

  TImage& image;
  TForm::Impl& form;
  TBitmapCanvasDriver* raster = nullptr;
  std::unique_ptr<TCanvas> canvas;
};

std::unique_ptr<TImage::Impl, TImage::ImplDeleter> TImage::MakeImpl(TImage& image, TForm& owner) {
  return std::unique_ptr<Impl, ImplDeleter>(new Impl(image, owner.Native()));
}

void TImage::ImplDeleter::operator()(Impl* impl) const { delete impl; }

TImage::~TImage() = default;

TCanvas& TImage::Canvas() { return *impl_->canvas; }

bool TImage::HasPicture() const { return impl_->raster->Dc() != nullptr; }
