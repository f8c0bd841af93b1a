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

// Win32 only: the window icon is the one that the description names, taken
// from the executable's resources, and the system's own where it names none.
TEST(FormWin32, TakesTheWindowIconThatTheDescriptionNames) {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  const struct {
    const char16_t* icon;
    HICON big, small;
  } cases[] = {
      {u"nahodna-cisla",
       static_cast<HICON>(LoadImageW(module, L"nahodna-cisla", IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR | LR_SHARED)),
       static_cast<HICON>(LoadImageW(module, L"nahodna-cisla", IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR | LR_SHARED))},
      {u"", LoadIconW(nullptr, IDI_APPLICATION), LoadIconW(nullptr, IDI_APPLICATION)},
  };
  for (const auto& c : cases) {
    TFormDescription description = TestFormDescription();
    description.Icon = c.icon;
    TTestForm form(description);
    ASSERT_TRUE(c.big && c.small);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(form.Native().hwnd, WM_GETICON, ICON_BIG, 0)), c.big)
        << "icon \"" << StringToUtf8(c.icon) << '"';
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(form.Native().hwnd, WM_GETICON, ICON_SMALL, 0)), c.small)
        << "icon \"" << StringToUtf8(c.icon) << '"';
  }
}
