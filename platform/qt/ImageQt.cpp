#include <QPainter>

#include "Accessible.h"
#include "BitmapCanvasQt.h"
#include "FormQt.h"
#include "Image.h"

// An image is painted by the form on its own surface: its raster one to one
// at its top-left corner. Presses on its area come from the form widget.
struct TImage::Impl final : TSurfacePart {
  Impl(TImage& image, TForm& owner) : image(image), form(*owner.Native().widget) {
    BitmapCanvasQt bitmap =
        MakeBitmapCanvas(image.Width(), image.Height(), [this] {
          form.Invalidate(ToQRect(this->image.Bounds()));
          AnnounceAccessibleChange(this->image);
        });
    canvas = std::move(bitmap.Canvas);
    driver = bitmap.Driver;
    form.AddPart(this);
  }
  ~Impl() override { form.RemovePart(this); }

  TRect Bounds() const override { return image.Bounds(); }

  void Paint(QPainter& painter) const override {
    if (driver->Created()) painter.drawImage(QPoint(image.Left(), image.Top()), driver->Image());
  }

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    image.MouseDown(button, shift, x, y);
  }

  TImage& image;
  FormWidget& form;
  std::unique_ptr<TCanvas> canvas;
  TBitmapCanvasDriver* driver = nullptr;
};

std::unique_ptr<TImage::Impl, TImage::ImplDeleter> TImage::MakeImpl(TImage& image, TForm& owner) {
  return std::unique_ptr<Impl, ImplDeleter>(new Impl(image, owner));
}

void TImage::ImplDeleter::operator()(Impl* impl) const { delete impl; }

TImage::~TImage() = default;

TCanvas& TImage::Canvas() { return *impl_->canvas; }

bool TImage::HasPicture() const { return impl_->driver->Created(); }
