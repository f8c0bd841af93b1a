/*
 * Ties a control's page elements to one object's life: the constructor places them and registers
 * the focusable one, the destructor removes them.
 */
#include "WinControlWeb.h"

#include "Control.h"
#include "FontWeb.h"
#include "FormWeb.h"

ControlWindow::ControlWindow(TForm& owner, const TControl& control, const TComponentDescription& description,
                             TElement element, TElement outer)
    : element(element), outer(outer) {
  SetAttribute(element, "id", description.Name);
  PlaceElement(outer, control.Bounds());
  SetElementFont(outer, owner.Scaling().FontOf(description));
  owner.Native().AddFocusable(description.TabOrder, element);
}

// Removing outer takes element off the page too, since element is outer itself or stands inside
// it.
ControlWindow::~ControlWindow() { RemoveElement(outer); }

bool ControlWindow::HasFocus() const { return FocusedElement() == element; }

void ControlWindow::TakeFocus() { FocusElement(element); }

TElement ClientAreaOf(TForm& form) { return form.Native().client; }
