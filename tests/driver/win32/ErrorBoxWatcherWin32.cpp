// Error boxes on Win32: a thread timer, which the box's own modal loop
// delivers too, finds this thread's open message box, records it and
// confirms it with OK.

#include "ErrorBoxWatcher.h"

#include "WindowsWin32.h"

#include <set>

#include "StringWin32.h"

namespace {

String TextOf(HWND window) {
  wchar_t buffer[1024];
  const int length = GetWindowTextW(window, buffer, 1024);
  return StringOf(buffer, std::size_t(length));
}

bool IsClass(HWND window, const wchar_t* name) {
  wchar_t className[32];
  GetClassNameW(window, className, 32);
  return _wcsicmp(className, name) == 0;
}

// Stops at the first shown message box of the thread and stores it.
BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  if (!IsClass(window, L"#32770") || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

}  // namespace

struct ErrorBoxWatcher::Impl {
  explicit Impl(ErrorBoxWatcher& watcher) : watcher(watcher), timer(SetTimer(nullptr, 0, 20, Tick)) {
    current = this;
  }
  ~Impl() {
    KillTimer(nullptr, timer);
    current = nullptr;
  }

  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (current && !current->answering) current->Poll();
  }

  void Poll() {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, LPARAM(&box));
    if (!box || answered.count(box)) return;
    answered.insert(box);
    watcher.seen_.push_back(Record(box));
    answering = true;
    if (watcher.WhileOpen) watcher.WhileOpen();
    answering = false;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }

  static SeenBox Record(HWND box) {
    SeenBox record;
    record.Caption = TextOf(box);
    record.Text = TextOf(GetDlgItem(box, 0xFFFF));
    const HWND owner = GetWindow(box, GW_OWNER);
    if (owner && IsWindowVisible(owner)) record.Owner = TextOf(owner);
    const HICON stop = LoadIconW(nullptr, IDI_HAND);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      const LONG style = GetWindowLongW(child, GWL_STYLE);
      if (IsClass(child, L"Button") && (style & WS_VISIBLE)) ++record.ButtonCount;
      if (IsClass(child, L"Static") && (style & SS_TYPEMASK) == SS_ICON &&
          reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == stop)
        record.StopIcon = true;
    }
    return record;
  }

  static inline Impl* current = nullptr;
  ErrorBoxWatcher& watcher;
  UINT_PTR timer;
  bool answering = false;
  std::set<HWND> answered;
};

ErrorBoxWatcher::ErrorBoxWatcher() : impl_(std::make_unique<Impl>(*this)) {}
ErrorBoxWatcher::~ErrorBoxWatcher() = default;
