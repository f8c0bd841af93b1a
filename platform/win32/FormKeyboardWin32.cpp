// The form's keyboard focus on Win32.
//
// [x] the first control in tab order focused on first activation
// [x] the focus given back where it was when the form is activated again
// [x] Tab and Shift+Tab through the neutral tab order, without selecting a memo's text
// [x] keys that a focused control handles before the dialog keys (Enter on a button)

#include <vector>

#include "FormWin32.h"
#include "WinControlWin32.h"

bool TForm::Impl::FocusRemembered() {
  const HWND target = lastFocus && IsChild(hwnd, lastFocus) ? lastFocus : tabOrder.First();
  if (target) ::SetFocus(target);
  return target != nullptr;
}

bool TForm::Impl::HandleFocus(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  result = 0;
  switch (message) {
    case WM_ACTIVATE:
      // Focus returns to the control that had it when the form was last
      // deactivated (by a message box, say), or goes to the first in tab order.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(hwnd, focus)) lastFocus = focus;
        return true;
      }
      // Minimised, or nothing to focus: the system's handling.
      return !HIWORD(wParam) && FocusRemembered();
    case WM_SETFOCUS:
      FocusRemembered();
      return true;
    case WM_NEXTDLGCTL:
      // Sent by the dialog keys and by multi-line edits on Tab.
      if (LOWORD(lParam))
        ::SetFocus(reinterpret_cast<HWND>(wParam));
      else if (const HWND next = tabOrder.Next(GetFocus(), wParam != 0))
        ::SetFocus(next);
      return true;
  }
  return false;
}

bool KeyForControl(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  ControlWindow* control = ControlWindow::Of(message.hwnd);
  // Bit 30 of a key message: the key was already down, a repeat.
  const bool repeated = (message.lParam & (LPARAM(1) << 30)) != 0;
  return control && control->KeyDown(message.wParam, repeated);
}

bool MoveFocusOnTab(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  TForm::Impl* form = FormOf(GetAncestor(message.hwnd, GA_ROOT));
  if (!form) return false;
  if (const HWND next = form->tabOrder.Next(GetFocus(), GetKeyState(VK_SHIFT) < 0)) ::SetFocus(next);
  return true;
}

namespace {

// Whether the controls come in this order when walking the parent's
// children in z-order; other children may lie between them.
bool InZOrder(HWND parent, const std::vector<HWND>& controls) {
  auto next = controls.begin();
  for (HWND child = GetWindow(parent, GW_CHILD); child && next != controls.end();
       child = GetWindow(child, GW_HWNDNEXT))
    if (child == *next) ++next;
  return next == controls.end();
}

}  // namespace

void TForm::Impl::ControlsBuilt() {
  // The dialog keys walk the children in z-order: put them in tab order.
  // Controls created in tab order are in it already, and each move costs a
  // round of window messages, so they are left as they are.
  const std::vector<HWND> controls = tabOrder.Controls();
  if (InZOrder(hwnd, controls)) return;
  for (const HWND control : controls)
    SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
