// A label on the web is painted by the form on its surface: its background
// in the form's colour, the caption centred at the top of its bounds.

#include "FontWeb.h"
#include "FormWeb.h"
#include "Label.h"
#include "TextCellWeb.h"

struct TLabel::Impl final : TSurfacePart {
  Impl(TLabel& label, TForm& owner) : label(label), surface(*owner.Native().surface), background(owner.Color()) {
    surface.AddPart(this);
  }
  ~Impl() override { surface.RemovePart(this); }

  TRect Bounds() const override { return label.Bounds(); }

  void Paint(TElement canvas) const override {
    const TRect bounds = label.Bounds();
    FillCanvas(canvas, bounds, background);
    const int textWidth = TextWidth(label.Font(), label.Caption());
    const int x = label.Alignment() == TAlignment::taCenter ? bounds.Left + (bounds.Width() - textWidth) / 2
                                                            : bounds.Left;
    PaintTextCell(canvas, x, bounds.Top, label.Caption(), label.Font(), background);
  }

  TLabel& label;
  FormSurface& surface;
  TColor background;
};

std::unique_ptr<TLabel::Impl, TLabel::ImplDeleter> TLabel::MakeImpl(TLabel& label, TForm& owner) {
  return std::unique_ptr<Impl, ImplDeleter>(new Impl(label, owner));
}

void TLabel::ImplDeleter::operator()(Impl* impl) const { delete impl; }

TLabel::~TLabel() = default;

void TLabel::Repaint(const TRect& before) {
  const TRect now = Bounds();
  impl_->surface.Repaint({std::min(before.Left, now.Left), std::min(before.Top, now.Top),
                          std::max(before.Right, now.Right), std::max(before.Bottom, now.Bottom)});
}
