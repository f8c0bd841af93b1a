/*
 * Drives the whole window with real clicks and keys and checks the label, the memos, the chart
 * pixels, the focus and the error boxes that result. Each test calls Start first, often with the
 * standard files, then acts and compares the controls with the global DigitChart, which the
 * fixture has zeroed. The keyboard tests rely on the focus starting in Memo1 and on the tab order
 * Memo1, Memo2, Button1, CheckBox1. Tests of missing files leave one out of the map before Start
 * and read what errorBoxes recorded.
 */
#include "Application.h"
#include "Button.h"
#include "CheckBox.h"
#include "CreditTicker.h"
#include "DigitChart.h"
#include "Form1Fixture.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "Random.h"

namespace {

using Form1Test = Form1Fixture;

// The counts start at zero in each test, so their sum is the number of digits drawn so far,
// whichever digits came up.
int Draws() {
  int sum = 0;
  for (int count : DigitChart.Counts) sum += count;
  return sum;
}

TEST_F(Form1Test, StartsWithTheIntroductionAnEmptyLowerPaneAndTheChartFrame) {
  Start(StandardFiles());
  EXPECT_EQ(form->Width(), 800);
  EXPECT_EQ(form->Height(), 600);
  EXPECT_EQ(form->Caption(), u"Náhodná čísla");
  // Form and window are asked separately: the property could be right while the title bar shows
  // something else. The same goes for Memo1 below.
  EXPECT_EQ(WindowCaption(*form), u"Náhodná čísla");
  EXPECT_EQ(Caption(), "0");
  // The file holds a byte order mark and a bare LF; the memo shows neither, only the text with CR
  // LF.
  EXPECT_EQ(StringToUtf8(form->Memo1->Text()), "Úvod do náhodných čísel\r\n");
  EXPECT_EQ(ControlText(*form, *form->Memo1), u"Úvod do náhodných čísel\r\n");
  EXPECT_EQ(Memo2Text(), "");
  EXPECT_FALSE(form->CheckBox1->Checked());
  EXPECT_EQ(Focused(), u"Memo1");
  EXPECT_EQ(ChartPixel(20, 150), clBlack);
  // The axes stop short of their end points: 469 is the last black column of the horizontal one
  // and 11 the top black row of the vertical one.
  EXPECT_EQ(ChartPixel(469, 150), clBlack);
  EXPECT_EQ(ChartPixel(20, 11), clBlack);
  // ChartPixel reads the image's own raster; this reads the same point as it appears on the
  // screen.
  EXPECT_EQ(ScreenPixel(*form, form->Image1->Left() + 20, form->Image1->Top() + 150), clBlack);
  EXPECT_TRUE(errorBoxes.Seen().empty());
}

TEST_F(Form1Test, EachClickShowsTheNewDigitAndGrowsItsBarByTwoPixels) {
  Start(StandardFiles());
  // From state 0 the generator gives 0, 0, 8.
  ClickButton();
  EXPECT_EQ(Caption(), "0");
  EXPECT_EQ(ChartPixel(35, 148), clBlack);
  ClickButton();
  // A bar's top row is 150 - 2 * count, so two draws of 0 put it at 146.
  EXPECT_EQ(ChartPixel(35, 146), clBlack);
  // Row 148 was the top edge after the first draw; the taller bar has painted over it, so it is
  // now white inside.
  EXPECT_EQ(ChartPixel(40, 148), clWhite);
  ClickButton();
  EXPECT_EQ(Caption(), "8");
  EXPECT_EQ(DigitChart.Counts[0], 2);
  EXPECT_EQ(DigitChart.Counts[8], 1);
  // Bars start at column 35 + 45 * digit, which is 395 for digit 8. One count reaches up to row
  // 148 and no further.
  EXPECT_EQ(ChartPixel(35 + 45 * 8, 148), clBlack);
  EXPECT_EQ(ChartPixel(35 + 45 * 8, 147), clWhite);
}

// The keyboard as a user meets it, from the focus in Memo1 at start-up.

TEST_F(Form1Test, TabAndShiftTabCycleThePanesTheButtonAndTheCheckBox) {
  Start(StandardFiles());
  const String order[] = {u"Memo1", u"Memo2", u"Button1", u"CheckBox1"};
  ASSERT_EQ(Focused(), order[0]);
  // Eight steps go round the four controls twice, so the wrap from CheckBox1 to Memo1 is met and
  // the focus ends where it began.
  for (int step = 1; step <= 8; ++step) {
    PressKey(TKey::Tab);
    EXPECT_EQ(Focused(), order[step % 4]) << "after Tab " << step;
  }
  for (int step = 1; step <= 8; ++step) {
    PressKey(TKey::ShiftTab);
    // Counts backwards from Memo1: step 1 gives 7 % 4 = 3, CheckBox1, and step 8 gives 0, Memo1
    // again.
    EXPECT_EQ(Focused(), order[(8 - step) % 4]) << "after Shift+Tab " << step;
  }
  EXPECT_EQ(StringToUtf8(form->Memo1->Text()), "Úvod do náhodných čísel\r\n") << "Tab types nothing";
  EXPECT_EQ(Memo2Text(), "");
  EXPECT_EQ(Draws(), 0);
  EXPECT_FALSE(form->CheckBox1->Checked());
}

TEST_F(Form1Test, SpaceAndEnterOnTheButtonEachDrawOneDigit) {
  Start(StandardFiles());
  // Two Tabs lead from Memo1 over Memo2 to the button.
  PressKey(TKey::Tab);
  PressKey(TKey::Tab);
  ASSERT_EQ(Focused(), u"Button1");
  RandSeed = 1;  // the first digit is not the label's initial 0
  PressKey(TKey::Space);
  EXPECT_EQ(Draws(), 1) << "Space";
  EXPECT_EQ(Caption(), std::to_string(DigitChart.LastDigit));
  EXPECT_EQ(DigitChart.Counts[DigitChart.LastDigit], 1);
  PressKey(TKey::Enter);
  EXPECT_EQ(Draws(), 2) << "Enter";
  EXPECT_EQ(Caption(), std::to_string(DigitChart.LastDigit));
  EXPECT_EQ(Focused(), u"Button1");
  EXPECT_EQ(StringToUtf8(form->Memo1->Text()), "Úvod do náhodných čísel\r\n");
}

TEST_F(Form1Test, SpaceOnTheCheckBoxTogglesIt) {
  Start(StandardFiles());
  // Going back from Memo1, the first control, wraps round to the last.
  PressKey(TKey::ShiftTab);
  ASSERT_EQ(Focused(), u"CheckBox1");
  PressKey(TKey::Space);
  EXPECT_TRUE(form->CheckBox1->Checked());
  PressKey(TKey::Space);
  EXPECT_FALSE(form->CheckBox1->Checked());
  EXPECT_EQ(Draws(), 0);
  EXPECT_EQ(Memo2Text(), "") << "toggling alone shows nothing";
}

// A click focuses what it presses, as the keys that follow expect; the web
// page has to give that focus itself, which some browsers do not.
TEST_F(Form1Test, AClickGivesTheButtonAndTheCheckBoxTheFocusThatSpaceThenUses) {
  Start(StandardFiles());
  ClickButton();
  EXPECT_EQ(Draws(), 1);
  EXPECT_EQ(Focused(), u"Button1");
  PressKey(TKey::Space);
  EXPECT_EQ(Draws(), 2) << "Space after the click";
  TickCheckBox();
  EXPECT_TRUE(form->CheckBox1->Checked());
  EXPECT_EQ(Focused(), u"CheckBox1");
  PressKey(TKey::Space);
  EXPECT_FALSE(form->CheckBox1->Checked()) << "Space after the click";
}

TEST_F(Form1Test, EnterInAMemoInsertsALineBreak) {
  Start(StandardFiles());
  // The caret stands at the start of the text, so the break lands in front of the introduction.
  PressKey(TKey::Enter);
  EXPECT_EQ(StringToUtf8(form->Memo1->Text()), "\r\nÚvod do náhodných čísel\r\n");
  PressKey(TKey::Tab);
  ASSERT_EQ(Focused(), u"Memo2");
  TypeCharacter(u'x');
  PressKey(TKey::Enter);
  EXPECT_EQ(Memo2Text(), "x\r\n");
  EXPECT_EQ(Draws(), 0) << "Enter in a memo clicks no button";
}

// Esc does nothing in any control; the program goes on, and the Tabs that
// follow move the focus as always.
class Form1EscapeTest : public Form1Fixture, public testing::WithParamInterface<int> {};

TEST_P(Form1EscapeTest, EscDoesNothingAndTheProgramGoesOn) {
  const String order[] = {u"Memo1", u"Memo2", u"Button1", u"CheckBox1"};
  const int start = GetParam();
  Start(StandardFiles());
  // The parameter is both the number of Tabs from Memo1 and the index of the control they reach.
  for (int step = 0; step < start; ++step) PressKey(TKey::Tab);
  ASSERT_EQ(Focused(), order[start]);
  PressKey(TKey::Escape);
  EXPECT_EQ(Focused(), order[start]);
  EXPECT_EQ(StringToUtf8(form->Memo1->Text()), "Úvod do náhodných čísel\r\n");
  EXPECT_EQ(Memo2Text(), "");
  EXPECT_EQ(Draws(), 0);
  EXPECT_FALSE(form->CheckBox1->Checked());
  for (int step = 1; step <= 2; ++step) {
    PressKey(TKey::Tab);
    // Gives a close or quit set off by Esc time to take effect before the window is checked.
    RunFor(50);
    ASSERT_TRUE(WindowShown(*form)) << "the window is gone after Esc and Tab " << step;
    ASSERT_FALSE(QuitRequested()) << "the program was told to end after Esc and Tab " << step;
    // From CheckBox1, start 3, the two Tabs give indices 0 and 1: Memo1, then Memo2.
    EXPECT_EQ(Focused(), order[(start + step) % 4]) << "Tab " << step;
  }
  EXPECT_TRUE(errorBoxes.Seen().empty());
}

std::string ControlNamed(const testing::TestParamInfo<int>& info) {
  // Indexed by the test parameter, so it must keep the same sequence as order in the test above.
  const char* names[] = {"Memo1", "Memo2", "Button1", "CheckBox1"};
  return names[info.param];
}

// Range leaves out its end, so the parameters are 0 to 3, one for each control.
INSTANTIATE_TEST_SUITE_P(InEachControl, Form1EscapeTest, testing::Range(0, 4), ControlNamed);

struct FragmentCase {
  const char* name;
  // The row within the image, not within the form; PressOnImage adds the image's position.
  int y;
  TMouseButton button;
  const char* shown;
};

// Names the case in test listings instead of its bytes.
std::ostream& operator<<(std::ostream& out, const FragmentCase& c) { return out << c.name; }

class Form1FragmentTest : public Form1Fixture, public testing::WithParamInterface<FragmentCase> {};

TEST_P(Form1FragmentTest, ChartPressShowsTheFragmentOfItsSideOfTheBaseline) {
  const FragmentCase& c = GetParam();
  Start(StandardFiles());
  TickCheckBox();
  ASSERT_TRUE(form->CheckBox1->Checked());
  PressOnImage(300, c.y, c.button);
  EXPECT_EQ(Memo2Text(), c.shown);
}

// The baseline is row 150. Rows 0 to 150 belong to the columns and 151 onwards to the axis, so 150
// and 151 pin the boundary from both sides. The right and middle buttons show that any of the
// three will do.
INSTANTIATE_TEST_SUITE_P(
    Presses, Form1FragmentTest,
    testing::Values(FragmentCase{"BaselineRow", 150, TMouseButton::mbLeft, "Fragment sloupců\r\n"},
                    FragmentCase{"RowBelowBaseline", 151, TMouseButton::mbLeft, "Fragment os\r\n"},
                    FragmentCase{"TopRow", 0, TMouseButton::mbLeft, "Fragment sloupců\r\n"},
                    FragmentCase{"RightButton", 20, TMouseButton::mbRight, "Fragment sloupců\r\n"},
                    FragmentCase{"MiddleButton", 180, TMouseButton::mbMiddle, "Fragment os\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1Test, FragmentsFollowTheCheckBoxReadAtEachEvent) {
  Start(StandardFiles());
  ClickButton();
  PressOnImage(10, 10);
  EXPECT_EQ(Memo2Text(), "") << "unticked: nothing is shown";
  TickCheckBox();
  EXPECT_EQ(Memo2Text(), "") << "ticking alone shows nothing";
  ClickButton();
  EXPECT_EQ(Memo2Text(), "Fragment tlačítka\r\n");
  WriteFile("t10_Butt1.txt", "\xEF\xBB\xBFUpravený fragment\n");
  ClickButton();
  EXPECT_EQ(Memo2Text(), "Upravený fragment\r\n") << "every press reads the file again";
  TickCheckBox();
  // The box has to be unticked before the file goes: a ticked click would try to read it and raise
  // an error box.
  RemoveFile("t10_Butt1.txt");
  ClickButton();
  EXPECT_EQ(Memo2Text(), "Upravený fragment\r\n") << "unticking keeps the last fragment";
  EXPECT_TRUE(errorBoxes.Seen().empty()) << "unticked: the file system is not touched";
}

TEST_F(Form1Test, MissingFragmentIsReportedAfterTheDigitIsShownCountedAndDrawn) {
  TextFiles files = StandardFiles();
  files.erase("t10_Butt1.txt");
  Start(files);
  TickCheckBox();
  RandSeed = 1;  // the next digit is not the label's initial 0
  ClickButton();
  RunFor(100);
  // An assertion that stops the test, as the lines below index the first record.
  ASSERT_EQ(errorBoxes.Seen().size(), 1u);
  EXPECT_EQ(StringToUtf8(errorBoxes.Seen()[0].Text), CannotOpen("t10_Butt1.txt", MissingFileReason()));
  EXPECT_EQ(errorBoxes.Seen()[0].Owner, u"Náhodná čísla");
  const int digit = DigitChart.LastDigit;
  EXPECT_EQ(Caption(), std::to_string(digit));
  EXPECT_EQ(DigitChart.Counts[digit], 1);
  // The bar is there although the fragment failed, so the drawing does not depend on the file.
  EXPECT_EQ(ChartPixel(35 + 45 * digit, 148), clBlack);
  EXPECT_EQ(Memo2Text(), "");
}

TEST_F(Form1Test, MissingIntroductionIsReportedBeforeTheWindowAndTheChartIsStillReady) {
  TextFiles files = StandardFiles();
  files.erase("t10_uvod.txt");
  CreditTicker = TCreditTicker{};
  // Stays at -1 if no box ever opens, which then fails the check on the position below.
  int positionWhileOpen = -1;
  // Has to be set before Start, because the box for the missing introduction opens while Start is
  // still running.
  errorBoxes.WhileOpen = [&] {
    RunFor(350);  // the ticker goes on while the box is open
    positionWhileOpen = CreditTicker.TickerPosition;
  };
  Start(files);
  EXPECT_GE(positionWhileOpen, 2);
  ASSERT_EQ(errorBoxes.Seen().size(), 1u);
  const auto& box = errorBoxes.Seen()[0];
  EXPECT_EQ(StringToUtf8(box.Text), CannotOpen("t10_uvod.txt", MissingFileReason()));
  EXPECT_EQ(box.Caption, Application->Title());
  EXPECT_TRUE(box.StopIcon);
  EXPECT_EQ(box.ButtonCount, 1);
  EXPECT_EQ(box.Owner, u"") << "shown before the main window";
  EXPECT_TRUE(WindowShown(*form));
  // With no introduction to load, the memo keeps the text it had at creation, its own name.
  EXPECT_EQ(StringToUtf8(form->Memo1->Text()), "Memo1");
  EXPECT_EQ(Memo2Text(), "");
  // The failed load does not cut the start-up short: the geometry is assigned, so the click below
  // can draw a bar.
  EXPECT_EQ(DigitChart.OriginY, 150);
  EXPECT_EQ(ChartPixel(20, 150), clBlack) << "the chart frame is drawn all the same";
  ClickButton();
  EXPECT_EQ(ChartPixel(35, 148), clBlack);
}

}  // namespace
