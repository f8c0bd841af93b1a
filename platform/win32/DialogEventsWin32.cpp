#include "DialogEventsWin32.h"

#include <algorithm>
#include <vector>

namespace {

// The thread's boxes that were announced, by the system or here, and those
// of them announced here, whose end is announced here too.
std::vector<HWND> announced, announcedHere;
// How many listeners hear the system's announcements now. Without one,
// nothing is announced here: a box the system announced would be heard twice.
int listening = 0;

bool Holds(const std::vector<HWND>& boxes, HWND box) { return std::find(boxes.begin(), boxes.end(), box) != boxes.end(); }

void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  if (!Holds(announced, window)) announced.push_back(window);
}

LRESULT CALLBACK Destroyed(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_DESTROYWND) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (Holds(announcedHere, window)) NotifyWinEvent(EVENT_SYSTEM_DIALOGEND, window, OBJID_WINDOW, CHILDID_SELF);
    std::erase(announcedHere, window);
    std::erase(announced, window);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool IsShownBox(HWND window) {
  wchar_t name[8];
  return IsWindowVisible(window) && GetClassNameW(window, name, 8) && wcscmp(name, L"#32770") == 0;
}

BOOL CALLBACK AnnounceIfShown(HWND window, LPARAM) {
  if (IsShownBox(window) && !Holds(announced, window)) {
    announced.push_back(window);
    announcedHere.push_back(window);
    NotifyWinEvent(EVENT_SYSTEM_DIALOGSTART, window, OBJID_WINDOW, CHILDID_SELF);
  }
  return TRUE;
}

}  // namespace

DialogEvents::DialogEvents()
    : heard_(SetWinEventHook(EVENT_SYSTEM_DIALOGSTART, EVENT_SYSTEM_DIALOGSTART, nullptr, Heard, GetCurrentProcessId(),
                             GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT)),
      destroyed_(SetWindowsHookExW(WH_CBT, Destroyed, nullptr, GetCurrentThreadId())) {
  if (heard_ && destroyed_) ++listening;
}

DialogEvents::~DialogEvents() {
  if (heard_ && destroyed_) --listening;
  if (heard_) UnhookWinEvent(heard_);
  if (destroyed_) UnhookWindowsHookEx(destroyed_);
}

void DialogEvents::AnnounceShownBoxes() {
  if (listening > 0) EnumThreadWindows(GetCurrentThreadId(), AnnounceIfShown, 0);
}
