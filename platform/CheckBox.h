#pragma once

#include "WinControl.h"

class TCheckBoxDriver;
class TForm;
struct TComponentDescription;

// A two-state check box, box on the left; it starts unchecked and a click
// or Space toggles it and does nothing else.
class TCheckBox : public TWinControl {
 public:
  TCheckBox(TForm& owner, const TComponentDescription& description);

  const String& Caption() const { return caption_; }
  bool Checked() const;
  void SetChecked(bool checked);

 private:
  TCheckBoxDriver& CheckBoxDriver() const;

  String caption_;
};

namespace TComponentClass {
inline constexpr TComponentFactory CheckBox = BuildComponent<TCheckBox>;
}
