#pragma once

#include <memory>

#include "Control.h"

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

  // The backend's window of the control, placed at the control's bounds, in
  // its font, with its place in the form's tab order. Each kind's own
  // backend part derives from it.
  struct Window;
  Window& NativeWindow() const { return *window_; }
  // Frees the window; defined by the backend, where Window is complete.
  struct WindowDeleter {
    void operator()(Window* window) const;
  };

 protected:
  // A kind's constructor hands its window over once it is made.
  void SetWindow(std::unique_ptr<Window, WindowDeleter> window) { window_ = std::move(window); }

 private:
  int tabOrder_;
  std::unique_ptr<Window, WindowDeleter> window_;
};
