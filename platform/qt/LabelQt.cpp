#include <QPainter>

#include "ColorQt.h"
#include "FontQt.h"
#include "FormQt.h"
#include "Label.h"

// A label is painted by the form on its own surface: its background in the
// form's colour, the caption centred at the top of its bounds.
struct TLabel::Impl final : SurfaceItem {
  Impl(TForm& owner, const TComponentDescription& d)
      : form(*owner.Native().widget),
        background(owner.Color()),
        caption(d.Text),
        font(owner.Native().ScaledFont(d.Font)),
        alignment(d.Alignment),
        bounds(owner.Native().ScaledBounds(d)) {
    AutoSize();
    form.AddItem(this);
  }
  ~Impl() override { form.RemoveItem(this); }

  QRect Bounds() const override { return bounds; }

  void Paint(QPainter& painter) const override {
    painter.fillRect(bounds, ToQColor(background));
    const int textWidth = TextWidth(font, caption);
    const int x =
        alignment == TAlignment::taCenter ? bounds.left() + (bounds.width() - textWidth) / 2 : bounds.left();
    PaintTextCell(painter, x, bounds.top(), caption, font, background);
  }

  // Sizes the label to its caption, keeping its left edge.
  void AutoSize() { bounds.setSize(QSize(TextWidth(font, caption), MeasureTextCell(font).Height())); }

  FormWidget& form;
  TColor background;
  String caption;
  TFont font;
  TAlignment alignment;
  QRect bounds;
};

TLabel::TLabel(TForm& owner, const TComponentDescription& description)
    : TControl(description.Name), impl_(std::make_unique<Impl>(owner, description)) {
  const QRect& b = impl_->bounds;
  SetBoundsRecord(b.x(), b.y(), b.width(), b.height());
}

TLabel::~TLabel() = default;

const String& TLabel::Caption() const { return impl_->caption; }

void TLabel::SetCaption(const String& caption) {
  if (caption == impl_->caption) return;
  const QRect before = impl_->bounds;
  impl_->caption = caption;
  impl_->AutoSize();
  const QRect& b = impl_->bounds;
  SetBoundsRecord(b.x(), b.y(), b.width(), b.height());
  impl_->form.Invalidate(before | b);
}

const TFont& TLabel::Font() const { return impl_->font; }
