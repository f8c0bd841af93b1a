/*
 * Hears WinEvents on a thread of its own and keeps them, with their sources' names and values, for
 * another thread to ask for. Listen sets the hook and runs the message loop that delivers events
 * to Record, which fills heard_; Events, Forget and HeardMark work on the same state under mutex_.
 * Reading a source may need an answer from the thread that owns the window, so a caller waiting
 * for a mark has to keep its own messages moving.
 */
#include "WinEventListener.h"

#include <oleacc.h>

#include <algorithm>

#include "StringWin32.h"

namespace {



std::string Text(HRESULT result, BSTR text) {
  if (result != S_OK || !text) return "(none)";
  const std::string utf8 = StringToUtf8(StringOf(text, SysStringLen(text)));
  SysFreeString(text);
  return utf8;
}

// The source's name and value, found from the event alone as a screen
// reader finds it.
void ReadSource(WinEventListener::Heard& heard) {
  heard.name = heard.value = "(none)";
  IAccessible* source = nullptr;
  VARIANT child;
  VariantInit(&child);
  if (AccessibleObjectFromEvent(heard.window, DWORD(heard.object), DWORD(heard.child), &source, &child) != S_OK ||
      !source)
    return;
  BSTR text = nullptr;
  HRESULT result = source->get_accName(child, &text);
  heard.name = Text(result, text);
  // Text has freed the name's string, so its pointer must not stay here for the next call.
  text = nullptr;
  result = source->get_accValue(child, &text);
  heard.value = Text(result, text);
  VariantClear(&child);
  source->Release();
}

const char* EventName(DWORD event) {
  constexpr DWORD kLiveRegionChanged = WinEventListener::kLiveRegionChanged;
  switch (event) {
    case EVENT_SYSTEM_ALERT: return "EVENT_SYSTEM_ALERT";
    case EVENT_SYSTEM_FOREGROUND: return "EVENT_SYSTEM_FOREGROUND";
    case EVENT_SYSTEM_DIALOGSTART: return "EVENT_SYSTEM_DIALOGSTART";
    case EVENT_SYSTEM_DIALOGEND: return "EVENT_SYSTEM_DIALOGEND";
    case EVENT_OBJECT_SHOW: return "EVENT_OBJECT_SHOW";
    case EVENT_OBJECT_FOCUS: return "EVENT_OBJECT_FOCUS";
    case EVENT_OBJECT_NAMECHANGE: return "EVENT_OBJECT_NAMECHANGE";
    case EVENT_OBJECT_DESCRIPTIONCHANGE: return "EVENT_OBJECT_DESCRIPTIONCHANGE";
    case EVENT_OBJECT_VALUECHANGE: return "EVENT_OBJECT_VALUECHANGE";
    case kLiveRegionChanged: return "EVENT_OBJECT_LIVEREGIONCHANGED";
    default: return nullptr;
  }
}

}  // namespace

// A WinEvent callback gets no pointer of the caller's, so Record finds its listener here; one per
// thread keeps several listeners apart.
thread_local WinEventListener* WinEventListener::listening = nullptr;

WinEventListener::WinEventListener(std::vector<DWORD> events) : events_(std::move(events)) {
  std::unique_lock lock(mutex_);
  std::condition_variable started;
  thread_ = std::thread([this, &started] {
    {
      std::lock_guard hold(mutex_);
      threadId_ = GetCurrentThreadId();
    }
    Listen(started);
  });
  // Waits for either outcome, so an event raised after construction finds the hook set, and
  // threadId_ is known before the destructor posts to it.
  started.wait(lock, [this] { return hooked_ || finished_; });
}

WinEventListener::~WinEventListener() {
  // The thread may not have made its queue yet: post until it takes it.
  while (!PostThreadMessageW(threadId_, WM_QUIT, 0, 0) && !Finished()) Sleep(1);
  // The thread uses the members until it ends, so it must be over before they are destroyed.
  thread_.join();
}

bool WinEventListener::Hooked() const {
  std::lock_guard hold(mutex_);
  return hooked_;
}

bool WinEventListener::Finished() const {
  std::lock_guard hold(mutex_);
  return finished_;
}

