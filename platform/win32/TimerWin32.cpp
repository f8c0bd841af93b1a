// The timer on Win32: a thread timer with a callback of its own.
//
// [x] armed when its handler is attached, while the form is built
// [x] ticks in any message loop of the thread, a message box's included

#include "Timer.h"

#include <map>

#include "ErrorReport.h"
#include "FormDescription.h"
#include "WindowsWin32.h"

struct TTimer::Impl {
  Impl(TTimer& timer, int interval) : timer(timer), interval(interval) {}
  ~Impl() { Disarm(); }

  void Arm();
  void Disarm();
  static void CALLBACK Ticked(HWND, UINT, UINT_PTR id, DWORD);

  TTimer& timer;
  int interval;
  UINT_PTR id = 0;
  TNotifyEvent onTimer;
};

namespace {

// The armed timers by the ids the system gave them. A tick that was already
// waiting when its timer went finds nothing here.
std::map<UINT_PTR, TTimer::Impl*>& ArmedTimers() {
  static std::map<UINT_PTR, TTimer::Impl*> timers;
  return timers;
}

}  // namespace

void TTimer::Impl::Arm() {
  Disarm();
  id = SetTimer(nullptr, 0, UINT(interval), &Ticked);
  if (id) ArmedTimers()[id] = this;
}

void TTimer::Impl::Disarm() {
  if (!id) return;
  KillTimer(nullptr, id);
  ArmedTimers().erase(id);
  id = 0;
}

// Any message loop of the thread dispatches ticks, a start-up error box's
// too. After the first showing, UpdateWindow has painted the form before the
// loop can take a WM_TIMER, which Windows only makes for an empty queue.
void CALLBACK TTimer::Impl::Ticked(HWND, UINT, UINT_PTR id, DWORD) {
  const auto found = ArmedTimers().find(id);
  if (found == ArmedTimers().end()) return;
  TTimer& timer = found->second->timer;
  if (timer.impl_->onTimer) Dispatch([&timer] { timer.impl_->onTimer(&timer); });
}

TTimer::TTimer(TForm&, const TComponentDescription& description)
    : TComponent(description.Name), impl_(std::make_unique<Impl>(*this, description.Interval)) {}

TTimer::~TTimer() = default;

int TTimer::Interval() const { return impl_->interval; }

void TTimer::SetOnTimer(TNotifyEvent handler) {
  impl_->onTimer = std::move(handler);
  if (impl_->onTimer && impl_->interval > 0)
    impl_->Arm();
  else
    impl_->Disarm();
}

const TNotifyEvent& TTimer::OnTimer() const { return impl_->onTimer; }
