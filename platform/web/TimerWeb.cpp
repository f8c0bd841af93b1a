// A timer on the web: the browser's interval timer, whose ticks the page's
// event loop delivers between other events, also while an error box is open.

#include <emscripten.h>
#include <emscripten/html5.h>

#include "ErrorReport.h"
#include "FormDescription.h"
#include "Timer.h"

struct TTimer::Impl {
  Impl(TTimer& timer, int interval) : timer(timer), interval(interval) {}

  TTimer& timer;
  int interval;
  TNotifyEvent onTimer;
  long id = 0;

  static void Tick(void* userData) {
    Impl& impl = *static_cast<Impl*>(userData);
    Dispatch([&impl] {
      if (impl.onTimer) impl.onTimer(&impl.timer);
    });
  }

  void Stop() {
    if (id) emscripten_clear_interval(id);
    id = 0;
  }
};

TTimer::TTimer(TForm&, const TComponentDescription& d) : TComponent(d.Name), impl_(std::make_unique<Impl>(*this, d.Interval)) {}

TTimer::~TTimer() { impl_->Stop(); }

int TTimer::Interval() const { return impl_->interval; }

void TTimer::SetOnTimer(TNotifyEvent handler) {
  impl_->onTimer = std::move(handler);
  impl_->Stop();
  if (impl_->onTimer && impl_->interval > 0) impl_->id = emscripten_set_interval(Impl::Tick, impl_->interval, impl_.get());
}

const TNotifyEvent& TTimer::OnTimer() const { return impl_->onTimer; }
