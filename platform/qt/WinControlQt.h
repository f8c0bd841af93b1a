#pragma once

// Qt side of a windowed control: its widget, a child of the form's widget.
//
// [x] placed at the control's bounds, in its font
// [x] takes the focus by Tab and by click, in the form's tab order
// [x] deleted with the control's driver

class QWidget;
#include "WindowDriver.h"

class TControl;
class TForm;
struct TComponentDescription;

// The widget of a windowed control, which each kind's driver holds.
class ControlWindow {
 public:
  // Sets up the widget, made by the kind as a child of the form's widget.
  ControlWindow(TForm& owner, const TControl& control, const TComponentDescription& description, QWidget* widget);
  virtual ~ControlWindow();
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  bool HasFocus() const;
  void TakeFocus();

  QWidget* const widget;
};

// A kind's driver on its widget.
template <class KindDriver>
using WindowDriver = TWindowDriver<KindDriver, ControlWindow>;
