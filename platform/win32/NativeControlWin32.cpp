/*
 * Casts from control to driver to window; if either cast fails, the result is null.
 */
#include "NativeWin32.h"

#include "Backend.h"

#include "WinControl.h"
#include "WinControlWin32.h"

HWND NativeWindow(TControl& control) {
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  auto* window = windowed ? dynamic_cast<ControlWindow*>(&windowed->Driver()) : nullptr;
  return window ? window->Handle() : nullptr;
}
