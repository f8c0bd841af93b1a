/*
 * Lets an exception escape from a dispatched handler and checks the message box that reports it.
 * The box is open only while that call runs, so a hook on the same thread records its text, icon,
 * buttons and owner on activation and posts the OK command that closes it. The watcher must
 * therefore exist before the throw. The second test keeps the box open until the form's timer has
 * ticked three times, with another thread as a fallback.
 */
#include <gtest/gtest.h>
#include "WindowsWin32.h"

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "Application.h"
#include "ApplicationWin32.h"
#include "ErrorReport.h"
#include "Exception.h"
#include "MessagePump.h"
#include "StringWin32.h"
#include "TestForm.h"

namespace {

struct SeenBox {
  String text;
  String caption;
  bool stopIcon = false;
  int buttons = 0;
  bool okButton = false;
  HWND owner = nullptr;
};

String TextOf(HWND window) {
  wchar_t buffer[1024];
  const int length = GetWindowTextW(window, buffer, 1024);
  return StringOf(buffer, std::size_t(length));
}

// Records each message box as it is activated, through a CBT hook of this
// thread, and confirms it at once unless told to keep it open.
class ErrorBoxWatcher {
 public:
  ErrorBoxWatcher() : hook_(SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId())) { current_ = this; }
  ~ErrorBoxWatcher() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }

  std::vector<SeenBox> seen;
  bool keepOpen = false;
  // The box still waiting to be confirmed, or null; atomic because the rescue thread uses it too.
  std::atomic<HWND> open{nullptr};

  void Confirm() {
    // The exchange takes and clears the handle in one step, so of a timer tick and the rescue
    // thread only one posts the command.
    if (HWND box = open.exchange(nullptr)) PostMessageW(box, WM_COMMAND, IDOK, 0);
  }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && current_) current_->Activated(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  void Activated(HWND box) {
    wchar_t className[32];
    GetClassNameW(box, className, 32);
    // #32770 is the system's dialog class. A box can be activated more than once, and the set lets
    // it be recorded and confirmed only the first time.
    if (wcscmp(className, L"#32770") != 0 || !known_.insert(box).second) return;
    SeenBox record;
    record.caption = TextOf(box);
    record.text = TextOf(GetDlgItem(box, 0xFFFF));
    record.owner = GetWindow(box, GW_OWNER);
    const HICON stop = LoadIconW(nullptr, IDI_HAND);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      const LONG style = GetWindowLongW(child, GWL_STYLE);
      GetClassNameW(child, className, 32);
      // The style bit is read because IsWindowVisible would also need the box itself to be shown.
      if (_wcsicmp(className, L"Button") == 0 && (style & WS_VISIBLE)) ++record.buttons;
      if (_wcsicmp(className, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON &&
          reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == stop)
        record.stopIcon = true;
    }
    const HWND ok = GetDlgItem(box, IDOK);
    record.okButton = ok && (GetWindowLongW(ok, GWL_STYLE) & WS_VISIBLE);
    seen.push_back(record);
    // Must come before Confirm, which takes the box from here.
    open = box;
    if (!keepOpen) Confirm();
  }

  // A hook procedure gets no context argument, so it finds the watcher through this pointer, which
  // serves one watcher at a time.
  static inline ErrorBoxWatcher* current_ = nullptr;
  HHOOK hook_;
  std::set<HWND> known_;
};

void ThrowFromHandler(const String& message) {
  Dispatch([&] { throw EFOpenError(message); });
}

TEST(ErrorBox, ShowsTheMessageWithItsPeriodUnderTheTitleWithTheStopIconAndOneOkButton) {
  ErrorBoxWatcher watcher;
  ThrowFromHandler(u"Cannot open file \"C:\\x\\t10_uvod.txt\". File not found");

  ASSERT_EQ(watcher.seen.size(), 1u);
  const SeenBox& box = watcher.seen[0];
  EXPECT_EQ(box.text, u"Cannot open file \"C:\\x\\t10_uvod.txt\". File not found.");
  EXPECT_EQ(box.caption, u"platform_win32_tests");
  EXPECT_EQ(box.caption, Application->Title());
  EXPECT_TRUE(box.stopIcon);
  EXPECT_EQ(box.buttons, 1);
  EXPECT_TRUE(box.okButton);
  // No window of the program is active yet: the hidden application window owns it.
  EXPECT_EQ(box.owner, ApplicationWindow());
}

TEST(ErrorBox, IsOwnedByTheActiveFormKeepsTimersTickingAndGivesTheFocusBack) {
  TTestForm form;
  form.Show();
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.Window(); }));
  form.Memo1.SetFocus();
  ASSERT_TRUE(form.Memo1.Focused());

  ErrorBoxWatcher watcher;
  watcher.keepOpen = true;
  int ticksWhileOpen = 0;
  form.onTick = [&] {
    // Confirm clears the handle, so the count stops at three.
    if (watcher.open && ++ticksWhileOpen == 3) watcher.Confirm();
  };
  // Should no tick arrive, this closes the box so that the test fails rather than hangs.
  std::atomic<bool> finished{false};
  std::thread rescue([&] {
    // Waits at most 200 times 100 ms, about 20 seconds, and leaves early once finished is set;
    // Confirm then finds no open box and does nothing.
    for (int i = 0; i < 200 && !finished; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    watcher.Confirm();
  });
  ThrowFromHandler(u"Text exceeds memo capacity");
  finished = true;
  rescue.join();

  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0].owner, form.Window());
  EXPECT_EQ(watcher.seen[0].text, u"Text exceeds memo capacity.");
  EXPECT_GE(ticksWhileOpen, 3);
  // A message box disables its owner while it is open, so the form must be enabled again
  // afterwards.
  EXPECT_TRUE(IsWindowEnabled(form.Window()));
  EXPECT_TRUE(PumpUntil([&] { return form.Memo1.Focused(); }));
}

}  // namespace
