#include "MessagePump.h"

#include "WindowsWin32.h"

#include "ApplicationWin32.h"

namespace {

void DeliverWaiting() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DeliverMessage(message);
}

}  // namespace

bool PumpUntil(const std::function<bool()>& done) {
  // The limit only keeps a broken test from hanging; nothing is measured.
  const ULONGLONG giveUp = GetTickCount64() + 20000;
  while (!done()) {
    if (GetTickCount64() > giveUp) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    DeliverWaiting();
  }
  return true;
}

void PumpPending() {
  DeliverWaiting();
  // A second round for what the first round's messages posted.
  DeliverWaiting();
}
