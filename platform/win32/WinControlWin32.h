#pragma once

// Win32 side of a windowed control: a child window of the form's window.
//
// [x] placed at the control's bounds, in its font, with a control id of its own
// [x] takes the focus by Tab and by click, in the form's tab order
// [x] receives its own notifications and the keys it handles before the system
// [x] destroyed with the control's driver

#include "WindowsWin32.h"

#include "FontWin32.h"
#include "String.h"
#include "WindowDriver.h"

class TControl;
class TForm;
struct TComponentDescription;

// The child window of a windowed control, which each kind's driver holds.
class ControlWindow {
 public:
  // Creates the child window of that class, style and text; throws when
  // the system refuses it.
  ControlWindow(TForm& owner, const TControl& control, const TComponentDescription& description,
                const wchar_t* windowClass, DWORD style, DWORD exStyle, const String& text);
  virtual ~ControlWindow();
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  // The control's window behind a window handle; null for any other window.
  static ControlWindow* Of(HWND window);

  // A notification that the control sent its parent (BN_CLICKED, …).
  virtual void Command(WORD /*notification*/) {}
  // A key pressed while the control has the focus, before the system's own
  // handling of it, and whether the keyboard repeated the press; true when
  // the control used it up.
  virtual bool KeyDown(WPARAM /*key*/, bool /*repeated*/) { return false; }

  HWND Handle() const { return hwnd; }
  bool HasFocus() const { return GetFocus() == hwnd; }
  void TakeFocus() { ::SetFocus(hwnd); }

 private:
  FontHandle font;
  HWND hwnd;
};

// A kind's driver on its window.
template <class KindDriver>
using WindowDriver = TWindowDriver<KindDriver, ControlWindow>;
