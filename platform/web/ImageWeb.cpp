// An image on the web is painted by the form on its surface: its raster,
// kept in the program's memory (BitmapCanvasWeb.h), one to one at its
// top-left corner. Presses on its area come from the surface.

#include "Backend.h"
#include "BitmapCanvasWeb.h"
#include "FormWeb.h"
#include "Image.h"

namespace {

class ImageDriverWeb final : public TImageDriver, public TSurfacePart {
 public:
  ImageDriverWeb(TImage& image, TForm& owner, std::function<void()> drawn)
      : image_(image), surface_(*owner.Native().surface), drawn_(std::move(drawn)) {
    auto raster = std::make_unique<TBitmapCanvasDriver>(image.Width(), image.Height(), [this] {
      surface_.Repaint(image_.Bounds());
      drawn_();
    });
    raster_ = raster.get();
    canvas_ = std::make_unique<TCanvas>(std::move(raster));
    surface_.AddPart(this);
  }
  ~ImageDriverWeb() override { surface_.RemovePart(this); }

  TCanvas& Canvas() override { return *canvas_; }
  bool HasPicture() const override { return raster_->Created(); }

  TRect Bounds() const override { return image_.Bounds(); }

  void Paint(TElement target) const override {
    if (raster_->Created())
      DrawRaster(target, image_.Left(), image_.Top(), raster_->Width(), raster_->Height(), raster_->Pixels());
  }

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    image_.MouseDown(button, shift, x, y);
  }

 private:
  TImage& image_;
  FormSurface& surface_;
  std::function<void()> drawn_;
  std::unique_ptr<TCanvas> canvas_;
  TBitmapCanvasDriver* raster_ = nullptr;
};

}  // namespace

std::unique_ptr<TImageDriver> MakeImageDriver(TForm& owner, TImage& image, std::function<void()> drawn) {
  return std::make_unique<ImageDriverWeb>(image, owner, std::move(drawn));
}
