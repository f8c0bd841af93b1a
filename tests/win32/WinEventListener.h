#pragma once

// Listens to the WinEvents of this process as a screen reader does: a hook
// set out of context on a thread of its own, which runs its own message
// loop, and for each event the source's name and value, read at once
// through the event's window, object and child ids.

#include "WindowsWin32.h"

#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

class WinEventListener {
 public:
  // EVENT_OBJECT_LIVEREGIONCHANGED, of Windows 8, which the headers hide
  // from a program that runs on Windows 7.
  static constexpr DWORD kLiveRegionChanged = 0x8019;
  // The event of a mark: the last of the range left to OEMs, which nothing
  // here raises otherwise.
  static constexpr DWORD kMark = 0x01FF;

  struct Heard {
    DWORD event = 0;
    HWND window = nullptr;
    LONG object = 0, child = 0;
    // "(none)" where the source answers with none, or cannot be found.
    std::string name, value;
  };

  // Listens to these events, from now until it goes.
  explicit WinEventListener(std::vector<DWORD> events);
  ~WinEventListener();
  WinEventListener(const WinEventListener&) = delete;
  WinEventListener& operator=(const WinEventListener&) = delete;

  // Whether the hook is set; nothing is heard when it is not.
  bool Hooked() const;
  // The events heard and read so far, in the order they came; up to the
  // first whose source is still being read.
  std::vector<Heard> Events() const;
  // Forgets every event heard so far, also one still being read.
  void Forget();

  // Raises a mark, an event of its own on the window, and gives its number:
  // once the mark is heard, so is every event raised before it, and read.
  LONG Mark(HWND window);
  bool HeardMark(LONG mark) const;

 private:
  void Listen(std::condition_variable& started);
  bool Finished() const;
  static void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD);
  // The listener whose hook the thread runs.
  static thread_local WinEventListener* listening;

  mutable std::mutex mutex_;
  const std::vector<DWORD> events_;
  std::vector<Heard> heard_;
  // The numbers of the events whose source is being read, each counted from
  // the first event heard; heard_ begins after the forgotten ones.
  std::vector<std::size_t> unread_;
  std::size_t forgotten_ = 0;
  LONG marks_ = 0;
  // How many of heard_ from its start are read; with the mutex held.
  std::size_t ReadCount() const;
  DWORD threadId_ = 0;
  bool hooked_ = false, finished_ = false;
  std::thread thread_;
};

// As an event's constant and its ids read in a failure message.
std::ostream& operator<<(std::ostream& out, const WinEventListener::Heard& heard);
