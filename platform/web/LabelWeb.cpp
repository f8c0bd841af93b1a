// A label on the web is painted by the form on its surface: its background
// in the form's colour, the caption centred at the top of its bounds.

#include "Backend.h"
#include "FontWeb.h"
#include "FormWeb.h"
#include "Label.h"
#include "TextCellWeb.h"

namespace {

class LabelDriverWeb final : public TLabelDriver, public TSurfacePart {
 public:
  LabelDriverWeb(const TLabel& label, TForm& owner)
      : label_(label), surface_(*owner.Native().surface), background_(owner.Color()) {
    surface_.AddPart(this);
  }
  ~LabelDriverWeb() override { surface_.RemovePart(this); }

  void Repaint(const TRect& area) override { surface_.Repaint(area); }

  TRect Bounds() const override { return label_.Bounds(); }

  void Paint(TElement canvas) const override {
    const TRect bounds = label_.Bounds();
    FillCanvas(canvas, bounds, background_);
    PaintTextCell(canvas, label_.CaptionLeft(), bounds.Top, label_.Caption(), label_.Font(), background_);
  }

 private:
  const TLabel& label_;
  FormSurface& surface_;
  TColor background_;
};

}  // namespace

std::unique_ptr<TLabelDriver> MakeLabelDriver(TForm& owner, const TLabel& label) {
  return std::make_unique<LabelDriverWeb>(label, owner);
}
