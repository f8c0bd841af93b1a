#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ErrorBoxWatcher.h"
#include "Exception.h"
#include "ShownTestForm.h"
#include "TestDriver.h"
#include "TestForm.h"

namespace {

// How often the keyboard repeats a key held down in these tests.
constexpr int repeats = 5;

// What the test window shows of the controls' actions.
struct Outcome {
  int Clicks;
  bool Checked;
};

struct HeldKeyCase {
  const char* Name;
  const char16_t* Focused;
  TKey Key;
  Outcome AfterThePress, AfterTheRelease;
};

std::ostream& operator<<(std::ostream& out, const HeldKeyCase& c) { return out << c.Name; }

class HeldKey : public ShownTestForm, public testing::WithParamInterface<HeldKeyCase> {
 protected:
  void ExpectOutcome(const Outcome& expected, const char* when) {
    EXPECT_EQ(form.Clicks, expected.Clicks) << when;
    EXPECT_EQ(form.CheckBox1.Checked(), expected.Checked) << when;
  }
};

}  // namespace

// A key held down on a control acts once for the whole stroke, never on the
// keyboard's repeats: Enter clicks the button at its first press, Space
// clicks the button or toggles the check box when let go, and Enter does
// nothing to a check box. The focus stays.
TEST_P(HeldKey, ActsOncePerStroke) {
  const HeldKeyCase& c = GetParam();
  Focus(form.Find<TWinControl>(c.Focused));
  PressHeldKey(c.Key);
  ProcessEvents();
  ExpectOutcome(c.AfterThePress, "after the first press");
  RepeatHeldKey(c.Key, repeats);
  ProcessEvents();
  ExpectOutcome(c.AfterTheRelease, "after the repeats and the release");
  EXPECT_EQ(Focused(), c.Focused);
}

INSTANTIATE_TEST_SUITE_P(
    OnEachControl, HeldKey,
    testing::Values(HeldKeyCase{"EnterOnButton", u"Button1", TKey::Enter, {1, false}, {1, false}},
                    HeldKeyCase{"SpaceOnButton", u"Button1", TKey::Space, {0, false}, {1, false}},
                    HeldKeyCase{"SpaceOnCheckBox", u"CheckBox1", TKey::Space, {0, false}, {0, true}},
                    HeldKeyCase{"EnterOnCheckBox", u"CheckBox1", TKey::Enter, {0, false}, {0, false}}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

using HeldKeyAndErrorBox = ShownTestForm;

}  // namespace

// The first press of a held Enter clicks the button, whose error opens a
// box; the rest of the hold, its repeats and its release, goes to the box,
// which stays open until it is confirmed. The focus is then back on the button.
TEST_F(HeldKeyAndErrorBox, EnterHeldIntoTheBoxItOpenedLeavesItOpen) {
  Focus(form.Button1);
  int started = 0;
  form.OnButtonClick = [&] {
    ++started;
    throw EFOpenError(u"Soubor nelze otevřít");
  };
  ErrorBoxWatcher watcher;
  bool focusInBox = false;
  int openAfterTheHold = -1;
  watcher.WhileOpen = [&] {
    // Only the first box: any other would come from a repeat that clicked the button again.
    if (watcher.Seen().size() > 1) return;
    focusInBox = RunUntil([&] { return watcher.FocusedBox() == 0; });
    RepeatHeldKey(TKey::Enter, repeats);
    ProcessEvents();
    openAfterTheHold = watcher.OpenBoxes();
  };
  PressHeldKey(TKey::Enter);
  ASSERT_FALSE(watcher.Seen().empty());
  EXPECT_EQ(watcher.Seen().size(), 1u) << "the repeats opened boxes of their own";
  EXPECT_EQ(watcher.Seen()[0].Text, u"Soubor nelze otevřít.");
  EXPECT_TRUE(focusInBox) << "the rest of the hold goes to the box";
  EXPECT_EQ(openAfterTheHold, 1) << "the held Enter confirmed the box";
  EXPECT_EQ(started, 1) << "a repeat clicked the button";
  EXPECT_EQ(watcher.OpenBoxes(), 0);
  EXPECT_TRUE(RunUntil([&] { return AcceptsInput(form); }));
  EXPECT_TRUE(RunUntil([&] { return Focused() == u"Button1"; }));
}

namespace {

struct ConfirmingKey {
  const char* Name;
  TKey Key;
};

std::ostream& operator<<(std::ostream& out, const ConfirmingKey& c) { return out << c.Name; }

class NewStrokeInErrorBox : public ShownTestForm, public testing::WithParamInterface<ConfirmingKey> {};

}  // namespace

// What the box refuses is the repeats only: a new stroke of Enter or Esc
// confirms it, and the focus is back where it was.
TEST_P(NewStrokeInErrorBox, ConfirmsIt) {
  Focus(form.Memo2);
  form.OnButtonClick = [] { throw EFOpenError(u"Soubor nelze otevřít"); };
  ErrorBoxWatcher watcher;
  int openAfterTheStroke = -1;
  watcher.WhileOpen = [&] {
    ASSERT_TRUE(RunUntil([&] { return watcher.FocusedBox() == 0; }));
    // The box stands a little first, as it does for a user who reads it:
    // under wine a box confirmed within moments of opening now and then
    // left the window beneath it without the focus.
    const int ticks = form.Ticks;
    RunUntil([&] { return form.Ticks >= ticks + 2; });
    PressKey(GetParam().Key);
    ProcessEvents();
    openAfterTheStroke = watcher.OpenBoxes();
  };
  form.Button1.Click();
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(openAfterTheStroke, 0);
  EXPECT_EQ(form.Clicks, 0);
  EXPECT_TRUE(RunUntil([&] { return AcceptsInput(form); }));
  EXPECT_TRUE(RunUntil([&] { return Focused() == u"Memo2"; }));
}

INSTANTIATE_TEST_SUITE_P(EnterAndEsc, NewStrokeInErrorBox,
                         testing::Values(ConfirmingKey{"Enter", TKey::Enter}, ConfirmingKey{"Esc", TKey::Escape}),
                         [](const auto& info) { return std::string(info.param.Name); });
