// The check box on Win32: a BS_AUTOCHECKBOX control, box on the left.
//
// [x] made unchecked; a click or Space toggles it and does nothing else

#include "Backend.h"
#include "CheckBox.h"
#include "WinControlWin32.h"

namespace {

class CheckBoxDriverWin32 final : public WindowDriver<TCheckBoxDriver> {
 public:
  CheckBoxDriverWin32(TForm& owner, const TCheckBox& checkBox, const TComponentDescription& d)
      : TWindowDriver(owner, checkBox, d, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0, checkBox.Caption()) {}

  bool Checked() const override { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  void SetChecked(bool checked) override {
    SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
};

}  // namespace

std::unique_ptr<TCheckBoxDriver> MakeCheckBoxDriver(TForm& owner, const TCheckBox& checkBox,
                                                    const TComponentDescription& description) {
  return std::make_unique<CheckBoxDriverWin32>(owner, checkBox, description);
}
