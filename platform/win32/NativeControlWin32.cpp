#include "NativeWin32.h"
#include "WinControlWin32.h"

HWND NativeWindow(TControl& control) {
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  return windowed ? windowed->NativeWindow().Handle() : nullptr;
}
