#include <gtest/gtest.h>
#include "WindowsWin32.h"

#include "ColorWin32.h"
#include "FontWin32.h"
#include "MessagePump.h"
#include "StringWin32.h"
#include "TestForm.h"

namespace {

String WindowText(HWND window) {
  wchar_t buffer[256];
  return StringOf(buffer, std::size_t(GetWindowTextW(window, buffer, 256)));
}

LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

// Shows the form and waits until it is active and painted.
void ShowAndSettle(TTestForm& form) {
  form.Show();
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.Window(); }));
  PumpPending();
}

// Counts pixels of one colour in a rectangle of a DC.
int CountPixels(HDC dc, const RECT& area, COLORREF color) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += GetPixel(dc, x, y) == color;
  return count;
}

TEST(Form, StartsHiddenAtItsClientSizeTicksInAnyMessageLoopAndFocusesTheFirstControlInTabOrder) {
  TTestForm form;
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(WindowText(form.Window()), u"Zkušební okno");
  EXPECT_EQ(form.ClientWidth(), 400);
  EXPECT_EQ(form.ClientHeight(), 300);
  const LONG style = GetWindowLongW(form.Window(), GWL_STYLE);
  EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
  EXPECT_TRUE(style & WS_CLIPCHILDREN);
  EXPECT_EQ(form.Memo1.Text(), u"Memo1");
  EXPECT_FALSE(form.CheckBox1.Checked());
  // The label fits its caption and keeps its left edge.
  EXPECT_EQ(form.Label1.Left(), 20);
  EXPECT_EQ(form.Label1.Width(), MeasureText(form.Label1.Font(), u"0").cx);
  EXPECT_EQ(form.Label1.Height(), TextCellHeight(form.Label1.Font()));

  // A message loop that runs before the first showing, as a start-up error
  // box's does, delivers ticks already.
  Sleep(100);  // several of the timer's intervals
  MSG tick;
  ASSERT_TRUE(PeekMessageW(&tick, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE));
  PumpPending();
  EXPECT_GT(form.ticks, 0);

  ShowAndSettle(form);
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(form.Button1.Focused());
  const int ticksBeforeShowing = form.ticks;
  EXPECT_TRUE(PumpUntil([&] { return form.ticks > ticksBeforeShowing; }));

  form.SetWidth(500);
  form.SetHeight(350);
  EXPECT_EQ(form.Width(), 500);
  EXPECT_EQ(form.Height(), 350);
  EXPECT_LT(form.ClientWidth(), 500);
  EXPECT_EQ(form.Memo1.Left(), 8);
  form.Label1.SetCaption(u"000");
  EXPECT_EQ(form.Label1.Left(), 20);
  EXPECT_EQ(form.Label1.Width(), MeasureText(form.Label1.Font(), u"000").cx);
}

TEST(Form, TabAndShiftTabWalkTheTabOrderWithoutTouchingTheMemo) {
  TTestForm form;
  ShowAndSettle(form);
  auto press = [&](WPARAM key) {
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
    PostMessageW(GetFocus(), WM_KEYUP, key, 0xC0000001);
    PumpPending();
  };
  press(VK_TAB);
  EXPECT_TRUE(form.Memo1.Focused());
  press(VK_TAB);
  EXPECT_TRUE(form.CheckBox1.Focused());
  press(VK_TAB);
  EXPECT_TRUE(form.Button1.Focused());

  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  press(VK_TAB);
  EXPECT_TRUE(form.CheckBox1.Focused());
  press(VK_TAB);
  EXPECT_TRUE(form.Memo1.Focused());
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);

  EXPECT_EQ(form.Memo1.Text(), u"Memo1");
  DWORD start = 0, end = 0;
  SendMessageW(form.WindowOf(form.Memo1), EM_GETSEL, WPARAM(&start), LPARAM(&end));
  EXPECT_EQ(start, end) << "focusing the memo selected text";
}

