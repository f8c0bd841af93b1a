#include <QPainter>

#include "BitmapCanvasQt.h"
#include "ErrorReport.h"
#include "FormQt.h"
#include "Image.h"

// An image is painted by the form on its own surface: its raster one to one
// at its top-left corner. Presses on its area come from the form widget.
struct TImage::Impl final : SurfaceItem {
  Impl(TImage& image, TForm& owner, const TComponentDescription& d)
      : image(image), form(*owner.Native().widget), bounds(owner.Native().ScaledBounds(d)) {
    BitmapCanvasQt bitmap =
        MakeBitmapCanvas(bounds.width(), bounds.height(), [this] { form.Invalidate(bounds); });
    canvas = std::move(bitmap.Canvas);
    driver = bitmap.Driver;
    form.AddItem(this);
  }
  ~Impl() override { form.RemoveItem(this); }

  QRect Bounds() const override { return bounds; }

  void Paint(QPainter& painter) const override {
    if (driver->Created()) painter.drawImage(bounds.topLeft(), driver->Image());
  }

  void MousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position,
                  bool isDouble) override {
    const TMouseButton which = button == Qt::RightButton    ? TMouseButton::mbRight
                               : button == Qt::MiddleButton ? TMouseButton::mbMiddle
                                                            : TMouseButton::mbLeft;
    TShiftState shift;
    shift.Shift = modifiers.testFlag(Qt::ShiftModifier);
    shift.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    shift.Alt = modifiers.testFlag(Qt::AltModifier);
    shift.Double = isDouble;
    Dispatch([&] {
      if (image.OnMouseDown) image.OnMouseDown(&image, which, shift, position.x(), position.y());
    });
  }

  TImage& image;
  FormWidget& form;
  QRect bounds;
  std::unique_ptr<TCanvas> canvas;
  BitmapCanvasDriverQt* driver = nullptr;
};

TImage::TImage(TForm& owner, const TComponentDescription& description)
    : TControl(description.Name), impl_(std::make_unique<Impl>(*this, owner, description)) {
  const QRect& b = impl_->bounds;
  SetBoundsRecord(b.x(), b.y(), b.width(), b.height());
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() { return *impl_->canvas; }

bool TImage::HasPicture() const { return impl_->driver->Created(); }
