#pragma once

// Web side of a windowed control: the browser's own control, a child of the
// window's client area, so that editing, caret, keys and screen readers
// are the browser's.
//
// [x] placed at the control's bounds, in its font, named by its component's name
// [x] takes the focus by Tab and by click, in the form's tab order
// [x] removed from the page with the control's driver

#include "DomWeb.h"
#include "WindowDriver.h"

class TControl;
class TForm;
struct TComponentDescription;

// The element of a windowed control, which each kind's driver holds.
class ControlWindow {
 public:
  // Places `element`, the element that takes the focus, and `outer`, the
  // one that stands at the bounds (the same but for a check box, whose box
  // and caption stand in an element together).
  ControlWindow(TForm& owner, const TControl& control, const TComponentDescription& description, TElement element,
                TElement outer);
  virtual ~ControlWindow();
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  bool HasFocus() const;
  void TakeFocus();

  const TElement element;
  const TElement outer;
};

// A kind's driver on its element.
template <class KindDriver>
using WindowDriver = TWindowDriver<KindDriver, ControlWindow>;

// The client area of the form, where its controls go.
TElement ClientAreaOf(TForm& form);
