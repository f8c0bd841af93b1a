/*
 * Checks that an exception leaving an event handler gives one error box and leaves the program
 * running. Each case names one handler of a small form; the test sends that handler's event twice,
 * or lets the timer do so, while ErrorBoxWatcher records the boxes. The first run throws and the
 * later ones only count, so the counters show whether events still arrive afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Button.h"
#include "ErrorBoxWatcher.h"
#include "Exception.h"
#include "Form.h"
#include "Image.h"
#include "TestDriver.h"
#include "Timer.h"

namespace {

// A window with the three kinds of handler the program has: a button's
// click, an image's mouse press and a timer's tick, bound by name.
const TFormDescription ThrowingFormDescription{
    .Name = u"ThrowingForm",
    .Caption = u"Throwing",
    .ClientWidth = 300,
    .ClientHeight = 200,
    .Font = TFont{},
    .Components = {
        {.Class = TComponentClass::Image, .Name = u"Image1", .Left = 100, .Top = 10, .Width = 100, .Height = 100,
         .OnEvent = u"Image1MouseDown"},
        {.Class = TComponentClass::Button, .Name = u"Button1", .Left = 10, .Top = 10, .Width = 80, .Height = 30,
         .Text = u"Button1", .TabOrder = 0, .OnEvent = u"Button1Click"},
        {.Class = TComponentClass::Timer, .Name = u"Timer1", .Interval = 10, .OnEvent = u"Timer1Timer"},
    },
};

// The values index ThrowingForm::runs, so a new event needs a larger array there.
enum class Event { Tick, Press, MouseDown };

// Each handler counts its runs; the one named throws on its first run.
class ThrowingForm : public TForm {
 public:
  explicit ThrowingForm(Event throwing) : TForm(ThrowingFormDescription), throwing_(throwing) {
    // The names must match the OnEvent strings of ThrowingFormDescription.
    BindEvents({
        {u"Button1Click", TNotifyEvent([this](TObject*) { Run(Event::Press); })},
        {u"Image1MouseDown", TMouseEvent([this](TObject*, TMouseButton, TShiftState, int, int) { Run(Event::MouseDown); })},
        {u"Timer1Timer", TNotifyEvent([this](TObject*) { Run(Event::Tick); })},
    });
  }
  int runs[3] = {};

 private:
  void Run(Event event) {
    // Counting comes before the throw, so the failing run counts too: run 1 throws, run 2 returns
    // quietly.
    if (++runs[int(event)] > 1 || event != throwing_) return;
    switch (event) {
      // The cases mix the layer's exceptions with a plain standard one, as both must reach the
      // error box.
      case Event::Tick: throw Exception(u"Tik selhal");
      case Event::Press: throw std::runtime_error("press failed");
      case Event::MouseDown: throw EFOpenError(u"Cannot open file \"/x\". No such file or directory");
    }
  }
  Event throwing_;
};

struct ThrowCase {
  const char* what;
  Event event;
  // Text of the box: the thrown message with a full stop added, so "press failed" is expected as
  // "press failed."
  const char* shown;
};

std::ostream& operator<<(std::ostream& out, const ThrowCase& c) { return out << c.what; }

class HandlerExceptionTest : public testing::TestWithParam<ThrowCase> {};

TEST_P(HandlerExceptionTest, IsReportedOnceAndTheProgramGoesOnTicking) {
  const ThrowCase& c = GetParam();
  ErrorBoxWatcher errorBoxes;
  ThrowingForm form(c.event);
  ShowAndActivate(form);
  const int event = int(c.event);
  for (int time = 1; time <= 2; ++time) {
    // The point (50, 25) lies in Button1, and (150, 50) below in Image1. A Tick case sends
    // nothing, as the timer fires by itself.
    if (c.event == Event::Press) Click(form, 50, 25);
    if (c.event == Event::MouseDown) {
      Click(form, 150, 50);
      RunFor(300);  // apart, not a double click
    }
  }
  ASSERT_TRUE(RunUntil([&] { return form.runs[event] >= 2 && !errorBoxes.Seen().empty(); }));
  const int ticksAfterTheBox = form.runs[int(Event::Tick)];
  EXPECT_TRUE(RunUntil([&] { return form.runs[int(Event::Tick)] >= ticksAfterTheBox + 3; }))
      << "the timer goes on ticking";
  ASSERT_EQ(errorBoxes.Seen().size(), 1u);
  EXPECT_EQ(StringToUtf8(errorBoxes.Seen()[0].Text), c.shown);
  EXPECT_TRUE(errorBoxes.Seen()[0].StopIcon);
  // Ticks keep coming during the waits, so only the click counts are exact.
  if (c.event != Event::Tick) {
    EXPECT_EQ(form.runs[event], 2) << "the handler ran again at the next event";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachHandler, HandlerExceptionTest,
    testing::Values(ThrowCase{"Tick", Event::Tick, "Tik selhal."}, ThrowCase{"Press", Event::Press, "press failed."},
                    ThrowCase{"MouseDown", Event::MouseDown,
                              "Cannot open file \"/x\". No such file or directory."}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
