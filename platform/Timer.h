#pragma once

#include <memory>

#include "Component.h"
#include "Object.h"

class TForm;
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

  int Interval() const;
  // Attaches the tick handler and arms the timer.
  void SetOnTimer(TNotifyEvent handler);
  const TNotifyEvent& OnTimer() const;
  void BindEvent(const TEventHandler& handler) override { SetOnTimer(HandlerOf<TNotifyEvent>(handler)); }

  struct Impl;
  Impl& Native() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

namespace TComponentClass {
inline constexpr TComponentFactory Timer = BuildComponent<TTimer>;
}
