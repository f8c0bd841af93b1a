// The check box on Win32: a BS_AUTOCHECKBOX control, box on the left.
//
// [x] starts unchecked; a click or Space toggles it and does nothing else

#include "CheckBox.h"

#include "FormDescription.h"
#include "WinControlWin32.h"

struct TCheckBox::Impl final : TWinControl::Window {
  Impl(TCheckBox& checkBox, TForm& owner, const TComponentDescription& d)
      : Window(owner, checkBox, d, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0) {}
};

TCheckBox::TCheckBox(TForm& owner, const TComponentDescription& d) : TWinControl(owner, d), caption_(d.Text) {
  SetWindow(std::unique_ptr<Window, WindowDeleter>(new Impl(*this, owner, d)));
}

TCheckBox::Impl& TCheckBox::Native() { return static_cast<Impl&>(NativeWindow()); }

bool TCheckBox::Checked() const {
  return SendMessageW(NativeWindow().Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked) {
  SendMessageW(NativeWindow().Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}
