// The check box on Win32: a BS_AUTOCHECKBOX control, box on the left.
//
// [x] starts unchecked; a click or Space toggles it and does nothing else

#include "CheckBox.h"

#include "FormDescription.h"
#include "FormWin32.h"
#include "NativeWin32.h"

struct TCheckBox::Impl {
  Impl(TForm::Impl& owner, const TComponentDescription& d)
      : caption(d.Text), window(owner, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0, d, d.Text) {}
  String caption;
  TChildWindow window;
};

TCheckBox::TCheckBox(TForm& owner, const TComponentDescription& description)
    : TControl(description.Name), impl_(std::make_unique<Impl>(owner.Native(), description)) {
  const RECT b = ChildBounds(impl_->window.Handle());
  SetBoundsRecord(b.left, b.top, b.right - b.left, b.bottom - b.top);
}

TCheckBox::~TCheckBox() = default;

const String& TCheckBox::Caption() const { return impl_->caption; }

bool TCheckBox::Checked() const {
  return SendMessageW(impl_->window.Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked) {
  SendMessageW(impl_->window.Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TCheckBox::Focused() const { return impl_->window.Focused(); }

void TCheckBox::SetFocus() { impl_->window.SetFocus(); }

HWND NativeWindow(TCheckBox& checkBox) { return checkBox.Native().window.Handle(); }
