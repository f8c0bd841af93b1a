#pragma once

// Qt side of a windowed control: its widget, a child of the form's widget.
//
// [x] placed at the control's bounds, in its font
// [x] takes the focus by Tab and by click, in the form's tab order
// [x] deleted with the control

#include "WinControl.h"

class QWidget;
class TForm;
struct TComponentDescription;

struct TWinControl::Window {
  // Sets up the widget, made by the kind as a child of the form's widget.
  Window(TForm& owner, TWinControl& control, const TComponentDescription& description, QWidget* widget);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  QWidget* const widget;
};
