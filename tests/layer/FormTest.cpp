#include <gtest/gtest.h>

#include <stdexcept>

#include "Application.h"
#include "ErrorBoxWatcher.h"
#include "TestDriver.h"
#include "TestForm.h"

namespace {

struct Bounds {
  const char16_t* Name;
  TBounds Expected;
};

TBounds Recorded(const TControl& control) { return {control.Left(), control.Top(), control.Width(), control.Height()}; }

}  // namespace

// At 96 dpi with Tahoma measuring 13 pixels nothing is scaled: every control
// stands at its described pixels, and the label at the size of its caption.
TEST(Form, ComponentsStandAtTheirDescribedBounds) {
  TTestForm form;
  EXPECT_FALSE(form.Visible());
  ShowAndActivate(form);
  EXPECT_TRUE(form.Visible());
  const TBounds label = TextExtent(form.Label1.Font(), u"0");
  const Bounds expected[] = {
      {u"Button1", {8, 8, 100, 40}},    {u"Memo2", {240, 80, 150, 60}},
      {u"Label1", {20, 150, label.Width, label.Height}},
      {u"Image1", {120, 150, 100, 80}}, {u"Memo1", {240, 8, 150, 60}},  {u"CheckBox1", {8, 260, 150, 17}},
  };
  for (const Bounds& b : expected) {
    TControl& control = form.Find<TControl>(b.Name);
    EXPECT_EQ(WindowBounds(form, control), b.Expected) << StringToUtf8(b.Name);
    EXPECT_EQ(Recorded(control), b.Expected) << StringToUtf8(b.Name);
  }
  EXPECT_EQ(form.ClientWidth(), 400);
  EXPECT_EQ(form.ClientHeight(), 300);
  EXPECT_EQ(ClientSize(form), (TBounds{0, 0, 400, 300}));
  EXPECT_EQ(WindowCaption(form), u"Zkušební okno");
  EXPECT_EQ(ControlText(form, form.Memo1), u"Memo1");
  EXPECT_EQ(ControlText(form, form.Button1), u"Klikni");
  EXPECT_EQ(ControlText(form, form.CheckBox1), u"Zaškrtni");
  EXPECT_FALSE(form.CheckBox1.Checked());
}

// The size set before the window is shown is its outer size once the frame
// is known: the client area is that less the frame. A larger window moves
// and resizes no control.
TEST(Form, OuterSizeIsSetAndControlsStayAnchored) {
  TTestForm form;
  form.SetWidth(500);
  form.SetHeight(350);
  ShowAndActivate(form);
  EXPECT_EQ(OuterSize(form), (TBounds{0, 0, 500, 350}));
  EXPECT_EQ(form.Width(), 500);
  EXPECT_EQ(form.Height(), 350);
  EXPECT_EQ(form.ClientWidth(), ClientSize(form).Width);
  EXPECT_EQ(form.ClientHeight(), ClientSize(form).Height);
  EXPECT_LT(form.ClientWidth(), 500) << "the frame takes its share";
  EXPECT_LT(form.ClientHeight(), 350) << "the frame takes its share";
  EXPECT_EQ(WindowBounds(form, form.Memo1), (TBounds{240, 8, 150, 60}));
  EXPECT_EQ(WindowBounds(form, form.CheckBox1), (TBounds{8, 260, 150, 17}));
}

TEST(Form, LabelSizesToItsCaptionKeepingItsLeftEdge) {
  TTestForm form;
  const TFont& font = form.Label1.Font();
  for (const String caption : {u"10", u"7", u"123", u"000"}) {
    form.Label1.SetCaption(caption);
    const TBounds extent = TextExtent(font, caption);
    EXPECT_EQ(Recorded(form.Label1), (TBounds{20, 150, extent.Width, extent.Height})) << StringToUtf8(caption);
  }
}

// A description designed with a text twice as high as the screen's font
// measures is scaled by half: bounds, fonts and the client size.
TEST(Form, ScalesByMeasuredOverDesignedTextHeight) {
  static const TFormDescription large = [] {
    TFormDescription d = TestFormDescription();
    d.TextHeight = 26;
    return d;
  }();
  TTestForm form(large);
  EXPECT_EQ(WindowBounds(form, form.Button1), (TBounds{4, 4, 50, 20}));
  EXPECT_EQ(WindowBounds(form, form.Memo1), (TBounds{120, 4, 75, 30}));
  EXPECT_EQ(form.Image1.Left(), 60);
  EXPECT_EQ(form.Image1.Width(), 50);
  EXPECT_EQ(form.Label1.Font().Height, -48);
  EXPECT_EQ(ControlFontHeight(form, form.Button1), 8);
  EXPECT_EQ(form.ClientWidth(), 200);
  EXPECT_EQ(form.ClientHeight(), 150);
  // The form's own font is the screen's and stays as designed.
  EXPECT_EQ(form.Font().Height, -11);
}

