#pragma once

// Qt side of the form: what the components need of it.
//
// [x] the form's widget (FormWidgetQt.h), its title, icon and font
// [x] tab order by TabOrder, first control in it focused on first activation
// [x] the designed client size scaled when the screen measures text differently

#include <memory>

#include "Form.h"
#include "FormWidgetQt.h"

struct TForm::Impl {
  Impl(const TFormDescription& description);

  // Lets a windowed control take the focus, and a place in the tab order.
  void AddFocusable(int order, QWidget* widget);

  String caption;
  TColor color;
  TTabOrder<QWidget*> tabOrder;
  FormOverlay overlay;
  std::unique_ptr<FormWidget> widget;
  std::unique_ptr<TCanvas> canvas;
};
