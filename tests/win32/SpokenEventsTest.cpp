// What a Windows screen reader is told of the program's news while the
// focus stays where it is: each drawn digit, a new fragment and each error
// box, heard through WinEvents by a listener of the kind a screen reader
// registers. Under wine, whose UI Automation clients cannot listen for
// notifications, the program's news comes as MSAA live region changes.

#include <gtest/gtest.h>

#include "WindowsWin32.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <oleacc.h>

#include "Button.h"
#include "CheckBox.h"
#include "Form1Fixture.h"
#include "FormWin32.h"
#include "NativeWin32.h"
#include "StringWin32.h"
#include "WinEventListener.h"

namespace {

using Heard = WinEventListener::Heard;

std::string Listed(const std::vector<Heard>& events) {
  std::ostringstream out;
  for (const Heard& heard : events) out << "\n  " << heard;
  return out.str();
}

class SpokenEventsTest : public Form1Fixture {
 protected:
  void StartListening() {
    ASSERT_TRUE(listener_.Hooked());
    // What the window's start-up told is not the news of a press.
    HeardAllSoFar();
    listener_.Forget();
  }

  // Waits until the listener has heard and read every event raised so far.
  void HeardAllSoFar() {
    const LONG mark = listener_.Mark(form->Native().hwnd);
    EXPECT_TRUE(RunUntil([&] { return listener_.HeardMark(mark); })) << AllHeard();
  }

  // The news the program had spoken: the live region changes heard, each
  // with its source's name.
  std::vector<std::string> Spoken() const {
    std::vector<std::string> spoken;
    for (const Heard& heard : listener_.Events())
      if (heard.event == WinEventListener::kLiveRegionChanged) spoken.push_back(heard.name);
    return spoken;
  }

  // Waits until that many pieces of news were spoken in all, and then for
  // any more that the press had spoken.
  std::vector<std::string> SpokenWhenThereAre(std::size_t count) {
    RunUntil([&] { return Spoken().size() >= count; });
    HeardAllSoFar();
    return Spoken();
  }

  std::string AllHeard() const { return Listed(listener_.Events()); }

