// The error box on Win32: MessageBoxW with the stop icon and one OK button.
//
// [x] owned by the active window, or by the hidden application window at start-up
// [x] its modal loop keeps dispatching WM_TIMER, so timers tick while it is open
// [x] a box raised from its loop is owned by it, on top, and confirmed first
// [x] repeated key presses dropped in its loop, by a message filter hook
// [x] screen readers told of its start and its end once each, by the system or by DialogEvents

#include "WindowsWin32.h"

#include "ApplicationWin32.h"
#include "Backend.h"
#include "DialogEventsWin32.h"
#include "HeldKeys.h"
#include "StringWin32.h"

namespace {

// The dialog loop of a message box hands each message to the thread's
// message filters before its own keys; a press the box must not take ends
// there. Bit 30 of a key message: the key was already down, a repeat.
LRESULT CALLBACK FilterBoxKeys(int code, WPARAM wParam, LPARAM lParam) {
  const MSG& message = *reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX) DialogEvents::AnnounceShownBoxes();
  const bool keyPress = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  const bool repeated = (message.lParam & (LPARAM(1) << 30)) != 0;
  if (code == MSGF_DIALOGBOX && keyPress && !ErrorBoxTakesKeyPress(repeated)) return TRUE;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The filter for the life of one box; a box raised from its loop adds one more.
class BoxKeyFilter {
 public:
  BoxKeyFilter() : hook_(SetWindowsHookExW(WH_MSGFILTER, FilterBoxKeys, nullptr, GetCurrentThreadId())) {}
  ~BoxKeyFilter() {
    if (hook_) UnhookWindowsHookEx(hook_);
  }
  BoxKeyFilter(const BoxKeyFilter&) = delete;
  BoxKeyFilter& operator=(const BoxKeyFilter&) = delete;

 private:
  HHOOK hook_;
};

}  // namespace

void ShowErrorBox(const String& text, const String& caption, std::function<void()> confirmed) {
  HWND owner = GetActiveWindow();
  if (!owner) owner = ApplicationWindow();
  {
    const DialogEvents events;
    const BoxKeyFilter filter;
    MessageBoxW(owner, WideOf(text), WideOf(caption), MB_OK | MB_ICONSTOP);
  }
  confirmed();
}
