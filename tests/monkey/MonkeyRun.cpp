#include "MonkeyRun.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "Button.h"
#include "ChartDrawing.h"
#include "CheckBox.h"
#include "CreditTicker.h"
#include "DigitChart.h"
#include "ErrorReport.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "Random.h"

namespace {

// The chart's x-axis row, in chart pixels, as the chart draws it.
int Baseline() { return BarPlace(0, 0).Baseline; }

TBounds BoundsOf(const TControl& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// Whether the pane's text keeps what was loaded as a subsequence: typing
// only ever adds to it.
bool KeepsInOrder(const String& loaded, const String& text) {
  std::size_t next = 0;
  for (char16_t c : text)
    if (next < loaded.size() && loaded[next] == c) ++next;
  return next == loaded.size();
}

// The monkey's waits, in percent of what the steps say: a long run may
// shorten them (NAHODNA_MONKEY_WAIT_PERCENT) to fit a million steps in hours.
int ScaledWait(int milliseconds) {
  static const int percent = [] {
    const char* value = std::getenv("NAHODNA_MONKEY_WAIT_PERCENT");
    return value && *value ? std::atoi(value) : 100;
  }();
  return milliseconds * percent / 100;
}

std::string Describe(const String& text) {
  if (text.size() <= 60) return "\"" + StringToUtf8(text) + "\"";
  return "\"" + StringToUtf8(text.substr(0, 60)) + "…\" (" + std::to_string(text.size()) + " units)";
}

}  // namespace

MonkeyRun::MonkeyRun(std::uint32_t programSeed) {
  folder_.emplace("monkey");
  files_.emplace();
  DigitChart = TDigitChart{};
  CreditTicker = TCreditTicker{};
  RandSeed = programSeed;
  form_ = std::make_unique<TForm1>();
  Form1 = form_.get();
  form_->DoCreate();
  ShowAndActivate(*form_);
  RunFor(50);
  memo1_.Loaded = files_->LoadOf("t10_uvod.txt").Text;
}

MonkeyRun::~MonkeyRun() {
  form_.reset();
  Form1 = nullptr;
  files_.reset();
  folder_.reset();
}

WindowLayout MonkeyRun::Layout() {
  const TBounds client = ClientSize(*form_);
  return {{0, 0, client.Width, client.Height}, BoundsOf(*form_->Button1), BoundsOf(*form_->Image1),
          BoundsOf(*form_->CheckBox1),         BoundsOf(*form_->Memo1),   BoundsOf(*form_->Memo2),
          BoundsOf(*form_->Label1)};
}

std::optional<std::string> MonkeyRun::Play(const MonkeyStep& step) {
  failure_.reset();
  focusMayBe_.reset();
  boxesExpected_.clear();
  errorBoxes_.WhileOpen = [this, &step] { PlayInBox(step.InBox); };
  Execute(step);
  // A box that the step opened gives the focus back where the step left it.
  focusAfterBox_ = focus_;
  ProcessEvents();
  errorBoxes_.WhileOpen = nullptr;
  Check();
  errorBoxesSeen_ += int(errorBoxes_.Seen().size());
  errorBoxes_.ForgetSeen();
  return failure_;
}

// ---- The steps ---------------------------------------------------------------

void MonkeyRun::Execute(const MonkeyStep& step) {
  switch (step.Action) {
    case Act::ClickButton:
    case Act::ClickChart:
    case Act::ClickCheckBox:
    case Act::OtherButtonChart:
    case Act::ClickAnywhere: ClickAt(step.X, step.Y, step.Button, false); break;
    case Act::DoubleClickChart:
    case Act::DoubleClickButton:
    case Act::DoubleClickAnywhere: ClickAt(step.X, step.Y, 0, true); break;
    case Act::KeyTab:
      MoveFocus(false, 1);
      PressKeyModelled(TKey::Tab, 0);
      break;
    case Act::KeyShiftTab:
      MoveFocus(true, 1);
      PressKeyModelled(TKey::ShiftTab, 0);
      break;
    case Act::KeySpace: PressKeyModelled(TKey::Space, 0); break;
    case Act::KeyEnter: PressKeyModelled(TKey::Enter, 0); break;
    case Act::KeyShiftEnter: PressKeyModelled(TKey::ShiftEnter, 0); break;
    case Act::KeyEscape: PressKeyModelled(TKey::Escape, 0); break;
    case Act::HoldKey: PressKeyModelled(HeldKeyOf(step.Button), step.N); break;
    case Act::TypeCharacter:
      if (FocusedPane()) Typed(1, 1);
      TypeCharacter(char16_t(step.N));
      break;
    case Act::Resize:
      form_->SetWidth(step.X);
      form_->SetHeight(step.Y);
      break;
    case Act::RestoreSize:
      form_->SetWidth(800);
      form_->SetHeight(600);
      break;
    case Act::CoverAndUncover:
      RepaintWindow(*form_);
      creditRows_.clear();
      break;
    case Act::Wait: RunFor(ScaledWait(step.N)); break;
    case Act::ChangeFile: files_->Apply(step.N, step.Change); break;
  }
}

bool MonkeyRun::Visible(int x, int y) {
  const TBounds client = ClientSize(*form_);
  return x >= 0 && y >= 0 && x < client.Width && y < client.Height;
}

// Tab's order over the windowed controls, which the label and the chart
// are not part of.
constexpr const char16_t* kTabOrder[] = {u"Memo1", u"Memo2", u"Button1", u"CheckBox1"};

void MonkeyRun::MoveFocus(bool backwards, int times) {
  const auto at = std::find(std::begin(kTabOrder), std::end(kTabOrder), focus_) - std::begin(kTabOrder);
  const int count = int(std::size(kTabOrder));
  const int next = int((at + (backwards ? count - 1 : 1) * times) % count);
  focus_ = kTabOrder[next];
}

// A press where the point lands, as the model knows it: the button is
// pressed by the left button, the chart by any; a double click is two
// presses, unless the first opens an error box, which the second would meet.
// A left press on a windowed control focuses it, and on the check box's
// square ticks or unticks it.
void MonkeyRun::ClickAt(int x, int y, int button, bool doubleClick) {
  if (!Visible(x, y)) return;
  const WindowLayout layout = Layout();
  const bool onButtonAtAll = Inside(layout.Button, x, y);
  const bool onButton = onButtonAtAll && button == 0;
  const bool onChart = Inside(layout.Chart, x, y);
  const bool onSquare = Inside(CheckBoxSquare(layout), x, y);
  const char16_t* control = onButtonAtAll                ? u"Button1"
                            : onSquare                   ? u"CheckBox1"
                            : Inside(layout.Memo1, x, y) ? u"Memo1"
                            : Inside(layout.Memo2, x, y) ? u"Memo2"
                                                         : nullptr;
  if (control && button == 0) focus_ = control;
  if (control && button != 0 && focus_ != control) focusMayBe_ = control;
  const char* file = onButton ? "t10_Butt1.txt" : onChart ? (y - layout.Chart.Top <= Baseline() ? "t10_Img1.txt" : "t10_Img1_dole.txt") : nullptr;
  if (doubleClick && file && checked_ && LoadFails(file)) doubleClick = false;
  for (int press = 0; press < (doubleClick ? 2 : 1); ++press) {
    if (onButton) Press();
    if (onSquare && button == 0) checked_ = !checked_;
    if (onChart) ChartPress(y - layout.Chart.Top);
  }
  const TMouseButton buttons[] = {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle};
  if (doubleClick) DoubleClick(*form_, x, y);
  else Click(*form_, x, y, buttons[button % 3]);
}

// A key, held for so many repeats, to what has the focus: Space and Enter
// press the button once; in a pane each press and repeat types.
void MonkeyRun::PressKeyModelled(TKey key, int repeats) {
  const bool onButton = focus_ == u"Button1";
  switch (key) {
    case TKey::Space:
      if (onButton) Press();
      // Once for the whole hold, when it is let go.
      if (focus_ == u"CheckBox1") checked_ = !checked_;
      if (FocusedPane()) Typed(1 + repeats, 1 + repeats);
      break;
    // Each press and repeat moves on.
    case TKey::Tab:
      if (repeats > 0) MoveFocus(false, repeats + 1);
      break;
    case TKey::Enter:
      if (onButton) Press();
      if (FocusedPane()) Typed(2 * (1 + repeats), 2 * (1 + repeats));
      break;
    case TKey::ShiftEnter:
      if (onButton) Press();
      // A line break, or a line separator where the system's edit makes one.
      if (FocusedPane()) Typed(1 + repeats, 2 * (1 + repeats));
      break;
    default: break;
  }
  if (repeats == 0) PressKey(key);
  else HoldKey(key, repeats);
}

void MonkeyRun::PlayInBox(const std::vector<BoxStep>& steps) {
  for (const BoxStep& step : steps) {
    switch (step.Act) {
      case BoxAct::RepeatKey: RepeatHeldKey(BoxKeyOf(step.A), step.B); break;
      case BoxAct::ClickWindow:
        if (Visible(step.A, step.B)) Click(*form_, step.A, step.B, TMouseButton(step.C % 3));
        break;
      case BoxAct::Wait: RunFor(ScaledWait(step.A)); break;
    }
    if (AcceptsInput(*form_)) Fail("the window took input again before its error box was confirmed");
    CheckCounts();
  }
}

// ---- The model ---------------------------------------------------------------

void MonkeyRun::Press() {
  ++presses_;
  if (checked_) Load("t10_Butt1.txt");
}

void MonkeyRun::ChartPress(int chartY) {
  if (checked_) Load(chartY <= Baseline() ? "t10_Img1.txt" : "t10_Img1_dole.txt");
}

void MonkeyRun::Load(const char* file) {
  const TextFileModel::Load load = files_->LoadOf(file);
  if (load.Fails)
    boxesExpected_.push_back(ErrorBoxText(u"Cannot open file \"" + folder_->PathOf(file) + u"\". " + load.Reason));
  else
    memo2_ = {load.Text, 0, 0};
}

bool MonkeyRun::LoadFails(const char* file) const { return files_->LoadOf(file).Fails; }

void MonkeyRun::Typed(int atLeast, int atMost) {
  PaneModel* pane = FocusedPane();
  pane->TypedAtLeast += atLeast;
  pane->TypedAtMost += atMost;
}

MonkeyRun::PaneModel* MonkeyRun::FocusedPane() {
  if (focus_ == u"Memo1") return &memo1_;
  if (focus_ == u"Memo2") return &memo2_;
  return nullptr;
}

// ---- The checks ----------------------------------------------------------------

void MonkeyRun::Fail(const std::string& what) {
  if (!failure_) failure_ = what;
}

void MonkeyRun::Check() {
  if (!WindowShown(*form_) || QuitRequested()) return Fail("the window is gone");
  CheckCounts();
  CheckErrorBoxes();
  CheckFocusAndBox();
  CheckPanes();
  CheckCreditLine();
  CheckBars();
  const String caption = form_->Label1->Caption();
  const String expected = presses_ > 0 ? IntToStr(DigitChart.LastDigit) : u"0";
  if (caption != expected) Fail("the label shows " + Describe(caption) + ", not the last digit " + Describe(expected));
}

void MonkeyRun::CheckCounts() {
  const int sum = std::accumulate(std::begin(DigitChart.Counts), std::end(DigitChart.Counts), 0);
  if (sum != presses_)
    Fail("the counts sum to " + std::to_string(sum) + " after " + std::to_string(presses_) + " presses");
  for (int digit = 0; digit < 10; ++digit) {
    if (DigitChart.Counts[digit] < counts_[std::size_t(digit)]) Fail("the count of " + std::to_string(digit) + " went down");
    counts_[std::size_t(digit)] = DigitChart.Counts[digit];
  }
}

void MonkeyRun::CheckErrorBoxes() {
  const auto& seen = errorBoxes_.Seen();
  std::vector<String> shown;
  for (const auto& box : seen) shown.push_back(box.Text);
  if (shown != boxesExpected_) {
    std::string what = "error boxes shown:";
    for (const String& text : shown) what += " " + Describe(text);
    what += "; expected:";
    for (const String& text : boxesExpected_) what += " " + Describe(text);
    return Fail(what);
  }
  if (shown.empty()) return;
  // The window system gives the activation back to the window beneath a
  // closed box as an event of its own.
  RunUntil([this] { return AcceptsInput(*form_) && FocusedControl(*form_, Form1Description) == focusAfterBox_; }, 2000);
  if (!AcceptsInput(*form_)) Fail("the window takes no input after its error box was confirmed");
  const String focus = FocusedControl(*form_, Form1Description);
  if (focus != focusAfterBox_)
    Fail("the focus went to " + Describe(focus) + " after the error box, not back to " + Describe(focusAfterBox_));
}

void MonkeyRun::CheckFocusAndBox() {
  const String focus = FocusedControl(*form_, Form1Description);
  if (focusMayBe_ && focus == *focusMayBe_) focus_ = focus;
  if (focus != focus_) Fail("the focus is on " + Describe(focus) + ", not on " + Describe(focus_));
  if (form_->CheckBox1->Checked() != checked_)
    Fail(std::string("the check box is ") + (checked_ ? "unticked" : "ticked") + ", not " + (checked_ ? "ticked" : "unticked"));
}

void MonkeyRun::CheckPanes() {
  const auto check = [this](const char* name, const PaneModel& model, const String& text) {
    const int typed = int(text.size()) - int(model.Loaded.size());
    if (typed < model.TypedAtLeast || typed > model.TypedAtMost || !KeepsInOrder(model.Loaded, text))
      Fail(std::string(name) + " holds " + Describe(text) + ", not " + Describe(model.Loaded) + " with " +
           std::to_string(model.TypedAtLeast) + " to " + std::to_string(model.TypedAtMost) + " units typed");
  };
  check("Memo1", memo1_, form_->Memo1->Text());
  check("Memo2", memo2_, form_->Memo2->Text());
}

// The credit line's row holds the form's colour and pure reds only,
// outside the windowed controls, the label and the chart.
void MonkeyRun::CheckCreditLine() {
  const TBounds client = ClientSize(*form_);
  const int top = form_->Height() - 48;
  const int rows = TextExtent(TFont{u"Courier New", -11, clWindowText, false}, u"W").Height;
  const int first = std::max(top, 0), last = std::min(top + rows, client.Height);
  if (first >= last || client.Width <= 0) return;
  for (int row = first; row < last; ++row) creditRows_.insert(row);
  const WindowLayout layout = Layout();
  const TColor face = ColorToRGB(clBtnFace);
  // The row is read in the stretches between the windowed controls that
  // cross it, so that the screen is not asked to draw the controls.
  std::vector<TBounds> crossing;
  for (const TBounds* part : {&layout.Button, &layout.CheckBox, &layout.Memo1, &layout.Memo2})
    if (part->Top < last && part->Top + part->Height > first) crossing.push_back(*part);
  int x = 0;
  while (x < client.Width) {
    for (bool moved = true; moved;) {
      moved = false;
      for (const TBounds& part : crossing)
        if (x >= part.Left && x < part.Left + part.Width) x = part.Left + part.Width, moved = true;
    }
    if (x >= client.Width) break;
    int end = client.Width;
    for (const TBounds& part : crossing)
      if (part.Left > x) end = std::min(end, part.Left);
    const TScreenArea area = ReadScreen(*form_, x, first, end - x, last - first);
    for (int y = first; y < last; ++y)
      for (int px = x; px < end; ++px) {
        const TColor pixel = area.At(px, y);
        if (Inside(layout.Chart, px, y) || Inside(layout.Label, px, y) || pixel == face ||
            (GreenOf(pixel) == 0 && BlueOf(pixel) == 0))
          continue;
        return Fail("the credit line's row holds a colour that is not red at (" + std::to_string(px) + ", " +
                    std::to_string(y) + ")");
      }
    x = end;
  }
}

// Each bar's left edge on screen: the chart's own black from its top down
// to the baseline, white above; rows where the credit line may stand are
// left out, as it paints over the chart.
void MonkeyRun::CheckBars() {
  const TBounds client = ClientSize(*form_);
  const TBounds chart = BoundsOf(*form_->Image1);
  const int left = chart.Left + BarPlace(0, 0).Left;
  const int width = std::min(chart.Left + BarPlace(9, 0).Left + 1, client.Width) - left;
  const int height = std::min(Baseline(), client.Height - chart.Top);
  if (width <= 0 || height <= 0) return;
  const TScreenArea area = ReadScreen(*form_, left, chart.Top, width, height);
  const TColor white = ColorToRGB(clWhite);
  for (int digit = 0; digit < 10 && chart.Left + BarPlace(digit, 0).Left < left + width; ++digit) {
    const TBarPlace place = BarPlace(digit, DigitChart.Counts[digit]);
    const int top = std::max(0, place.Top);
    for (int row = 0; row < height; ++row) {
      if (creditRows_.count(chart.Top + row)) continue;
      const bool bar = area.At(chart.Left + place.Left, chart.Top + row) != white;
      if (bar != (row >= top))
        return Fail("the bar of " + std::to_string(digit) + " shows " + (bar ? "ink" : "white") + " at chart row " +
                    std::to_string(row) + " for a count of " + std::to_string(DigitChart.Counts[digit]));
    }
  }
}
