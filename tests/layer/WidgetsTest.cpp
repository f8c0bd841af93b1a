#include <gtest/gtest.h>

#include <stdexcept>

#include "Application.h"
#include "ErrorBoxWatcher.h"
#include "ErrorReport.h"
#include "Exception.h"
#include "ShownTestForm.h"
#include "TestDriver.h"
#include "TestForm.h"

namespace {

using Widgets = ShownTestForm;

}  // namespace

// Presses on the image arrive with the image's own coordinates and the
// shift state; the second press of a double click comes marked as one.
// Presses beside it do not arrive.
TEST_F(Widgets, ImageReportsPressesInItsOwnPixels) {
  Click(form, 130, 155);
  Click(form, 120, 150, TMouseButton::mbRight, true);
  Click(form, 219, 229, TMouseButton::mbMiddle);
  Click(form, 119, 150);  // just left of it
  Click(form, 220, 229);  // just right of it
  Click(form, 150, 230);  // just below it
  DoubleClick(form, 150, 200);
  const struct {
    TMouseButton Button;
    bool Shift, Double;
    int X, Y;
  } expected[] = {
      {TMouseButton::mbLeft, false, false, 10, 5},    {TMouseButton::mbRight, true, false, 0, 0},
      {TMouseButton::mbMiddle, false, false, 99, 79}, {TMouseButton::mbLeft, false, false, 30, 50},
      {TMouseButton::mbLeft, false, true, 30, 50},
  };
  ASSERT_EQ(form.MouseDowns.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const MouseDown& seen = form.MouseDowns[i];
    EXPECT_EQ(seen.Button, expected[i].Button) << "press " << i;
    EXPECT_EQ(seen.Shift.Shift, expected[i].Shift) << "press " << i;
    EXPECT_EQ(seen.Shift.Double, expected[i].Double) << "press " << i;
    EXPECT_EQ(seen.X, expected[i].X) << "press " << i;
    EXPECT_EQ(seen.Y, expected[i].Y) << "press " << i;
  }
  EXPECT_EQ(form.Clicks, 0);
}

// A click on the button raises OnClick; with the focus on it, Space and
// Enter click it and Esc does not, and the focus stays.
TEST_F(Widgets, ButtonClicksOnMouseSpaceAndEnterOnly) {
  Click(form, 50, 28);
  EXPECT_EQ(form.Clicks, 1) << "mouse click";
  const struct {
    TKey Key;
    const char* Name;
    int Clicks;
  } cases[] = {{TKey::Space, "Space", 1}, {TKey::Enter, "Enter", 1}, {TKey::Escape, "Esc", 0}};
  Focus(form.Button1);
  for (const auto& c : cases) {
    form.Clicks = 0;
    PressKey(c.Key);
    EXPECT_EQ(form.Clicks, c.Clicks) << c.Name;
    EXPECT_EQ(FocusedControl(form, TestFormDescription()), u"Button1") << c.Name;
  }
}

// Enter in a memo breaks the line there, also with Shift, and clicks no button.
TEST_F(Widgets, EnterInMemoInsertsLineBreak) {
  form.Memo1.SetText(u"ab");
  Focus(form.Memo1);
  form.Memo1.SetSelStart(1);
  PressKey(TKey::Enter);
  PressKey(TKey::ShiftEnter);
  EXPECT_EQ(form.Memo1.Text(), u"a\r\n\r\nb");
  EXPECT_EQ(ControlText(form, form.Memo1), u"a\r\n\r\nb");
  EXPECT_EQ(form.Memo1.SelStart(), 5);
  TypeCharacter(u'ř');
  EXPECT_EQ(form.Memo1.Text(), u"a\r\n\r\nřb");
  EXPECT_EQ(form.Clicks, 0);
}

// The text goes in and comes out with CR LF line breaks, the caret at its
// start; the caret's place counts each CR LF as two characters.
TEST_F(Widgets, MemoTextRoundTripsWithCrLf) {
  const String text = u"První řádek\r\n\r\nTřetí\r\n";
  form.Memo2.SetSelStart(3);
  form.Memo2.SetText(text);
  EXPECT_EQ(form.Memo2.Text(), text);
  EXPECT_EQ(ControlText(form, form.Memo2), text);
  EXPECT_EQ(form.Memo2.SelStart(), 0);
  const struct {
    int Set, Read;
  } places[] = {{0, 0}, {11, 11}, {12, 11}, {13, 13}, {15, 15}, {20, 20}, {22, 22}, {99, 22}};
  for (const auto& place : places) {
    form.Memo2.SetSelStart(place.Set);
    EXPECT_EQ(form.Memo2.SelStart(), place.Read) << "set " << place.Set;
  }
  form.Memo2.SetText(u"");
  EXPECT_EQ(form.Memo2.Text(), u"");
}

