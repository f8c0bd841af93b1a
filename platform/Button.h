#pragma once

#include "ErrorReport.h"
#include "Object.h"
#include "WinControl.h"

class TForm;
struct TComponentDescription;

// A push button, neither default nor cancel: a click, or Space or Enter
// while it has the focus, raises OnClick, once for a key held down
// (HeldKeys.h). Esc does nothing.
class TButton : public TWinControl {
 public:
  TButton(TForm& owner, const TComponentDescription& description);

  const String& Caption() const { return caption_; }
  // Raises OnClick as a click of the user would, through the form's error report.
  void Click() {
    if (OnClick) Dispatch([this] { OnClick(this); });
  }

  TNotifyEvent OnClick;
  void BindEvent(const TEventHandler& handler) override { OnClick = HandlerOf<TNotifyEvent>(handler); }

 private:
  String caption_;
};

namespace TComponentClass {
inline constexpr TComponentFactory Button = BuildComponent<TButton>;
}
