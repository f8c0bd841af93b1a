#include <gtest/gtest.h>
#include "WindowsWin32.h"

#include "FormWin32.h"
#include "TestDriver.h"
#include "TestForm.h"

// Win32 only: the window styles that the form's window is made with.
TEST(FormWin32, IsAnOverlappedWindowThatClipsItsChildren) {
  TTestForm form;
  const LONG style = GetWindowLongW(form.Native().hwnd, GWL_STYLE);
  EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
  EXPECT_TRUE(style & WS_CLIPCHILDREN);
}
