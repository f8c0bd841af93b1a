#include "WinControlQt.h"

#include <QWidget>

#include "FontQt.h"
#include "FormQt.h"
#include "NativeQt.h"

TWinControl::Window::Window(TForm& owner, TWinControl& control, const TComponentDescription& description,
                            QWidget* widget)
    : widget(widget) {
  widget->setGeometry(ToQRect(control.Bounds()));
  widget->setFont(ToQFont(owner.Scaling().FontOf(description)));
  owner.Native().AddFocusable(description.TabOrder, widget);
}

TWinControl::Window::~Window() { delete widget; }

void TWinControl::WindowDeleter::operator()(Window* window) const { delete window; }

bool TWinControl::Focused() const { return window_->widget->hasFocus(); }

void TWinControl::SetFocus() { window_->widget->setFocus(Qt::OtherFocusReason); }

QWidget* NativeWidget(TControl& control) {
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  return windowed ? windowed->NativeWindow().widget : nullptr;
}
