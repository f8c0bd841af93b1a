// The label on Win32: a caption painted on the form's own surface.
//
// [x] text centred (or left-aligned) at the top of its bounds, on the form's colour
// [x] a new caption repaints the old and the new area

#include "Label.h"

#include "ColorWin32.h"
#include "FormWin32.h"
#include "StringWin32.h"

struct TLabel::Impl final : TSurfacePart {
  Impl(TLabel& label, TForm::Impl& owner) : label(label), form(owner), handle(CreateFontHandle(label.Font())) {
    form.parts.Add(this);
  }
  ~Impl() override { form.parts.Remove(this); }

  TRect Bounds() const override { return label.Bounds(); }

  void Paint(HDC dc) override {
    const HGDIOBJ previous = SelectObject(dc, handle.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(label.Font().Color));
    RECT area = ToRECT(label.Bounds());
    const UINT align = label.Alignment() == TAlignment::taCenter ? DT_CENTER : DT_LEFT;
    const String& caption = label.Caption();
    DrawTextW(dc, WideOf(caption), int(caption.size()), &area, align | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
  }

  TLabel& label;
  TForm::Impl& form;
  FontHandle handle;
};

std::unique_ptr<TLabel::Impl, TLabel::ImplDeleter> TLabel::MakeImpl(TLabel& label, TForm& owner) {
  return std::unique_ptr<Impl, ImplDeleter>(new Impl(label, owner.Native()));
}

void TLabel::ImplDeleter::operator()(Impl* impl) const { delete impl; }

TLabel::~TLabel() = default;

void TLabel::Repaint(const TRect& before) {
  impl_->form.Invalidate(ToRECT(before), true);
  impl_->form.Invalidate(ToRECT(Bounds()), true);
}
