// Error boxes on Win32: a thread timer, which the box's own modal loop
// delivers too, finds this thread's open message box, records it and
// confirms it with OK. A box raised meanwhile runs a modal loop of its
// own, in which the timer finds it and answers it in turn.

#include "ErrorBoxWatcher.h"

#include "WindowsWin32.h"

#include <algorithm>
#include <vector>

#include "StringWin32.h"

namespace {

String TextOf(HWND window) {
  wchar_t buffer[1024];
  const int length = GetWindowTextW(window, buffer, 1024);
  return StringOf(buffer, std::size_t(length));
}

bool IsClass(HWND window, const wchar_t* name) {
  wchar_t className[32];
  return GetClassNameW(window, className, 32) && _wcsicmp(className, name) == 0;
}

bool IsShownBox(HWND window) { return IsClass(window, L"#32770") && IsWindowVisible(window); }

// The shown message boxes of the thread.
BOOL CALLBACK CollectBox(HWND window, LPARAM boxes) {
  if (IsShownBox(window)) reinterpret_cast<std::vector<HWND>*>(boxes)->push_back(window);
  return TRUE;
}

std::vector<HWND> ShownBoxes() {
  std::vector<HWND> boxes;
  EnumThreadWindows(GetCurrentThreadId(), CollectBox, LPARAM(&boxes));
  return boxes;
}

// Whether no other shown window of the thread stands above it.
bool AboveTheOthers(HWND window) {
  for (HWND above = GetWindow(window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
    if (IsWindowVisible(above) && GetWindowThreadProcessId(above, nullptr) == GetCurrentThreadId()) return false;
  return true;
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
    if (current) current->Poll();
  }

  // A box being answered, with the number of its record.
  struct Answering {
    HWND box;
    std::size_t record;
  };

  void Poll() {
    // A confirmed box is gone once its loop has taken the OK.
    std::erase_if(confirmed, [](HWND box) { return !IsShownBox(box); });
    const std::vector<HWND> shown = ShownBoxes();
    const auto unanswered = std::find_if(shown.begin(), shown.end(), [this](HWND box) {
      return !Find(box) && std::find(confirmed.begin(), confirmed.end(), box) == confirmed.end();
    });
    if (unanswered == shown.end()) return;
    const HWND box = *unanswered;
    answering.push_back({box, watcher.Add(Record(box))});
    if (watcher.WhileOpen) watcher.WhileOpen();
    answering.pop_back();
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    confirmed.push_back(box);
  }

  const Answering* Find(HWND window) const {
    for (const Answering& a : answering)
      if (a.box == window) return &a;
    return nullptr;
  }

  // The index in Seen() of a box being answered, or -1.
  int IndexOf(HWND window) const {
    const Answering* a = Find(window);
    return a ? watcher.SeenIndex(a->record) : -1;
  }

  SeenBox Record(HWND box) const {
    SeenBox record;
    record.Caption = TextOf(box);
    record.Text = TextOf(GetDlgItem(box, 0xFFFF));
    const HWND owner = GetWindow(box, GW_OWNER);
    if (owner && IsWindowVisible(owner)) record.Owner = TextOf(owner);
    record.OwnerBox = owner ? IndexOf(owner) : -1;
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
  // Outermost first: each further one was raised from the loop of the one before.
  std::vector<Answering> answering;
  // Boxes sent their OK that may still be shown until their loop takes it.
  std::vector<HWND> confirmed;
};

ErrorBoxWatcher::ErrorBoxWatcher() : impl_(std::make_unique<Impl>(*this)) {}
ErrorBoxWatcher::~ErrorBoxWatcher() = default;

int ErrorBoxWatcher::OpenBoxes() const { return int(ShownBoxes().size()); }

int ErrorBoxWatcher::FocusedBox() const {
  const HWND focus = GetFocus();
  return focus ? impl_->IndexOf(GetAncestor(focus, GA_ROOT)) : -1;
}

int ErrorBoxWatcher::TopBox() const {
  for (const Impl::Answering& a : impl_->answering)
    if (IsShownBox(a.box) && AboveTheOthers(a.box)) return SeenIndex(a.record);
  return -1;
}

bool ErrorBoxWatcher::BoxAcceptsInput(int index) const {
  for (const Impl::Answering& a : impl_->answering)
    if (index >= 0 && SeenIndex(a.record) == index) return IsShownBox(a.box) && IsWindowEnabled(a.box);
  return false;
}
