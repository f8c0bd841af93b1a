#pragma once

// The events that tell screen readers of a message box, EVENT_SYSTEM_DIALOGSTART
// when it shows and EVENT_SYSTEM_DIALOGEND when it goes, each raised for a
// box of the thread only where the system raised none itself. Windows raises
// both for the dialogs its dialog functions make, MessageBoxW's among them;
// wine 8 raises neither, wine 10 the end only. So each box is announced to
// start and to end once, by either.

#include "WindowsWin32.h"

class DialogEvents {
 public:
  // Listens for the system's announcements for the life of one box; as it
  // goes, once the box has gone, announces the ends owed.
  DialogEvents();
  ~DialogEvents();
  DialogEvents(const DialogEvents&) = delete;
  DialogEvents& operator=(const DialogEvents&) = delete;

  // Announces each shown box of the thread that no one has announced. Called
  // from the box's modal loop for each message it takes: by then the system
  // has raised what it raises of the box's showing.
  static void AnnounceShownBoxes();

 private:
  HWINEVENTHOOK heard_;
  HHOOK destroyed_;
};
