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
  GetClassNameW(window, className, 32);
  return _wcsicmp(className, name) == 0;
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

  void Poll() {
    const std::vector<HWND> shown = ShownBoxes();
    const auto unanswered = std::find_if(shown.begin(), shown.end(), [this](HWND box) { return IndexOf(box) < 0; });
    if (unanswered == shown.end()) return;
    const HWND box = *unanswered;
    watcher.seen_.push_back(Record(box));
    boxes.push_back(box);
    if (watcher.WhileOpen) watcher.WhileOpen();
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }

  // The index of the record of a box, or -1 for a window never recorded.
  int IndexOf(HWND window) const {
    const auto found = std::find(boxes.rbegin(), boxes.rend(), window);
    return found == boxes.rend() ? -1 : int(boxes.rend() - found) - 1;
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
  // The box of each record, in the order of Seen().
  std::vector<HWND> boxes;
};

ErrorBoxWatcher::ErrorBoxWatcher() : impl_(std::make_unique<Impl>(*this)) {}
ErrorBoxWatcher::~ErrorBoxWatcher() = default;

int ErrorBoxWatcher::OpenBoxes() const { return int(ShownBoxes().size()); }

int ErrorBoxWatcher::FocusedBox() const {
  const HWND focus = GetFocus();
  const HWND root = focus ? GetAncestor(focus, GA_ROOT) : nullptr;
  return root && IsShownBox(root) ? impl_->IndexOf(root) : -1;
}

int ErrorBoxWatcher::TopBox() const {
  for (const HWND box : ShownBoxes())
    if (AboveTheOthers(box)) return impl_->IndexOf(box);
  return -1;
}

bool ErrorBoxWatcher::BoxAcceptsInput(int index) const {
  if (index < 0 || std::size_t(index) >= impl_->boxes.size()) return false;
  const HWND box = impl_->boxes[std::size_t(index)];
  return IsWindow(box) && IsShownBox(box) && IsWindowEnabled(box);
}
