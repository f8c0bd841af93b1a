#include <QPainter>

#include "ColorQt.h"
#include "FontQt.h"
#include "TextCellQt.h"
#include "FormQt.h"
#include "Label.h"

// A label is painted by the form on its own surface: its background in the
// form's colour, the caption centred at the top of its bounds.
struct TLabel::Impl final : TSurfacePart {
  Impl(TLabel& label, TForm& owner) : label(label), form(*owner.Native().widget), background(owner.Color()) {
    form.AddPart(this);
  }
  ~Impl() override { form.RemovePart(this); }

  TRect Bounds() const override { return label.Bounds(); }

  void Paint(QPainter& painter) const override {
    const QRect bounds = ToQRect(label.Bounds());
    painter.fillRect(bounds, ToQColor(background));
    const int textWidth = TextWidth(label.Font(), label.Caption());
    const int x = label.Alignment() == TAlignment::taCenter ? bounds.left() + (bounds.width() - textWidth) / 2
                                                            : bounds.left();
    PaintTextCell(painter, x, bounds.top(), label.Caption(), label.Font(), background);
  }

  TLabel& label;
  FormWidget& form;
  TColor background;
};

std::unique_ptr<TLabel::Impl, TLabel::ImplDeleter> TLabel::MakeImpl(TLabel& label, TForm& owner) {
  return std::unique_ptr<Impl, ImplDeleter>(new Impl(label, owner));
}

void TLabel::ImplDeleter::operator()(Impl* impl) const { delete impl; }

TLabel::~TLabel() = default;

void TLabel::Repaint(const TRect& before) { impl_->form.Invalidate(ToQRect(before) | ToQRect(Bounds())); }
