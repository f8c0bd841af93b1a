// The check box on Qt: a two-state QCheckBox.

#include <QCheckBox>

#include "Backend.h"
#include "CheckBox.h"
#include "FontQt.h"
#include "FormQt.h"
#include "WinControlQt.h"

namespace {

// The box is a child of the form's widget, so it counts in that widget's childrenRegion() and the
// form's canvas drawings are cut out around it.
class CheckBoxDriverQt final : public WindowDriver<TCheckBoxDriver> {
 public:
  CheckBoxDriverQt(TForm& owner, const TCheckBox& checkBox, const TComponentDescription& d)
      : TWindowDriver(owner, checkBox, d, new QCheckBox(owner.Native().widget.get())),
        box_(static_cast<QCheckBox&>(*widget)) {
    box_.setText(ToQString(checkBox.Caption()));
    // With only two states, isChecked() tells the whole state, and a click can't leave the box
    // partly checked.
    box_.setTristate(false);
    box_.setChecked(false);
  }

  bool Checked() const override { return box_.isChecked(); }
  void SetChecked(bool checked) override { box_.setChecked(checked); }

 private:
  // The same object as the base's `widget`; the cast holds because the constructor hands the base
  // a new QCheckBox.
  QCheckBox& box_;
};

}  // namespace

std::unique_ptr<TCheckBoxDriver> MakeCheckBoxDriver(TForm& owner, const TCheckBox& checkBox,
                                                    const TComponentDescription& description) {
  return std::make_unique<CheckBoxDriverQt>(owner, checkBox, description);
}