// The first control in tab order has the focus when the window first
// becomes active, whatever order the controls were created in; Tab and
// Shift+Tab cycle in tab order, and the label and image never take it.
TEST(Form, TabOrderAndFocus) {
  TTestForm form;
  ShowAndActivate(form);
  const TFormDescription& d = TestFormDescription();
  ASSERT_TRUE(RunUntil([&] { return FocusedControl(form, d) == u"Memo1"; }));
  EXPECT_TRUE(form.Memo1.Focused());
  const String cycle[] = {u"Memo1", u"Memo2", u"Button1", u"CheckBox1"};
  const std::size_t n = std::size(cycle);
  for (std::size_t step = 1; step <= n; ++step) {
    PressKey(TKey::Tab);
    EXPECT_EQ(FocusedControl(form, d), cycle[step % n]) << "Tab step " << step;
  }
  for (std::size_t step = 1; step <= n; ++step) {
    PressKey(TKey::ShiftTab);
    EXPECT_EQ(FocusedControl(form, d), cycle[(n - step) % n]) << "Shift+Tab step " << step;
  }
  // Focusing a memo from the keyboard selects nothing and changes nothing.
  EXPECT_FALSE(TextSelected(form, form.Memo1));
  EXPECT_EQ(form.Memo1.Text(), u"Memo1");
  Click(form, 30, 160);   // on the label
  Click(form, 130, 160);  // on the image
  EXPECT_EQ(FocusedControl(form, d), u"Memo1");
}

// Ticks arrive in any message loop, also before the window is first shown,
// as while a start-up error box is open; and go on once it is shown.
TEST(Form, TimerTicksBeforeAndAfterTheWindowIsShown) {
  TTestForm form;
  EXPECT_TRUE(RunUntil([&] { return form.Ticks > 0; }));
  ShowAndActivate(form);
  const int ticksBeforeShowing = form.Ticks;
  EXPECT_TRUE(RunUntil([&] { return form.Ticks > ticksBeforeShowing; }));
}

// The loop shows the main form and ends when that form is closed.
TEST(Application, RunShowsTheMainFormAndEndsWhenItCloses) {
  TTestForm* form = nullptr;
  Application->CreateForm(form);
  ASSERT_EQ(Application->MainForm(), form);
  EXPECT_FALSE(form->Visible());
  bool shownWhileRunning = false;
  form->OnTimerTick = [&] {
    shownWhileRunning = form->Visible();
    form->Close();
  };
  Application->Run();
  // The application keeps the form; its ticks must not reach this test's variables.
  form->OnTimerTick = nullptr;
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_FALSE(form->Visible());
}

namespace {

// The test window with a creation handler that fails, as the program's does
// when its introduction cannot be read.
const TFormDescription& FailingCreationDescription() {
  static const TFormDescription description = [] {
    TFormDescription d = TestFormDescription();
    d.OnCreate = u"FormCreate";
    return d;
  }();
  return description;
}

class TFailingCreationForm : public TTestForm {
 public:
  TFailingCreationForm() : TTestForm(FailingCreationDescription()) {
    OnFormCreate = [] { throw std::runtime_error("Chyba při vytváření"); };
  }
};

}  // namespace

// The box of an error at start-up comes before the main form, which the loop
// shows only once the box is confirmed; the form then works as ever.
TEST(Application, RunShowsTheMainFormOnlyOnceAStartUpErrorBoxIsConfirmed) {
  ErrorBoxWatcher boxes;
  TFailingCreationForm* form = nullptr;
  bool visibleUnderTheBox = true;
  boxes.WhileOpen = [&] { visibleUnderTheBox = form && form->Visible(); };
  Application->CreateForm(form);
  bool shownWhileRunning = false;
  form->OnTimerTick = [&] {
    shownWhileRunning = form->Visible();
    form->Close();
  };
  Application->Run();
  form->OnTimerTick = nullptr;
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].Text, u"Chyba při vytváření.");
  EXPECT_EQ(boxes.Seen()[0].Owner, u"") << "no window is shown under the box";
  EXPECT_FALSE(visibleUnderTheBox);
  EXPECT_TRUE(shownWhileRunning);
}