TEST(Form, ButtonClicksArriveThroughTheMessageLoop) {
  TTestForm form;
  ShowAndSettle(form);
  const HWND button = form.WindowOf(form.Button1);
  const HWND memo = form.WindowOf(form.Memo1);
  ASSERT_TRUE(button && memo);

  PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
  PostMessageW(button, WM_LBUTTONUP, 0, At(10, 10));
  PumpPending();
  EXPECT_EQ(form.clicks, 1) << "mouse click";

  form.Button1.SetFocus();
  PostMessageW(button, WM_KEYDOWN, VK_RETURN, 1);
  PumpPending();
  EXPECT_EQ(form.clicks, 2) << "Enter on the focused button";

  PostMessageW(button, WM_KEYDOWN, VK_SPACE, 1);
  PostMessageW(button, WM_KEYUP, VK_SPACE, 0xC0000001);
  PumpPending();
  EXPECT_EQ(form.clicks, 3) << "Space on the focused button";

  PostMessageW(button, WM_KEYDOWN, VK_ESCAPE, 1);
  PumpPending();
  EXPECT_EQ(form.clicks, 3) << "Esc";

  form.Memo1.SetFocus();
  form.Memo1.SetSelStart(5);
  PostMessageW(memo, WM_KEYDOWN, VK_RETURN, 1);
  PumpPending();
  EXPECT_EQ(form.clicks, 3);
  EXPECT_EQ(form.Memo1.Text(), u"Memo1\r\n") << "Enter in the memo breaks the line";

  const HWND check = form.WindowOf(form.CheckBox1);
  PostMessageW(check, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  PostMessageW(check, WM_LBUTTONUP, 0, At(5, 5));
  PumpPending();
  EXPECT_TRUE(form.CheckBox1.Checked());
  EXPECT_EQ(form.clicks, 3);
}

TEST(Form, MousePressesOnTheImageArriveInImagePixels) {
  TTestForm form;
  ShowAndSettle(form);
  const int left = form.Image1.Left(), top = form.Image1.Top();
  struct Case {
    UINT message;
    WPARAM keys;
    TMouseButton button;
    bool shift, isDouble;
  };
  const Case cases[] = {
      {WM_LBUTTONDOWN, MK_LBUTTON, TMouseButton::mbLeft, false, false},
      {WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, TMouseButton::mbRight, true, false},
      {WM_MBUTTONDOWN, MK_MBUTTON, TMouseButton::mbMiddle, false, false},
      {WM_LBUTTONDBLCLK, MK_LBUTTON, TMouseButton::mbLeft, false, true},
  };
  for (const Case& c : cases) PostMessageW(form.Window(), c.message, c.keys, At(left + 7, top + 11));
  // Just outside the image: nothing.
  PostMessageW(form.Window(), WM_LBUTTONDOWN, MK_LBUTTON, At(left - 1, top + 11));
  PostMessageW(form.Window(), WM_LBUTTONDOWN, MK_LBUTTON, At(left + form.Image1.Width(), top + 11));
  PumpPending();

  ASSERT_EQ(form.presses.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& press = form.presses[i];
    EXPECT_EQ(press.button, cases[i].button) << i;
    EXPECT_EQ(press.shift.Shift, cases[i].shift) << i;
    EXPECT_EQ(press.shift.Double, cases[i].isDouble) << i;
    EXPECT_EQ(press.x, 7);
    EXPECT_EQ(press.y, 11);
  }
}

TEST(Form, LabelAndImageArePaintedOnTheSurfaceAndKeepTheRaster) {
  TTestForm form;
  ShowAndSettle(form);
  const HDC dc = GetDC(form.Window());
  const RECT image{form.Image1.Left(), form.Image1.Top(), form.Image1.Left() + 10, form.Image1.Top() + 10};
  const COLORREF face = ToColorRef(clBtnFace);
  EXPECT_FALSE(form.Image1.HasPicture());
  EXPECT_EQ(CountPixels(dc, image, face), 100);

  form.Image1.Canvas().Brush.Color = clBlack;
  form.Image1.Canvas().Rectangle(0, 0, 5, 5);
  PumpPending();
  EXPECT_TRUE(form.Image1.HasPicture());
  EXPECT_EQ(GetPixel(dc, image.left + 2, image.top + 2), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, image.left + 7, image.top + 7), RGB(255, 255, 255));

  // A full repaint brings the raster back as it was.
  RedrawWindow(form.Window(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(GetPixel(dc, image.left + 2, image.top + 2), RGB(0, 0, 0));

  const RECT label{form.Label1.Left(), form.Label1.Top(), form.Label1.Left() + form.Label1.Width(),
                   form.Label1.Top() + form.Label1.Height()};
  EXPECT_GT(CountPixels(dc, label, ToColorRef(clWindowText)), 0);
  EXPECT_GT(CountPixels(dc, label, face), 0);
  ReleaseDC(form.Window(), dc);
}

TEST(Form, CanvasTextLandsOnTheSurfaceButNeverOverAWindowedControlAndIsNotKept) {
  TTestForm form;
  ShowAndSettle(form);
  TCanvas& canvas = form.Canvas();
  EXPECT_EQ(canvas.Font, form.Font());
  EXPECT_EQ(canvas.Brush.Color, clBtnFace);
  canvas.Font.Name = u"Courier New";
  canvas.Font.Color = RGBColor(255, 0, 0);
  // A cell that straddles the lower edge of the memo (rows 8..87).
  const int x = 100, y = 80;
  canvas.TextOut(x, y, u"WWWWWWWW");
  const SIZE cell = MeasureText(canvas.Font, u"WWWWWWWW");
  const COLORREF red = RGB(255, 0, 0), face = ToColorRef(clBtnFace);

  const HDC dc = GetDC(form.Window());
  const RECT belowMemo{x, 88, x + cell.cx, y + cell.cy};
  const int redBelow = CountPixels(dc, belowMemo, red);
  EXPECT_GT(redBelow, 0);
  EXPECT_EQ(redBelow + CountPixels(dc, belowMemo, face),
            (belowMemo.right - belowMemo.left) * (belowMemo.bottom - belowMemo.top))
      << "the cell is filled with the form's colour";

  const HWND memo = form.WindowOf(form.Memo1);
  const HDC memoDc = GetWindowDC(memo);
  RECT overMemo{x, y, x + cell.cx, 88};
  MapWindowPoints(form.Window(), memo, reinterpret_cast<POINT*>(&overMemo), 2);
  // Window coordinates of the memo start at its outer edge, client ones inside its border.
  RECT memoWindow;
  GetWindowRect(memo, &memoWindow);
  POINT origin{0, 0};
  ClientToScreen(memo, &origin);
  OffsetRect(&overMemo, origin.x - memoWindow.left, origin.y - memoWindow.top);
  EXPECT_EQ(CountPixels(memoDc, overMemo, red), 0);
  ReleaseDC(memo, memoDc);

  RedrawWindow(form.Window(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(CountPixels(dc, belowMemo, red), 0) << "a repaint wipes what the canvas drew";
  ReleaseDC(form.Window(), dc);
}

}  // namespace
