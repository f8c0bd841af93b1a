// The label on Win32: a caption painted on the form's own surface.
//
// [x] text centred (or left-aligned) at the top of its bounds, on the form's colour
// [x] a repaint for the label erases the area first

#include "Backend.h"
#include "ColorWin32.h"
#include "FormWin32.h"
#include "Label.h"
#include "StringWin32.h"

namespace {

class LabelDriverWin32 final : public TLabelDriver, public TSurfacePart {
 public:
  LabelDriverWin32(const TLabel& label, TForm::Impl& owner)
      : label_(label), form_(owner), handle_(CreateFontHandle(label.Font())) {
    form_.parts.Add(this);
  }
  ~LabelDriverWin32() override { form_.parts.Remove(this); }

  void Repaint(const TRect& area) override { form_.Invalidate(ToRECT(area), true); }

  TRect Bounds() const override { return label_.Bounds(); }

  void Paint(HDC dc) override {
    const HGDIOBJ previous = SelectObject(dc, handle_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(label_.Font().Color));
    const String& caption = label_.Caption();
    TextOutW(dc, label_.CaptionLeft(), label_.Top(), WideOf(caption), int(caption.size()));
    SelectObject(dc, previous);
  }

 private:
  const TLabel& label_;
  TForm::Impl& form_;
  FontHandle handle_;
};

}  // namespace

std::unique_ptr<TLabelDriver> MakeLabelDriver(TForm& owner, const TLabel& label) {
  return std::make_unique<LabelDriverWin32>(label, owner.Native());
}
