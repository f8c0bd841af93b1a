/*
 * Runs a form's timer through a backend driver, which SetOnTimer starts or stops and whose ticks
 * come back to Tick.
 */
#include "Timer.h"

#include "Backend.h"
#include "ErrorReport.h"
#include "FormDescription.h"

TTimer::TTimer(TForm& owner, const TComponentDescription& description)
    : TComponent(description.Name),
      interval_(description.Interval),
      driver_(MakeTimerDriver(owner, [this] { Tick(); })) {}

TTimer::~TTimer() = default;

void TTimer::SetOnTimer(TNotifyEvent handler) {
  onTimer_ = std::move(handler);
  if (onTimer_ && interval_ > 0)
    driver_->Start(interval_);
  else
    driver_->Stop();
}

void TTimer::Tick() {
  // A tick without a handler is dropped, as calling an empty std::function throws.
  if (onTimer_) Dispatch([this] { onTimer_(this); });
}
