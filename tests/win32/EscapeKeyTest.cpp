// Win32 only: Esc is dropped before the dialog keys see it (a memo in their
// dialog mode would post WM_CLOSE on it), and this checks that the ways of
// closing a window still close it. The Esc itself is tested on both
// backends with the program's window (tests/app).

#include <gtest/gtest.h>
#include "WindowsWin32.h"

#include "FormWin32.h"
#include "NativeWin32.h"
#include "TestDriver.h"
#include "TestForm.h"

namespace {

// Posts a key's press and release to a window and delivers what follows.
void Press(HWND window, WPARAM key, LPARAM flags = 0) {
  PostMessageW(window, flags ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | flags);
  PostMessageW(window, flags ? WM_SYSKEYUP : WM_KEYUP, key, 0xC0000001 | flags);
  ProcessEvents();
}

constexpr LPARAM kAltDown = LPARAM(KF_ALTDOWN) << 16;

TEST(EscapeKey, AltF4AndTheCloseButtonStillCloseTheForm) {
  {
    TTestForm form;
    ShowAndActivate(form);
    const HWND memo = NativeWindow(form.Memo1);
    SetFocus(memo);
    Press(memo, VK_ESCAPE);
    Press(memo, VK_F4, kAltDown);
    EXPECT_FALSE(form.Native().hwnd) << "Alt+F4 in the memo";
  }
  {
    TTestForm form;
    ShowAndActivate(form);
    PostMessageW(form.Native().hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    ProcessEvents();
    EXPECT_FALSE(form.Native().hwnd) << "the close button";
  }
}

}  // namespace