// The check box starts clear; a click or Space toggles it and clicks nothing.
TEST_F(Widgets, CheckBoxHasTwoStatesAndStartsClear) {
  EXPECT_FALSE(form.CheckBox1.Checked());
  Click(form, 14, 268);
  EXPECT_TRUE(form.CheckBox1.Checked()) << "click";
  Focus(form.CheckBox1);
  PressKey(TKey::Space);
  EXPECT_FALSE(form.CheckBox1.Checked()) << "Space";
  PressKey(TKey::Space);
  EXPECT_TRUE(form.CheckBox1.Checked()) << "Space";
  EXPECT_EQ(form.Clicks, 0);
}

// The image starts without a raster and shows the form's colour; once drawn
// on, it shows its raster, white where nothing was drawn, and a full
// repaint brings it back as it was.
TEST_F(Widgets, ImageShowsItsRasterOnTheSurface) {
  const int left = form.Image1.Left(), top = form.Image1.Top();
  EXPECT_FALSE(form.Image1.HasPicture());
  EXPECT_EQ(ReadScreen(form, left, top, 10, 10).Count(clBtnFace), 100);
  form.Image1.Canvas().Brush.Color = clBlack;
  form.Image1.Canvas().Rectangle(0, 0, 5, 5);
  ProcessEvents();
  EXPECT_TRUE(form.Image1.HasPicture());
  EXPECT_EQ(ScreenPixel(form, left + 2, top + 2), clBlack);
  EXPECT_EQ(ScreenPixel(form, left + 7, top + 7), clWhite);
  RepaintWindow(form);
  ProcessEvents();
  EXPECT_EQ(ScreenPixel(form, left + 2, top + 2), clBlack);
  // The label shows its caption in the window text colour on the form's colour.
  const TScreenArea label = ReadScreen(form, form.Label1.Left(), form.Label1.Top(), form.Label1.Width(), 100);
  EXPECT_GT(label.Count(clWindowText), 0);
  EXPECT_GT(label.Count(clBtnFace), 0);
}

// A handler's error ends that handler and shows one modal box owned by the
// window; the timer goes on ticking while it is open, and the program goes
// on afterwards with the focus where it was.
TEST_F(Widgets, ErrorInHandlerShowsBoxAndProgramGoesOn) {
  Focus(form.Memo1);
  int started = 0;
  form.OnButtonClick = [&] {
    if (++started == 1) throw EFOpenError(u"Soubor nelze otevřít");
  };
  int ticksWhileOpen = 0;
  bool inputHeldOff = false;
  ErrorBoxWatcher watcher;
  watcher.WhileOpen = [&] {
    const int before = form.Ticks;
    RunUntil([&] { return form.Ticks > before + 2; });
    ticksWhileOpen = form.Ticks - before;
    inputHeldOff = !AcceptsInput(form);
  };
  form.Button1.Click();
  ASSERT_EQ(watcher.Seen().size(), 1u);
  const ErrorBoxWatcher::SeenBox& box = watcher.Seen().front();
  EXPECT_EQ(box.Text, u"Soubor nelze otevřít.");
  EXPECT_EQ(box.Caption, Application->Title());
  EXPECT_TRUE(box.StopIcon);
  EXPECT_EQ(box.ButtonCount, 1);
  EXPECT_EQ(box.Owner, u"Zkušební okno");
  EXPECT_GT(ticksWhileOpen, 2);
  EXPECT_TRUE(inputHeldOff) << "the box is modal";
  EXPECT_EQ(form.Clicks, 0);
  EXPECT_TRUE(RunUntil([&] { return AcceptsInput(form); }));
  EXPECT_TRUE(RunUntil([&] { return FocusedControl(form, TestFormDescription()) == u"Memo1"; }));
  Click(form, 50, 28);
  EXPECT_EQ(form.Clicks, 1);
}

// Before any window is shown the box has no visible owner to sit on; its
// caption is the application's title, the executable's name.
TEST(ErrorBox, BeforeAnyWindowIsShownHasNoOwner) {
  ErrorBoxWatcher watcher;
  Dispatch([] { throw EFOpenError(u"Cannot open file \"C:\\x\\t10_uvod.txt\". File not found"); });
  Dispatch([] { throw std::runtime_error("bad state"); });
  ASSERT_EQ(watcher.Seen().size(), 2u);
  EXPECT_EQ(watcher.Seen()[0].Text, u"Cannot open file \"C:\\x\\t10_uvod.txt\". File not found.");
  EXPECT_EQ(watcher.Seen()[1].Text, u"bad state.");
  for (const ErrorBoxWatcher::SeenBox& box : watcher.Seen()) {
    EXPECT_EQ(box.Caption, u"layer_tests");
    EXPECT_EQ(box.Caption, Application->Title());
    EXPECT_TRUE(box.StopIcon);
    EXPECT_EQ(box.ButtonCount, 1);
    EXPECT_EQ(box.Owner, u"");
  }
}
