// The timer on Win32: a thread timer with a callback of its own.
//
// [x] ticks in any message loop of the thread, a message box's included
// [x] the form's first paint before the next tick: UpdateWindow paints it at
//     once when shown, and Windows makes WM_TIMER only for an empty queue

#include <map>

#include "Backend.h"
#include "WindowsWin32.h"

namespace {

class TimerDriverWin32 final : public TTimerDriver {
 public:
  explicit TimerDriverWin32(std::function<void()> tick) : tick_(std::move(tick)) {}
  ~TimerDriverWin32() override { Stop(); }

  void Start(int interval) override;
  void Stop() override;

 private:
  static void CALLBACK Ticked(HWND, UINT, UINT_PTR id, DWORD);

  std::function<void()> tick_;
  UINT_PTR id_ = 0;
};

// The running timers by the ids the system gave them. A tick that was
// already waiting when its timer stopped finds nothing here.
std::map<UINT_PTR, TimerDriverWin32*>& RunningTimers() {
  static std::map<UINT_PTR, TimerDriverWin32*> timers;
  return timers;
}

void TimerDriverWin32::Start(int interval) {
  Stop();
  id_ = SetTimer(nullptr, 0, UINT(interval), &Ticked);
  if (id_) RunningTimers()[id_] = this;
}

void TimerDriverWin32::Stop() {
  if (!id_) return;
  KillTimer(nullptr, id_);
  RunningTimers().erase(id_);
  id_ = 0;
}

void CALLBACK TimerDriverWin32::Ticked(HWND, UINT, UINT_PTR id, DWORD) {
  const auto found = RunningTimers().find(id);
  if (found != RunningTimers().end()) found->second->tick_();
}

}  // namespace

std::unique_ptr<TTimerDriver> MakeTimerDriver(TForm&, std::function<void()> tick) {
  return std::make_unique<TimerDriverWin32>(std::move(tick));
}
