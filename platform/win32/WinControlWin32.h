#pragma once

// Win32 side of a windowed control: a child window of the form's window.
//
// [x] placed at the control's bounds, in its font, with a control id of its own
// [x] takes the focus by Tab and by click, in the form's tab order
// [x] receives its own notifications and the keys it handles before the system
// [x] destroyed with the control

#include "WindowsWin32.h"

#include "FontWin32.h"
#include "WinControl.h"

class TForm;
struct TComponentDescription;

struct TWinControl::Window {
  // Creates the child window of that class and style; throws when the
  // system refuses it.
  Window(TForm& owner, const TWinControl& control, const TComponentDescription& description,
         const wchar_t* windowClass, DWORD style, DWORD exStyle);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The control's window behind a window handle; null for any other window.
  static Window* Of(HWND window);

  // A notification that the control sent its parent (BN_CLICKED, …).
  virtual void Command(WORD /*notification*/) {}
  // A key pressed while the control has the focus, before the system's own
  // handling of it; true when the control used it up.
  virtual bool KeyDown(WPARAM /*key*/) { return false; }

  HWND Handle() const { return hwnd; }

 private:
  FontHandle font;
  HWND hwnd;
};
