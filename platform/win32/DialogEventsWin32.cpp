#include "DialogEventsWin32.h"

#include <algorithm>
#include <vector>

namespace {

// The thread's boxes whose start was announced, by the system or here;
// those whose start was announced here; those whose end the system
// announced; and those announced here that are gone, whose end is owed.
std::vector<HWND> started, startedHere, endedBySystem, endsOwed;
// How many listeners hear the system's announcements now. Without one,
// nothing is announced here: a box the system announced would be heard twice.
int listening = 0;
// Set while an announcement of the program's own is raised, which the
// listeners hear too: it is not the system's.
bool raisingOwn = false;

bool Holds(const std::vector<HWND>& boxes, HWND box) { return std::find(boxes.begin(), boxes.end(), box) != boxes.end(); }

void Announce(DWORD event, HWND box) {
  raisingOwn = true;
  NotifyWinEvent(event, box, OBJID_WINDOW, CHILDID_SELF);
  raisingOwn = false;
}

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD) {
  if (raisingOwn || object != OBJID_WINDOW) return;
  std::vector<HWND>& boxes = event == EVENT_SYSTEM_DIALOGSTART ? started : endedBySystem;
  if (!Holds(boxes, window)) boxes.push_back(window);
}

LRESULT CALLBACK Destroyed(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_DESTROYWND) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (Holds(startedHere, window)) endsOwed.push_back(window);
    std::erase(startedHere, window);
    std::erase(started, window);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool IsShownBox(HWND window) {
  wchar_t name[8];
  return IsWindowVisible(window) && GetClassNameW(window, name, 8) && wcscmp(name, L"#32770") == 0;
}

BOOL CALLBACK AnnounceIfShown(HWND window, LPARAM) {
  if (IsShownBox(window) && !Holds(started, window)) {
    started.push_back(window);
    startedHere.push_back(window);
    Announce(EVENT_SYSTEM_DIALOGSTART, window);
  }
  return TRUE;
}

// The module that holds the listener, whose code an in-context hook runs.
HMODULE ListenerModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&Heard), &module);
  return module;
}

}  // namespace

// In context: the listener is called within the system's own raising of an
// event, so what the system announced of a box is known at once. An
// out-of-context hook of the thread itself is handed only the events that
// come before the thread next takes a message, and wine 10 hands it none of
// the system's.
DialogEvents::DialogEvents()
    : heard_(SetWinEventHook(EVENT_SYSTEM_DIALOGSTART, EVENT_SYSTEM_DIALOGEND, ListenerModule(), Heard,
                             GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_INCONTEXT)),
      destroyed_(SetWindowsHookExW(WH_CBT, Destroyed, nullptr, GetCurrentThreadId())) {
  if (heard_ && destroyed_) ++listening;
}

// The box is gone and the system has raised all it raises for it: the ends
// it did not announce of the boxes announced here are announced now.
DialogEvents::~DialogEvents() {
  for (const HWND box : endsOwed)
    if (!Holds(endedBySystem, box)) Announce(EVENT_SYSTEM_DIALOGEND, box);
  endsOwed.clear();
  // No box that is still open has ended; a window of a later box may come
  // with the same handle.
  endedBySystem.clear();
  if (heard_ && destroyed_) --listening;
  if (heard_) UnhookWinEvent(heard_);
  if (destroyed_) UnhookWindowsHookEx(destroyed_);
}

void DialogEvents::AnnounceShownBoxes() {
  if (listening > 0) EnumThreadWindows(GetCurrentThreadId(), AnnounceIfShown, 0);
}
