#pragma once

#include <memory>

#include "Control.h"
#include "Object.h"

class TForm;
struct TComponentDescription;

// A push button, neither default nor cancel: a click, or Space or Enter
// while it has the focus, raises OnClick. Esc does nothing.
class TButton : public TControl {
 public:
  TButton(TForm& owner, const TComponentDescription& description);
  ~TButton() override;

  const String& Caption() const;
  bool Focused() const;
  void SetFocus();
  // Raises OnClick as a click of the user would, through the form's error report.
  void Click();

  TNotifyEvent OnClick;

  struct Impl;
  Impl& Native() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};
