#pragma once

#include <QTimer>
#include <functional>

#include "Backend.h"
#include "Timer.h"

class FormWidget;

class TimerDriverQt final : public TTimerDriver {
 public:
  TimerDriverQt(FormWidget& form, std::function<void()> tick);

  void Start(int interval) override;
  void Stop() override;

  QTimer qtimer;

 private:
  void Ticked();

  FormWidget& form_;
  std::function<void()> tick_;
  // A tick that came after the form was shown but before its first paint,
  // waiting for that paint.
  bool tickWaiting_ = false;
};
