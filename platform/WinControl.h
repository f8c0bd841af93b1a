#pragma once

#include <memory>

#include "Control.h"

class TWinControlDriver;

// A control with a window of its own, which the system draws and which can
// take the keyboard focus: a memo, a button, a check box. Windowed controls
// lie above everything painted on the form's own surface.
class TWinControl : public TControl {
 public:
  TWinControl(TForm& owner, const TComponentDescription& description);
  ~TWinControl() override;

  // Its place in the form's tab order, as the description gives it;
  // negative for a control that Tab skips.
  int TabOrder() const { return tabOrder_; }

  bool Focused() const;
  void SetFocus();

  // The backend's window of the control.
  TWinControlDriver& Driver() const { return *driver_; }

 protected:
  // A kind's constructor hands its driver over once it is made.
  void SetDriver(std::unique_ptr<TWinControlDriver> driver);

 private:
  int tabOrder_;
  std::unique_ptr<TWinControlDriver> driver_;
};
