/*
 * Keeps a control's widget from set-up to deletion, and finds it again from the control by way of
 * its driver.
 */
#include "WinControlQt.h"

#include <QWidget>

#include "Backend.h"
#include "FontQt.h"
#include "FormQt.h"
#include "NativeQt.h"
#include "WinControl.h"

ControlWindow::ControlWindow(TForm& owner, const TControl& control, const TComponentDescription& description,
                             QWidget* widget)
    : widget(widget) {
  widget->setGeometry(ToQRect(control.Bounds()));
  widget->setFont(ToQFont(owner.Scaling().FontOf(description)));
  owner.Native().AddFocusable(description.TabOrder, widget);
}

// The form's widget, as the parent, would delete it too, so this must run first; a deleted child
// leaves its parent's list.
ControlWindow::~ControlWindow() { delete widget; }

bool ControlWindow::HasFocus() const { return widget->hasFocus(); }

void ControlWindow::TakeFocus() { widget->setFocus(Qt::OtherFocusReason); }

QWidget* NativeWidget(TControl& control) {
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  // A cast across to the driver's other base, null where the driver has none.
  auto* window = windowed ? dynamic_cast<ControlWindow*>(&windowed->Driver()) : nullptr;
  return window ? window->widget : nullptr;
}
