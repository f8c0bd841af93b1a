#pragma once

// Web side of a windowed control: the browser's own control, a child of the
// window's client area, so that editing, caret, keys and screen readers
// are the browser's.
//
// [x] placed at the control's bounds, in its font, named by its component's name
// [x] takes the focus by Tab and by click, in the form's tab order
// [x] removed from the page with the control

#include "DomWeb.h"
#include "WinControl.h"

class TForm;
struct TComponentDescription;

struct TWinControl::Window {
  // Places `element`, the element that takes the focus, and `outer`, the
  // one that stands at the bounds (the same but for a check box, whose box
  // and caption stand in an element together).
  Window(TForm& owner, TWinControl& control, const TComponentDescription& description, TElement element,
         TElement outer);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const TElement element;
  const TElement outer;
};

// The client area of the form, where its controls go.
TElement ClientAreaOf(TForm& form);
