#include <gtest/gtest.h>
#include "WindowsWin32.h"

#include "MessagePump.h"
#include "TestForm.h"

namespace {

// Posts a key's press and release to a window and delivers what follows.
void Press(HWND window, WPARAM key, LPARAM flags = 0) {
  PostMessageW(window, flags ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | flags);
  PostMessageW(window, flags ? WM_SYSKEYUP : WM_KEYUP, key, 0xC0000001 | flags);
  PumpPending();
}

constexpr LPARAM kAltDown = LPARAM(KF_ALTDOWN) << 16;

bool FormAlive(TTestForm& form) { return form.Window() && IsWindow(form.Window()) && form.Visible(); }

// Each control in turn: a letter first, so that a memo has answered the
// dialog keys' question for its keys, then Esc, then Tab, Tab.
TEST(EscapeKey, DoesNothingInAnyControlOfAForm) {
  struct Case {
    const char* name;
    TControl& (*control)(TTestForm&);
  };
  const Case cases[] = {
      {"Memo1", [](TTestForm& f) -> TControl& { return f.Memo1; }},
      {"Button1", [](TTestForm& f) -> TControl& { return f.Button1; }},
      {"CheckBox1", [](TTestForm& f) -> TControl& { return f.CheckBox1; }},
  };
  for (const Case& c : cases) {
    TTestForm form;
    form.Show();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.Window(); })) << c.name;
    PumpPending();
    const HWND control = form.WindowOf(c.control(form));
    ASSERT_TRUE(control) << c.name;
    SetFocus(control);
    Press(control, 'A');
    Press(control, VK_ESCAPE);
    EXPECT_TRUE(FormAlive(form)) << c.name << ": Esc closed the form";
    Press(GetFocus(), VK_TAB);
    Press(GetFocus(), VK_TAB);
    EXPECT_TRUE(FormAlive(form)) << c.name << ": Esc, Tab, Tab closed the form";
    EXPECT_EQ(form.clicks, 0) << c.name;
    EXPECT_FALSE(form.CheckBox1.Checked()) << c.name;
    MSG quit;
    EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << c.name;
  }
}

// Dropping Esc leaves the ways of closing a window alone.
TEST(EscapeKey, AltF4AndTheCloseButtonStillCloseTheForm) {
  {
    TTestForm form;
    form.Show();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.Window(); }));
    const HWND memo = form.WindowOf(form.Memo1);
    SetFocus(memo);
    Press(memo, VK_ESCAPE);
    Press(memo, VK_F4, kAltDown);
    EXPECT_FALSE(form.Window()) << "Alt+F4 in the memo";
  }
  {
    TTestForm form;
    form.Show();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.Window(); }));
    PostMessageW(form.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpPending();
    EXPECT_FALSE(form.Window()) << "the close button";
  }
}

}  // namespace
