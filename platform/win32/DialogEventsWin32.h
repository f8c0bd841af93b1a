#pragma once

// The events that tell screen readers of a message box, EVENT_SYSTEM_DIALOGSTART
// when it shows and EVENT_SYSTEM_DIALOGEND when it goes, raised for a box of
// the thread only where the system raises none itself. Windows raises them
// for the dialogs its dialog functions make, MessageBoxW's among them; wine 8
// raises none. So each box is announced once, by either.

#include "WindowsWin32.h"

class DialogEvents {
 public:
  // Listens for the system's announcements for the life of one box.
  DialogEvents();
  ~DialogEvents();
  DialogEvents(const DialogEvents&) = delete;
  DialogEvents& operator=(const DialogEvents&) = delete;

  // Announces each shown box of the thread that no one has announced. Called
  // from the box's modal loop for each message it takes: the thread's hook
  // is handed the events raised before the loop takes a message, so those of
  // the box's showing have reached it by then.
  static void AnnounceShownBoxes();

 private:
  HWINEVENTHOOK heard_;
  HHOOK destroyed_;
};
