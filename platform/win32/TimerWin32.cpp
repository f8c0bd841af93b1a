// The timer on Win32: SetTimer on the form's window.
//
// [x] armed when its handler is attached, while the form is built
// [x] WM_TIMER reaches the form in any message loop, a message box's included

#include "Timer.h"

#include "ErrorReport.h"
#include "FormDescription.h"
#include "FormWin32.h"

struct TTimer::Impl {
  Impl(TForm::Impl& owner, int interval) : form(owner), interval(interval), id(owner.nextTimerId++) {}
  TForm::Impl& form;
  int interval;
  UINT_PTR id;
  TNotifyEvent onTimer;
};

TTimer::TTimer(TForm& owner, const TComponentDescription& description)
    : TComponent(description.Name), impl_(std::make_unique<Impl>(owner.Native(), description.Interval)) {}

TTimer::~TTimer() {
  if (impl_->form.hwnd) KillTimer(impl_->form.hwnd, impl_->id);
  impl_->form.timers.erase(impl_->id);
}

int TTimer::Interval() const { return impl_->interval; }

void TTimer::SetOnTimer(TNotifyEvent handler) {
  impl_->onTimer = std::move(handler);
  impl_->form.timers[impl_->id] = [this] {
    if (impl_->onTimer) Dispatch([this] { impl_->onTimer(this); });
  };
  if (!impl_->form.hwnd) return;
  if (impl_->onTimer && impl_->interval > 0)
    SetTimer(impl_->form.hwnd, impl_->id, UINT(impl_->interval), nullptr);
  else
    KillTimer(impl_->form.hwnd, impl_->id);
}

const TNotifyEvent& TTimer::OnTimer() const { return impl_->onTimer; }