  WinEventListener listener_{{EVENT_SYSTEM_ALERT, EVENT_SYSTEM_DIALOGSTART, EVENT_SYSTEM_DIALOGEND,
                              EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE,
                              WinEventListener::kLiveRegionChanged}};
};

TEST_F(SpokenEventsTest, EachDrawIsSpokenWithItsDigitAlsoOneEqualToTheOneBefore) {
  Start(StandardFiles());
  StartListening();
  // From state 0 the generator gives 0, 0, 8; the label shows 0 before the first.
  std::vector<std::string> expected;
  for (const char* digit : {"0", "0", "8"}) {
    ClickButton();
    expected.push_back(digit);
    EXPECT_EQ(SpokenWhenThereAre(expected.size()), expected) << AllHeard();
  }
}

TEST_F(SpokenEventsTest, ANewFragmentIsSpokenByItsFirstLineAndTheSameOneAgainIsNot) {
  Start(StandardFiles());
  TickCheckBox();
  StartListening();
  ClickButton();
  EXPECT_EQ(SpokenWhenThereAre(2), (std::vector<std::string>{"0", "Fragment zdrojového kódu: Fragment tlačítka"}))
      << AllHeard();
  listener_.Forget();
  ClickButton();
  EXPECT_EQ(SpokenWhenThereAre(1), std::vector<std::string>{"0"}) << AllHeard();
  listener_.Forget();
  // Above the chart's baseline: the fragment of the bars.
  PressOnImage(40, 20);
  EXPECT_EQ(SpokenWhenThereAre(1), std::vector<std::string>{"Fragment zdrojového kódu: Fragment sloupců"})
      << AllHeard();
}

// What a system announces of a message box by itself: Windows both its
// start and its end, wine 10 its end only, wine 8 neither.
struct BoxAnnouncements {
  const char* name;
  bool start, end;
};
void PrintTo(const BoxAnnouncements& announcements, std::ostream* out) { *out << announcements.name; }

bool IsBox(HWND window) {
  wchar_t name[8];
  return GetClassNameW(window, name, 8) && wcscmp(name, L"#32770") == 0;
}

// What the test adds to the system's own announcements, as the system would
// raise them: the start as the box is activated, the end as it is destroyed.
BoxAnnouncements added{};
LRESULT CALLBACK AnnounceBoxAsTheSystem(int code, WPARAM wParam, LPARAM lParam) {
  const HWND window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_ACTIVATE && added.start && IsBox(window))
    NotifyWinEvent(EVENT_SYSTEM_DIALOGSTART, window, OBJID_WINDOW, CHILDID_SELF);
  if (code == HCBT_DESTROYWND && added.end && IsBox(window))
    NotifyWinEvent(EVENT_SYSTEM_DIALOGEND, window, OBJID_WINDOW, CHILDID_SELF);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The thread's one shown box that is none of these; null if there is none.
struct BoxSearch {
  const std::vector<HWND>& known;
  HWND found = nullptr;
};
BOOL CALLBACK FindNewBox(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<BoxSearch*>(data);
  if (IsWindowVisible(window) && IsBox(window) &&
      std::find(search.known.begin(), search.known.end(), window) == search.known.end())
    search.found = window;
  return search.found ? FALSE : TRUE;
}
HWND ShownBoxBesides(const std::vector<HWND>& known) {
  BoxSearch search{known};
  EnumThreadWindows(GetCurrentThreadId(), FindNewBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Confirms a box as soon as it is activated.
LRESULT CALLBACK ConfirmBox(int code, WPARAM wParam, LPARAM lParam) {
  const HWND window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_ACTIVATE && IsBox(window)) PostMessageW(window, WM_COMMAND, IDOK, 0);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Three error boxes: the introduction's at start-up, then the button's
// fragment's at two presses. Each is heard to start and to end once, from
// the system or from the program, whatever the system announces of a box:
// the test adds to what this system announces what the case's system does
// (a case whose system announces less than this one cannot be made here).
class ErrorBoxEventsTest : public SpokenEventsTest, public ::testing::WithParamInterface<BoxAnnouncements> {
 protected:
  void ExpectEachBoxStartedAndEndedOnce() {
    // Each box as it stands open, once its start is heard or after a while.
    std::vector<HWND> boxes;
    errorBoxes.WhileOpen = [&] {
      RunUntil([&] { return Windows(EVENT_SYSTEM_DIALOGSTART).size() > boxes.size(); });
      boxes.push_back(ShownBoxBesides(boxes));
    };
    TextFiles files = StandardFiles();
    files.erase("t10_uvod.txt");
    files.erase("t10_Butt1.txt");
    Start(files);
    TickCheckBox();
    ClickButton();
    RunUntil([&] { return errorBoxes.Seen().size() == 2 && errorBoxes.OpenBoxes() == 0; });
    ClickButton();
    ASSERT_TRUE(RunUntil([&] { return errorBoxes.Seen().size() == 3 && errorBoxes.OpenBoxes() == 0; }));
    HeardAllSoFar();
    EXPECT_EQ(Windows(EVENT_SYSTEM_DIALOGSTART), boxes) << AllHeard();
    EXPECT_EQ(Windows(EVENT_SYSTEM_DIALOGEND), boxes) << AllHeard();
  }

  // What this system announces of a message box of its own, before the
  // program starts; then forgotten.
  BoxAnnouncements TheSystemsOwn() {
    const HHOOK confirm = SetWindowsHookExW(WH_CBT, ConfirmBox, nullptr, GetCurrentThreadId());
    MessageBoxW(nullptr, L"?", L"?", MB_OK);
    UnhookWindowsHookEx(confirm);
    const HWND markWindow = CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    const LONG mark = listener_.Mark(markWindow);
    EXPECT_TRUE(RunUntil([&] { return listener_.HeardMark(mark); }));
    DestroyWindow(markWindow);
    const BoxAnnouncements own{"this system", !Windows(EVENT_SYSTEM_DIALOGSTART).empty(),
                               !Windows(EVENT_SYSTEM_DIALOGEND).empty()};
    listener_.Forget();
    return own;
  }

  std::vector<HWND> Windows(DWORD event) const {
    std::vector<HWND> found;
    for (const Heard& heard : listener_.Events())
      if (heard.event == event && heard.object == OBJID_WINDOW) found.push_back(heard.window);
    return found;
  }
};

TEST_P(ErrorBoxEventsTest, EachBoxIsHeardToStartAndToEndOnce) {
  const BoxAnnouncements system = GetParam(), own = TheSystemsOwn();
  if ((own.start && !system.start) || (own.end && !system.end))
    GTEST_SKIP() << "this system announces more of a box than " << system.name << " does";
  added = {system.name, system.start && !own.start, system.end && !own.end};
  const HHOOK hook = SetWindowsHookExW(WH_CBT, AnnounceBoxAsTheSystem, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  ExpectEachBoxStartedAndEndedOnce();
  UnhookWindowsHookEx(hook);
}

INSTANTIATE_TEST_SUITE_P(WhatTheSystemAnnounces, ErrorBoxEventsTest,
                         ::testing::Values(BoxAnnouncements{"Neither", false, false},
                                           BoxAnnouncements{"TheEndOnly", false, true},
                                           BoxAnnouncements{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpokenEventsTest, TheFocusedButtonsCountsAreToldWhenAskedNotAtEachPress) {
  Start(StandardFiles());
  StartListening();
  ClickButton();
  const HWND button = NativeWindow(*form->Button1);
  ASSERT_EQ(GetFocus(), button);
  // The chart's new description is told: the press has been handled.
  const auto chartRedescribed = [&] {
    for (const Heard& heard : listener_.Events())
      if (heard.event == EVENT_OBJECT_DESCRIPTIONCHANGE && heard.window == form->Native().hwnd) return true;
    return false;
  };
  ASSERT_TRUE(RunUntil(chartRedescribed)) << AllHeard();
  HeardAllSoFar();
  for (const Heard& heard : listener_.Events())
    EXPECT_FALSE(heard.event == EVENT_OBJECT_DESCRIPTIONCHANGE && heard.window == button) << heard;
  IAccessible* object = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(button, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&object)),
            S_OK);
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR description = nullptr;
  ASSERT_EQ(object->get_accDescription(self, &description), S_OK);
  EXPECT_EQ(StringToUtf8(StringOf(description, SysStringLen(description))),
            "Četnosti: 0: 1, 1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 0, 9: 0; celkem 1");
  SysFreeString(description);
  object->Release();
}

}  // namespace
