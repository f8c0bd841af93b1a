// The label on Win32: a caption painted on the form's own surface.
//
// [x] sized to its caption by GetTextExtentPoint32W, keeping its left edge
// [x] text centred (or left-aligned) at the top of its bounds, on the form's colour
// [x] a new caption repaints the old and the new area

#include "Label.h"

#include "ColorWin32.h"
#include "FormDescription.h"
#include "FormWin32.h"
#include "StringWin32.h"

struct TLabel::Impl final : TGraphicPart {
  Impl(TForm::Impl& owner, const TComponentDescription& d)
      : form(owner),
        caption(d.Text),
        font(owner.FontOf(d)),
        handle(CreateFontHandle(font)),
        alignment(d.Alignment),
        bounds{owner.Scaled(d.Left), owner.Scaled(d.Top), owner.Scaled(d.Left + d.Width),
               owner.Scaled(d.Top + d.Height)} {}

  RECT Bounds() const override { return bounds; }

  void Paint(HDC dc) override {
    const HGDIOBJ previous = SelectObject(dc, handle.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(font.Color));
    RECT area = bounds;
    const UINT align = alignment == TAlignment::taCenter ? DT_CENTER : DT_LEFT;
    DrawTextW(dc, WideOf(caption), int(caption.size()), &area, align | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
  }

  // Fits the bounds to the caption; the left edge stays.
  void FitToCaption() {
    const SIZE size = MeasureText(font, caption);
    bounds.right = bounds.left + size.cx;
    bounds.bottom = bounds.top + size.cy;
  }

  TForm::Impl& form;
  String caption;
  TFont font;
  FontHandle handle;
  TAlignment alignment;
  RECT bounds;
};

TLabel::TLabel(TForm& owner, const TComponentDescription& description)
    : TControl(description.Name), impl_(std::make_unique<Impl>(owner.Native(), description)) {
  impl_->FitToCaption();
  const RECT& b = impl_->bounds;
  SetBoundsRecord(b.left, b.top, b.right - b.left, b.bottom - b.top);
  owner.Native().graphics.push_back(impl_.get());
}

TLabel::~TLabel() { std::erase(impl_->form.graphics, impl_.get()); }

const String& TLabel::Caption() const { return impl_->caption; }

void TLabel::SetCaption(const String& caption) {
  impl_->form.Invalidate(impl_->bounds, true);
  impl_->caption = caption;
  impl_->FitToCaption();
  const RECT& b = impl_->bounds;
  SetBoundsRecord(b.left, b.top, b.right - b.left, b.bottom - b.top);
  impl_->form.Invalidate(b, true);
}

const TFont& TLabel::Font() const { return impl_->font; }
