#pragma once

#include <memory>

#include "Control.h"

class TForm;
struct TComponentDescription;

// A two-state check box, box on the left; it starts unchecked and a click
// or Space toggles it and does nothing else.
class TCheckBox : public TControl {
 public:
  TCheckBox(TForm& owner, const TComponentDescription& description);
  ~TCheckBox() override;

  const String& Caption() const;
  bool Checked() const;
  void SetChecked(bool checked);
  bool Focused() const;
  void SetFocus();

  struct Impl;
  Impl& Native() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};
