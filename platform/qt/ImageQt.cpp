// The image on Qt: a raster that the form widget paints on its own surface,
// one to one at the image's top-left. Presses on its area come from the
// form widget.

#include <QPainter>

#include "Backend.h"
#include "BitmapCanvasQt.h"
#include "FormQt.h"
#include "Image.h"

namespace {

class ImageDriverQt final : public TImageDriver, public TSurfacePart {
 public:
  ImageDriverQt(TImage& image, TForm& owner, std::function<void()> drawn)
      : image_(image), form_(*owner.Native().widget), drawn_(std::move(drawn)) {
    BitmapCanvasQt bitmap = MakeBitmapCanvas(image.Width(), image.Height(), [this] {
      form_.Invalidate(ToQRect(image_.Bounds()));
      drawn_();
    });
    canvas_ = std::move(bitmap.Canvas);
    raster_ = bitmap.Driver;
    form_.AddPart(this);
  }
  ~ImageDriverQt() override { form_.RemovePart(this); }

  TCanvas& Canvas() override { return *canvas_; }
  bool HasPicture() const override { return raster_->Created(); }

  TRect Bounds() const override { return image_.Bounds(); }

  void Paint(QPainter& painter) const override {
    if (raster_->Created()) painter.drawImage(QPoint(image_.Left(), image_.Top()), raster_->Image());
  }

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    image_.MouseDown(button, shift, x, y);
  }

 private:
  TImage& image_;
  FormWidget& form_;
  std::function<void()> drawn_;
  std::unique_ptr<TCanvas> canvas_;
  TBitmapCanvasDriver* raster_ = nullptr;
};

}  // namespace

std::unique_ptr<TImageDriver> MakeImageDriver(TForm& owner, TImage& image, std::function<void()> drawn) {
  return std::make_unique<ImageDriverQt>(image, owner, std::move(drawn));
}
