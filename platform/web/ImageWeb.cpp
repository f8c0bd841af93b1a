// An image on the web is painted by the form on its surface: its raster,
// kept in the program's memory (BitmapCanvasWeb.h), one to one at its
// top-left corner. Presses on its area come from the surface.

#include "Accessible.h"
#include "BitmapCanvasWeb.h"
#include "FormWeb.h"
#include "Image.h"

struct TImage::Impl final : TSurfacePart {
  Impl(TImage& image, TForm& owner) : image(image), surface(*owner.Native().surface) {
    auto bitmap = std::make_unique<TBitmapCanvasDriver>(image.Width(), image.Height(), [this] {
      surface.Repaint(this->image.Bounds());
      AnnounceAccessibleChange(this->image);
    });
    driver = bitmap.get();
    canvas = std::make_unique<TCanvas>(std::move(bitmap));
    surface.AddPart(this);
  }
  ~Impl() override { surface.RemovePart(this); }

  TRect Bounds() const override { return image.Bounds(); }

  void Paint(TElement target) const override {
    if (driver->Created()) DrawRaster(target, image.Left(), image.Top(), driver->Width(), driver->Height(), driver->Pixels());
  }

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    image.MouseDown(button, shift, x, y);
  }

  TImage& image;
  FormSurface& surface;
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
