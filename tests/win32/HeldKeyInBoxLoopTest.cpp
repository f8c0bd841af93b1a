// Win32 only: the rest of a key held down into an error box goes through
// the box's own loop, the one MessageBoxW runs, and not through the test
// driver's stand-in for it. A thread timer, which that loop delivers,
// posts the repeats and the release to the box and then a fresh stroke;
// the loop hands each key to the thread's message filters, where a filter
// of this test's, installed before the program's and so called after it,
// records what the program's filter let through.

#include <gtest/gtest.h>
#include "WindowsWin32.h"

#include <cwchar>
#include <ostream>
#include <string>
#include <vector>

#include "Backend.h"
#include "TestDriver.h"

namespace {

constexpr int kRepeats = 5;
constexpr LPARAM kRepeatBit = LPARAM(1) << 30;

struct PassedKey {
  UINT Message;
  WPARAM Key;
  bool Repeated;
};

// The key messages of the box's loop that passed the program's filter.
std::vector<PassedKey> passed;

LRESULT CALLBACK RecordPassedKeys(int code, WPARAM wParam, LPARAM lParam) {
  const MSG& message = *reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && (message.message == WM_KEYDOWN || message.message == WM_KEYUP))
    passed.push_back({message.message, message.wParam, (message.lParam & kRepeatBit) != 0});
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL CALLBACK FindShownBox(HWND window, LPARAM found) {
  wchar_t className[8];
  if (!IsWindowVisible(window) || !GetClassNameW(window, className, 8) || wcscmp(className, L"#32770") != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The thread's message box that is shown, or null.
HWND ShownBox() {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindShownBox, LPARAM(&box));
  return box;
}

LPARAM KeyFlags(WPARAM key, bool repeated, bool release) {
  const LPARAM scan = LPARAM(MapVirtualKeyW(UINT(key), MAPVK_VK_TO_VSC)) << 16;
  return scan | 1 | (repeated ? kRepeatBit : 0) | (release ? LPARAM(0xC0000000) : 0);
}

// What the timer does, one stage a tick. A thread timer's tick comes only
// when the thread's queue holds nothing else, so each stage finds the keys
// of the one before handled by the box's loop. The stage that the box
// closed in says what closed it.
enum class Stage { AwaitingTheBox, HoldPosted, StrokePosted, ClosedByTheTest };

std::ostream& operator<<(std::ostream& out, Stage stage) {
  switch (stage) {
    case Stage::AwaitingTheBox: return out << "before the hold";
    case Stage::HoldPosted: return out << "by the hold's repeats or release";
    case Stage::StrokePosted: return out << "by the fresh stroke";
    case Stage::ClosedByTheTest: return out << "by the test, a fresh stroke having left it open";
  }
  return out;
}

struct BoxDriver {
  WPARAM HeldKey = VK_RETURN;
  Stage Now = Stage::AwaitingTheBox;
  HWND Box = nullptr;
  int TicksAfterTheStroke = 0;

  void Tick() {
    switch (Now) {
      case Stage::AwaitingTheBox: {
        Box = ShownBox();
        const HWND focus = GetFocus();
        if (!Box || !focus || GetAncestor(focus, GA_ROOT) != Box) return;
        for (int i = 0; i < kRepeats; ++i) PostMessageW(focus, WM_KEYDOWN, HeldKey, KeyFlags(HeldKey, true, false));
        PostMessageW(focus, WM_KEYUP, HeldKey, KeyFlags(HeldKey, true, true));
        Now = Stage::HoldPosted;
        return;
      }
      case Stage::HoldPosted: {
        const HWND focus = GetFocus();
        if (!focus || GetAncestor(focus, GA_ROOT) != Box) return;
        PostMessageW(focus, WM_KEYDOWN, VK_RETURN, KeyFlags(VK_RETURN, false, false));
        PostMessageW(focus, WM_KEYUP, VK_RETURN, KeyFlags(VK_RETURN, true, true));
        Now = Stage::StrokePosted;
        return;
      }
      case Stage::StrokePosted:
        // A box that a fresh stroke left open is closed, so that the case ends.
        if (++TicksAfterTheStroke < 10) return;
        PostMessageW(Box, WM_COMMAND, IDOK, 0);
        Now = Stage::ClosedByTheTest;
        return;
      case Stage::ClosedByTheTest: return;
    }
  }
};

BoxDriver* driving = nullptr;

void CALLBACK DriveTheBox(HWND, UINT, UINT_PTR, DWORD) {
  if (driving) driving->Tick();
}

struct HeldKeyCase {
  const char* Name;
  WPARAM Key;
};

std::ostream& operator<<(std::ostream& out, const HeldKeyCase& c) { return out << c.Name; }

class HeldKeyInBoxLoop : public testing::TestWithParam<HeldKeyCase> {};

}  // namespace

// A box opened by the first press of a held key gets the rest of the hold:
// its repeats end at the program's filter, so the box stays open; the
// release passes, and a fresh stroke of Enter confirms the box.
TEST_P(HeldKeyInBoxLoop, DropsTheRepeatsAndTakesAFreshStroke) {
  passed.clear();
  BoxDriver driver;
  driver.HeldKey = GetParam().Key;
  driving = &driver;
  const HHOOK recorder = SetWindowsHookExW(WH_MSGFILTER, RecordPassedKeys, nullptr, GetCurrentThreadId());
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, DriveTheBox);
  int confirmed = 0;
  ShowErrorBox(u"Soubor nelze otevřít.", u"Chyba", [&] { ++confirmed; });
  KillTimer(nullptr, timer);
  UnhookWindowsHookEx(recorder);
  driving = nullptr;
  ProcessEvents();

  EXPECT_EQ(driver.Now, Stage::StrokePosted) << "the box was closed " << driver.Now;
  EXPECT_EQ(confirmed, 1);
  int repeats = 0, releases = 0, strokes = 0;
  for (const PassedKey& key : passed) {
    if (key.Message == WM_KEYDOWN && key.Repeated) ++repeats;
    if (key.Message == WM_KEYUP && key.Key == GetParam().Key) ++releases;
    if (key.Message == WM_KEYDOWN && !key.Repeated && key.Key == VK_RETURN) ++strokes;
  }
  EXPECT_EQ(repeats, 0) << "repeats passed the program's filter";
  EXPECT_GE(releases, 1) << "the box's loop handed the release to no filter";
  EXPECT_EQ(strokes, 1) << "the box's loop handed the fresh stroke to no filter";
}

INSTANTIATE_TEST_SUITE_P(EachBoxKey, HeldKeyInBoxLoop,
                         testing::Values(HeldKeyCase{"Enter", VK_RETURN}, HeldKeyCase{"Space", VK_SPACE},
                                         HeldKeyCase{"Esc", VK_ESCAPE}),
                         [](const auto& info) { return std::string(info.param.Name); });
