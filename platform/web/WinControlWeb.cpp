#include "WinControlWeb.h"

#include "FontWeb.h"
#include "FormWeb.h"

TWinControl::Window::Window(TForm& owner, TWinControl& control, const TComponentDescription& description,
                            TElement element, TElement outer)
    : element(element), outer(outer) {
  SetAttribute(element, "id", description.Name);
  PlaceElement(outer, control.Bounds());
  SetStyle(outer, "font", CssFont(owner.Scaling().FontOf(description)));
  owner.Native().AddFocusable(description.TabOrder, element);
}

TWinControl::Window::~Window() { RemoveElement(outer); }

void TWinControl::WindowDeleter::operator()(Window* window) const { delete window; }

bool TWinControl::Focused() const { return FocusedElement() == window_->element; }

void TWinControl::SetFocus() { FocusElement(window_->element); }

TElement ClientAreaOf(TForm& form) { return form.Native().client; }
