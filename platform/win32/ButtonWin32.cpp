// The button on Win32: a BS_PUSHBUTTON control, neither default nor cancel.
//
// [x] a click or Space raises OnClick through BN_CLICKED
// [x] Enter while focused clicks it, handled by the event loop (ClickButtonOnEnter)

#include "Button.h"

#include "ErrorReport.h"
#include "FormDescription.h"
#include "FormWin32.h"
#include "NativeWin32.h"

struct TButton::Impl {
  Impl(TForm::Impl& owner, const TComponentDescription& d)
      : form(owner), caption(d.Text), window(owner, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, d, d.Text) {}
  TForm::Impl& form;
  String caption;
  TChildWindow window;
};

TButton::TButton(TForm& owner, const TComponentDescription& description)
    : TControl(description.Name), impl_(std::make_unique<Impl>(owner.Native(), description)) {
  const RECT b = ChildBounds(impl_->window.Handle());
  SetBoundsRecord(b.left, b.top, b.right - b.left, b.bottom - b.top);
  impl_->form.clickHandlers[impl_->window.Handle()] = [this] { Click(); };
}

TButton::~TButton() { impl_->form.clickHandlers.erase(impl_->window.Handle()); }

const String& TButton::Caption() const { return impl_->caption; }

bool TButton::Focused() const { return impl_->window.Focused(); }

void TButton::SetFocus() { impl_->window.SetFocus(); }

void TButton::Click() {
  if (OnClick) Dispatch([this] { OnClick(this); });
}

HWND NativeWindow(TButton& button) { return button.Native().window.Handle(); }
