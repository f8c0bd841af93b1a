// The timer on Qt: a QTimer of the form's thread.
//
// [x] ticks in every event loop of the thread, a message box's included
// [x] a tick that comes after the form is shown waits for its first paint

#include <QTimer>

#include "Backend.h"
#include "FormQt.h"
#include "NativeQt.h"
#include "TimerQt.h"

TimerDriverQt::TimerDriverQt(FormWidget& form, std::function<void()> tick) : form_(form), tick_(std::move(tick)) {
  QObject::connect(&qtimer, &QTimer::timeout, [this] { Ticked(); });
}

void TimerDriverQt::Start(int interval) {
  qtimer.setInterval(interval);
  qtimer.start();
}

void TimerDriverQt::Stop() { qtimer.stop(); }

// Qt paints a newly shown window in an event of its own, which a tick may
// come before; such a tick waits for that paint.
void TimerDriverQt::Ticked() {
  if (form_.isVisible() && !form_.Painted()) {
    if (tickWaiting_) return;
    tickWaiting_ = true;
    form_.AfterFirstPaint(&qtimer, [this] {
      tickWaiting_ = false;
      Ticked();
    });
    return;
  }
  tick_();
}

std::unique_ptr<TTimerDriver> MakeTimerDriver(TForm& owner, std::function<void()> tick) {
  return std::make_unique<TimerDriverQt>(*owner.Native().widget, std::move(tick));
}

QTimer* NativeTimer(TTimer& timer) { return &static_cast<TimerDriverQt&>(timer.Driver()).qtimer; }
