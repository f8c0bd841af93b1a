// The error box on Win32: MessageBoxW with the stop icon and one OK button.
//
// [x] owned by the active window, or by the hidden application window at start-up
// [x] its modal loop keeps dispatching WM_TIMER, so timers tick while it is open

#include "WindowsWin32.h"

#include "ApplicationWin32.h"
#include "MessageBox.h"
#include "StringWin32.h"

void ShowErrorBox(const String& text, const String& caption, std::function<void()> closed) {
  HWND owner = GetActiveWindow();
  if (!owner) owner = ApplicationWindow();
  MessageBoxW(owner, WideOf(text), WideOf(caption), MB_OK | MB_ICONSTOP);
  closed();
}
