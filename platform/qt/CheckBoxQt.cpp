#include <QCheckBox>

#include "CheckBox.h"
#include "FontQt.h"
#include "FormQt.h"
#include "WinControlQt.h"

struct TCheckBox::Impl final : TWinControl::Window {
  Impl(TCheckBox& checkBox, TForm& owner, const TComponentDescription& d)
      : Window(owner, checkBox, d, new QCheckBox(owner.Native().widget.get())), box(static_cast<QCheckBox&>(*widget)) {
    box.setText(ToQString(d.Text));
    box.setTristate(false);
    box.setChecked(false);
  }
  QCheckBox& box;
};

TCheckBox::TCheckBox(TForm& owner, const TComponentDescription& d) : TWinControl(owner, d), caption_(d.Text) {
  SetWindow(std::unique_ptr<Window, WindowDeleter>(new Impl(*this, owner, d)));
}

TCheckBox::Impl& TCheckBox::Native() { return static_cast<Impl&>(NativeWindow()); }

bool TCheckBox::Checked() const { return static_cast<Impl&>(NativeWindow()).box.isChecked(); }
void TCheckBox::SetChecked(bool checked) { static_cast<Impl&>(NativeWindow()).box.setChecked(checked); }
