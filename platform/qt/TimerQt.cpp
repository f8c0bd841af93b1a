#include <QTimer>

#include "ErrorReport.h"
#include "FormQt.h"
#include "NativeQt.h"
#include "Timer.h"

struct TTimer::Impl {
  TTimer& timer;
  FormWidget& form;
  int interval;
  TNotifyEvent onTimer;
  QTimer qtimer;
  // A tick that came after the form was shown but before its first paint,
  // waiting for that paint.
  bool tickWaiting = false;

  void Tick() {
    if (form.isVisible() && !form.Painted()) {
      if (tickWaiting) return;
      tickWaiting = true;
      form.AfterFirstPaint(&qtimer, [this] {
        tickWaiting = false;
        Tick();
      });
      return;
    }
    Dispatch([this] {
      if (onTimer) onTimer(&timer);
    });
  }
};

TTimer::TTimer(TForm& owner, const TComponentDescription& d)
    : TComponent(d.Name), impl_(std::make_unique<Impl>(*this, *owner.Native().widget, d.Interval)) {
  impl_->qtimer.setInterval(d.Interval);
  QObject::connect(&impl_->qtimer, &QTimer::timeout, [impl = impl_.get()] { impl->Tick(); });
}

TTimer::~TTimer() = default;

int TTimer::Interval() const { return impl_->interval; }

void TTimer::SetOnTimer(TNotifyEvent handler) {
  impl_->onTimer = std::move(handler);
  if (impl_->onTimer && impl_->interval > 0)
    impl_->qtimer.start();
  else
    impl_->qtimer.stop();
}

const TNotifyEvent& TTimer::OnTimer() const { return impl_->onTimer; }

QTimer* NativeTimer(TTimer& timer) { return &timer.Native().qtimer; }
