// The timer on the web: the browser's interval timer, whose ticks the page's
// event loop delivers between other events, also while an error box is open.

#include <emscripten/html5.h>

#include "Backend.h"

namespace {

class TimerDriverWeb final : public TTimerDriver {
 public:
  explicit TimerDriverWeb(std::function<void()> tick) : tick_(std::move(tick)) {}
  ~TimerDriverWeb() override { Stop(); }

  void Start(int interval) override {
    Stop();
    id_ = emscripten_set_interval(Ticked, interval, this);
  }

  void Stop() override {
    if (id_) emscripten_clear_interval(id_);
    id_ = 0;
  }

 private:
  static void Ticked(void* driver) { static_cast<TimerDriverWeb*>(driver)->tick_(); }

  std::function<void()> tick_;
  long id_ = 0;
};

}  // namespace

std::unique_ptr<TTimerDriver> MakeTimerDriver(TForm&, std::function<void()> tick) {
  return std::make_unique<TimerDriverWeb>(std::move(tick));
}
