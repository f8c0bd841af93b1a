#pragma once

#include <memory>

#include "Component.h"
#include "Object.h"

class TForm;
class TTimerDriver;
struct TComponentDescription;

// A timer that raises OnTimer every Interval milliseconds through the event
// loop, from the moment its handler is attached while the form is built.
// Ticks are delivered by any running event loop, modal boxes included: an
// error box during start-up sees ticks before the form is shown. Once the
// form is shown, its first paint comes before the next tick.
class TTimer : public TComponent {
 public:
  TTimer(TForm& owner, const TComponentDescription& description);
  ~TTimer() override;

  int Interval() const { return interval_; }
  // Attaches the tick handler; the timer runs while it has a handler and an
  // interval above zero.
  void SetOnTimer(TNotifyEvent handler);
  const TNotifyEvent& OnTimer() const { return onTimer_; }
  void BindEvent(const TEventHandler& handler) override { SetOnTimer(HandlerOf<TNotifyEvent>(handler)); }

  TTimerDriver& Driver() { return *driver_; }

 private:
  // One tick from the backend: the handler, through the error report.
  void Tick();

  int interval_;
  TNotifyEvent onTimer_;
  // Last, so that it goes first: no tick reaches a timer half destroyed.
  std::unique_ptr<TTimerDriver> driver_;
};

namespace TComponentClass {
inline constexpr TComponentFactory Timer = BuildComponent<TTimer>;
}
