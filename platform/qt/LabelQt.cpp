// The label on Qt: a caption that the form widget paints on its own surface.

#include <QPainter>

#include "Backend.h"
#include "ColorQt.h"
#include "FontQt.h"
#include "FormQt.h"
#include "Label.h"
#include "TextCellQt.h"

namespace {

// The driver enters itself in the form's list of painted parts and takes itself out when it goes,
// so the form widget must outlive it.
class LabelDriverQt final : public TLabelDriver, public TSurfacePart {
 public:
  LabelDriverQt(const TLabel& label, TForm& owner)
      : label_(label), form_(*owner.Native().widget), background_(owner.Color()) {
    form_.AddPart(this);
  }
  ~LabelDriverQt() override { form_.RemovePart(this); }

  void Repaint(const TRect& area) override { form_.Invalidate(ToQRect(area)); }

  TRect Bounds() const override { return label_.Bounds(); }

  void Paint(QPainter& painter) const override {
    const QRect bounds = ToQRect(label_.Bounds());
    // The text cell below covers only the caption's own width and height, so the whole bounds are
    // filled first in the same colour.
    painter.fillRect(bounds, ToQColor(background_));
    PaintTextCell(painter, label_.CaptionLeft(), bounds.top(), label_.Caption(), label_.Font(), background_);
  }

 private:
  const TLabel& label_;
  FormWidget& form_;
  // Taken once, when the driver is made; a later change of the form's colour does not reach it.
  TColor background_;
};

}  // namespace

std::unique_ptr<TLabelDriver> MakeLabelDriver(TForm& owner, const TLabel& label) {
  return std::make_unique<LabelDriverQt>(label, owner);
}