void WinEventListener::Listen(std::condition_variable& started) {
  // The sources' objects come from other apartments.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue
  listening = this;
  // A hook takes one range, which must also take in kMark: for 0x8019 alone it runs from 0x01FF to
  // 0x8019. Record drops the unwanted events between.
  const auto [first, last] = std::minmax_element(events_.begin(), events_.end());
  const DWORD lowest = events_.empty() ? kMark : std::min(*first, kMark);
  const DWORD highest = events_.empty() ? kMark : std::max(*last, kMark);
  const HWINEVENTHOOK hook =
      SetWinEventHook(lowest, highest, nullptr, Record, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  {
    std::lock_guard hold(mutex_);
    hooked_ = hook != nullptr;
    finished_ = !hooked_;
  }
  started.notify_all();
  while (hook && GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  if (hook) UnhookWinEvent(hook);
  listening = nullptr;
  CoUninitialize();
  std::lock_guard hold(mutex_);
  finished_ = true;
}

void CALLBACK WinEventListener::Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                                       DWORD) {
  if (!listening) return;
  // A mark has no source to read, so it is complete once stored.
  if (event == kMark) {
    std::lock_guard hold(listening->mutex_);
    listening->heard_.push_back({event, window, object, child, {}, {}});
    return;
  }
  if (std::find(listening->events_.begin(), listening->events_.end(), event) == listening->events_.end()) return;
  // Reading the source waits for the program, and meanwhile the next event
  // comes in, nested: the event takes its place in the order first.
  std::size_t place = 0;
  {
    std::lock_guard hold(listening->mutex_);
    // Numbers run on across Forget: with 3 forgotten and 2 held, this event is number 5, at index
    // 2. If Forget comes during the reading, forgotten_ becomes 6 and the result is dropped.
    place = listening->forgotten_ + listening->heard_.size();
    listening->heard_.push_back({event, window, object, child, {}, {}});
    listening->unread_.push_back(place);
  }
  // The source is read without the mutex, since a nested Record on this thread would lock it a
  // second time.
  Heard heard{event, window, object, child, {}, {}};
  ReadSource(heard);
  std::lock_guard hold(listening->mutex_);
  std::erase(listening->unread_, place);
  // Unless it was forgotten meanwhile.
  if (place >= listening->forgotten_) listening->heard_[place - listening->forgotten_] = heard;
}

// With 3 forgotten, 4 held and number 5 unread, the answer is 2, even if number 6 is already read.
std::size_t WinEventListener::ReadCount() const {
  if (unread_.empty()) return heard_.size();
  return *std::min_element(unread_.begin(), unread_.end()) - forgotten_;
}

std::vector<WinEventListener::Heard> WinEventListener::Events() const {
  std::lock_guard hold(mutex_);
  std::vector<Heard> events;
  for (std::size_t i = 0; i < ReadCount(); ++i)
    if (heard_[i].event != kMark) events.push_back(heard_[i]);
  return events;
}

void WinEventListener::Forget() {
  std::lock_guard hold(mutex_);
  forgotten_ += heard_.size();
  heard_.clear();
  // A number left below forgotten_ would make the subtraction in ReadCount wrap round.
  std::erase_if(unread_, [this](std::size_t number) { return number < forgotten_; });
}

LONG WinEventListener::Mark(HWND window) {
  const LONG mark = ++marks_;
  // The number travels as the child id, which HeardMark compares.
  NotifyWinEvent(kMark, window, OBJID_CLIENT, mark);
  return mark;
}

// Forget drops marks too, so a mark must be waited for before forgetting.
bool WinEventListener::HeardMark(LONG mark) const {
  std::lock_guard hold(mutex_);
  for (std::size_t i = 0; i < ReadCount(); ++i)
    if (heard_[i].event == kMark && heard_[i].child == mark) return true;
  return false;
}

std::ostream& operator<<(std::ostream& out, const WinEventListener::Heard& heard) {
  if (const char* name = EventName(heard.event)) out << name;
  else out << "event 0x" << std::hex << heard.event << std::dec;
  return out << " window " << heard.window << " object " << heard.object << " child " << heard.child << ": name \""
             << heard.name << "\", value \"" << heard.value << "\"";
}
