// The image on Win32: a raster painted on the form's own surface.
//
// [x] a DIB section of the image's size, created white at the first drawing
// [x] each drawing marks the image's rectangle for repaint, without erasing
// [x] each repaint blits the whole raster unscaled at the image's top-left
// [x] left, right and middle presses and double clicks, in image pixels

#include "Backend.h"
#include "BitmapCanvasWin32.h"
#include "FormWin32.h"
#include "Image.h"

namespace {

class ImageDriverWin32 final : public TImageDriver, public TSurfacePart {
 public:
  ImageDriverWin32(TImage& image, TForm::Impl& form, std::function<void()> drawn)
      : image_(image), form_(form), drawn_(std::move(drawn)) {
    auto raster = std::make_unique<TBitmapCanvasDriver>(image_.Width(), image_.Height(), [this] {
      form_.Invalidate(ToRECT(image_.Bounds()), false);
      drawn_();
    });
    raster_ = raster.get();
    canvas_ = std::make_unique<TCanvas>(std::move(raster));
    form_.parts.Add(this);
  }
  ~ImageDriverWin32() override { form_.parts.Remove(this); }

  TCanvas& Canvas() override { return *canvas_; }
  bool HasPicture() const override { return raster_->Dc() != nullptr; }

  TRect Bounds() const override { return image_.Bounds(); }

  void Paint(HDC dc) override {
    if (!raster_->Dc()) return;
    BitBlt(dc, image_.Left(), image_.Top(), raster_->Width(), raster_->Height(), raster_->Dc(), 0, 0, SRCCOPY);
  }

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    image_.MouseDown(button, shift, x, y);
  }

 private:
  TImage& image_;
  TForm::Impl& form_;
  std::function<void()> drawn_;
  TBitmapCanvasDriver* raster_ = nullptr;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace

std::unique_ptr<TImageDriver> MakeImageDriver(TForm& owner, TImage& image, std::function<void()> drawn) {
  return std::make_unique<ImageDriverWin32>(image, owner.Native(), std::move(drawn));
}
